#pragma once

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

// The links of a flat document LibreOffice wrote, each address with the text inside its element,
// and the text of its paragraphs as they show, hidden spans left out.
class TFlatLinks {
 public:
  explicit TFlatLinks(const std::string& flat) {
    static const std::regex kHiddenStyle(
        "<style:style style:name=\"([^\"]*)\"[^>]*>\\s*<style:text-properties [^>]*text:display=\"none\"");
    static const std::regex kLink("<text:a [^>]*xlink:href=\"([^\"]*)\"[^>]*>(.*?)</text:a>");
    static const std::regex kParagraph("<text:p[^>]*>(.*?)</text:p>");
    std::string body = flat.substr(std::min(flat.find("<office:body>"), flat.size()));
    for (auto it = std::sregex_iterator(flat.begin(), flat.end(), kHiddenStyle); it != std::sregex_iterator();
         ++it)
      body = std::regex_replace(
          body, std::regex("<text:span text:style-name=\"" + (*it)[1].str() + "\">[^<]*</text:span>"), "");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), kLink); it != std::sregex_iterator(); ++it)
      Links.push_back(Unescaped((*it)[1].str()) + " <- " + TextOf((*it)[2].str()));
    for (auto it = std::sregex_iterator(body.begin(), body.end(), kParagraph); it != std::sregex_iterator();
         ++it)
      Paragraphs.push_back(TextOf((*it)[1].str()));
  }

  std::vector<std::string> Links, Paragraphs;

 private:
  static std::string TextOf(const std::string& xml) {
    static const std::regex kTag("<[^>]*>");
    return Unescaped(std::regex_replace(xml, kTag, ""));
  }
  static std::string Unescaped(std::string text) {
    for (std::size_t at = text.find("&amp;"); at != std::string::npos; at = text.find("&amp;", at + 1))
      text.erase(at + 1, 4);
    return text;
  }
};
