#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace q7m::fuzz {

// A fresh, empty folder of the system's temporary folder for one input,
// removed with everything in it when the object goes.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // The names of the entries the folder holds.
  std::set<std::string> EntryNames() const;

 private:
  std::filesystem::path path_;
};

}  // namespace q7m::fuzz
