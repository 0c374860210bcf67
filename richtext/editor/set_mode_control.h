#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/exception.h"
#include "base/persistent.h"
#include "richtext/editing/paragraph_changes.h"
#include "richtext/model/attr.h"
#include "richtext/model/paragraph.h"
#include "richtext/model/wp_types.h"

class TWPRTFTextInput;

// Raised when a colour has to be added to a palette whose 256 entries are all in use.
class EInvalidWPColor : public Exception {
 public:
  using Exception::Exception;
};

// The component's message for a full palette (string 56534).
constexpr int kPaletteFullString = 56534;

// What the attribute facade needs of the rich-text component it belongs to: its change protocol,
// the caret, and the tool bar and horizontal ruler it keeps in step with the caret's attributes.
// Button groups and numbers are the tool bar's (256 character, 512 alignment, 1792 paragraph,
// 2048 table, 2304 outline).
class TWPModeControlHost {
 public:
  virtual ~TWPModeControlHost() = default;
  virtual bool Changing() = 0;
  virtual void Change() = 0;
  virtual void ShowCursor() = 0;
  // False while the component is destroyed; the character state also needs its window.
  virtual bool CanRefresh(bool needsWindow) = 0;
  virtual void SetButtonDown(int group, int number, bool down) = 0;
  virtual void SetButtonEnabled(int group, int number, bool enabled) = 0;
  // Shows a value in a tool-bar list (1 font name, 2 size, 3 colour, 4 background, 10 paragraph
  // colour, 11 alignment).
  virtual void ShowSelection(int kind, const std::string& text, int number) = 0;
  // The ruler shows the paragraph's indents (twips) and its table's key; `repaint` when its text
  // range moved or the refresh was forced.
  virtual void ShowRulerIndents(const TParagraph& par, int tableKey, bool repaint) = 0;
  virtual void RepaintRuler() = 0;
  // The caret's text is hidden or not (the hidden button's state).
  virtual void HiddenStateChanged(bool hidden) = 0;
  virtual void ParagraphAttrChanged() = 0;
  virtual void CharacterAttrChanged() = 0;
};

// The formatting interface of a rich-text component: the attributes at the caret as plain
// properties, and writers that change the selection (or the caret's paragraph and the typing
// attribute without one). Each write applies at once; between BeginUpdate and EndUpdate writes
// gather and the last EndUpdate applies them together, one document call for the paragraph values
// and one for the character values.
//
// Every apply goes through the component's change protocol: a text that may not change (read only)
// stays as it is and the pending values are dropped, and Change fires only when something changed.
// Values are kept within what the records hold: indents and spacings in 16 bits, border widths and
// spacings in their bytes, colours within the palette of the colour mode.
//
// Colours are palette indexes. In the document's extended colour mode text, background and
// paragraph colours have a byte each; otherwise the text colour is the low and the background the
// high four bits of the attribute's colour byte, and the paragraph colour the high four bits of the
// shading colour byte.
class TWPSetModeControl : public TPersistent {
 public:
  TWPSetModeControl(TWPModeControlHost& host, TWPRTFTextInput& doc) : Host_(&host), Doc_(&doc) {}

  // The component is going: the facade refreshes and applies nothing any more.
  void Detach() { Host_ = nullptr; }

  // ---- Batching ----
  void BeginUpdate() { ++LockCount_; }
  // Never below 0; at 0 the pending values are applied.
  void EndUpdate();
  int LockCount() const { return LockCount_; }
  // Applies the pending values unless an update is open.
  void ApplyChanges();

  // ---- Paragraph properties (twips, per cent) ----
  int IndentFirst() const { return Par_.FirstIndent; }
  void SetIndentFirst(int value);
  int IndentLeft() const { return Par_.LeftIndent; }
  void SetIndentLeft(int value);
  int IndentRight() const { return Par_.RightIndent; }
  void SetIndentRight(int value);
  int SpaceBefore() const { return Par_.SpaceBefore; }
  void SetSpaceBefore(int value);
  int SpaceAfter() const { return Par_.SpaceAfter; }
  void SetSpaceAfter(int value);
  int SpaceBetween() const { return Par_.LineSpacing; }
  void SetSpaceBetween(int value);
  bool MultSpaceBetween() const { return (Par_.Flags & parSpacingMultiple) != 0; }
  void SetMultSpaceBetween(bool value);
  TParAlign Alignment() const { return Par_.Align; }
  void SetAlignment(TParAlign value);
  int ParColor() const;
  void SetParColor(int value);
  int ParShading() const { return Par_.Shading; }
  void SetParShading(int value);
  int NumberStyle() const { return Par_.NumberStyle; }
  void SetNumberStyle(int value);
  // The number style of the paragraph's numbering (wp_none without one).
  TWPNumberStyle OutlineStyle() const;
  // A numbering of that style (bullets in the program's bullet character), level 0.
  void SetOutlineStyle(TWPNumberStyle value);
  int OutlineLevel() const { return Par_.NumberLevel & 0x0F; }
  void SetOutlineLevel(int value);
  bool OutlineMode() const { return (Par_.Flags & parOutline) != 0; }
  void SetOutlineMode(bool value);
  int ParId() const { return static_cast<int>(Par_.ParId); }
  void SetParId(int value);
  bool ParKeep() const { return (Par_.Flags & parKeep) != 0; }
  void SetParKeep(bool value);
  bool ParProtect() const { return (Par_.Flags & parProtected) != 0; }
  void SetParProtect(bool value);
  // Border flags and data of the paragraph's border record.
  void SetBorders(const TParBorder& value);
  void NextLevel();
  void PriorLevel();

  // ---- Character properties ----
  // Empty for a font number outside the font table.
  std::string FontName() const;
  void SetFontName(const std::string& value);
  int FontNr() const { return Attr_.Font; }
  void SetFontNr(int value);
  // Points; an attribute without a size reads as the default size.
  int Size() const;
  void SetSize(int value);
  int Color() const;
  void SetColor(int value);
  int BKColor() const;
  void SetBKColor(int value);
  WrtStyle Style() const { return Attr_.Style; }
  void SetStyle(WrtStyle value);
  void IncludeStyle(WrtStyle value);
  void ExcludeStyle(WrtStyle value);

  // ---- Colours ----
  // The palette index of an RGB colour (nearest used entry; with `add` a new entry when missing).
  // Raises EInvalidWPColor when a colour must be added to a full palette.
  int ColorToIndex(TColor color, bool add);
  TColor IndexToColor(int index) const;

  // ---- Tabs ----
  // Removes every defined tab stop from the selected or current paragraphs.
  void ClearTabs();
  // The tab-pool entries of the caret paragraph's tab set, in the header's tab order, as the last
  // ClearTabs left them.
  const std::array<std::uint8_t, 64>& TabList() const { return TabList_; }
  int TabCount() const { return TabCount_; }

  // ---- State ----
  // Read the caret's paragraph and typing attribute and mirror them to the tools.
  void UpdateParagraphState();
  void UpdateCharState();
  // The next refreshes mirror even when nothing changed.
  void ForceRefresh() { RefreshChars_ = RefreshPar_ = true; }
  // The edit-state handling's last word on whether text is selected.
  bool SelectionMarked = false;

  // ---- Commands of the component ----
  // Each runs only when the component's Changing allows.
  void SetParAlignment(int value);
  // kKeepValue keeps a value.
  void SetParIndents(int first, int left, int right);
  void SetParColor(int shading, int color);
  // Kind: 0 and 1 no numbering, 2 bullets, 3 numbers, 4 upper-case letters, 5 letters, 6 upper-case
  // roman, 7 roman numbers; level 0 to 8 (higher levels wrap). A kind outside the table or a
  // negative level changes nothing.
  void SetOutline(int kind, int level);
  // Kind: border flags; width in points, spacing in tenths of a millimetre, one colour for all sides.
  // All zero removes the borders.
  void SetParBorderLines(int kind, int width, int color, int spacing);

  // Takes the layout values of another facade under one update; other sources go to the base.
  void Assign(const TPersistent& source) override;

 private:
  void WriteParagraph(std::uint32_t bit);
  void WriteCharacter(std::uint32_t bit);
  bool Extended() const;
  void MirrorParagraph();
  void MirrorCharacter();
  void ClearPending();

  TWPModeControlHost* Host_;
  TWPRTFTextInput* Doc_;
  int LockCount_ = 0;
  bool Applying_ = false;
  // What the last refresh read at the caret.
  TAttr Attr_;
  TParagraph Par_;
  // Values written since the last apply, with the parts they concern.
  TAttr PendingAttr_;
  TParagraph PendingPar_;
  TBorderRecord PendingBorders_{};
  std::uint16_t CharMask_ = 0;
  std::uint32_t ParMask_ = 0;
  bool RefreshChars_ = true;
  bool RefreshPar_ = true;
  bool WasInTable_ = false;
  const TParagraph* ParSeen_ = nullptr;
  std::array<std::uint8_t, 64> TabList_{};
  int TabCount_ = 0;
};
