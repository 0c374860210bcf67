#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/text_access.h"
#include "richtext/editor/win/wp_custom_rtf_edit.h"

int TWPCustomRtfEdit::GetCaretPosition() {
  return Text_->GetCaretPosition();
}

void TWPCustomRtfEdit::SetCaretPosition(int Position) {
  Text_->SetCaretPosition(Position);
  UpdateVertScrollBar();
}

int TWPCustomRtfEdit::GetCaretLine() {
  return Text_->GetCaretLine();
}

int TWPCustomRtfEdit::GetCaretPosInLine() const {
  return Text_->GetCaretPosInLine();
}

void TWPCustomRtfEdit::MoveCursor(int Code, bool Extend) {
  Document().MoveCursor(Code, Extend);
  Text_->ForgetPendingSelection();
}

int TWPCustomRtfEdit::GetCursorPage() const {
  return const_cast<TWPCustomRtfEdit*>(this)->Document().GetCursorPage();
}

void TWPCustomRtfEdit::GoToPage(int N) {
  TParagraph* par = nullptr;
  TLine* line = nullptr;
  int absolute = 0;
  if (N < 0) return;
  Document().FindPageStart(N, par, absolute, line);
  if (line == nullptr) return;
  Text_->PlaceCursor({par, line, 0});
  UpdateVertScrollBar();
}

char TWPCustomRtfEdit::GetCursorChar() {
  return Text_->GetCursorChar();
}

TAttr& TWPCustomRtfEdit::GetCursorAttr() {
  return Text_->GetCursorAttr();
}

bool TWPCustomRtfEdit::CursorNextChar() {
  return Text_->StepCursor(true);
}

bool TWPCustomRtfEdit::CursorPriorChar() {
  return Text_->StepCursor(false);
}

std::string TWPCustomRtfEdit::GetCursorLineText() const {
  return Text_->GetCursorLineText();
}

void TWPCustomRtfEdit::ShowCursor() {
  Document().ScrollToCursor();
}
