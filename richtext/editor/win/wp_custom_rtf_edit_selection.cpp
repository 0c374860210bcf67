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
      [&] { return Text_->ReplaceSelection(text, [this](std::string_view typed) { InputOwnText(typed); }); },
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
  RunDeletion([&] { return DeleteSelectionInView(); }, true);
}

void TWPCustomRtfEdit::DeleteMarkedCells() {
  TWPRTFTextInput& doc = Document();
  doc.ClearMarkedCells();
  doc.UnmarkCells();
  doc.ClearSelection();
  Text_->Positions().Forget();
  doc.Invalidate();
}
