#include "win/os_error.h"

#include <array>

#include "base/ansi_string.h"

std::string SystemErrorMessage(DWORD errorCode) {
  std::array<char, 512> text{};
  DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                errorCode, 0, text.data(), static_cast<DWORD>(text.size()), nullptr);
  while (length > 0 && (text[length - 1] == '\r' || text[length - 1] == '\n' || text[length - 1] == ' '))
    --length;
  return std::string(text.data(), length);
}

void RaiseLastOSError(const std::string& what) {
  const DWORD code = GetLastError();
  std::string message = what + ": system error " + IntToStr(static_cast<int>(code));
  if (const std::string text = SystemErrorMessage(code); !text.empty()) message += " (" + text + ")";
  throw EOSError(message, code);
}
