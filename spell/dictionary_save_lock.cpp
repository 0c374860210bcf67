#include "spell/dictionary_save_lock.h"

#include <thread>

namespace {

constexpr std::chrono::milliseconds kPollInterval{10};
// A save takes milliseconds; a lock this old was left by a program that ended while saving.
constexpr std::chrono::seconds kStaleAge{30};

}  // namespace

TDictionarySaveLock::TDictionarySaveLock(const std::string& fileName, std::chrono::milliseconds wait) {
  try {
    Path_ = LockName(fileName);
  } catch (const std::exception&) {
    Acquired_ = true;  // a name the platform cannot convert takes no lock
    return;
  }
  const auto deadline = std::chrono::steady_clock::now() + wait;
  int unlockable = 0;
  for (;;) {
    std::error_code error;
    if (std::filesystem::create_directory(Path_, error)) {
      Created_ = Acquired_ = true;
      return;
    }
    const auto made = std::filesystem::last_write_time(Path_, error);
    if (error) {
      // Neither made nor there: once more in case the holder just let go, then the folder takes no
      // lock (read-only or missing) and the save goes on to fail or succeed by itself.
      if (++unlockable == 2) {
        Acquired_ = true;
        return;
      }
      continue;
    }
    unlockable = 0;
    if (std::filesystem::file_time_type::clock::now() - made > kStaleAge)
      std::filesystem::remove(Path_, error);
    if (std::chrono::steady_clock::now() >= deadline) return;
    std::this_thread::sleep_for(kPollInterval);
  }
}

TDictionarySaveLock::~TDictionarySaveLock() {
  if (!Created_) return;
  std::error_code error;
  std::filesystem::remove(Path_, error);
}
