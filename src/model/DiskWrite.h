#pragma once

#include <filesystem>
#include <string_view>

// The one place that talks to the operating system's file calls directly:
// a new file written whole and flushed to the disk, so that it survives a
// power loss once this returns.
namespace q7m {

// Creates the file, which must not exist yet, writes the bytes, flushes them
// from the system's caches to the disk (fsync, or _commit on Windows) and
// closes it. Returns 0, or the error number of the step that failed
// (EEXIST when the name is taken); a file it created is then removed again.
int WriteNewFileToDisk(const std::filesystem::path& path, std::string_view bytes);

}  // namespace q7m
