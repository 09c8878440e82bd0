/*
 * Gives each fuzz run its own temporary folder, named from the process id and a per-process
 * serial, and deletes it with its contents on destruction; EntryNames lists only the folder's
 * top-level names.
 */
#include "fuzz/ScratchFolder.h"

#include <string>
#include <system_error>

#include <unistd.h>

#include "fuzz/FuzzCheck.h"

namespace q7m::fuzz {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
  static unsigned long serial = 0;
  path_ = fs::temp_directory_path() / ("q7m-fuzz-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
  std::error_code ec;
  // Clears a leftover folder of the same name, since create_directory returns false when it
  // already exists and Require would then abort.
  fs::remove_all(path_, ec);
  Require(fs::create_directory(path_, ec), "a scratch folder can be made");
}

ScratchFolder::~ScratchFolder() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

std::set<std::string> ScratchFolder::EntryNames() const {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(path_)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

}  // namespace q7m::fuzz
