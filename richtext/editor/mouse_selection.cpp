#include "richtext/editor/mouse_selection.h"

#include <cstdlib>

#include "richtext/editing/text_order.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/click_runs.h"
#include "richtext/editor/editor_keys.h"
#include "richtext/model/wp_object.h"

void TMouseSelection::PlaceCursor(int x, int y, bool extend) {
  Doc_.SetCursorToPoint(Doc_.LayoutToScreen(x), Doc_.LayoutToScreen(y), true, extend);
}

bool TMouseSelection::InSelection(int x, int y) {
  if (!Doc_.TWPRTFText::HasSelection()) return false;
  TParagraph* par = nullptr;
  TLine* line = nullptr;
  const int docX = x + Doc_.ScreenToLayout(Doc_.XOffset) - Doc_.PrintOffsetX;
  Doc_.GetLineAt(par, line, docX, y + Doc_.ScreenToLayout(Doc_.YOffset));
  if (line == nullptr) return false;
  const TTextPosition at{par, line, Doc_.GetCharIndexAt(par, line, docX)};
  const bool reversed = StandsBefore(Doc_.SelEnd, Doc_.SelAnchor);
  const TTextPosition& from = reversed ? Doc_.SelEnd : Doc_.SelAnchor;
  const TTextPosition& to = reversed ? Doc_.SelAnchor : Doc_.SelEnd;
  // A character is selected when it starts at or after the selection's start and before its end.
  return !StandsBefore(at, from) && StandsBefore(at, to);
}

bool TMouseSelection::ClickObjectAt(int x, int y) {
  const int px = Doc_.LayoutToScreen(x) - Doc_.XOffset;
  const int py = Doc_.LayoutToScreen(y) + Doc_.YOffset;
  for (const auto& entry : Doc_.PaintedObjects()) {
    if (px < entry.X || px >= entry.X + entry.Width || py < entry.Y || py >= entry.Y + entry.Height) continue;
    if (entry.Record == nullptr) continue;
    if (dynamic_cast<TWPObject*>(entry.Record->Object) != nullptr) {
      Host_.ActivateObject(entry.Record);
    } else {
      Doc_.SelectObjectChar(entry.Record->Id);
      Doc_.BeginSelecting(false);
    }
    return true;
  }
  return false;
}

bool TMouseSelection::ClickAt(int x, int y) {
  if (ClickObjectAt(x, y)) return true;
  TParagraph* par = nullptr;
  TLine* line = nullptr;
  const int docX = x + Doc_.ScreenToLayout(Doc_.XOffset) - Doc_.PrintOffsetX;
  Doc_.GetLineAt(par, line, docX, y + Doc_.ScreenToLayout(Doc_.YOffset));
  if (line == nullptr || CaretDisabled) return false;
  const int index = Doc_.GetCharIndexAt(par, line, docX);
  if (index >= line->Length) return false;
  const TClickRun run = ClickRunAt(*line, index);
  if (run.End <= run.Start) return false;
  Doc_.SetSelectionPoint(par, line, true, false, run.Start);
  Doc_.SetSelectionPoint(par, line, true, true, run.End);
  Doc_.Cursor = {par, line, run.End};
  Doc_.NotifyChange();
  return true;
}

void TMouseSelection::MouseDown(TButton button, unsigned shift, int x, int y) {
  if (button != TButton::kLeft) return;
  PressX_ = x;
  PressY_ = y;
  if (DragAndDropSupport && !ReadOnly && InSelection(x, y)) {
    State_ = TState::kDragPending;
    return;
  }
  Host_.TakeFocus();
  if (Doc_.FirstPar == nullptr) return;
  if ((shift & EditorShift::kDouble) && State_ == TState::kIdle && ClickAt(x, y)) return;
  if (CaretDisabled) return;
  Host_.CaptureMouse(true);
  State_ = TState::kSelecting;
  PlaceCursor(x, y, (shift & EditorShift::kShift) != 0);
  Doc_.ShowCursor();
  Doc_.NewUndoGroup();
}

void TMouseSelection::MouseMove(unsigned shift, int x, int y) {
  (void)shift;
  switch (State_) {
    case TState::kSelecting:
      PlaceCursor(x, y, true);
      break;
    case TState::kDragPending:
      if (std::abs(x - PressX_) + std::abs(y - PressY_) > Doc_.ScreenToLayout(kDragDistance)) {
        State_ = TState::kDragging;
        Host_.BeginDrag();
      }
      break;
    default:
      break;
  }
}

void TMouseSelection::MouseUp(TButton button, unsigned shift, int x, int y) {
  if (button != TButton::kLeft) return;
  const TState state = State_;
  State_ = TState::kIdle;
  if (state == TState::kDragPending) {
    // A click on the selection that did not become a drag places the cursor there.
    if (!CaretDisabled) PlaceCursor(x, y, false);
    return;
  }
  if (state != TState::kSelecting) return;
  Host_.CaptureMouse(false);
  PlaceCursor(x, y, true);
  if (x == PressX_ && y == PressY_ && !(shift & EditorShift::kShift) && Doc_.TWPRTFText::HasSelection())
    Doc_.SetSelectionPoint();
  Doc_.BeginSelecting(false);
  Doc_.ShowCursor();
}
