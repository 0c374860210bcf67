#pragma once

#include <string>

#include "base/exception.h"
#include "base/win/windows_api.h"

// A COM call that answered a failure. The result travels with the message, so a caller can tell
// "class not registered" from a failing method.
class EOleSysError : public Exception {
 public:
  EOleSysError(std::string message, HRESULT errorCode)
      : Exception(std::move(message)), ErrorCode(errorCode) {}

  HRESULT ErrorCode;
};

// The description a callee left as the thread's error information, taken so it is not seen twice;
// empty when there is none.
std::string TakeErrorDescription();

// Passes success through. A failure raises EOleSysError with the callee's error information when it
// left some, else the system's text for the result.
HRESULT OleCheck(HRESULT result);

// For a catch block inside an interface method: answers the failure result for the exception being
// handled and leaves its message as the thread's error information (source `interfaceId`), so no
// exception crosses the interface and the client still learns why.
HRESULT HandleSafeCallException(REFIID interfaceId) noexcept;

// Runs `action` the way every interface method of ours must: S_OK when it returns, the failure result
// and error information when it raises.
template <class TAction>
HRESULT SafeCall(REFIID interfaceId, TAction&& action) noexcept {
  try {
    action();
    return S_OK;
  } catch (...) {
    return HandleSafeCallException(interfaceId);
  }
}
