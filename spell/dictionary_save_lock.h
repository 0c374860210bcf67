#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "base/file_lock.h"

// Keeps the programs that share a user dictionary from saving it at the same time, so that no save
// lands between another program's test of the file and its write. The lock is a lock file beside the
// dictionary that the system releases when its holder ends, so a program killed while saving blocks
// nobody; it is released when the object goes.
class TDictionarySaveLock {
 public:
  static constexpr std::chrono::milliseconds kDefaultWait{1000};

  // Waits up to `wait` while another program holds the lock.
  explicit TDictionarySaveLock(const std::string& fileName, std::chrono::milliseconds wait = kDefaultWait);
  TDictionarySaveLock(const TDictionarySaveLock&) = delete;
  TDictionarySaveLock& operator=(const TDictionarySaveLock&) = delete;

  // False when another program held the lock for the whole wait, or when the lock cannot be taken at
  // all: a save without it could land between another program's test of the file and its write, so
  // the caller reports the save failed and keeps its changes.
  bool Acquired() const { return Acquired_; }
  // Why the lock could not be taken, when that is something in the way that only the user can
  // clear (a folder with entries under the lock file's name, which no program of ours leaves); empty
  // otherwise, also while another program holds the lock.
  const std::string& Problem() const { return Problem_; }

  static std::string LockName(const std::string& fileName) { return fileName + ".lock"; }

 private:
  std::unique_ptr<TFileLock> Lock_;
  bool Acquired_ = false;
  std::string Problem_;
};
