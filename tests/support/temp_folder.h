#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "base/file_name.h"

// A fresh folder for one test, removed with everything in it when the test ends. Test cases run as
// separate processes at the same time, so the name must not repeat.
class TTempFolder {
 public:
  TTempFolder() {
    std::random_device seed;
    Path_ = std::filesystem::temp_directory_path() /
            ("kesto-test-" + std::to_string(seed()) + std::to_string(seed()));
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

// A folder for the whole run of a program that has no test scopes (a fuzz target keeps its input
// files there), removed when the program ends.
inline const TTempFolder& ProcessTempFolder() {
  static const TTempFolder folder;
  return folder;
}

// One file of the given bytes in a folder of its own, removed at the end of the scope.
class TTempFile {
 public:
  explicit TTempFile(std::span<const std::uint8_t> bytes, const std::string& name = "file")
      : Path_(Folder_.File(name)) {
    std::ofstream out(Path_, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  const std::string& Path() const { return Path_; }

 private:
  TTempFolder Folder_;
  std::string Path_;
};
