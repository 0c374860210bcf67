#include "base/ansi_string.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "base/code_page.h"
#include "base/exception.h"

namespace {

char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

template <class Fold>
int CompareFolded(std::string_view a, std::string_view b, Fold fold) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    auto ca = static_cast<unsigned char>(fold(a[i]));
    auto cb = static_cast<unsigned char>(fold(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}

}  // namespace

std::string AnsiUpperCase(std::string_view s) {
  return ActiveCodePage().UpperCase(s);
}
std::string AnsiLowerCase(std::string_view s) {
  return ActiveCodePage().LowerCase(s);
}
char AnsiUpperChar(char c) {
  return ActiveCodePage().Upper(c);
}
char AnsiLowerChar(char c) {
  return ActiveCodePage().Lower(c);
}

int AnsiCompareText(std::string_view a, std::string_view b) {
  const TCodePage& cp = ActiveCodePage();
  return CompareFolded(a, b, [&cp](char c) { return cp.Lower(c); });
}

bool AnsiSameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && AnsiCompareText(a, b) == 0;
}

int AnsiCompareStr(std::string_view a, std::string_view b) {
  return CompareFolded(a, b, [](char c) { return c; });
}

std::string UpperCase(std::string_view s) {
  std::string result(s);
  std::transform(result.begin(), result.end(), result.begin(), AsciiUpper);
  return result;
}

std::string LowerCase(std::string_view s) {
  std::string result(s);
  std::transform(result.begin(), result.end(), result.begin(), AsciiLower);
  return result;
}

int CompareText(std::string_view a, std::string_view b) {
  return CompareFolded(a, b, AsciiLower);
}

bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CompareText(a, b) == 0;
}

std::string_view TrimLeft(std::string_view s) {
  auto it = std::find_if_not(s.begin(), s.end(), IsBlank);
  return s.substr(static_cast<std::size_t>(it - s.begin()));
}

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string_view Trim(std::string_view s) {
  return TrimRight(TrimLeft(s));
}

std::string IntToStr(std::int64_t value) {
  return std::to_string(value);
}

std::string IntToHex(std::uint64_t value, int digits) {
  char buffer[24];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value, 16).ptr;
  std::string hex = UpperCase(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
  if (static_cast<int>(hex.size()) < digits)
    hex.insert(0, static_cast<std::size_t>(digits) - hex.size(), '0');
  return hex;
}

bool TryStrToInt(std::string_view s, std::int32_t& value) {
  s = Trim(s);
  bool negative = false;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  int base = 10;
  if (s.starts_with('$')) {
    base = 16;
    s.remove_prefix(1);
  } else if (s.starts_with("0x") || s.starts_with("0X")) {
    base = 16;
    s.remove_prefix(2);
  }
  if (s.empty()) return false;
  std::uint64_t magnitude = 0;
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), magnitude, base);
  if (error != std::errc() || end != s.data() + s.size()) return false;
  // Hexadecimal may spell a negative number in its 32 bits ("$FFFFFFFF" is -1), as the Windows
  // settings this reads are written that way.
  constexpr std::uint64_t kLimit = std::uint64_t{1} << 31;
  if (base == 16 && !negative && magnitude <= std::numeric_limits<std::uint32_t>::max()) {
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
    return true;
  }
  if (magnitude > (negative ? kLimit : kLimit - 1)) return false;
  value = negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                   : static_cast<std::int32_t>(magnitude);
  return true;
}

std::int32_t StrToInt(std::string_view s) {
  std::int32_t value = 0;
  if (!TryStrToInt(s, value)) throw EConvertError("'" + std::string(s) + "' is not a valid integer value");
  return value;
}

std::int32_t StrToIntDef(std::string_view s, std::int32_t fallback) {
  std::int32_t value = 0;
  return TryStrToInt(s, value) ? value : fallback;
}

std::size_t AnsiFindText(std::string_view s, std::string_view sub, std::size_t from) {
  if (from > s.size()) return std::string_view::npos;
  const TCodePage& cp = ActiveCodePage();
  auto it = std::search(s.begin() + static_cast<std::ptrdiff_t>(from), s.end(), sub.begin(), sub.end(),
                        [&cp](char a, char b) { return cp.Lower(a) == cp.Lower(b); });
  return it == s.end() && !sub.empty() ? std::string_view::npos : static_cast<std::size_t>(it - s.begin());
}

std::string StringReplace(std::string_view s, std::string_view oldPattern, std::string_view newPattern,
                          unsigned flags) {
  if (oldPattern.empty()) return std::string(s);
  std::string result;
  std::size_t from = 0;
  while (from <= s.size()) {
    std::size_t hit = (flags & rfIgnoreCase) ? AnsiFindText(s, oldPattern, from) : s.find(oldPattern, from);
    if (hit == std::string_view::npos) break;
    result.append(s.substr(from, hit - from));
    result.append(newPattern);
    from = hit + oldPattern.size();
    if (!(flags & rfReplaceAll)) break;
  }
  result.append(s.substr(std::min(from, s.size())));
  return result;
}

std::string AnsiQuotedStr(std::string_view s, char quote) {
  std::string result(1, quote);
  for (char c : s) {
    result.push_back(c);
    if (c == quote) result.push_back(quote);
  }
  result.push_back(quote);
  return result;
}
