#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// String helpers of the class library. The Ansi* functions follow the case rules of the active code
// page; the others touch only the ASCII letters, as their Delphi-style namesakes do.

std::string AnsiUpperCase(std::string_view s);
std::string AnsiLowerCase(std::string_view s);
char AnsiUpperChar(char c);
char AnsiLowerChar(char c);
// Negative, zero or positive, comparing case-insensitively byte by byte after lower-casing.
int AnsiCompareText(std::string_view a, std::string_view b);
bool AnsiSameText(std::string_view a, std::string_view b);
// Case-sensitive comparison of the bytes as unsigned values.
int AnsiCompareStr(std::string_view a, std::string_view b);

std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);

// Trimming removes blanks and control characters (every byte up to 32).
std::string_view Trim(std::string_view s);
std::string_view TrimLeft(std::string_view s);
std::string_view TrimRight(std::string_view s);

std::string IntToStr(std::int64_t value);
// Upper-case hexadecimal, zero-padded to at least `digits`.
std::string IntToHex(std::uint64_t value, int digits);
// Decimal with optional sign, or hexadecimal after "$" or "0x"; surrounding blanks are allowed.
// False when the text is not a number or does not fit 32 bits.
bool TryStrToInt(std::string_view s, std::int32_t& value);
std::int32_t StrToInt(std::string_view s);  // throws EConvertError
std::int32_t StrToIntDef(std::string_view s, std::int32_t fallback);

enum TReplaceFlags : unsigned { rfReplaceAll = 1, rfIgnoreCase = 2 };
std::string StringReplace(std::string_view s, std::string_view oldPattern, std::string_view newPattern,
                          unsigned flags);
// Position of `sub` in `s` ignoring case (active code page), or npos.
std::size_t AnsiFindText(std::string_view s, std::string_view sub, std::size_t from = 0);

// Quotes with `quote`, doubling every quote inside.
std::string AnsiQuotedStr(std::string_view s, char quote);
