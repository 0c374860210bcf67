// Character attribute changes: the typing attribute, the selection and marked table cells.
#include <algorithm>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/layout/paint_mode.h"

namespace {

// Undo kind of an attribute change and what the control shows for it.
constexpr std::uint8_t kAttrUndoKind = ukText;
constexpr TWPUndoKind kAttrReportedKind = 4;
// Change bits of the posted refresh: character and paragraph attributes at the cursor.
constexpr int kAttrChangeBits = 3;

bool KeepsCharAttrs(const TParagraph* par) {
  return (par->Flags & parNoCharAttrChange) != 0;
}
bool IsEmptyParagraph(const TParagraph* par) {
  return par->FirstLine != nullptr && par->FirstLine->Next == nullptr && par->FirstLine->Length == 0;
}
int Clamped(int pos, const TLine* line) {
  return std::clamp(pos, 0, static_cast<int>(line->Length));
}

}  // namespace

void TWPRTFTextInput::SetCharAttr(TLine* line, int index, std::uint32_t mode, const TAttr& attr) {
  if (line == nullptr || line->Attrs == nullptr) {
    ChangeCharAttr(nullptr, CurrentAttr, mode, attr, nullptr);
    return;
  }
  if (index < 0 || index >= line->Capacity) return;
  ChangeCharAttr(line, line->Attrs[index], mode, attr, &line->Text[index]);
}

void TWPRTFTextInput::SetCurrentAttr(const TAttr& attr, std::uint32_t mode) {
  auto mergeLine = [&](TLine* line, int from, int to) {
    for (int i = from; i < to; ++i) SetCharAttr(line, i, mode, attr);
  };
  auto mergeEnd = [&](TParagraph* par) { ChangeCharAttr(nullptr, par->EndAttr, mode, attr, nullptr); };

  if (MarkedCellCount > 0) {
    for (TParagraph* par = FirstPar; par != nullptr; par = par->Next) {
      if (!(par->Flags & parCellMarked) || KeepsCharAttrs(par)) continue;
      SaveUndo(par, kAttrUndoKind, kAttrReportedKind);
      for (TLine* line = par->FirstLine; line != nullptr; line = line->Next)
        if (line->Attrs != nullptr) mergeLine(line, 0, line->Length);
      if (IsEmptyParagraph(par)) mergeEnd(par);
      par->Flags |= parNeedsReformat;
    }
    Reformat(0);
    ChangeCharAttr(nullptr, CurrentAttr, mode, attr, nullptr);
    Invalidate();
    ShowCursor();
    ScrollToCursor();
    return;
  }

  if (TWPRTFText::HasSelection() && SelEnd.Line != nullptr && SelEnd.Line->Attrs != nullptr) {
    const TTextPosition from = SelReversed ? SelEnd : SelAnchor;
    const TTextPosition to = SelReversed ? SelAnchor : SelEnd;
    bool inside = false;
    for (TParagraph* par = from.Par; par != nullptr; par = par->Next) {
      const bool last = par == to.Par;
      if (!KeepsCharAttrs(par)) {
        par->Flags |= parNeedsReformat;
        SaveUndo(par, kAttrUndoKind, kAttrReportedKind);
        for (TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
          const int start = line == from.Line ? Clamped(from.Pos, line) : 0;
          if (line == from.Line) inside = true;
          if (!inside) continue;
          const bool ends = line == to.Line;
          mergeLine(line, start, ends ? Clamped(to.Pos, line) : line->Length);
          if (ends) break;
        }
        if (!last) mergeEnd(par);
      }
      if (last) break;
    }
    // The typing attribute is merged once, below: merging it here as well would grow or shrink
    // its size twice.
    Reformat(0);
    Invalidate();
    ShowCursor();
    ScrollToCursor();
  }

  ChangeCharAttr(nullptr, CurrentAttr, mode, attr, nullptr);
  if (Cursor.Par != nullptr && IsEmptyParagraph(Cursor.Par)) Cursor.Par->EndAttr = CurrentAttr;
  CheckEditBox();
  if (!(PaintMode & PaintModeBit::NoCanvas)) {
    SkipInvisibleChars();
    SelectFont(CurrentAttr);
    Remeasure();
  }
  PostChange(kAttrChangeBits);
  Invalidate();
}

void TWPRTFTextInput::ChangeStyle(WrtStyle styles, int on) {
  if (ReadOnly) return;
  if (Cursor.Par != LastSaveForUndoPar_ && SaveForUNDO) {
    SaveForUNDO(EditorControl);
    LastSaveForUndoPar_ = Cursor.Par;
  }
  TAttr record;
  record.Style = styles;
  const std::uint32_t mode = styles == 0 ? acReplaceStyles : on == 1 ? acAddStyles : acRemoveStyles;
  SetCurrentAttr(record, mode);
  LayoutText(nullptr);
  UpdateCaretSize();
  Invalidate();
}

TColor TWPRTFTextInput::GetTableColor(int index) const {
  if (index < 0 || index >= kColorEntries) return 0;
  const TColorEntry& entry = Header.ColorEntry(index);
  return RGBColor(entry.Red, entry.Green, entry.Blue);
}

bool ApplyCharAttr(TWPRTFTextInput& layer, const TAttr& attr, std::uint32_t mode) {
  layer.SetCurrentAttr(attr, mode);
  return true;
}
