#include "richtext/editor/win/wp_custom_rtf_edit_input.h"

#include "base/scoped_value.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/win/wp_custom_rtf_edit.h"

bool TWPEditInputHost::Changing() {
  return Control_.Changing();
}

bool TWPEditInputHost::ChangingToDelete() {
  return Control_.ChangingToDelete();
}

void TWPEditInputHost::Change() {
  Control_.Change();
}

void TWPEditInputHost::Undo() {
  Control_.Undo();
}

void TWPEditInputHost::Redo() {
  Control_.Redo();
}

void TWPEditInputHost::CopyToClipboard() {
  Control_.CopyToClipboard();
}

void TWPEditInputHost::PasteFromClipboard() {
  Control_.PasteFromClipboard();
}

void TWPEditInputHost::CutToClipboard() {
  Control_.CutToClipboard();
}

void TWPEditInputHost::HideSelection() {
  Control_.Document().SetSelectionPoint();
}

void TWPEditInputHost::Repaint() {
  Control_.Document().Invalidate();
}

void TWPEditInputHost::UpdateVertScrollBar() {
  Control_.UpdateVertScrollBar();
}

void TWPEditInputHost::CtrlTabPressed() {
  if (Control_.CtrlTabPressed) Control_.CtrlTabPressed(&Control_);
}

void TWPEditInputHost::ShiftTabPressed() {
  if (Control_.ShiftTabPressed) Control_.ShiftTabPressed(&Control_);
}

void TWPEditInputHost::YPosChanged() {
  if (Control_.OnYPosChanged) Control_.OnYPosChanged(&Control_);
}

void TWPEditInputHost::AfterCompleteWord(char& ch) {
  if (!Control_.AfterCompleteWordEvent) return;
  // The handler asks for the word just completed: it ends at the caret.
  TScopedValue endsAtCaret(Control_.WordEndsAtCaret, true);
  Control_.AfterCompleteWordEvent(&Control_, ch);
}
