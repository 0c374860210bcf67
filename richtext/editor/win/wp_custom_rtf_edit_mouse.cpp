// The editor control's mouse: presses, moves and releases feed its mouse selection with window
// points in layout units; a right click hands the word under the mouse to the program.
#include <algorithm>

#include "base/scoped_value.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/click_runs.h"
#include "richtext/editor/mouse_selection.h"
#include "richtext/editor/text_access.h"
#include "richtext/editor/win/wp_custom_rtf_edit.h"
#include "richtext/editor/win/wp_custom_rtf_edit_mouse_host.h"
#include "richtext/model/undo_rec.h"
#include "win/application.h"
#include "win/screen.h"

namespace {

// What a restyled word reports as its undo kind: an attribute change.
constexpr TWPUndoKind kRestyleReported = 4;

TMouseSelection::TButton ButtonOf(TMouseButton button) {
  switch (button) {
    case mbRight:
      return TMouseSelection::TButton::kRight;
    case mbMiddle:
      return TMouseSelection::TButton::kMiddle;
    default:
      return TMouseSelection::TButton::kLeft;
  }
}

// The class library's shift bits are the mouse selection's own (EditorShift); the buttons held are
// left out.
unsigned EditorShiftOf(TShiftState shift) {
  return shift & (ssShift | ssAlt | ssCtrl | ssDouble);
}

// The parts of an attribute a right-click handler may change.
bool SameLook(const TAttr& a, const TAttr& b) {
  return a.Style == b.Style && a.Font == b.Font && a.Size == b.Size && a.Color == b.Color &&
         a.BGColor == b.BGColor;
}

}  // namespace

void TWPCustomRtfEdit::SetCursor(TCursor value) {
  NormalCursor_ = value;
  TWPCustomRtfEditPrint::SetCursor(value);
}

void TWPCustomRtfEdit::ShowMouseCursor(TCursor shape) {
  if (shape == Cursor()) return;
  TControl::SetCursor(shape);
  // The window asks for its cursor before the next move only: show the new shape now.
  if (HandleAllocated() && Screen.Cursor() == crDefault) ::SetCursor(Screen.Cursors(shape));
}

int TWPCustomRtfEdit::ToLayout(int pixels) {
  return Document().ScreenToLayout(pixels);
}

void TWPCustomRtfEdit::ApplyMouseOptions() {
  TMouseSelection& mouse = *Mouse_;
  mouse.DragAndDropSupport = DragAndDropSupport;
  mouse.ReadOnly = GetReadOnly();
  mouse.CaretDisabled = CaretDisabled();
  mouse.NoBlockMarking = NoBlockMarking();
  mouse.OneClickHyperlink = OneClickHyperlink;
  mouse.ColumnResizing = (EditOptions_ & wpTableColumnResizing) != 0;
  mouse.OneCellResizing = (EditOptions_ & wpTableOneCellResizing) != 0;
}

void TWPCustomRtfEdit::TakeFocus() {
  if (!HandleAllocated() || FormatLocks_ > 0 || Destroying_ || !Visible() || !Enabled()) return;
  try {
    SetFocus();
  } catch (const Exception&) {
    // A window that cannot take the focus now (its form is hidden or disabled) stays without it.
  }
}

bool TWPCustomRtfEdit::RunMouseHandler(const std::function<void()>& handler) {
  {
    const TScopedValue<bool> inHandler(InMouseHandler_, true);
    handler();
  }
  if (!FocusLostInHandler_) return false;
  FlushPendingMessages();
  return true;
}

void TWPCustomRtfEdit::FlushPendingMessages() {
  {
    const TScopedValue<bool> suppressed(MouseSuppressed_, true);
    Application.ProcessMessages();
  }
  InMouseHandler_ = false;
  FocusLostInHandler_ = false;
  TakeFocusOnNextPress_ = true;
}

void TWPCustomRtfEdit::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (MouseSuppressed_) return;
  if (TakeFocusOnNextPress_) {
    TakeFocusOnNextPress_ = false;
    TakeFocus();
    return;
  }
  if (RunMouseHandler([&] { TWPCustomRtfEditPrint::MouseDown(button, shift, x, y); })) return;
  if (button != mbLeft) {
    if (OnMouseDownRight) DoMouseDownRight(button, shift, x, y);
    return;
  }
  if (PressOnObject(button, shift, x, y)) return;
  ApplyMouseOptions();
  Mouse_->MouseDown(ButtonOf(button), EditorShiftOf(shift), ToLayout(x), ToLayout(y));
}

void TWPCustomRtfEdit::MouseMove(TShiftState shift, int x, int y) {
  TCursor objectCursor = crDefault;
  const bool overObject = TextObjectMouseMove(shift, x, y, objectCursor);
  TWPCustomRtfEditPrint::MouseMove(shift, x, y);
  EndScrollTracking();
  if (MouseSuppressed_) return;
  ApplyMouseOptions();
  Mouse_->MouseMove(EditorShiftOf(shift), ToLayout(x), ToLayout(y));
  // The text chose its cursor for the point; an object standing there shows its own.
  if (overObject) ShowMouseCursor(objectCursor);
}

void TWPCustomRtfEdit::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (MouseSuppressed_) return;
  if (RunMouseHandler([&] { TWPCustomRtfEditPrint::MouseUp(button, shift, x, y); })) return;
  TextObjectMouseUp(button, shift, x, y);
  Mouse_->MouseUp(ButtonOf(button), EditorShiftOf(shift), ToLayout(x), ToLayout(y));
}

void TWPCustomRtfEdit::DblClick() {
  if (MouseSuppressed_) return;
  RunMouseHandler([&] { TWPCustomRtfEditPrint::DblClick(); });
}

bool TWPCustomRtfEdit::ClickAt(int X, int Y) {
  ApplyMouseOptions();
  return Mouse_->ClickAt(X, Y);
}

bool TWPCustomRtfEdit::GetHyperlinkAt(int index, TParagraph* par, TLine* line, std::string& stamp,
                                      std::string& text) {
  THyperlink link;
  if (!HyperlinkAt(par, line, index, link)) return false;
  stamp = link.Stamp;
  text = link.Text;
  return true;
}

void TWPCustomRtfEdit::DoMouseDownRight(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (!OnMouseDownRight) return;
  const TTextPosition at = Document().TextPlaceAt(ToLayout(X), ToLayout(Y));
  if (at.Line == nullptr) return;
  const TClickRun word = ClickWordAt(*at.Line, at.Pos);
  if (word.End <= word.Start) return;
  const int pos = Text_->Positions().PositionOf({at.Par, at.Line, word.Start});
  const int len = word.End - word.Start;
  const std::string before(at.Line->Text.get() + word.Start, static_cast<std::size_t>(len));
  const TAttr attrBefore = at.Line->Attrs ? at.Line->Attrs[word.Start] : Document().CurrentAttr;
  std::string text = before;
  TAttr atr = attrBefore;
  OnMouseDownRight(this, Button, Shift, X, Y, pos, len, text, atr);
  // The handler may have changed the document: the word is found again by its position.
  if (text != before) {
    RunEdit([&] { return ReplaceWord(pos, len, text, atr); });
  } else if (!SameLook(atr, attrBefore)) {
    RunEdit([&] { return RestyleWord(pos, len, atr); });
  }
}

bool TWPCustomRtfEdit::ReplaceWord(int pos, int len, const std::string& text, const TAttr& atr) {
  TWPRTFTextInput& doc = Document();
  const TTextPosition at = Text_->Positions().PlaceAt(pos);
  if (at.Line == nullptr) return false;
  if (doc.HasSelection()) doc.SetSelectionPoint();
  doc.Cursor = at;
  doc.NewUndoGroup();
  // Through the character processor, which records the undo steps and reflows the paragraph; the
  // whole new text goes in, however long.
  doc.InputString(std::string(static_cast<std::size_t>(len), TWPRTFTextInput::kDelete), true);
  if (!text.empty()) {
    const TScopedValue<TAttr> typing(doc.CurrentAttr, atr);
    doc.InputString(text, true);
  }
  return true;
}

bool TWPCustomRtfEdit::RestyleWord(int pos, int len, const TAttr& atr) {
  TWPRTFTextInput& doc = Document();
  const TTextPosition at = Text_->Positions().PlaceAt(pos);
  if (at.Line == nullptr || !at.Line->Attrs) return false;
  const int end = std::min<int>(at.Line->Length, at.Pos + len);
  if (end <= at.Pos) return false;
  doc.NewUndoGroup();
  doc.SaveUndo(at.Par, ukParagraph, kRestyleReported);
  for (int i = at.Pos; i < end; ++i) {
    TAttr& attr = at.Line->Attrs[i];
    attr.Style = atr.Style;
    attr.Font = atr.Font;
    attr.Size = atr.Size;
    attr.Color = atr.Color;
    attr.BGColor = atr.BGColor;
  }
  at.Par->Flags |= parNeedsReformat;
  Reformat();
  return true;
}
