#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "richtext/model/wp_list.h"

// The lists of an RTF file's list table and list override table, as Word and LibreOffice write
// them: each list has up to nine levels, each level a number format and a marker text; a paragraph
// names its list by override number (\ls) and its level (\ilvl). The table answers the look of a
// paragraph's marker in the document's own numbering terms.
//
// Trust rule: the tables are outside input. Lists, levels and overrides are capped, marker texts are
// cut to what the numbering record holds, and a paragraph naming a list or level the file never
// defined has no marker.
class TRtfListTable {
 public:
  static constexpr int kLevels = 9;
  static constexpr std::size_t kMaxLists = 1000;
  static constexpr std::size_t kMaxOverrides = 2000;

  void Clear();

  // The list table: a list starts, each of its levels starts and takes its format and the bytes of
  // its marker text; the list's number closes it.
  void StartList();
  void StartLevel();
  void LevelFormat(int nfc);
  void LevelStartAt(int start);
  void LevelTextChar(int c);
  // A character of the marker text given by its code point, which a bullet's shape is.
  void LevelTextCodePoint(char32_t codePoint);
  // The file's number of the font a level's marker is drawn in.
  void LevelFont(int font);
  void ListId(int id);
  // The override table: an override of list `listId` is numbered `override`.
  void OverrideListId(int listId);
  void OverrideNumber(int override);

  bool HasLists() const { return !Lists_.empty(); }
  // Our own files carry the paragraphs' numbering as paragraph numbering too, which keeps what the
  // lists cannot say (nested looks, markers of the document's own); their lists only repeat it.
  void MirrorNumbering() { Mirror_ = true; }
  bool MirrorsNumbering() const { return Mirror_; }
  // The marker of level `level` of the list an override names, and the number the level counts
  // from; false where the file defines none. A level without a marker (format "none") answers true
  // with style wp_none.
  bool Marker(int override, int level, TNumberLevel& marker, std::uint16_t& start) const;
  // The character a bullet level draws, as a code point where the file gave one, else as its byte,
  // and the file's number of its font (-1 for none); 0 where the file defines no such level.
  struct TBullet {
    char32_t Shape = 0;
    int Font = -1;
  };
  TBullet Bullet(int override, int level) const;

 private:
  struct TLevel {
    std::uint8_t Style = wp_1;
    std::uint16_t Start = 1;
    std::string Text;    // the marker text as the file gives it: a length, then characters and level places
    char32_t Shape = 0;  // the first character after the length, where the file gives its code point
    int Font = -1;
  };
  using TLevels = std::vector<TLevel>;
  TLevel* OpenLevel();
  const TLevel* Find(int override, int level) const;

  std::vector<TLevels> Lists_;
  bool ListOpen_ = false;
  // The first list of each number, and the list number each override names.
  std::map<int, std::size_t> ListsById_;
  std::map<int, int> Overrides_;
  int OverrideListId_ = 0;
  bool Mirror_ = false;
};
