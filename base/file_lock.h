#pragma once

#include <cstdint>
#include <string>

// An exclusive lock that programs sharing a file take by name. It lives in a lock file of its own,
// which the holder removes when it lets go; the system lets go of it when the holding program ends,
// however it ends, so a crash never leaves a lock that blocks the others.
class TFileLock {
 public:
  enum class TState {
    Held,
    Busy,         // another holder has it
    Unavailable,  // no lock file can be made or opened under that name (a read-only or missing
                  // folder, a lock file this user may not read)
  };

  // One attempt, without waiting.
  explicit TFileLock(std::string lockFileName);
  ~TFileLock();
  TFileLock(const TFileLock&) = delete;
  TFileLock& operator=(const TFileLock&) = delete;

  TState State() const { return State_; }

 private:
  std::string FileName_;
  std::intptr_t Handle_ = -1;  // the platform's handle of the open lock file while held
  TState State_ = TState::Unavailable;
};
