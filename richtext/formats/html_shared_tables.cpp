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
  if (code < 0) return -1;
  return TCodePage::Get(TCodePage::cpWestern).ToUnicode(static_cast<char>(code));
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
