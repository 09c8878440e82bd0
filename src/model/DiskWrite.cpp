/*
 * Creates a file that must not exist yet, writes every byte, flushes it to the disk and closes it,
 * returning 0 or an error number. Small wrappers hide the POSIX and Windows calls, so WriteAll and
 * WriteNewFileToDisk run the same steps on both. Any failure after the file was created removes
 * it.
 */
#include "model/DiskWrite.h"

#include <cerrno>
#include <climits>
#include <cstddef>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace q7m {

namespace {

#ifdef _WIN32
int Open(const std::filesystem::path& path) {
  // _O_EXCL fails with EEXIST rather than truncate an existing file. _O_BINARY stops newline
  // translation.
  return _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}
int WriteSome(int fd, const char* data, std::size_t size) {
  // _write takes an unsigned count and returns an int, so one call writes at most INT_MAX bytes
  // and the loop writes the rest.
  return _write(fd, data, static_cast<unsigned>(size < INT_MAX ? size : INT_MAX));
}
int Sync(int fd) { return _commit(fd); }
int Close(int fd) { return _close(fd); }
#else
int Open(const std::filesystem::path& path) {
  // The 0666 mode is reduced by the process umask.
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}
long WriteSome(int fd, const char* data, std::size_t size) {
  return static_cast<long>(::write(fd, data, size < SSIZE_MAX ? size : SSIZE_MAX));
}
int Sync(int fd) { return ::fsync(fd); }
int Close(int fd) { return ::close(fd); }
#endif

// Writes all bytes, a piece at a time; 0 or the error number.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // Cleared so that a write that returns 0 without setting errno reports EIO, not a stale
    // number.
    errno = 0;
    const auto written = WriteSome(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return errno != 0 ? errno : EIO;
    // A short write advances past the bytes written, and the loop writes the remainder.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

}  // namespace

int WriteNewFileToDisk(const std::filesystem::path& path, std::string_view bytes) {
  errno = 0;
  const int fd = Open(path);
  // Returns before anything exists to remove, so a taken name (EEXIST) never deletes the other
  // file.
  if (fd < 0) return errno != 0 ? errno : EIO;
  int error = WriteAll(fd, bytes);
  if (error == 0 && Sync(fd) != 0) error = errno != 0 ? errno : EIO;
  // Close runs even after a failed write; the first error is the one returned.
  if (Close(fd) != 0 && error == 0) error = errno != 0 ? errno : EIO;
  if (error != 0) {
    std::error_code ignored;
    // An error while removing is ignored, so the caller sees the step that failed.
    std::filesystem::remove(path, ignored);
  }
  return error;
}

}  // namespace q7m
