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

// Writes the text to a temporary file in the target's folder and renames it
// over the target, so that a failure never leaves a half-written file and
// never destroys the previous one.
FileResult WriteFileAtomically(const std::string& path, std::string_view content);

// The path of the named file inside a folder (both UTF-8), joined with the
// host's separator.
std::string PathInFolder(const std::string& folder, const std::string& fileName);

}  // namespace q7m
