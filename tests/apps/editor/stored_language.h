#pragma once

#include <string>

#include "base/win/windows_api.h"

// The suite's shared interface language, chosen for one test and forgotten after it.
class TStoredLanguage {
 public:
  explicit TStoredLanguage(int langID) {
    const std::string code = std::to_string(langID);
    RegSetKeyValueA(HKEY_CURRENT_USER, Key, Value, REG_SZ, code.c_str(), static_cast<DWORD>(code.size() + 1));
  }
  ~TStoredLanguage() { RegDeleteKeyValueA(HKEY_CURRENT_USER, Key, Value); }
  TStoredLanguage(const TStoredLanguage&) = delete;
  TStoredLanguage& operator=(const TStoredLanguage&) = delete;

 private:
  static constexpr char Key[] = "Software\\Quillmere\\Language\\Options";
  static constexpr char Value[] = "Language Code";
};
