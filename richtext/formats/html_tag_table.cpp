#include "richtext/formats/html_tag_table.h"

#include <algorithm>

#include "base/exception.h"
#include "richtext/model/wp_types.h"

void THtmlTagTable::AddHTMLTag(std::string_view name, std::uint8_t kind, std::uint8_t subCode,
                               std::uint8_t level) {
  if (Count_ >= kCapacity) throw Exception("HTSymCount too small");
  THtmlTagEntry& entry = Entries_[static_cast<std::size_t>(Count_++)];
  name = name.substr(0, kMaxNameLength);
  std::copy(name.begin(), name.end(), entry.Name.begin());
  entry.Kind = kind;
  entry.SubCode = subCode;
  entry.Level = level;
}

const THtmlTagEntry* THtmlTagTable::Find(std::string_view name) const {
  if (name.empty() || name.size() > kMaxNameLength) return nullptr;
  for (int i = 0; i < Count_; ++i) {
    const THtmlTagEntry& entry = Entries_[static_cast<std::size_t>(i)];
    if (std::string_view(entry.Name.data()) == name) return &entry;
  }
  return nullptr;
}

const THtmlTagTable& THtmlTagTable::Shared() {
  static const THtmlTagTable table = [] {
    THtmlTagTable t;
    t.AddHTMLTag("body", htkDocument, hscBody, 0);
    t.AddHTMLTag("title", htkDocument, hscTitle, 0);
    t.AddHTMLTag("basefont", htkDocument, hscBaseFont, 0);
    t.AddHTMLTag("b", htkCharacter, hscBold, 0);
    t.AddHTMLTag("strong", htkCharacter, hscBold, 0);
    t.AddHTMLTag("u", htkCharacter, hscUnderline, 0);
    t.AddHTMLTag("i", htkCharacter, hscItalic, 0);
    t.AddHTMLTag("em", htkCharacter, hscItalic, 0);
    t.AddHTMLTag("sub", htkCharacter, hscSub, 0);
    t.AddHTMLTag("sup", htkCharacter, hscSuper, 0);
    t.AddHTMLTag("pre", htkCharacter, hscPre, 0);
    t.AddHTMLTag("font", htkCharacter, hscFont, 0);
    t.AddHTMLTag("small", htkCharacter, hscSmall, 0);
    // The writer marks strike-out with s; other writers use the older strike or the edit mark del.
    t.AddHTMLTag("s", htkCharacter, hscStrike, 0);
    t.AddHTMLTag("strike", htkCharacter, hscStrike, 0);
    t.AddHTMLTag("del", htkCharacter, hscStrike, 0);
    // A run whose look its style rules give.
    t.AddHTMLTag("span", htkCharacter, hscSpan, 0);
    t.AddHTMLTag("table", htkTable, hscTableTag, 0);
    t.AddHTMLTag("tr", htkTable, hscRow, 0);
    t.AddHTMLTag("left", htkAlign, paralLeft, 0);
    t.AddHTMLTag("right", htkAlign, paralRight, 0);
    t.AddHTMLTag("justified", htkAlign, paralBlock, 0);
    t.AddHTMLTag("justify", htkAlign, paralBlock, 0);
    t.AddHTMLTag("img", htkPicture, 0, 0);
    t.AddHTMLTag("a", htkLink, 0, 0);
    t.AddHTMLTag("ul", htkList, hscBullets, 0);
    t.AddHTMLTag("ol", htkList, hscNumbers, 0);
    t.AddHTMLTag("p", htkBlock, hscParagraph, 0);
    t.AddHTMLTag("li", htkBlock, hscListItem, 0);
    t.AddHTMLTag("td", htkBlock, hscCell, 1);
    t.AddHTMLTag("th", htkBlock, hscCell, 2);
    for (std::uint8_t level = 1; level <= 8; ++level) {
      const char name[3] = {'h', static_cast<char>('0' + level), 0};
      t.AddHTMLTag(name, htkBlock, hscHeading, level);
    }
    t.AddHTMLTag("div", htkList, hscDivision, 0);
    // Every block of HTML 4 that holds paragraphs starts and ends one, as other readers show them.
    t.AddHTMLTag("center", htkList, hscCentered, 0);
    t.AddHTMLTag("blockquote", htkList, hscQuote, 0);
    t.AddHTMLTag("address", htkList, hscDivision, 0);
    t.AddHTMLTag("form", htkList, hscDivision, 0);
    t.AddHTMLTag("dl", htkList, hscDivision, 0);
    t.AddHTMLTag("dt", htkBlock, hscDefinition, 0);
    t.AddHTMLTag("dd", htkBlock, hscDefinition, 1);
    t.AddHTMLTag("dir", htkList, hscBullets, 0);
    t.AddHTMLTag("menu", htkList, hscBullets, 0);
    t.AddHTMLTag("br", htkBreak, 0, 0);
    t.AddHTMLTag("hr", htkRule, 1, 0);
    t.AddHTMLTag("html", htkHtml, 1, 0);
    t.AddHTMLTag("head", htkHead, 1, 0);
    return t;
  }();
  return table;
}
