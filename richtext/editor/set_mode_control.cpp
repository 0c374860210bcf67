#include "richtext/editor/set_mode_control.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

#include "base/scoped_value.h"
#include "richtext/editing/paragraph_targets.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/tool_bar_buttons.h"
#include "richtext/model/par_object_table.h"
#include "richtext/model/wp_defs.h"
#include "richtext/model/wp_list.h"

namespace {

// Character mask bits: the apply modes of the document's attribute change.
constexpr std::uint32_t kCharFont = TWPRTFTextInput::acFont;
constexpr std::uint32_t kCharSize = TWPRTFTextInput::acSize;
constexpr std::uint32_t kCharColor = TWPRTFTextInput::acColor;
constexpr std::uint32_t kCharBackground = TWPRTFTextInput::acBackground;
constexpr std::uint32_t kCharInclude = TWPRTFTextInput::acAddStyles;
constexpr std::uint32_t kCharReplace = TWPRTFTextInput::acReplaceStyles;
constexpr std::uint32_t kCharExclude = TWPRTFTextInput::acRemoveStyles;

// Tool-bar buttons the facade mirrors.
constexpr int kPlainButton = 1;
struct TStyleButton {
  WrtStyle Style;
  int Number;
};
constexpr std::array<TStyleButton, 9> kStyleButtons = {{{afsBold, 2},
                                                        {afsItalic, 3},
                                                        {afsUnderline, 4},
                                                        {afsHyperLink, 5},
                                                        {afsStrikeOut, 6},
                                                        {afsSuper, 7},
                                                        {afsSub, 8},
                                                        {afsHidden, 9},
                                                        {afsProtected, 11}}};
// Alignment 0 left, 1 centre, 2 right, 3 justified and their buttons.
constexpr std::array<int, 4> kAlignmentButtons = {1, 4, 2, 3};
// Table buttons usable only outside a table (create) and only inside one.
constexpr int kCreateTableButton = 1;
constexpr std::array<int, 9> kInTableButtons = {7, 8, 9, 10, 11, 12, 14, 15, 16};

// Numbering kinds of SetOutline, by kind number.
constexpr std::array<TWPNumberStyle, 8> kOutlineKinds = {wp_none, wp_none, wp_bullet, wp_1,
                                                         wp_lg_a, wp_a,    wp_lg_i,   wp_i};
constexpr int kOutlineLevelCount = 9;
constexpr int kNibble = 0x0F;
constexpr int kPaletteSize = 256;
// A border's spacing: tenths of a millimetre to twips.
constexpr std::int64_t kTwipsPerTenMillimetres = 254;
constexpr int kTwipsPerPoint = 20;
constexpr int kBorderByteMax = 255;
constexpr std::uint16_t kBordersOn = 1;

std::int16_t Twips16(int value) {
  return static_cast<std::int16_t>(std::clamp(value, int{std::numeric_limits<std::int16_t>::min()},
                                              int{std::numeric_limits<std::int16_t>::max()}));
}

bool SameFormatting(const TParagraph& a, const TParagraph& b) {
  return a.FirstIndent == b.FirstIndent && a.LeftIndent == b.LeftIndent && a.RightIndent == b.RightIndent &&
         a.SpaceBefore == b.SpaceBefore && a.SpaceAfter == b.SpaceAfter && a.LineSpacing == b.LineSpacing &&
         a.NumberStyle == b.NumberStyle && a.NumberLevel == b.NumberLevel && a.Shading == b.Shading &&
         a.ShadingColor == b.ShadingColor && a.Align == b.Align && a.Style == b.Style && a.ParId == b.ParId &&
         a.Tabs == b.Tabs && a.Border == b.Border && (a.Flags & parOutline) == (b.Flags & parOutline);
}

bool SameLooks(const TAttr& a, const TAttr& b) {
  return a.Style == b.Style && a.Font == b.Font && a.Size == b.Size && a.Color == b.Color &&
         a.BGColor == b.BGColor && a.Tag == b.Tag;
}

bool SameColor(const TColorEntry& entry, TColor color) {
  const auto rgb = static_cast<std::uint32_t>(color);
  return entry.Red == (rgb & 0xFF) && entry.Green == (rgb >> 8 & 0xFF) && entry.Blue == (rgb >> 16 & 0xFF);
}

// Entry 0 stands for the automatic colour and is never handed out.
bool PaletteFull(const TTextHeader& header) {
  for (int i = 1; i < kPaletteSize; ++i)
    if (!header.ColorEntry(i).Used) return false;
  return true;
}

// The flags a paragraph's formatting consists of: the mark that asks for formatting is the layout's.
std::uint32_t FormatFlags(const TParagraph& par) {
  return par.Flags & ~static_cast<std::uint32_t>(parNeedsReformat);
}

// The formatting of the paragraphs a paragraph command changes, to tell afterwards whether it
// changed any.
class TFormattingSnapshot {
 public:
  explicit TFormattingSnapshot(const TWPRTFTextIo& doc)
      : Targets_(ParagraphTargets(doc).Paragraphs), Before_(std::make_unique<TParagraph[]>(Targets_.size())) {
    for (std::size_t i = 0; i < Targets_.size(); ++i)
      CopyParagraphProperties(Before_[i], *Targets_[i], pcAll);
  }
  // The paragraphs stay in the document while a paragraph command runs.
  bool Differs(const TWPRTFTextIo& doc) const {
    if (ParagraphTargets(doc).Paragraphs != Targets_) return true;
    for (std::size_t i = 0; i < Targets_.size(); ++i)
      if (!SameFormatting(Before_[i], *Targets_[i]) || FormatFlags(Before_[i]) != FormatFlags(*Targets_[i]))
        return true;
    return false;
  }

 private:
  std::vector<TParagraph*> Targets_;
  std::unique_ptr<TParagraph[]> Before_;
};

void SetFlag(TParagraph& par, std::uint32_t flag, bool on) {
  par.Flags = on ? par.Flags | flag : par.Flags & ~flag;
}

}  // namespace

// ---- Batching and applying ----

void TWPSetModeControl::EndUpdate() {
  if (LockCount_ > 0) --LockCount_;
  if (LockCount_ == 0) ApplyChanges();
}

void TWPSetModeControl::ClearPending() {
  PendingAttr_ = TAttr{};
  CopyParagraphProperties(PendingPar_, TParagraph{}, pcAll);
  PendingBorders_ = TBorderRecord{};
  CharMask_ = 0;
  ParMask_ = 0;
}

void TWPSetModeControl::ApplyChanges() {
  if (LockCount_ > 0 || Applying_ || Host_ == nullptr) return;
  if (CharMask_ == 0 && ParMask_ == 0) return;
  const TScopedValue<bool> applying(Applying_, true);
  // A text that may not change keeps what it has; what was written is dropped.
  if (!Host_->Changing()) {
    ClearPending();
    return;
  }
  bool changed = false;
  const std::uint32_t parMask = ParMask_;
  if (parMask != 0) {
    // Protection is the paragraph's own business to change, even on protected text.
    const TScopedValue<bool> unprotected(Doc_->ProtectionOverride,
                                         Doc_->ProtectionOverride || (parMask & pacProtected) != 0);
    const TFormattingSnapshot before(*Doc_);
    Doc_->SetParAttr(PendingPar_, PendingBorders_, parMask);
    changed = before.Differs(*Doc_);
  }
  if (CharMask_ != 0) {
    const TAttr typing = Doc_->CurrentAttr;
    ApplyCharAttr(*Doc_, PendingAttr_, CharMask_);
    // Characters of a selection or of marked cells are taken as changed; the typing attribute is
    // compared.
    changed =
        changed || Doc_->HasSelection() || Doc_->MarkedCellCount > 0 || !SameLooks(typing, Doc_->CurrentAttr);
  }
  if (changed) {
    if (parMask & (pacNumberStyle | pacNumberLevel)) Doc_->UpdateNumbering();
    Doc_->WordWrapAll(true);
    Doc_->Invalidate();
  }
  ClearPending();
  ForceRefresh();
  UpdateParagraphState();
  UpdateCharState();
  Host_->ShowCursor();
  if (changed) Host_->Change();
}

void TWPSetModeControl::WriteParagraph(std::uint32_t bit) {
  ParMask_ |= bit;
  ApplyChanges();
}

void TWPSetModeControl::WriteCharacter(std::uint32_t bit) {
  CharMask_ = static_cast<std::uint16_t>(CharMask_ | bit);
  ApplyChanges();
}

bool TWPSetModeControl::Extended() const {
  return Doc_->ExtendedColorMode;
}

// ---- Paragraph writers ----

void TWPSetModeControl::SetIndentFirst(int value) {
  PendingPar_.FirstIndent = Twips16(value);
  WriteParagraph(pacFirstIndent);
}

void TWPSetModeControl::SetIndentLeft(int value) {
  PendingPar_.LeftIndent = Twips16(value);
  WriteParagraph(pacLeftIndent);
}

void TWPSetModeControl::SetIndentRight(int value) {
  PendingPar_.RightIndent = Twips16(value);
  WriteParagraph(pacRightIndent);
}

void TWPSetModeControl::SetSpaceBefore(int value) {
  PendingPar_.SpaceBefore = Twips16(value);
  WriteParagraph(pacSpaceBefore);
}

void TWPSetModeControl::SetSpaceAfter(int value) {
  PendingPar_.SpaceAfter = Twips16(value);
  WriteParagraph(pacSpaceAfter);
}

void TWPSetModeControl::SetSpaceBetween(int value) {
  PendingPar_.LineSpacing = Twips16(value);
  WriteParagraph(pacLineSpacing);
}

void TWPSetModeControl::SetMultSpaceBetween(bool value) {
  SetFlag(PendingPar_, parSpacingMultiple, value);
  WriteParagraph(pacSpacingMultiple);
}

void TWPSetModeControl::SetAlignment(TParAlign value) {
  if (value > paralBlock) return;
  PendingPar_.Align = value;
  WriteParagraph(pacAlignment);
}

int TWPSetModeControl::ParColor() const {
  return Extended() ? Par_.ShadingColor : Par_.ShadingColor >> 4;
}

void TWPSetModeControl::SetParColor(int value) {
  if (value < 0 || value > (Extended() ? kPaletteSize - 1 : kNibble)) return;
  PendingPar_.ShadingColor =
      static_cast<std::uint8_t>(Extended() ? value : (PendingPar_.ShadingColor & kNibble) | (value << 4));
  WriteParagraph(pacShadingColor);
}

void TWPSetModeControl::SetParShading(int value) {
  PendingPar_.Shading = static_cast<std::uint8_t>(std::clamp(value, 0, kShadingFull));
  WriteParagraph(pacShading);
}

void TWPSetModeControl::SetNumberStyle(int value) {
  if (value < 0 || value > kMaxNumberStyleKey) return;
  PendingPar_.NumberStyle = static_cast<std::uint8_t>(value);
  WriteParagraph(pacNumberStyle);
}

TWPNumberStyle TWPSetModeControl::OutlineStyle() const {
  if (Par_.NumberStyle == 0) return wp_none;
  const TNumberLevel* level = Doc_->NumberStyles.GetStyle(Par_.NumberStyle);
  return level != nullptr ? static_cast<TWPNumberStyle>(level->Style) : wp_none;
}

void TWPSetModeControl::SetOutlineStyle(TWPNumberStyle value) {
  std::uint8_t key = 0;
  if (value != wp_none) {
    TNumberLevel level;
    if (value == wp_bullet) {
      level.SetBefore(std::string(1, BulletChar));
      level.Font = static_cast<std::uint8_t>(Doc_->Header.AddFontName(BulletFont));
    } else {
      level.SetAfter(value == wp_lg_a || value == wp_a ? ")" : ".");
    }
    level.Indent = Twips16(std::abs(Doc_->OutlineIndents[0]));
    level.Style = value;
    key = FindOrAddNumberStyle(Doc_->NumberStyles, level);
  }
  PendingPar_.NumberStyle = key;
  PendingPar_.NumberLevel = 0;
  WriteParagraph(pacNumberStyle);
}

void TWPSetModeControl::SetOutlineLevel(int value) {
  PendingPar_.NumberLevel = static_cast<std::uint8_t>(value & kNibble);
  WriteParagraph(pacNumberLevel);
}

void TWPSetModeControl::SetOutlineMode(bool value) {
  WriteParagraph(value ? pacOutlineOn : pacOutlineOff);
}

void TWPSetModeControl::SetParId(int value) {
  PendingPar_.ParId = static_cast<std::uint32_t>(value);
  WriteParagraph(pacParId);
}

void TWPSetModeControl::SetParKeep(bool value) {
  SetFlag(PendingPar_, parKeep, value);
  WriteParagraph(pacKeep);
}

void TWPSetModeControl::SetParProtect(bool value) {
  SetFlag(PendingPar_, parProtected, value);
  WriteParagraph(pacProtected);
}

void TWPSetModeControl::SetBorders(const TParBorder& value) {
  PendingPar_.Border = value;
  WriteParagraph(pacBorderFlags | pacBorderWidth);
}

void TWPSetModeControl::NextLevel() {
  WriteParagraph(pacOutlineDeeper);
}

void TWPSetModeControl::PriorLevel() {
  WriteParagraph(pacOutlineHigher);
}

// ---- Character writers ----

std::string TWPSetModeControl::FontName() const {
  if (Attr_.Font >= kUsableFontSlots) return {};
  return Doc_->Header.Font(Attr_.Font).Name;
}

void TWPSetModeControl::SetFontName(const std::string& value) {
  if (value.empty()) return;
  PendingAttr_.Font = static_cast<std::uint8_t>(Doc_->Header.AddFontName(value));
  WriteCharacter(kCharFont);
}

void TWPSetModeControl::SetFontNr(int value) {
  if (value < 0 || value >= kUsableFontSlots) return;
  PendingAttr_.Font = static_cast<std::uint8_t>(value);
  WriteCharacter(kCharFont);
}

int TWPSetModeControl::Size() const {
  return Attr_.Size == 0 ? DefaultFontSize : Attr_.Size;
}

void TWPSetModeControl::SetSize(int value) {
  if (value <= 0) return;
  PendingAttr_.Size = static_cast<std::uint8_t>(std::min(value, 255));
  WriteCharacter(kCharSize);
}

int TWPSetModeControl::Color() const {
  return Extended() ? Attr_.Color : Attr_.Color & kNibble;
}

void TWPSetModeControl::SetColor(int value) {
  if (value < 0 || value > (Extended() ? kPaletteSize - 1 : kNibble)) return;
  PendingAttr_.Color = static_cast<std::uint8_t>(Extended() ? value : (PendingAttr_.Color & 0xF0) | value);
  WriteCharacter(kCharColor);
}

int TWPSetModeControl::BKColor() const {
  return Extended() ? Attr_.BGColor : Attr_.Color >> 4;
}

void TWPSetModeControl::SetBKColor(int value) {
  if (value < 0 || value > (Extended() ? kPaletteSize - 1 : kNibble)) return;
  if (Extended()) {
    PendingAttr_.BGColor = static_cast<std::uint8_t>(value);
  } else {
    PendingAttr_.Color = static_cast<std::uint8_t>((PendingAttr_.Color & kNibble) | (value << 4));
  }
  WriteCharacter(kCharBackground);
}

void TWPSetModeControl::SetStyle(WrtStyle value) {
  PendingAttr_.Style = value;
  WriteCharacter(kCharReplace);
}

void TWPSetModeControl::IncludeStyle(WrtStyle value) {
  PendingAttr_.Style |= value;
  WriteCharacter(kCharInclude);
}

void TWPSetModeControl::ExcludeStyle(WrtStyle value) {
  PendingAttr_.Style |= value;
  WriteCharacter(kCharExclude);
}

// ---- Colours ----

int TWPSetModeControl::ColorToIndex(TColor color, bool add) {
  TTextHeader& header = Doc_->Header;
  int index = 0;
  header.FindOrAddColor(color, true, index, false);
  // The header answers the nearest entry when no entry is free; a colour it would have to add to a
  // full palette is an error here, not a silent change of colour.
  if (add && index >= 0 && !SameColor(header.ColorEntry(index), color)) {
    if (PaletteFull(header)) {
      std::string text;
      WPLoadStr(kPaletteFullString, text);
      throw EInvalidWPColor(text.empty() ? "All colors in palette in use" : text);
    }
    header.FindOrAddColor(color, true, index, true);
  }
  return index;
}

TColor TWPSetModeControl::IndexToColor(int index) const {
  return Doc_->GetTableColor(index);
}

// ---- Tabs ----

void TWPSetModeControl::ClearTabs() {
  RefreshPar_ = true;
  if (Host_ == nullptr || !Host_->Changing()) return;
  Doc_->Header.GetUsedTabs();
  Doc_->ChangeTabs(Doc_->Header.ResultTabs, true);
  TabCount_ = 0;
  const TTabSet tabs = Doc_->Cursor.Par != nullptr ? Doc_->Cursor.Par->Tabs : 0;
  for (std::uint8_t slot : Doc_->Header.TabOrder())
    if (Doc_->Header.Tab(slot).Position != 0 && (tabs >> slot & 1) != 0) TabList_.at(TabCount_++) = slot;
  Host_->Change();
}

// ---- Refreshing and mirroring ----

void TWPSetModeControl::UpdateParagraphState() {
  const TParagraph* par = Doc_->Cursor.Par;
  if (par == nullptr || Host_ == nullptr || !Host_->CanRefresh(false)) return;
  const bool inTable = (par->Flags & parInTable) != 0;
  const bool force = RefreshPar_ || inTable != WasInTable_ || (inTable && par != ParSeen_);
  WasInTable_ = inTable;
  if (!force && SameFormatting(*par, Par_)) return;
  const bool tabsMoved = par->Tabs != Par_.Tabs;
  CopyParagraphProperties(Par_, *par, pcAll);
  ParSeen_ = par;
  if (ParMask_ == 0) ClearPending();
  if (tabsMoved || inTable) Host_->RepaintRuler();
  if (!Doc_->PaintingForPrint()) {
    MirrorParagraph();
    const TParObjectTable* cell = inTable ? GetTableObject(const_cast<TParagraph*>(par)) : nullptr;
    Host_->ShowRulerIndents(Par_, cell != nullptr ? cell->TableKey : 0, force);
  }
  RefreshPar_ = false;
  Host_->ParagraphAttrChanged();
}

void TWPSetModeControl::MirrorParagraph() {
  Host_->SetButtonDown(ToolGroup::Paragraph, 1, ParProtect());
  Host_->SetButtonDown(ToolGroup::Paragraph, 2, ParKeep());
  for (std::size_t align = 0; align < kAlignmentButtons.size(); ++align)
    Host_->SetButtonDown(ToolGroup::Alignment, kAlignmentButtons[align], Par_.Align == align);
  const bool bullets = Par_.NumberStyle != 0 && OutlineStyle() == wp_bullet;
  Host_->SetButtonDown(ToolGroup::Outline, 1, bullets);
  Host_->SetButtonDown(ToolGroup::Outline, 2, !bullets && (Par_.NumberStyle != 0 || OutlineLevel() != 0));
  if (Doc_->MarkedCellCount == 0) {
    const std::uint16_t f = Par_.Border.Flag;
    const bool on = (f & kBorderSet) != 0;
    Host_->SetButtonDown(ToolGroup::Table, 3, on && (f & kBorderLeft));
    Host_->SetButtonDown(ToolGroup::Table, 4, on && (f & kBorderTop));
    Host_->SetButtonDown(ToolGroup::Table, 6, on && (f & kBorderRight));
    Host_->SetButtonDown(ToolGroup::Table, 5, on && (f & kBorderBottom));
    const bool all = on && (f & kBorderTop) && (f & kBorderBottom) && (f & kBorderLeft) && (f & kBorderRight);
    Host_->SetButtonDown(ToolGroup::Table, 16, all);
    Host_->SetButtonDown(ToolGroup::Table, 17, all);
  }
  Host_->ShowSelection(ToolSelection::ParColor, {}, ParColor());
  Host_->ShowSelection(ToolSelection::ParAlignment, {}, Par_.Align);
}

void TWPSetModeControl::UpdateCharState() {
  const TParagraph* par = Doc_->Cursor.Par;
  if (par == nullptr || Host_ == nullptr || !Host_->CanRefresh(true)) return;
  const bool printing = Doc_->PaintingForPrint();
  if (!printing) {
    const bool inTable = (par->Flags & parInTable) != 0;
    Host_->SetButtonEnabled(ToolGroup::Table, kCreateTableButton, !inTable);
    for (int number : kInTableButtons) Host_->SetButtonEnabled(ToolGroup::Table, number, inTable);
  }
  const TAttr& typing = Doc_->CurrentAttr;
  if (!RefreshChars_ && SameLooks(typing, Attr_)) return;
  RefreshChars_ = false;
  Attr_ = typing;
  if (CharMask_ == 0) ClearPending();
  if (!printing) MirrorCharacter();
  Host_->CharacterAttrChanged();
}

void TWPSetModeControl::MirrorCharacter() {
  WrtStyle all = 0;
  for (const TStyleButton& button : kStyleButtons) {
    Host_->SetButtonDown(ToolGroup::Character, button.Number, (Attr_.Style & button.Style) != 0);
    all |= button.Style;
  }
  Host_->HiddenStateChanged((Attr_.Style & afsHidden) != 0);
  // Plain is down unless every style is on at once, and only without a selection.
  Host_->SetButtonDown(ToolGroup::Character, kPlainButton,
                       (Attr_.Style & all) != all && !Doc_->HasSelection());
  Host_->ShowSelection(ToolSelection::FontName, FontName(), 0);
  Host_->ShowSelection(ToolSelection::FontSize, {}, Size());
  Host_->ShowSelection(ToolSelection::FontColor, {}, Color());
  Host_->ShowSelection(ToolSelection::BackgroundColor, {}, BKColor());
}

// ---- Commands ----

void TWPSetModeControl::SetParAlignment(int value) {
  if (value < paralLeft || value > paralBlock || Host_ == nullptr || !Host_->Changing()) return;
  Doc_->SetAlignment(static_cast<TParAlign>(value));
  Host_->ShowCursor();
  Host_->Change();
}

void TWPSetModeControl::SetParIndents(int first, int left, int right) {
  if (Host_ == nullptr || !Host_->Changing()) return;
  Doc_->SetIndents(false, first, left, right);
  Host_->ShowCursor();
  Host_->Change();
}

void TWPSetModeControl::SetParColor(int shading, int color) {
  BeginUpdate();
  SetParColor(color);
  SetParShading(shading);
  EndUpdate();
}

void TWPSetModeControl::SetOutline(int kind, int level) {
  if (kind < 0 || kind >= static_cast<int>(kOutlineKinds.size()) || level < 0) return;
  BeginUpdate();
  SetOutlineStyle(kOutlineKinds[static_cast<std::size_t>(kind)]);
  // The document keeps numbering styles and outline levels apart: a level replaces the style.
  if (level % kOutlineLevelCount != 0) SetOutlineLevel(level % kOutlineLevelCount);
  EndUpdate();
}

void TWPSetModeControl::SetParBorderLines(int kind, int width, int color, int spacing) {
  if (Host_ == nullptr || !Host_->Changing()) return;
  const int flags = kind != 0 ? kind | kBordersOn : 0;
  const int widthTwips = std::clamp(width, 0, kBorderByteMax) * kTwipsPerPoint;
  const std::int64_t spacingTwips =
      (std::int64_t{std::clamp(spacing, 0, std::numeric_limits<int>::max() / 2)} * kTwipsPerTenMillimetres +
       5) /
      10;
  const int maxSpacing = kBorderByteMax * kBorderSpaceUnit;
  Doc_->SetParBorders(static_cast<std::uint16_t>(flags), std::min(widthTwips, kBorderByteMax),
                      {color, color, color, color},
                      static_cast<int>(std::min<std::int64_t>(spacingTwips, maxSpacing)));
  Host_->Change();
}

void TWPSetModeControl::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TWPSetModeControl*>(&source);
  if (other == nullptr) {
    TPersistent::Assign(source);
    return;
  }
  BeginUpdate();
  SetAlignment(other->Alignment());
  SetBorders(other->Par_.Border);
  SetColor(other->Color());
  SetBKColor(other->BKColor());
  SetFontName(other->FontName());
  SetOutlineLevel(other->OutlineLevel());
  SetOutlineStyle(other->OutlineStyle());
  SetOutlineMode(other->OutlineMode());
  SetSize(other->Size());
  SetParColor(other->ParColor());
  SetIndentFirst(other->IndentFirst());
  SetIndentLeft(other->IndentLeft());
  SetIndentRight(other->IndentRight());
  SetSpaceBefore(other->SpaceBefore());
  SetSpaceAfter(other->SpaceAfter());
  SetSpaceBetween(other->SpaceBetween());
  SetParId(other->ParId());
  SetMultSpaceBetween(other->MultSpaceBetween());
  EndUpdate();
}
