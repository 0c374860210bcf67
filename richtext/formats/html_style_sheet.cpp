#include "richtext/formats/html_style_sheet.h"

#include <algorithm>

namespace {

bool IsCssBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

std::string_view CssTrimmed(std::string_view text) {
  while (!text.empty() && IsCssBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsCssBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string CssLower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// The text without its comments.
std::string CssWithoutComments(std::string_view css) {
  std::string out;
  out.reserve(css.size());
  for (std::size_t i = 0; i < css.size(); ++i) {
    if (css.substr(i, 2) == "/*") {
      const std::size_t end = css.find("*/", i + 2);
      if (end == std::string_view::npos) break;
      i = end + 1;
      out += ' ';
      continue;
    }
    out += css[i];
  }
  return out;
}

// Whether a selector is an element, a class or an element with a class: letters, digits, "-" and
// "_" around at most one ".".
bool IsSimpleSelector(std::string_view selector) {
  if (selector.empty() || selector.back() == '.') return false;
  const std::size_t dot = selector.find('.');
  if (dot != std::string_view::npos && selector.find('.', dot + 1) != std::string_view::npos) return false;
  return std::all_of(selector.begin(), selector.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
  });
}

}  // namespace

void THtmlStyleSheet::AddRules(std::string_view css) {
  const std::string text = CssWithoutComments(css);
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find('{', at);
    if (open == std::string::npos) break;
    const std::string_view selectors = CssTrimmed(std::string_view(text).substr(at, open - at));
    // An at-rule's block (media, fonts) is passed over whole, its nested blocks with it.
    std::size_t close = open + 1;
    for (int depth = 1; close < text.size(); ++close) {
      if (text[close] == '{') ++depth;
      if (text[close] == '}' && --depth == 0) break;
    }
    if (!selectors.starts_with('@')) {
      const std::string_view declarations = std::string_view(text).substr(open + 1, close - open - 1);
      std::size_t start = 0;
      while (start <= selectors.size()) {
        const std::size_t comma = std::min(selectors.find(',', start), selectors.size());
        AddRule(CssTrimmed(selectors.substr(start, comma - start)), declarations);
        start = comma + 1;
      }
    }
    at = close + 1;
  }
}

void THtmlStyleSheet::AddRule(std::string_view selector, std::string_view declarations) {
  if (!IsSimpleSelector(selector)) return;
  const std::size_t dot = selector.find('.');
  // Element names are compared without case, class names as they are written.
  const std::string key = CssLower(selector.substr(0, dot)) +
                          std::string(dot == std::string_view::npos ? "" : selector.substr(dot));
  auto found = Rules_.find(key);
  if (found == Rules_.end()) {
    if (Rules_.size() >= kMaxRules) return;
    found = Rules_.emplace(key, std::string()).first;
  }
  std::string& rule = found->second;
  if (rule.size() + declarations.size() + 1 > kMaxRuleText) return;
  rule.append(declarations).append(";");
}

void THtmlStyleSheet::AppendRule(const std::string& key, std::vector<THtmlDeclaration>& out) const {
  if (const auto found = Rules_.find(key); found != Rules_.end()) ParseDeclarations(found->second, out);
}

std::vector<THtmlDeclaration> THtmlStyleSheet::Declarations(std::string_view tag, std::string_view classes,
                                                            std::string_view inlineStyle) const {
  std::vector<THtmlDeclaration> out;
  if (!Rules_.empty()) {
    AppendRule(std::string(tag), out);
    std::size_t start = 0;
    while (start < classes.size()) {
      std::size_t end = start;
      while (end < classes.size() && !IsCssBlank(classes[end])) ++end;
      if (end > start) {
        const std::string name(classes.substr(start, end - start));
        AppendRule("." + name, out);
        AppendRule(std::string(tag) + "." + name, out);
      }
      start = end + 1;
    }
  }
  ParseDeclarations(inlineStyle, out);
  return out;
}

void THtmlStyleSheet::ParseDeclarations(std::string_view text, std::vector<THtmlDeclaration>& out) {
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find(';', start), text.size());
    const std::string_view declaration = text.substr(start, end - start);
    start = end + 1;
    const std::size_t colon = declaration.find(':');
    if (colon == std::string_view::npos) continue;
    std::string_view value = CssTrimmed(declaration.substr(colon + 1));
    if (const std::size_t important = value.find('!'); important != std::string_view::npos)
      value = CssTrimmed(value.substr(0, important));
    const std::string property = CssLower(CssTrimmed(declaration.substr(0, colon)));
    if (!property.empty() && !value.empty()) out.push_back({property, std::string(value)});
  }
}
