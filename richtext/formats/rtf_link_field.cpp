#include "richtext/formats/rtf_link_field.h"

#include <array>
#include <cctype>

namespace rtf_link {

namespace {

constexpr std::string_view kFieldStart = "HYPERLINK \"";

bool IsSchemeChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
}

// The scheme of an address in lower case, blanks and control bytes inside it left out as browsers
// do ("java\tscript:"); empty without one. A single letter is a drive, not a scheme.
std::string SchemeOf(std::string_view address) {
  std::string scheme;
  for (const char c : address) {
    const auto b = static_cast<unsigned char>(c);
    if (b <= ' ' || b == 0x7F) continue;
    if (c == ':') return scheme.size() > 1 ? scheme : "";
    if (!IsSchemeChar(c)) return "";
    scheme += static_cast<char>(std::tolower(b));
  }
  return "";
}

}  // namespace

bool IsFollowable(std::string_view address) {
  static constexpr std::array<std::string_view, 6> kSchemes = {"http",   "https", "ftp",
                                                               "mailto", "file",  "news"};
  if (address.empty() || kFieldStart.size() + address.size() + 1 > kMaxInstruction) return false;
  for (const char c : address)
    if (static_cast<unsigned char>(c) < ' ' || c == '"' || c == 0x7F) return false;
  const std::string scheme = SchemeOf(address);
  if (scheme.empty()) return true;
  for (const std::string_view known : kSchemes)
    if (scheme == known) return true;
  return false;
}

std::optional<std::string> Instruction(std::string_view address) {
  if (!IsFollowable(address)) return std::nullopt;
  return std::string(kFieldStart) + std::string(address) + '"';
}

}  // namespace rtf_link
