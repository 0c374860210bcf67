#pragma once

#include <string>

#include "base/win/windows_api.h"

// Registry string values are outside input: another program, or the user with an editor, may have
// put anything there.

// Values longer than this are not settings of ours; they read as missing.
constexpr DWORD MaxRegistryStringBytes = 64 * 1024;

// Value := the string value Name of Key (REG_SZ or REG_EXPAND_SZ, unexpanded), without the zeros
// that end it. False, Value unchanged, when the value is missing, of another type or too long.
bool ReadRegistryString(HKEY Key, const std::string& Name, std::string& Value);
