// Lists of the list table: the tables' words and the marker a paragraph takes from its list's level.
#include <algorithm>

#include "base/code_page.h"
#include "richtext/formats/bullet_glyphs.h"
#include "richtext/formats/rtf_control_words.h"
#include "richtext/formats/rtf_reader.h"
#include "richtext/model/wp_defs.h"
#include "richtext/model/wprtf_text.h"

using namespace rtf;

void TWPRtfReader::BeginListDestination(int action) {
  switch (action) {
    case dListTable:
      Destination_ = dsListTable;
      break;
    case dListOverrideTable:
      Destination_ = dsListOverrides;
      break;
    case dLevelText:
      Destination_ = Destination_ == dsListTable ? dsLevelText : dsSkip;
      break;
    default:
      // The marker written as text for readers without lists: the list gives it. A cell holds its
      // items as lines of one paragraph, which a list marker would number as one, and a file
      // without lists has no other marker, so there the text stays the marker.
      if (!InTable_ && ListTable_.HasLists()) Destination_ = dsSkip;
      break;
  }
}

void TWPRtfReader::ListTableWord(int action, int value) {
  const bool overrides = Destination_ == dsListOverrides;
  switch (action) {
    case pListStart:
      if (!overrides) ListTable_.StartList();
      break;
    case pLevelStart:
      if (!overrides) ListTable_.StartLevel();
      break;
    case pLevelFormat:
      if (!overrides) ListTable_.LevelFormat(value);
      break;
    case pLevelStartAt:
      if (!overrides) ListTable_.LevelStartAt(value);
      break;
    case pListId:
      if (overrides)
        ListTable_.OverrideListId(value);
      else
        ListTable_.ListId(value);
      break;
    case pListOverride:
      if (overrides) ListTable_.OverrideNumber(value);
      break;
    case pFont:
      if (!overrides) ListTable_.LevelFont(value);
      break;
    case pListsMirror:
      ListTable_.MirrorNumbering();
      break;
    default:
      break;
  }
}

bool TWPRtfReader::DoListProperty(int action, int value) {
  if (action == pListOverride)
    ParList_ = value;
  else if (action == pListLevel)
    ParListLevel_ = value;
  else
    return false;
  ApplyListMarker();
  return true;
}

// Bullets keep their shape; a numbered first level with the look of one of
// the document's outline levels takes that level, so that the lists nested in it keep its count.
// Other levels are numbering styles of their own, starting again where a list or a nested list
// begins.
void TWPRtfReader::ApplyListMarker() {
  if (Destination_ != dsBody || InTable_ || ParList_ == 0 || ListTable_.MirrorsNumbering()) return;
  TNumberLevel marker{};
  std::uint16_t start = 1;
  // A level the file does not define has no marker.
  if (!ListTable_.Marker(ParList_, ParListLevel_, marker, start)) marker.Style = wp_none;
  if (CurPar != CurrentItemPar_) {
    PreviousItem_ = CurrentItem_;
    CurrentItemPar_ = CurPar;
  }
  CurrentItem_ = {ParList_, ParListLevel_};
  std::uint8_t style = 0;
  std::uint8_t level = 0;
  if (marker.Style == wp_bullet) {
    BulletLook(ListTable_.Bullet(ParList_, ParListLevel_), marker);
    marker.Depth = static_cast<std::uint8_t>(ParListLevel_ + 1);
    style = FindOrAddNumberStyle(RtfText->NumberStyles, marker);
  } else if (marker.Style != wp_none) {
    // The depth tells which items a marker that shows the levels above its own takes their numbers
    // from, and the level a save puts the item on.
    marker.Depth = static_cast<std::uint8_t>(ParListLevel_ + 1);
    for (int i = 0; i < kOutlineLevels && ParListLevel_ == 0 && level == 0; ++i) {
      const TNumberLevel& outline = RtfText->OutlineLevels[static_cast<std::size_t>(i)];
      if (outline.Style == marker.Style && outline.Before() == marker.Before() &&
          outline.After() == marker.After())
        level = static_cast<std::uint8_t>(i + 1);
    }
    if (level == 0) style = FindOrAddNumberStyle(RtfText->NumberStyles, marker);
  }
  ParTemplate.NumberStyle = CurPar->NumberStyle = style;
  ParTemplate.NumberLevel = CurPar->NumberLevel = level;
  ParTemplate.NumberStart = CurPar->NumberStart = start;
  const bool starts =
      (style != 0 || level != 0) && (PreviousItem_.List != ParList_ || ParListLevel_ > PreviousItem_.Level);
  CurPar->Flags =
      starts ? CurPar->Flags | parNumberRestart : CurPar->Flags & ~std::uint32_t{parNumberRestart};
}

// A bullet level draws the character its marker text gives in its font where that is a symbol font
// (Word's and LibreOffice's code from U+F000, or a byte) or a font of text (Courier's "o", a dash),
// the Wingdings character with the look of a Unicode shape (LibreOffice's "▪"), and otherwise, for
// the round ones, the editor's bullet.
void TWPRtfReader::BulletLook(const TRtfListTable::TBullet& bullet, TNumberLevel& marker) {
  constexpr char32_t kSymbolFontCodes = 0xF000;
  constexpr char32_t kFirstNonAscii = 0x80;
  constexpr char32_t kSymbolFontSize = 0x100;
  const int slot = bullet.Font >= 0 && bullet.Font < kFontMapSize - 1
                       ? FontMap_[static_cast<std::size_t>(bullet.Font)]
                       : -1;
  const TFontEntry* font = slot >= 0 && slot < kFontSlots ? &Header->Font(slot) : nullptr;
  const bool symbolFont = font != nullptr && font->Charset == kSymbolCharset;
  char32_t shape = bullet.Shape;
  if (symbolFont && shape >= kSymbolFontCodes && shape < kSymbolFontCodes + kSymbolFontSize)
    shape -= kSymbolFontCodes;
  // Any character of a symbol font, a letter or sign of a font of text.
  const bool fontsOwn =
      font != nullptr && shape > ' ' && shape < (symbolFont ? kSymbolFontSize : kFirstNonAscii);
  std::uint8_t character = 0;
  int drawnIn = slot;
  if (fontsOwn) {
    character = static_cast<std::uint8_t>(shape);
  } else if (const std::uint8_t look = WingdingsBulletOf(shape); look != 0) {
    character = look;
    drawnIn = Header->AddFontName("Wingdings");
  } else {
    character = static_cast<std::uint8_t>(BulletChar);
    drawnIn = Header->AddFontName(BulletFont);
  }
  marker.SetBefore(std::string(1, static_cast<char>(character)));
  marker.Font = static_cast<std::uint8_t>(std::clamp(drawnIn, 0, 255));
}
