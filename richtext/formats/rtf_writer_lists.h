#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "richtext/model/wp_list.h"

class TWPRTFText;
struct TParagraph;

// The document's numbered paragraphs as the list table other readers number them by. Paragraph
// numbering (\pn) is read by them as decimal numbers with no levels, so each paragraph also names a
// list and a level (\ls, \ilvl) whose format, start and marker text give what the document shows.
//
// Each numbering style and each outline level is a list of one level (LibreOffice takes the last
// paragraph of a file for the first level of its list whatever level it names); a list goes on
// while the reader's count of it gives the document's numbers, and a new list of the same look
// starts where the document's count starts again or jumps, at the number the document shows. A
// marker shows its own number alone.
class TRtfWrittenLists {
 public:
  // Lays out the lists of the document's numbered paragraphs.
  void Plan(TWPRTFText& doc);
  bool Empty() const { return Lists_.empty(); }
  // The list table and the list override table; `escape` escapes marker texts.
  std::string Tables(std::string (*escape)(std::string_view)) const;
  // "\lsN\ilvlM" for a paragraph in a list, else nothing.
  std::string Words(const TParagraph* par) const;

 private:
  struct TList {
    TNumberLevel Level;
    std::uint16_t Start = 1;
  };
  std::vector<TList> Lists_;
  // The list of each paragraph in one, from 1.
  std::unordered_map<const TParagraph*, int> Items_;
};
