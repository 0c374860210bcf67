#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "apps/spelllib/result_buffer.h"

// Results of the checking functions.
inline constexpr std::int32_t CheckFailed = 1;
inline constexpr std::int32_t CheckedToTheEnd = 2;
inline constexpr std::int32_t CheckCancelledOrEmpty = 3;
// A Unicode text with letters the dictionary's code page lacks: not checked, so none is lost.
inline constexpr std::int32_t CheckTextNotHeld = 0;

// Checks a caller's text in the "Spelling" window and copies the checked text, as plain text with
// CR LF line breaks, into the caller's buffer, also after a cancelled check. A text that looks like
// RTF or HTML is read as such, and what comes back is its text. An unusable buffer fails the call
// before anything is shown.
std::int32_t CheckText(std::string_view options, const char* text, const TResultBuffer& output);
// The same for a text of any length: the checked text comes back whole in `checked`.
std::int32_t CheckText(std::string_view options, const std::string& text, std::string& checked);
// The same for a Unicode text, checked in the code page of the dictionary the options select (the
// ini file they name may choose another); CheckTextNotHeld when that code page lacks a letter of it.
std::int32_t CheckText(std::string_view options, std::wstring_view text, std::wstring& checked);
