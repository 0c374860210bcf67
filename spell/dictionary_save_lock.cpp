#include "spell/dictionary_save_lock.h"

#include <filesystem>
#include <system_error>
#include <thread>

#include "base/file_system.h"

namespace {

constexpr std::chrono::milliseconds kPollInterval{10};

// Earlier versions locked with a folder of the lock file's name, which a program killed while saving
// left behind. Such a folder is empty; removing it lets the lock file take its place.
void RemoveLeftoverLockFolder(const std::string& lockName) {
  if (!DirectoryExists(lockName)) return;
  try {
    std::error_code error;
    std::filesystem::remove(lockName, error);
  } catch (const std::exception&) {
    // A name the platform cannot convert: the lock then reports itself unavailable.
  }
}

}  // namespace

TDictionarySaveLock::TDictionarySaveLock(const std::string& fileName, std::chrono::milliseconds wait) {
  const std::string lockName = LockName(fileName);
  RemoveLeftoverLockFolder(lockName);
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    Lock_ = std::make_unique<TFileLock>(lockName);
    if (Lock_->State() == TFileLock::TState::Held) {
      Acquired_ = true;
      return;
    }
    const bool busy = Lock_->State() == TFileLock::TState::Busy;
    Lock_.reset();
    if (!busy || std::chrono::steady_clock::now() >= deadline) return;
    std::this_thread::sleep_for(kPollInterval);
  }
}
