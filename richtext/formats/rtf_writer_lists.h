#pragma once

#include <array>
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
// A list holds the items of nested lists on its levels, each level the look of the items at that
// depth, its marker text joining the numbers of the levels above where the document's marker shows
// them ("1.2."). Other readers count a level on from its last item and start it again under each
// item of a level above; a list goes on while that count gives the document's numbers and the items
// of a depth keep one look, and a new list starts where they do not, at the numbers the document
// shows.
class TRtfWrittenLists {
 public:
  static constexpr int kLevels = 9;

  // Lays out the lists of the document's numbered paragraphs.
  void Plan(TWPRTFText& doc);
  bool Empty() const { return Lists_.empty(); }
  // The list table and the list override table; `escape` escapes marker texts.
  std::string Tables(std::string (*escape)(std::string_view)) const;
  // "\lsN\ilvlM" for a paragraph in a list, else nothing.
  std::string Words(const TParagraph* par) const;

 private:
  struct TLevel {
    TNumberLevel Look;
    std::uint16_t Start = 1;
    int Kind = -1;  // the numbering style or outline level the level's items have; -1 while it has none
    bool SymbolFont = false;  // its marker is drawn in a symbol font
  };
  struct TList {
    std::array<TLevel, kLevels> Levels;
    int Deepest = 0;
  };
  struct TItem {
    int List = 0;  // from 1
    int Level = 0;
  };
  static bool GoesOn(const TLevel& level, std::uint16_t last, int kind, std::uint16_t count);
  void StartList(int depth, std::array<std::uint16_t, kLevels>& last);

  std::vector<TList> Lists_;
  std::unordered_map<const TParagraph*, TItem> Items_;
};
