#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/file_lock.h"

namespace {

// A holder removes the lock file while it still holds the lock, so a file locked just after that is
// no longer the one the name leads to; a few fresh attempts settle it.
constexpr int kAttempts = 8;

bool SameFile(int descriptor, const std::string& name) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(descriptor, &opened) == 0 && ::stat(name.c_str(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Opens the lock file, making it when it is missing. One that another user made may not be writable
// here, though this user may write the file it guards; the lock needs only an open descriptor, so
// reading it is enough.
int OpenLockFile(const std::string& name) {
  const int descriptor = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (descriptor >= 0 || errno != EACCES) return descriptor;
  return ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
}

}  // namespace

TFileLock::TFileLock(std::string lockFileName) : FileName_(std::move(lockFileName)) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const int descriptor = OpenLockFile(FileName_);
    if (descriptor < 0) {
      State_ = TState::Unavailable;
      return;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(descriptor);
      State_ = error == EWOULDBLOCK ? TState::Busy : TState::Unavailable;
      return;
    }
    if (SameFile(descriptor, FileName_)) {
      Handle_ = descriptor;
      State_ = TState::Held;
      return;
    }
    ::close(descriptor);
  }
  State_ = TState::Busy;
}

TFileLock::~TFileLock() {
  if (State_ != TState::Held) return;
  // Removed before the lock goes, so a waiting program that then locks the old file sees it is gone.
  ::unlink(FileName_.c_str());
  ::close(static_cast<int>(Handle_));
}
