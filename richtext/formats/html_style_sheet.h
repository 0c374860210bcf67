#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The style rules of a page's <style> blocks and style attributes, as far as the HTML reader uses
// them: rules for an element ("h1"), a class (".quote") or both ("p.quote"), each a list of
// declarations ("font-weight: bold"). Selectors of other forms (descendants, ids, pseudo-classes)
// and at-rules are passed over.
//
// Trust rule: the page is outside input. The rules kept are capped in number and in size, so a page
// cannot make the reader hold more than a few hundred kilobytes of them.
struct THtmlDeclaration {
  std::string Property;  // lower case
  std::string Value;     // without blanks around it and without "!important"
};

class THtmlStyleSheet {
 public:
  static constexpr std::size_t kMaxRules = 1024;
  static constexpr std::size_t kMaxRuleText = 1024;

  void Clear() { Rules_.clear(); }
  bool Empty() const { return Rules_.empty(); }
  // Adds the rules of a <style> block's content.
  void AddRules(std::string_view css);
  // The declarations for an element of the (lower-case) tag name with the CLASS value `classes` and
  // the STYLE value `inline`, in the order in which each overrides the one before: the element's
  // rules, its classes' and the style attribute.
  std::vector<THtmlDeclaration> Declarations(std::string_view tag, std::string_view classes,
                                             std::string_view inlineStyle) const;
  // The declarations of a list such as "color: red; text-align: center".
  static void ParseDeclarations(std::string_view text, std::vector<THtmlDeclaration>& out);

 private:
  void AddRule(std::string_view selector, std::string_view declarations);
  void AppendRule(const std::string& key, std::vector<THtmlDeclaration>& out) const;

  std::unordered_map<std::string, std::string> Rules_;
};
