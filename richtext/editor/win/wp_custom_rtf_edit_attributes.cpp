#include <algorithm>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/text_access.h"
#include "richtext/editor/typing_attribute.h"
#include "richtext/editor/win/wp_custom_rtf_edit.h"
#include "richtext/layout/paint_mode.h"

namespace {

// The styles a class-library font has.
constexpr WrtStyle kFontStyles = afsBold | afsItalic | afsUnderline | afsStrikeOut;
// The tab-stop kind that stands for every tab stop.
constexpr std::uint8_t kAllTabs = 4;
constexpr int kLastColorEntry = 254;
constexpr int kMaxFontSize = 255;

bool HasParagraphFormat(const TParagraph& par) {
  return par.FirstIndent != 0 || par.LeftIndent != 0 || par.RightIndent != 0 || par.SpaceBefore != 0 ||
         par.SpaceAfter != 0 || par.LineSpacing != 0 || par.NumberStyle != 0 || par.NumberLevel != 0 ||
         par.Shading != 0 || par.Align != paralLeft || par.Tabs != 0;
}

}  // namespace

bool TWPCustomRtfEdit::IsUniformCharFormat() const {
  return MemoryFormat() == fmPlainText ||
         const_cast<TWPCustomRtfEdit*>(this)->Document().HasUniformAttributes();
}

bool TWPCustomRtfEdit::IsDefaultParFormat() const {
  for (const TParagraph* par = const_cast<TWPCustomRtfEdit*>(this)->Document().FirstPar; par != nullptr;
       par = par->Next)
    if (HasParagraphFormat(*par)) return false;
  return true;
}

TAttr TWPCustomRtfEdit::GetCurrentAttr() const {
  return const_cast<TWPCustomRtfEdit*>(this)->Document().CurrentAttr;
}

void TWPCustomRtfEdit::SetCurrentAttr(const TAttr& attr, std::uint32_t mode) {
  TWPRTFTextInput& doc = Document();
  if (FormatLocks_ > 0) {
    doc.CurrentAttr = attr;
    return;
  }
  RunEdit([&] {
    doc.SetCurrentAttr(attr, mode);
    const bool textChanged = doc.HasSelection() || doc.MarkedCellCount > 0;
    // Without a selection only the typing attribute changed; it holds until the cursor moves.
    if (!textChanged) AttrSetByHandAt_ = doc.Cursor;
    return textChanged;
  });
}

void TWPCustomRtfEdit::SetSelectionFont(const TFont& font) {
  TWPRTFTextInput& doc = Document();
  TWPFont wanted;
  wanted.AssignFont(font);
  TAttr attr = doc.CurrentAttr;
  std::uint32_t mode = TWPRTFTextInput::acReplaceFontStyles | TWPRTFTextInput::acColor;
  if (!wanted.Name().empty() && wanted.Name() != " ") {
    const int slot = doc.Header.AddFontName(wanted.Name());
    if (slot != attr.Font) {
      attr.Font = static_cast<std::uint8_t>(slot);
      mode |= TWPRTFTextInput::acFont;
    }
  }
  if (wanted.Size() > 0 && wanted.Size() != attr.Size) {
    attr.Size = static_cast<std::uint8_t>(std::min(wanted.Size(), kMaxFontSize));
    mode |= TWPRTFTextInput::acSize;
  }
  attr.Style = (attr.Style & ~kFontStyles) | (wanted.Style() & kFontStyles);
  int index = 0;
  doc.Header.FindOrAddColor(wanted.Color(), doc.ExtendedColorMode, index);
  attr.Color =
      static_cast<std::uint8_t>(doc.ExtendedColorMode ? index : (attr.Color & 0xF0) | (index & 0x0F));
  SetCurrentAttr(attr, mode);
}

const TFont& TWPCustomRtfEdit::GetCursorFont() {
  Document().AttrFont().AssignToFont(CursorFont_);
  return CursorFont_;
}

TWPFont& TWPCustomRtfEdit::GetCurrentFont() {
  return Document().AttrFont();
}

int TWPCustomRtfEdit::GetFontNumber(const std::string& Name) {
  return Document().Header.AddFontName(Name);
}

TColor TWPCustomRtfEdit::GetColorTableEntry(int Index) const {
  if (Index < 0 || Index > kLastColorEntry) return 0;
  return const_cast<TWPCustomRtfEdit*>(this)->Document().GetTableColor(Index);
}

int TWPCustomRtfEdit::GetTextHeight() const {
  return const_cast<TWPCustomRtfEdit*>(this)->Document().TextHeight;
}

void TWPCustomRtfEdit::UpdateCurrentAttr() {
  TWPRTFTextInput& doc = Document();
  // Typing keeps the attribute it typed with.
  if (doc.JustTyped) return;
  if (AttrSetByHandAt_.Par != nullptr && AttrSetByHandAt_ == doc.Cursor) return;
  AttrSetByHandAt_ = {};
  FollowTextAttr(doc, {.PreferPrevious = false, .KeepStyles = KeepStylesOnInsert_});
}

bool TWPCustomRtfEdit::RulerTabChanged(int Position, std::uint8_t Kind, bool Remove) {
  TWPRTFTextInput& doc = Document();
  bool changed = false;
  RunEdit([&] {
    TTextHeader& header = doc.Header;
    if (Kind == kAllTabs) {
      header.GetUsedTabs();
      changed = true;
      // Without tab stops in use there is nothing to remove.
      if (header.ResultTabs == 0) return false;
      doc.ChangeTabs(header.ResultTabs, true);
    } else {
      const int textWidth = ScreenResMode_ == rm1440 ? doc.WidthTW() : header.LayoutTextWidth();
      if (Position <= 0 || Position >= textWidth) return false;
      header.AddTabStop(Position, Kind);
      if (header.ResultTabs == 0) return false;
      doc.ChangeTabs(header.ResultTabs, Remove);
      changed = true;
    }
    doc.PostChange(ChangeBit::Paragraph);
    Reformat();
    return true;
  });
  return changed;
}
