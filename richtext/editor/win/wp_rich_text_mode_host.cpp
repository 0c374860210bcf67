#include "richtext/editor/win/wp_rich_text_mode_host.h"

#include "richtext/editor/win/wp_basic_ruler_type.h"
#include "richtext/editor/win/wp_custom_tool_ctrl.h"
#include "richtext/editor/win/wp_rich_text.h"

bool TWPRichTextModeHost::Changing() {
  return Editor_.Changing();
}

void TWPRichTextModeHost::Change() {
  Editor_.Change();
}

void TWPRichTextModeHost::ShowCursor() {
  Editor_.ShowCursor();
}

bool TWPRichTextModeHost::CanRefresh(bool needsWindow) {
  return !Editor_.IsDestroying() && (!needsWindow || Editor_.HandleAllocated());
}

void TWPRichTextModeHost::SetButtonDown(int group, int number, bool down) {
  Editor_.MarkButtonDown(group, number, down);
}

void TWPRichTextModeHost::SetButtonEnabled(int group, int number, bool enabled) {
  Editor_.MarkButtonEnabled(group, number, enabled);
}

void TWPRichTextModeHost::ShowSelection(int kind, const std::string& text, int number) {
  if (TWPCustomToolCtrl* bar = Editor_.WPToolBar()) bar->ShowSelection(kind, text, number);
}

void TWPRichTextModeHost::ShowRulerIndents(const TParagraph& par, int tableKey, bool repaint) {
  TWPBasicRulerType* ruler = Editor_.WPRuler();
  if (ruler == nullptr) return;
  Editor_.PlaceRulerText();
  ruler->ShowIndents(par.FirstIndent, par.LeftIndent, par.RightIndent, tableKey);
  if (repaint) ruler->Invalidate();
}

void TWPRichTextModeHost::RepaintRuler() {
  if (TWPBasicRulerType* ruler = Editor_.WPRuler()) ruler->Invalidate();
}

void TWPRichTextModeHost::HiddenStateChanged(bool hidden) {
  Editor_.HiddenAtCaret = hidden;
}

void TWPRichTextModeHost::ParagraphAttrChanged() {
  if (Editor_.OnParagraphAttrChange) Editor_.OnParagraphAttrChange(&Editor_, &Editor_.GetModeControl());
}

void TWPRichTextModeHost::CharacterAttrChanged() {
  if (Editor_.OnCharacterAttrChange) Editor_.OnCharacterAttrChange(&Editor_, &Editor_.GetModeControl());
}
