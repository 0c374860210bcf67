#pragma once

#include <chrono>
#include <filesystem>
#include <string>

// Keeps the programs that share a user dictionary from saving it at the same time, so that no save
// lands between another program's test of the file and its write. The lock is a folder beside the
// file (made and removed atomically on every platform); it is released when the object goes. A lock
// left behind by a program that ended while saving counts as free once it is older than any save
// takes.
class TDictionarySaveLock {
 public:
  static constexpr std::chrono::milliseconds kDefaultWait{1000};

  // Waits up to `wait` while another program holds the lock.
  explicit TDictionarySaveLock(const std::string& fileName, std::chrono::milliseconds wait = kDefaultWait);
  ~TDictionarySaveLock();
  TDictionarySaveLock(const TDictionarySaveLock&) = delete;
  TDictionarySaveLock& operator=(const TDictionarySaveLock&) = delete;

  // False when another program held the lock for the whole wait. A folder where no lock can be made
  // at all does not block the save; writing there fails on its own.
  bool Acquired() const { return Acquired_; }

  static std::string LockName(const std::string& fileName) { return fileName + ".lock"; }

 private:
  std::filesystem::path Path_;
  bool Created_ = false;
  bool Acquired_ = false;
};
