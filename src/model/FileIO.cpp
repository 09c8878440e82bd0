#include "model/FileIO.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "model/DiskWrite.h"
#include "model/TextUtil.h"

namespace q7m {

namespace fs = std::filesystem;

namespace {

fs::path ToPath(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

std::string Reason(int error) {
  if (error == 0) return "the system gave no reason";
  return std::strerror(error);
}

// A short name of its own, so that a target name near the length limit
// still leaves room for it.
std::string TemporaryName() {
  std::random_device random;
  std::uniform_int_distribution<unsigned> digits(0, 0xFFFFFF);
  char name[32];
  std::snprintf(name, sizeof name, ".q7m-%06x.tmp", digits(random));
  return name;
}

// Whether the folder can hold a file of the target's name, found out by
// making it (empty) where it does not exist yet and removing it again: 0, or
// the error number (a name too long for the folder, say). A staged set of
// files meets such a name while it is staged, before any old file of the set
// has been replaced.
int ProbeTargetName(const fs::path& target) {
  std::error_code ec;
  if (fs::exists(target, ec)) return 0;
  const int error = WriteNewFileToDisk(target, {});
  if (error == 0) fs::remove(target, ec);
  return error == EEXIST ? 0 : error;
}

FileResult WriteFailure(const std::string& path, const std::string& why) {
  return {false, "The file \"" + path + "\" could not be written: " + why + "."};
}

std::string FromPath(const fs::path& path) {
  const std::u8string utf8 = path.u8string();
  return std::string(utf8.begin(), utf8.end());
}

}  // namespace

std::string PathInFolder(const std::string& folder, const std::string& fileName) {
  return FromPath(ToPath(folder) / ToPath(fileName));
}

FileResult ReadFileBytes(const std::string& path, std::string& content) {
  content.clear();
  if (Trim(path).empty()) return {false, "No file name was given."};
  const fs::path p = ToPath(path);
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) {
    if (fs::is_directory(p, ec)) return {false, "\"" + path + "\" is a folder, not a file."};
    return {false, "The file \"" + path + "\" does not exist."};
  }
  errno = 0;
  std::ifstream in(p, std::ios::binary);
  if (!in) return {false, "The file \"" + path + "\" could not be opened: " + Reason(errno) + "."};
  std::string bytes;
  char buffer[64 * 1024];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) return {false, "The file \"" + path + "\" could not be read: " + Reason(errno) + "."};
  content = std::move(bytes);
  return {};
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
  std::string content;
  if (!ReadFileBytes(path, content).ok) return std::nullopt;
  return content;
}

StagedFile::~StagedFile() { Discard(); }

void StagedFile::Discard() {
  if (temporary_.empty()) return;
  std::error_code ec;
  fs::remove(ToPath(temporary_), ec);
  temporary_.clear();
}

FileResult StagedFile::Stage(const std::string& path, std::string_view content) {
  Discard();
  path_ = path;
  if (Trim(path).empty()) return {false, "No file name was given."};
  std::error_code ec;
  // Saving over a link writes the file it points to, and keeps the link.
  fs::path target = ToPath(path);
  if (fs::is_symlink(target, ec)) {
    const fs::path resolved = fs::weakly_canonical(target, ec);
    if (ec) return WriteFailure(path, ec.message());
    target = resolved;
  }
  if (fs::is_directory(target, ec)) return WriteFailure(path, "it is a folder");
  if (const int error = ProbeTargetName(target); error != 0) return WriteFailure(path, Reason(error));

  // A fresh name each time, never a file that is there already: the files
  // staged together must not share their temporary file.
  fs::path temporary;
  int error = EEXIST;
  for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
    temporary = target.parent_path() / ToPath(TemporaryName());
    error = WriteNewFileToDisk(temporary, content);
  }
  if (error != 0) return WriteFailure(path, Reason(error));
  target_ = FromPath(target);
  temporary_ = FromPath(temporary);
  return {};
}

FileResult StagedFile::Commit() {
  if (temporary_.empty()) return WriteFailure(path_, "nothing was written");
  const fs::path target = ToPath(target_);
  const fs::path temporary = ToPath(temporary_);
  std::error_code ec;
  // The replacement keeps the access rights of the file it replaces.
  const fs::file_status previous = fs::status(target, ec);
  if (!ec && fs::is_regular_file(previous)) fs::permissions(temporary, previous.permissions(), ec);
  fs::rename(temporary, target, ec);
  if (ec) {
    Discard();
    return WriteFailure(path_, ec.message());
  }
  temporary_.clear();
  return {};
}

FileResult WriteFileAtomically(const std::string& path, std::string_view content) {
  StagedFile staged;
  const FileResult written = staged.Stage(path, content);
  if (!written.ok) return written;
  return staged.Commit();
}

}  // namespace q7m
