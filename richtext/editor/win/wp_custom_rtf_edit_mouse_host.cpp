#include "richtext/editor/win/wp_custom_rtf_edit_mouse_host.h"

#include "richtext/editor/click_runs.h"
#include "richtext/editor/text_access.h"
#include "richtext/editor/win/wp_custom_rtf_edit.h"
#include "win/screen.h"

void TWPEditMouseHost::CaptureMouse(bool capture) {
  if (!Control_.HandleAllocated()) return;
  if (capture) {
    SetCapture(Control_.Handle());
  } else if (GetCapture() == Control_.Handle()) {
    ReleaseCapture();
  }
}

void TWPEditMouseHost::TakeFocus() {
  Control_.TakeFocus();
}

bool TWPEditMouseHost::CanModify() {
  return Control_.CanModify();
}

void TWPEditMouseHost::Change() {
  Control_.TextAccess().Positions().Forget();
  Control_.Change();
}

void TWPEditMouseHost::BeginDrag() {
  Control_.BeginDrag(true);
}

void TWPEditMouseHost::ActivateObject(TTextObj* record) {
  Control_.ActivateObject(record);
}

void TWPEditMouseHost::SetMouseCursor(TEditorMouseCursor cursor, bool overHyperlink) {
  TCursor shape = Control_.NormalCursor();
  switch (cursor) {
    case TEditorMouseCursor::kSplit: {
      // The system has no split cursor of its own; its west-east sizing arrow stands for it.
      static const bool registered =
          (Screen.SetCursors(TWPCustomRtfEdit::crHSplit, LoadCursorA(nullptr, MAKEINTRESOURCEA(32644))),
           true);
      (void)registered;
      shape = TWPCustomRtfEdit::crHSplit;
      break;
    }
    case TEditorMouseCursor::kOverSelection:
      shape = crArrow;
      break;
    case TEditorMouseCursor::kText:
      if (overHyperlink && Control_.HyperLinkCursor != crDefault) shape = Control_.HyperLinkCursor;
      break;
  }
  Control_.ShowMouseCursor(shape);
}

void TWPEditMouseHost::HyperlinkClicked(const THyperlink& link, const TTextPosition& clicked) {
  const int lines = Control_.TextAccess().Positions().InfoOf(clicked).LinesBefore;
  Control_.DoHyperLinkEvent(link.Text, link.Stamp, lines);
}
