#pragma once

#include <string>
#include <string_view>

#include "base/win/windows_api.h"

// Our programs hold text in the ANSI code page; COM speaks UTF-16. These convert at that boundary.
std::wstring AnsiToWide(std::string_view text);
std::string WideToAnsi(std::wstring_view text);

// A new BSTR the receiver frees (null for an empty text is not used: automation clients expect a string).
BSTR AnsiToBstr(std::string_view text);
// A null BSTR is the empty text.
std::string BstrToAnsi(BSTR text);

// Owns one BSTR and frees it.
class TBStr {
 public:
  TBStr() = default;
  explicit TBStr(std::string_view text) : Value_(AnsiToBstr(text)) {}
  ~TBStr() { SysFreeString(Value_); }
  TBStr(const TBStr&) = delete;
  TBStr& operator=(const TBStr&) = delete;

  BSTR Get() const { return Value_; }
  // For an out-parameter: frees the current value first.
  BSTR* Out();

 private:
  BSTR Value_ = nullptr;
};
