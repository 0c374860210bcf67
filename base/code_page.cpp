#include "base/code_page.h"

#include <algorithm>

#include "base/platform_services.h"

namespace {

// Bytes 0x80 to 0xBF of each code page (0xC0 to 0xFF are contiguous ranges); 0 marks a byte the code
// page leaves undefined.
constexpr std::array<char16_t, 64> kWesternHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,  // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,  // B8
};
constexpr std::array<char16_t, 64> kCyrillicHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0,      0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

// Upper-case partner of a character of the Latin-1, Latin Extended-A and Cyrillic blocks; the
// character itself when it has none. Only letters these two code pages hold need to be right.
char16_t UnicodeUpper(char16_t u) {
  if (u >= u'a' && u <= u'z') return u - 0x20;
  if (u >= 0x00E0 && u <= 0x00FE && u != 0x00F7) return u - 0x20;
  if (u == 0x00FF) return 0x0178;
  if (u >= 0x0100 && u <= 0x0137 && (u & 1)) return u - 1;
  if (u >= 0x0139 && u <= 0x0148 && !(u & 1)) return u - 1;
  if (u >= 0x014A && u <= 0x0177 && (u & 1)) return u - 1;
  if (u >= 0x0179 && u <= 0x017E && !(u & 1)) return u - 1;
  if (u >= 0x0430 && u <= 0x044F) return u - 0x20;
  if (u >= 0x0450 && u <= 0x045F) return u - 0x50;
  if (u >= 0x0460 && u <= 0x04FF && (u & 1)) return u - 1;
  return u;
}

char16_t UnicodeLower(char16_t u) {
  if (u >= u'A' && u <= u'Z') return u + 0x20;
  if (u >= 0x00C0 && u <= 0x00DE && u != 0x00D7) return u + 0x20;
  if (u == 0x0178) return 0x00FF;
  if (u >= 0x0100 && u <= 0x0137 && !(u & 1)) return u + 1;
  if (u >= 0x0139 && u <= 0x0148 && (u & 1)) return u + 1;
  if (u >= 0x014A && u <= 0x0177 && !(u & 1)) return u + 1;
  if (u >= 0x0179 && u <= 0x017E && (u & 1)) return u + 1;
  if (u >= 0x0410 && u <= 0x042F) return u + 0x20;
  if (u >= 0x0400 && u <= 0x040F) return u + 0x50;
  if (u >= 0x0460 && u <= 0x04FF && !(u & 1)) return u + 1;
  return u;
}

// Letters without a case partner that the code pages hold: the feminine and masculine ordinals,
// micro sign, sharp s and the florin.
bool IsCaselessLetter(char16_t u) {
  return u == 0x00AA || u == 0x00BA || u == 0x00B5 || u == 0x00DF || u == 0x0192;
}

}  // namespace

TCodePage::TCodePage(int id) : Id_(id) {
  const auto& high = id == cpCyrillic ? kCyrillicHigh : kWesternHigh;
  for (int b = 0; b < 256; ++b) {
    char16_t u = static_cast<char16_t>(b);
    if (b >= 0x80 && b < 0xC0) {
      u = high[b - 0x80] != 0 ? high[b - 0x80] : static_cast<char16_t>(b);
    } else if (b >= 0xC0 && id == cpCyrillic) {
      u = static_cast<char16_t>(0x0410 + (b - 0xC0));
    }
    Unicode_[b] = u;
  }
  for (int b = 0; b < 256; ++b) {
    char c = static_cast<char>(b);
    char upper = c;
    char lower = c;
    if (!FromUnicode(UnicodeUpper(Unicode_[b]), upper)) upper = c;
    if (!FromUnicode(UnicodeLower(Unicode_[b]), lower)) lower = c;
    Upper_[b] = static_cast<std::uint8_t>(upper);
    Lower_[b] = static_cast<std::uint8_t>(lower);
    Alpha_[b] = upper != c || lower != c || IsCaselessLetter(Unicode_[b]);
  }
}

const TCodePage& TCodePage::Get(int codePage) {
  static const TCodePage western(cpWestern);
  static const TCodePage cyrillic(cpCyrillic);
  return codePage == cpCyrillic ? cyrillic : western;
}

bool TCodePage::FromUnicode(char16_t u, char& out) const {
  if (u < 0x80) {
    out = static_cast<char>(u);
    return true;
  }
  auto it = std::find(Unicode_.begin() + 0x80, Unicode_.end(), u);
  if (it == Unicode_.end()) return false;
  out = static_cast<char>(it - Unicode_.begin());
  return true;
}

std::string TCodePage::UpperCase(std::string_view s) const {
  std::string result(s);
  for (char& c : result) c = Upper(c);
  return result;
}

std::string TCodePage::LowerCase(std::string_view s) const {
  std::string result(s);
  for (char& c : result) c = Lower(c);
  return result;
}

std::u16string TCodePage::ToUtf16(std::string_view s) const {
  std::u16string result;
  result.reserve(s.size());
  for (char c : s) result.push_back(ToUnicode(c));
  return result;
}

std::string TCodePage::FromUtf16(std::u16string_view s, char replacement) const {
  std::string result;
  result.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    char16_t u = s[i];
    bool highSurrogate = u >= 0xD800 && u <= 0xDBFF;
    if (highSurrogate && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) ++i;
    char c;
    result.push_back(FromUnicode(u, c) ? c : replacement);
  }
  return result;
}

namespace {

// The system's code page until the program chooses another; read on first use, so a program never
// has to remember to set it at start-up.
int& ActiveCodePageId() {
  static int id = TCodePage::Get(SystemLocale().AnsiCodePage).Id();
  return id;
}

}  // namespace

const TCodePage& ActiveCodePage() {
  return TCodePage::Get(ActiveCodePageId());
}

void SetActiveCodePage(int codePage) {
  ActiveCodePageId() = TCodePage::Get(codePage).Id();
}

TCodePageScope::TCodePageScope(int codePage) : Saved_(ActiveCodePage().Id()) {
  SetActiveCodePage(codePage);
}

TCodePageScope::~TCodePageScope() {
  SetActiveCodePage(Saved_);
}
