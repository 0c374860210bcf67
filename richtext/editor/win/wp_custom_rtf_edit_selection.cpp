#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/selects_text.h"
#include "richtext/editor/text_access.h"
#include "richtext/editor/win/wp_custom_rtf_edit.h"
#include "richtext/layout/paint_mode.h"

void TWPCustomRtfEdit::SetSelection(int Start, int Length) {
  Text_->SelectRange(Start, Length);
}

void TWPCustomRtfEdit::SelectAll() {
  Text_->SelectAll();
}

int TWPCustomRtfEdit::GetSelStart() {
  return Text_->GetSelStart();
}

int TWPCustomRtfEdit::GetSelLength() {
  return Text_->GetSelLength();
}

void TWPCustomRtfEdit::SetSelStart(int Position) {
  Text_->SetSelStart(Position);
}

void TWPCustomRtfEdit::SetSelLength(int Length) {
  if (Length <= 0) {
    HideSelection();
    return;
  }
  Text_->SetSelLength(Length);
}

std::string TWPCustomRtfEdit::GetSelText() {
  return Text_->GetSelText();
}

void TWPCustomRtfEdit::SetSelText(const std::string& text) {
  RunEdit(
      [&] {
        TWPRTFTextInput& doc = Document();
        if (!doc.HasSelection()) return false;
        const int start = Text_->GetSelStart();
        Text_->SetCaretPosition(start);
        const TAttr attr = Text_->GetCursorAttr();
        if (!doc.DeleteSelection()) return false;
        // The deletion changed the text from the cursor's paragraph on.
        Text_->Positions().ChangedFrom(doc.Cursor.Par);
        doc.CurrentAttr = attr;
        // The whole string goes in: the character processor counts every character, none is cut.
        InputOwnText(text);
        Text_->Positions().ChangedFrom(doc.Cursor.Par);
        Text_->SelectRange(start, Text_->GetCaretPosition() - start);
        return true;
      },
      true);
}

void TWPCustomRtfEdit::HideSelection() {
  TWPRTFTextInput& doc = Document();
  if (!doc.HasSelection()) return;
  doc.ClearSelection();
  doc.Invalidate();
  doc.PostChange(ChangeBit::EditState);
}

bool TWPCustomRtfEdit::DeleteSelectionInView() {
  TWPRTFTextInput& doc = Document();
  if ((EditOptions_ & wpNoEditOutsideTable) &&
      (doc.Cursor.Par == nullptr || !(doc.Cursor.Par->Flags & parInTable)))
    return false;
  if (!SelectsText(doc) && doc.MarkedCellCount == 0) return false;
  UpdateCurrentAttr();
  const bool deleted = doc.DeleteSelection();
  doc.ScrollToCursor();
  return deleted;
}

void TWPCustomRtfEdit::ClearSelection() {
  RunEdit([&] { return DeleteSelectionInView(); }, true);
}

void TWPCustomRtfEdit::DeleteMarkedCells() {
  TWPRTFTextInput& doc = Document();
  doc.ClearMarkedCells();
  doc.UnmarkCells();
  doc.ClearSelection();
  Text_->Positions().Forget();
  doc.Invalidate();
}
