#pragma once

#include <filesystem>
#include <random>
#include <string>

#include "base/file_name.h"

// A fresh folder for one test, removed with everything in it when the test ends.
class TTempFolder {
 public:
  TTempFolder() {
    std::random_device seed;
    Path_ = std::filesystem::temp_directory_path() /
            ("kesto-base-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(Path_);
  }
  ~TTempFolder() {
    std::error_code error;
    std::filesystem::remove_all(Path_, error);
  }
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;

  std::string Path() const { return Path_.string(); }
  std::string File(const std::string& name) const { return CombinePath(Path(), name); }
  // Names of everything in the folder, so tests can see that no temporary file was left behind.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Path_))
      names.push_back(entry.path().filename().string());
    return names;
  }

 private:
  std::filesystem::path Path_;
};
