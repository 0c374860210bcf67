#include "spell/dictionary_save_lock.h"

#include <thread>

#include "base/file_system.h"

namespace {

constexpr std::chrono::milliseconds kPollInterval{10};

std::string FolderInTheWay(const std::string& fileName, const std::string& lockName) {
  return "The dictionary \"" + fileName + "\" cannot be saved: \"" + lockName +
         "\" is a folder, where the dictionary's save lock belongs. Move or rename that folder.";
}

}  // namespace

TDictionarySaveLock::TDictionarySaveLock(const std::string& fileName, std::chrono::milliseconds wait) {
  const std::string lockName = LockName(fileName);
  // Earlier versions locked with a folder of the lock file's name, which a program killed while
  // saving left behind; such a folder is empty, and going lets the lock file take its place. The
  // removal is one step that only ever takes an empty folder: another program may have made and
  // locked its lock file under that name a moment ago, and a test followed by a removal would take
  // that file away, leaving two holders.
  RemoveEmptyFolder(lockName);
  // A folder with entries is someone's own: it is neither removed nor waited for.
  if (DirectoryExists(lockName)) {
    Problem_ = FolderInTheWay(fileName, lockName);
    return;
  }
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
