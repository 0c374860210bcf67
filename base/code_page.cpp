#include "base/code_page.h"

#include <algorithm>
#include <utility>

#include "base/charset_page.h"
#include "base/code_page_tables.h"
#include "base/platform_services.h"

namespace {

constexpr char16_t kDotlessI = 0x0131;
constexpr char16_t kDottedCapitalI = 0x0130;

// Greek capitals with a tonos or dialytika and their small letters, which lie apart.
constexpr std::array<std::pair<char16_t, char16_t>, 9> kGreekAccented = {{
    {0x0386, 0x03AC},
    {0x0388, 0x03AD},
    {0x0389, 0x03AE},
    {0x038A, 0x03AF},
    {0x038C, 0x03CC},
    {0x038E, 0x03CD},
    {0x038F, 0x03CE},
    {0x03AA, 0x03CA},
    {0x03AB, 0x03CB},
}};

// Upper-case partner of a letter of the Latin, Greek and Cyrillic blocks the code pages hold; the
// character itself when it has none. Turkish dotted and dotless i keep their own case here: their
// partners are the ASCII letters, whose case no code page may change.
char16_t UnicodeUpper(char16_t u) {
  if (u == kDotlessI) return u;
  for (const auto& [upper, lower] : kGreekAccented)
    if (u == lower) return upper;
  if (u >= 0x03B1 && u <= 0x03C9 && u != 0x03C2) return u - 0x20;
  if (u == 0x01A1 || u == 0x01B0) return u - 1;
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
  if (u == kDottedCapitalI) return u;
  for (const auto& [upper, lower] : kGreekAccented)
    if (u == upper) return lower;
  if (u >= 0x0391 && u <= 0x03A9 && u != 0x03A2) return u + 0x20;
  if (u == 0x01A0 || u == 0x01AF) return u + 1;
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
// micro sign, sharp s, the florin, Greek final sigma, Turkish dotted and dotless i, and the letters
// of the Hebrew, Arabic and Thai scripts, which have no case.
bool IsCaselessLetter(char16_t u) {
  return u == 0x00AA || u == 0x00BA || u == 0x00B5 || u == 0x00DF || u == 0x0192 || u == 0x03C2 ||
         u == kDottedCapitalI || u == kDotlessI || (u >= 0x05D0 && u <= 0x05EA) ||
         (u >= 0x0621 && u <= 0x064A) || (u >= 0x0671 && u <= 0x06D3) || (u >= 0x0E01 && u <= 0x0E30) ||
         (u >= 0x0E40 && u <= 0x0E46);
}

}  // namespace

TCodePage::TCodePage(int id, const THighHalf& high) : Id_(id) {
  for (int b = 0; b < 256; ++b) {
    char16_t u = static_cast<char16_t>(b);
    if (b >= 0x80 && high[b - 0x80] != 0) u = high[b - 0x80];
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
  return *Find(codePage == cpCyrillic ? cpCyrillic : cpWestern);
}

const TCodePage* TCodePage::Find(int codePage) {
  static const std::array<TCodePage, kSingleBytePages.size()> pages = [] {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
      return std::array<TCodePage, sizeof...(I)>{
          TCodePage(kSingleBytePages[I], *WindowsHighHalf(kSingleBytePages[I]))...};
    }
    (std::make_index_sequence<kSingleBytePages.size()>());
  }();
  for (const TCodePage& page : pages)
    if (page.Id() == codePage) return &page;
  return nullptr;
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

void AppendUtf8(std::string& out, char16_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | u >> 6);
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | u >> 12);
    out += static_cast<char>(0x80 | (u >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

std::string TCodePage::ToUtf8(std::string_view s) const {
  std::string result;
  result.reserve(s.size());
  for (char c : s) AppendUtf8(result, ToUnicode(c));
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

namespace {

constexpr std::array<TCharsetPage, 10> kCharsetPages = {{
    {kAnsiCharset, 1252},
    {238, 1250},  // Central European
    {204, 1251},  // Cyrillic
    {161, 1253},  // Greek
    {162, 1254},  // Turkish
    {186, 1257},  // Baltic
    {177, 1255},  // Hebrew
    {178, 1256},  // Arabic
    {163, 1258},  // Vietnamese
    {222, 874},   // Thai
}};

}  // namespace

int CodePageOfCharset(int charset) {
  if (charset < 0 || charset == kDefaultCharset) return ActiveCodePage().Id();
  return PageOfCharsetIn(kCharsetPages, charset);
}

int CharsetOfCodePage(int codePage) {
  return CharsetOfPageIn(kCharsetPages, codePage);
}
