#pragma once

#include <string>

#include "base/exception.h"
#include "base/win/windows_api.h"

// A failed system call, with the code the system gave for it. COM entry points turn the code back
// into the matching failure result, so a caller sees why, not just that something failed.
class EOSError : public Exception {
 public:
  EOSError(std::string message, DWORD errorCode) : Exception(std::move(message)), ErrorCode(errorCode) {}

  DWORD ErrorCode;
};

// The system's own text for an error code, without the line end it appends.
std::string SystemErrorMessage(DWORD errorCode);

// Raises EOSError for the calling thread's last error. `what` names the call that failed.
[[noreturn]] void RaiseLastOSError(const std::string& what);

// Passes a successful result through; a failed one (zero or null) raises EOSError.
template <class T>
T Win32Check(T result, const std::string& what) {
  if (!result) RaiseLastOSError(what);
  return result;
}
