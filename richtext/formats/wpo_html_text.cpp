#include "richtext/formats/wpo_html_text.h"

#include <cctype>
#include <limits>

#include "base/code_page.h"
#include "base/stream.h"
#include "richtext/formats/html_shared_tables.h"
#include "richtext/model/custom_text_reader.h"
#include "richtext/model/object_factory.h"

namespace {

constexpr std::int64_t kDecimal = 10;
constexpr std::uint8_t kFirstHighByte = 128;

}  // namespace

void AppendHtmlEscaped(std::string& out, std::string_view text, const TCodePage* textPage) {
  const TCodePage& page = textPage != nullptr ? *textPage : ActiveCodePage();
  for (char c : text) {
    const auto b = static_cast<std::uint8_t>(c);
    // Outside the Western code page, bytes above ASCII go as the numbers of their characters,
    // which every reader takes whatever charset it believes the page has.
    if (b >= kFirstHighByte && page.Id() != TCodePage::cpWestern) {
      out += "&#" + std::to_string(static_cast<unsigned>(page.ToUnicode(c))) + ';';
      continue;
    }
    const std::string_view name = HtmlEntityName(b);
    if (name.empty()) {
      out += c;
      continue;
    }
    out += '&';
    out += name;
    out += ';';
  }
}

std::string HtmlEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendHtmlEscaped(out, text);
  return out;
}

std::string HtmlQuotedValue(std::string_view text) {
  return '"' + HtmlEscaped(text) + '"';
}

std::string HtmlTagNameOf(std::string_view tagText, bool& closing) {
  if (!tagText.empty() && tagText.front() == '<') tagText.remove_prefix(1);
  closing = !tagText.empty() && tagText.front() == '/';
  if (closing) tagText.remove_prefix(1);
  std::string name;
  for (char c : tagText) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) break;
    name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return name;
}

std::optional<std::string> HtmlAttributeText(TWPCustomTextReader& reader, std::string_view name) {
  const char* value = reader.GetAttribute(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::int64_t HtmlAttributeCount(TWPCustomTextReader& reader, std::string_view name) {
  const std::optional<std::string> text = HtmlAttributeText(reader, name);
  if (!text) return 0;
  std::int64_t count = 0;
  for (char c : ExtractQuotedText(*text)) {
    if (c < '0' || c > '9') break;
    if (count > (std::numeric_limits<std::int64_t>::max() - (c - '0')) / kDecimal)
      return std::numeric_limits<std::int64_t>::max();
    count = count * kDecimal + (c - '0');
  }
  return count;
}

bool WriteAll(TStream& stream, std::string_view text) {
  return stream.Write(text.data(), text.size()) == text.size();
}
