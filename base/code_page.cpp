#include "base/code_page.h"

#include <algorithm>
#include <array>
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

namespace {

struct TComposition {
  char16_t Base;
  char16_t Mark;
  char16_t Letter;
};

// Every letter of the Windows single-byte pages whose canonical decomposition is a base letter and
// one combining mark, ordered by base and mark.
constexpr std::array<TComposition, 166> kCompositions = {{
    {0x0041, 0x0300, 0x00C0}, {0x0041, 0x0301, 0x00C1}, {0x0041, 0x0302, 0x00C2}, {0x0041, 0x0303, 0x00C3},
    {0x0041, 0x0304, 0x0100}, {0x0041, 0x0306, 0x0102}, {0x0041, 0x0308, 0x00C4}, {0x0041, 0x030A, 0x00C5},
    {0x0041, 0x0328, 0x0104}, {0x0043, 0x0301, 0x0106}, {0x0043, 0x030C, 0x010C}, {0x0043, 0x0327, 0x00C7},
    {0x0044, 0x030C, 0x010E}, {0x0045, 0x0300, 0x00C8}, {0x0045, 0x0301, 0x00C9}, {0x0045, 0x0302, 0x00CA},
    {0x0045, 0x0304, 0x0112}, {0x0045, 0x0307, 0x0116}, {0x0045, 0x0308, 0x00CB}, {0x0045, 0x030C, 0x011A},
    {0x0045, 0x0328, 0x0118}, {0x0047, 0x0306, 0x011E}, {0x0047, 0x0327, 0x0122}, {0x0049, 0x0300, 0x00CC},
    {0x0049, 0x0301, 0x00CD}, {0x0049, 0x0302, 0x00CE}, {0x0049, 0x0304, 0x012A}, {0x0049, 0x0307, 0x0130},
    {0x0049, 0x0308, 0x00CF}, {0x0049, 0x0328, 0x012E}, {0x004B, 0x0327, 0x0136}, {0x004C, 0x0301, 0x0139},
    {0x004C, 0x030C, 0x013D}, {0x004C, 0x0327, 0x013B}, {0x004E, 0x0301, 0x0143}, {0x004E, 0x0303, 0x00D1},
    {0x004E, 0x030C, 0x0147}, {0x004E, 0x0327, 0x0145}, {0x004F, 0x0300, 0x00D2}, {0x004F, 0x0301, 0x00D3},
    {0x004F, 0x0302, 0x00D4}, {0x004F, 0x0303, 0x00D5}, {0x004F, 0x0304, 0x014C}, {0x004F, 0x0308, 0x00D6},
    {0x004F, 0x030B, 0x0150}, {0x004F, 0x031B, 0x01A0}, {0x0052, 0x0301, 0x0154}, {0x0052, 0x030C, 0x0158},
    {0x0052, 0x0327, 0x0156}, {0x0053, 0x0301, 0x015A}, {0x0053, 0x030C, 0x0160}, {0x0053, 0x0327, 0x015E},
    {0x0054, 0x030C, 0x0164}, {0x0054, 0x0327, 0x0162}, {0x0055, 0x0300, 0x00D9}, {0x0055, 0x0301, 0x00DA},
    {0x0055, 0x0302, 0x00DB}, {0x0055, 0x0304, 0x016A}, {0x0055, 0x0308, 0x00DC}, {0x0055, 0x030A, 0x016E},
    {0x0055, 0x030B, 0x0170}, {0x0055, 0x031B, 0x01AF}, {0x0055, 0x0328, 0x0172}, {0x0059, 0x0301, 0x00DD},
    {0x0059, 0x0308, 0x0178}, {0x005A, 0x0301, 0x0179}, {0x005A, 0x0307, 0x017B}, {0x005A, 0x030C, 0x017D},
    {0x0061, 0x0300, 0x00E0}, {0x0061, 0x0301, 0x00E1}, {0x0061, 0x0302, 0x00E2}, {0x0061, 0x0303, 0x00E3},
    {0x0061, 0x0304, 0x0101}, {0x0061, 0x0306, 0x0103}, {0x0061, 0x0308, 0x00E4}, {0x0061, 0x030A, 0x00E5},
    {0x0061, 0x0328, 0x0105}, {0x0063, 0x0301, 0x0107}, {0x0063, 0x030C, 0x010D}, {0x0063, 0x0327, 0x00E7},
    {0x0064, 0x030C, 0x010F}, {0x0065, 0x0300, 0x00E8}, {0x0065, 0x0301, 0x00E9}, {0x0065, 0x0302, 0x00EA},
    {0x0065, 0x0304, 0x0113}, {0x0065, 0x0307, 0x0117}, {0x0065, 0x0308, 0x00EB}, {0x0065, 0x030C, 0x011B},
    {0x0065, 0x0328, 0x0119}, {0x0067, 0x0306, 0x011F}, {0x0067, 0x0327, 0x0123}, {0x0069, 0x0300, 0x00EC},
    {0x0069, 0x0301, 0x00ED}, {0x0069, 0x0302, 0x00EE}, {0x0069, 0x0304, 0x012B}, {0x0069, 0x0308, 0x00EF},
    {0x0069, 0x0328, 0x012F}, {0x006B, 0x0327, 0x0137}, {0x006C, 0x0301, 0x013A}, {0x006C, 0x030C, 0x013E},
    {0x006C, 0x0327, 0x013C}, {0x006E, 0x0301, 0x0144}, {0x006E, 0x0303, 0x00F1}, {0x006E, 0x030C, 0x0148},
    {0x006E, 0x0327, 0x0146}, {0x006F, 0x0300, 0x00F2}, {0x006F, 0x0301, 0x00F3}, {0x006F, 0x0302, 0x00F4},
    {0x006F, 0x0303, 0x00F5}, {0x006F, 0x0304, 0x014D}, {0x006F, 0x0308, 0x00F6}, {0x006F, 0x030B, 0x0151},
    {0x006F, 0x031B, 0x01A1}, {0x0072, 0x0301, 0x0155}, {0x0072, 0x030C, 0x0159}, {0x0072, 0x0327, 0x0157},
    {0x0073, 0x0301, 0x015B}, {0x0073, 0x030C, 0x0161}, {0x0073, 0x0327, 0x015F}, {0x0074, 0x030C, 0x0165},
    {0x0074, 0x0327, 0x0163}, {0x0075, 0x0300, 0x00F9}, {0x0075, 0x0301, 0x00FA}, {0x0075, 0x0302, 0x00FB},
    {0x0075, 0x0304, 0x016B}, {0x0075, 0x0308, 0x00FC}, {0x0075, 0x030A, 0x016F}, {0x0075, 0x030B, 0x0171},
    {0x0075, 0x031B, 0x01B0}, {0x0075, 0x0328, 0x0173}, {0x0079, 0x0301, 0x00FD}, {0x0079, 0x0308, 0x00FF},
    {0x007A, 0x0301, 0x017A}, {0x007A, 0x0307, 0x017C}, {0x007A, 0x030C, 0x017E}, {0x00A8, 0x0301, 0x0385},
    {0x0391, 0x0301, 0x0386}, {0x0395, 0x0301, 0x0388}, {0x0397, 0x0301, 0x0389}, {0x0399, 0x0301, 0x038A},
    {0x0399, 0x0308, 0x03AA}, {0x039F, 0x0301, 0x038C}, {0x03A5, 0x0301, 0x038E}, {0x03A5, 0x0308, 0x03AB},
    {0x03A9, 0x0301, 0x038F}, {0x03B1, 0x0301, 0x03AC}, {0x03B5, 0x0301, 0x03AD}, {0x03B7, 0x0301, 0x03AE},
    {0x03B9, 0x0301, 0x03AF}, {0x03B9, 0x0308, 0x03CA}, {0x03BF, 0x0301, 0x03CC}, {0x03C5, 0x0301, 0x03CD},
    {0x03C5, 0x0308, 0x03CB}, {0x03C9, 0x0301, 0x03CE}, {0x0406, 0x0308, 0x0407}, {0x0413, 0x0301, 0x0403},
    {0x0415, 0x0308, 0x0401}, {0x0418, 0x0306, 0x0419}, {0x041A, 0x0301, 0x040C}, {0x0423, 0x0306, 0x040E},
    {0x0433, 0x0301, 0x0453}, {0x0435, 0x0308, 0x0451}, {0x0438, 0x0306, 0x0439}, {0x043A, 0x0301, 0x045C},
    {0x0443, 0x0306, 0x045E}, {0x0456, 0x0308, 0x0457},
}};

}  // namespace

char16_t ComposedLetter(char16_t base, char16_t mark) {
  const auto at = std::lower_bound(kCompositions.begin(), kCompositions.end(), TComposition{base, mark, 0},
                                   [](const TComposition& a, const TComposition& b) {
                                     return a.Base != b.Base ? a.Base < b.Base : a.Mark < b.Mark;
                                   });
  return at != kCompositions.end() && at->Base == base && at->Mark == mark ? at->Letter : 0;
}
