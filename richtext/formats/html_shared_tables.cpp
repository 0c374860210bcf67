#include "richtext/formats/html_shared_tables.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "base/code_page.h"

namespace {

struct TSizeRange {
  int Last;  // the largest point size of the range
  int Points;
};

constexpr std::array<TSizeRange, kHtmlSizeCount> kSizes = {{
    {8, 8},
    {10, 10},
    {12, 12},
    {16, 14},
    {22, 18},
    {28, 24},
    {255, 36},
}};

struct TWideEntity {
  char16_t CodePoint;
  std::string_view Name;
};

constexpr std::array<THtmlEntity, 103> kEntities = {{
    {34, "quot"},    {38, "amp"},     {60, "lt"},      {62, "gt"},      {47, "frasl"},   {150, "ndash"},
    {151, "mdash"},  {160, "nbsp"},   {161, "iexcl"},  {162, "cent"},   {163, "pound"},  {164, "curren"},
    {165, "yen"},    {166, "brvbar"}, {167, "sect"},   {168, "uml"},    {169, "copy"},   {170, "ordf"},
    {171, "laquo"},  {172, "not"},    {173, "shy"},    {174, "reg"},    {175, "macr"},   {176, "deg"},
    {177, "plusmn"}, {178, "sup2"},   {179, "sup3"},   {180, "acute"},  {181, "micro"},  {182, "para"},
    {183, "middot"}, {184, "cedil"},  {185, "sup1"},   {186, "ordm"},   {187, "raquo"},  {188, "frac14"},
    {189, "frac12"}, {190, "frac34"}, {191, "iquest"}, {192, "Agrave"}, {193, "Aacute"}, {194, "Acirc"},
    {195, "Atilde"}, {196, "Auml"},   {197, "Aring"},  {198, "AElig"},  {199, "Ccedil"}, {200, "Egrave"},
    {201, "Eacute"}, {202, "Ecirc"},  {203, "Euml"},   {204, "Igrave"}, {205, "Iacute"}, {206, "Icirc"},
    {207, "Iuml"},   {208, "ETH"},    {209, "Ntilde"}, {210, "Ograve"}, {211, "Oacute"}, {212, "Ocirc"},
    {213, "Otilde"}, {214, "Ouml"},   {215, "times"},  {216, "Oslash"}, {217, "Ugrave"}, {218, "Uacute"},
    {219, "Ucirc"},  {220, "Uuml"},   {221, "Yacute"}, {222, "THORN"},  {223, "szlig"},  {224, "agrave"},
    {225, "aacute"}, {226, "acirc"},  {227, "atilde"}, {228, "auml"},   {229, "aring"},  {230, "aelig"},
    {231, "ccedil"}, {232, "egrave"}, {233, "eacute"}, {234, "ecirc"},  {235, "euml"},   {236, "igrave"},
    {237, "iacute"}, {238, "icirc"},  {239, "iuml"},   {240, "eth"},    {241, "ntilde"}, {242, "ograve"},
    {243, "oacute"}, {244, "ocirc"},  {245, "otilde"}, {246, "ouml"},   {247, "divide"}, {248, "oslash"},
    {249, "ugrave"}, {250, "uacute"}, {251, "ucirc"},  {252, "uuml"},   {253, "yacute"}, {254, "thorn"},
    {255, "yuml"},
}};

// The rest of the HTML 4 entity set: symbols, Greek letters, typographic marks. Read only: the writer
// writes these characters as they are, in the page's code page.
constexpr std::array<TWideEntity, 149> kWideEntities = {{
    {0x0192, "fnof"},     {0x0391, "Alpha"},  {0x0392, "Beta"},    {0x0393, "Gamma"},  {0x0394, "Delta"},
    {0x0395, "Epsilon"},  {0x0396, "Zeta"},   {0x0397, "Eta"},     {0x0398, "Theta"},  {0x0399, "Iota"},
    {0x039A, "Kappa"},    {0x039B, "Lambda"}, {0x039C, "Mu"},      {0x039D, "Nu"},     {0x039E, "Xi"},
    {0x039F, "Omicron"},  {0x03A0, "Pi"},     {0x03A1, "Rho"},     {0x03A3, "Sigma"},  {0x03A4, "Tau"},
    {0x03A5, "Upsilon"},  {0x03A6, "Phi"},    {0x03A7, "Chi"},     {0x03A8, "Psi"},    {0x03A9, "Omega"},
    {0x03B1, "alpha"},    {0x03B2, "beta"},   {0x03B3, "gamma"},   {0x03B4, "delta"},  {0x03B5, "epsilon"},
    {0x03B6, "zeta"},     {0x03B7, "eta"},    {0x03B8, "theta"},   {0x03B9, "iota"},   {0x03BA, "kappa"},
    {0x03BB, "lambda"},   {0x03BC, "mu"},     {0x03BD, "nu"},      {0x03BE, "xi"},     {0x03BF, "omicron"},
    {0x03C0, "pi"},       {0x03C1, "rho"},    {0x03C2, "sigmaf"},  {0x03C3, "sigma"},  {0x03C4, "tau"},
    {0x03C5, "upsilon"},  {0x03C6, "phi"},    {0x03C7, "chi"},     {0x03C8, "psi"},    {0x03C9, "omega"},
    {0x03D1, "thetasym"}, {0x03D2, "upsih"},  {0x03D6, "piv"},     {0x2022, "bull"},   {0x2026, "hellip"},
    {0x2032, "prime"},    {0x2033, "Prime"},  {0x203E, "oline"},   {0x2118, "weierp"}, {0x2111, "image"},
    {0x211C, "real"},     {0x2122, "trade"},  {0x2135, "alefsym"}, {0x2190, "larr"},   {0x2191, "uarr"},
    {0x2192, "rarr"},     {0x2193, "darr"},   {0x2194, "harr"},    {0x21B5, "crarr"},  {0x21D0, "lArr"},
    {0x21D1, "uArr"},     {0x21D2, "rArr"},   {0x21D3, "dArr"},    {0x21D4, "hArr"},   {0x2200, "forall"},
    {0x2202, "part"},     {0x2203, "exist"},  {0x2205, "empty"},   {0x2207, "nabla"},  {0x2208, "isin"},
    {0x2209, "notin"},    {0x220B, "ni"},     {0x220F, "prod"},    {0x2211, "sum"},    {0x2212, "minus"},
    {0x2217, "lowast"},   {0x221A, "radic"},  {0x221D, "prop"},    {0x221E, "infin"},  {0x2220, "ang"},
    {0x2227, "and"},      {0x2228, "or"},     {0x2229, "cap"},     {0x222A, "cup"},    {0x222B, "int"},
    {0x2234, "there4"},   {0x223C, "sim"},    {0x2245, "cong"},    {0x2248, "asymp"},  {0x2260, "ne"},
    {0x2261, "equiv"},    {0x2264, "le"},     {0x2265, "ge"},      {0x2282, "sub"},    {0x2283, "sup"},
    {0x2284, "nsub"},     {0x2286, "sube"},   {0x2287, "supe"},    {0x2295, "oplus"},  {0x2297, "otimes"},
    {0x22A5, "perp"},     {0x22C5, "sdot"},   {0x2308, "lceil"},   {0x2309, "rceil"},  {0x230A, "lfloor"},
    {0x230B, "rfloor"},   {0x2329, "lang"},   {0x232A, "rang"},    {0x25CA, "loz"},    {0x2660, "spades"},
    {0x2663, "clubs"},    {0x2665, "hearts"}, {0x2666, "diams"},   {0x0152, "OElig"},  {0x0153, "oelig"},
    {0x0160, "Scaron"},   {0x0161, "scaron"}, {0x0178, "Yuml"},    {0x02C6, "circ"},   {0x02DC, "tilde"},
    {0x2002, "ensp"},     {0x2003, "emsp"},   {0x2009, "thinsp"},  {0x200C, "zwnj"},   {0x200D, "zwj"},
    {0x200E, "lrm"},      {0x200F, "rlm"},    {0x2018, "lsquo"},   {0x2019, "rsquo"},  {0x201A, "sbquo"},
    {0x201C, "ldquo"},    {0x201D, "rdquo"},  {0x201E, "bdquo"},   {0x2020, "dagger"}, {0x2021, "Dagger"},
    {0x2030, "permil"},   {0x2039, "lsaquo"}, {0x203A, "rsaquo"},  {0x20AC, "euro"},
}};

constexpr char kNoSuchChar = '?';
constexpr std::uint32_t kLastCodePoint = 0x10FFFF;
constexpr std::size_t kMaxEntityBody = 20;

// "/" is plain text to every browser; its entity is only understood when reading.
constexpr std::uint8_t kReadOnlyEntity = '/';

// For each byte the last table entry with that code, as the writer looks them up.
const std::array<std::string_view, 256>& WriterNames() {
  static const std::array<std::string_view, 256> names = [] {
    std::array<std::string_view, 256> table{};
    for (const THtmlEntity& entity : kEntities)
      if (entity.Code != kReadOnlyEntity) table[entity.Code] = entity.Name;
    return table;
  }();
  return names;
}

}  // namespace

int HtmlSizeOfPoints(int points) {
  if (points < 0) return kDefaultHtmlSize;
  for (int i = 0; i < kHtmlSizeCount; ++i)
    if (points <= kSizes[static_cast<std::size_t>(i)].Last) return i + 1;
  return kDefaultHtmlSize;
}

int PointsOfHtmlSize(int htmlSize) {
  return kSizes[static_cast<std::size_t>(std::clamp(htmlSize, 1, kHtmlSizeCount) - 1)].Points;
}

int HtmlEntityCode(std::string_view name) {
  for (const THtmlEntity& entity : kEntities)
    if (entity.Name == name) return entity.Code;
  return -1;
}

std::string_view HtmlEntityName(std::uint8_t code) {
  return WriterNames()[code];
}

namespace {

int CharOfCodePoint(std::uint32_t codePoint, bool& lossy) {
  char c = kNoSuchChar;
  if (codePoint > 0xFFFF || !ActiveCodePage().FromUnicode(static_cast<char16_t>(codePoint), c)) {
    c = kNoSuchChar;
    lossy = true;
  }
  return static_cast<std::uint8_t>(c);
}

}  // namespace

std::int64_t HtmlEntityCodePoint(std::string_view body) {
  if (body.starts_with('#')) {
    const bool hex = body.size() > 1 && (body[1] == 'x' || body[1] == 'X');
    std::uint32_t codePoint = 0;
    const char* end = body.data() + body.size();
    const auto [at, error] = std::from_chars(body.data() + (hex ? 2 : 1), end, codePoint, hex ? 16 : 10);
    if (at != end || (error != std::errc() && error != std::errc::result_out_of_range)) return -1;
    if (error != std::errc() || codePoint > kLastCodePoint) codePoint = kLastCodePoint + 1;
    return codePoint;
  }
  const int code = HtmlEntityCode(body);
  if (code >= 0) return TCodePage::Get(TCodePage::cpWestern).ToUnicode(static_cast<char>(code));
  for (const TWideEntity& entity : kWideEntities)
    if (entity.Name == body) return entity.CodePoint;
  return -1;
}

int HtmlEntityChar(std::string_view body, bool& lossy) {
  const std::int64_t codePoint = HtmlEntityCodePoint(body);
  if (codePoint <= 0) return static_cast<int>(codePoint);  // 0 names no character
  return CharOfCodePoint(static_cast<std::uint32_t>(codePoint), lossy);
}

std::string DecodeHtmlEntities(std::string_view text, bool& lossy) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const std::size_t amp = text.find('&');
    out += text.substr(0, amp);
    if (amp == std::string_view::npos) break;
    text.remove_prefix(amp + 1);
    const std::size_t semi = text.substr(0, kMaxEntityBody + 1).find(';');
    const int c = semi == std::string_view::npos ? -1 : HtmlEntityChar(text.substr(0, semi), lossy);
    if (c < 0) {
      out += '&';
      continue;
    }
    if (c != 0) out += static_cast<char>(c);
    text.remove_prefix(semi + 1);
  }
  return out;
}
