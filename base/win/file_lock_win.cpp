#include "base/win/windows_api.h"

#include "base/file_lock.h"

TFileLock::TFileLock(std::string lockFileName) : FileName_(std::move(lockFileName)) {
  // Opened without sharing, so no other program can open it while it is held; the system closes the
  // handle of a program that ends and then deletes the file.
  const HANDLE handle = CreateFileA(FileName_.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (handle != INVALID_HANDLE_VALUE) {
    Handle_ = reinterpret_cast<std::intptr_t>(handle);
    State_ = TState::Held;
    return;
  }
  const DWORD error = GetLastError();
  // A lock file that is open, or whose deletion is pending, refuses with one of these; a folder
  // that takes no file at all refuses with access denied while no lock file is there.
  const bool lockFileThere = GetFileAttributesA(FileName_.c_str()) != INVALID_FILE_ATTRIBUTES;
  State_ = error == ERROR_SHARING_VIOLATION || (error == ERROR_ACCESS_DENIED && lockFileThere)
               ? TState::Busy
               : TState::Unavailable;
}

TFileLock::~TFileLock() {
  if (State_ == TState::Held) CloseHandle(reinterpret_cast<HANDLE>(Handle_));
}
