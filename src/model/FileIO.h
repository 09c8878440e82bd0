#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whole-file reading and writing in binary mode: the bytes on disk are the
// bytes of the text, with no transcoding and no line-ending translation.
namespace q7m {

struct FileResult {
  bool ok = true;
  std::string error;  // a sentence for the user when !ok
};

// The whole content of a regular file; nothing for a blank path, a missing
// file, a folder or a file that cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& path);

// Like ReadFileBytes, with a message that says why reading failed.
FileResult ReadFileBytes(const std::string& path, std::string& content);

// A text written in full to a temporary file in its target's folder and
// flushed to the disk, waiting to replace the target. Several can be staged
// and then committed together, so that a failure while writing any of them
// leaves every target as it was. The temporary file goes away with the
// object unless Commit has renamed it over the target.
class StagedFile {
 public:
  StagedFile() = default;
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;
  ~StagedFile();

  // Writes the text for the file at path (UTF-8); the file itself is not
  // touched. A failure names the file and leaves no temporary file.
  FileResult Stage(const std::string& path, std::string_view content);
  // Renames the temporary file over the target, which keeps its access
  // rights; a link keeps pointing at the file it names.
  FileResult Commit();

 private:
  void Discard();

  std::string path_;       // as given, for the messages
  std::string target_;     // the file to replace, a link resolved
  std::string temporary_;  // empty when there is none
};

// Writes the text to a temporary file in the target's folder, flushes it to
// the disk and renames it over the target, so that a failure never leaves a
// half-written file and never destroys the previous one.
FileResult WriteFileAtomically(const std::string& path, std::string_view content);

// The path of the named file inside a folder (both UTF-8), joined with the
// host's separator.
std::string PathInFolder(const std::string& folder, const std::string& fileName);

}  // namespace q7m
