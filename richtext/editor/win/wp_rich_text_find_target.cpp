#include "richtext/editor/win/wp_rich_text_find_target.h"

#include "richtext/editor/text_access.h"
#include "richtext/editor/win/wp_rich_text.h"

TWPRTFText* TWPRichTextFindTarget::SearchedDocument() {
  return &Editor_.Document();
}

int TWPRichTextFindTarget::CaretPosition() {
  return Editor_.GetCaretPosition();
}

int TWPRichTextFindTarget::SelStart() {
  return Editor_.GetSelStart();
}

int TWPRichTextFindTarget::SelLength() {
  return Editor_.GetSelLength();
}

void TWPRichTextFindTarget::SelectMatch(int start, int length) {
  Editor_.SetSelection(start, length);
  Editor_.ShowCursor();
  Editor_.Invalidate();
}

bool TWPRichTextFindTarget::Changing() {
  return Editor_.Changing();
}

bool TWPRichTextFindTarget::ReplaceSelection(const std::string& text) {
  const bool wasModified = Editor_.Modified;
  Editor_.Modified = false;
  Editor_.SetSelText(text);
  // The change protocol sets Modified exactly when it let a change through.
  const bool replaced = Editor_.Modified;
  Editor_.Modified = Editor_.Modified || wasModified;
  return replaced;
}

void TWPRichTextFindTarget::TextReplaced() {
  Editor_.TextAccess().Positions().Forget();
  Editor_.HideSelection();
  // The replacements went in with the measures of the characters they replaced.
  Editor_.Document().RemeasurePending = true;
  Editor_.Reformat();
  Editor_.Invalidate();
  Editor_.Change();
}

void TWPRichTextFindTarget::Report(const std::string& message) {
  Editor_.ShowComponentMessage(message);
}
