#include "richtext/editor/mouse_selection.h"

#include <cstdlib>

#include "richtext/editing/text_order.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/click_runs.h"
#include "richtext/editor/editor_keys.h"
#include "richtext/model/undo_rec.h"
#include "richtext/model/wp_object.h"

namespace {

// A cell's width is given in shares of the text width; the engine keeps every cell at least one
// share wide, the mouse stops at two so the cell stays usable.
constexpr int kCellShares = 255;
constexpr int kMinimumShares = 2;
// The undo kind a column resize reports: a snapshot of the whole document.
constexpr TWPUndoKind kColumnResizeReported = ukSnapshot;

}  // namespace

int TMouseSelection::DocX(int x) const {
  return x + Doc_.XOffset - Doc_.PrintOffsetX;
}

int TMouseSelection::DocY(int y) const {
  return y + Doc_.YOffset;
}

void TMouseSelection::PlaceCursor(int x, int y, bool extend) {
  Doc_.SetCursorToPoint(Doc_.LayoutToScreen(x), Doc_.LayoutToScreen(y), true, extend);
}

bool TMouseSelection::InSelection(int x, int y) {
  if (!Doc_.TWPRTFText::HasSelection()) return false;
  const TTextPosition at = Doc_.TextPlaceAt(x, y);
  if (at.Line == nullptr) return false;
  if (Doc_.MarkedCellCount > 0 && (at.Par->Flags & parCellMarked)) return true;
  const bool reversed = StandsBefore(Doc_.SelEnd, Doc_.SelAnchor);
  const TTextPosition& from = reversed ? Doc_.SelEnd : Doc_.SelAnchor;
  const TTextPosition& to = reversed ? Doc_.SelAnchor : Doc_.SelEnd;
  // A character is selected when it starts at or after the selection's start and before its end.
  return !StandsBefore(at, from) && StandsBefore(at, to);
}

bool TMouseSelection::ClickObjectAt(int x, int y) {
  TTextObj* record = Doc_.ObjectInDocumentAt(DocX(x), DocY(y) - Doc_.PrintOffsetY);
  if (record == nullptr) return false;
  if (dynamic_cast<TWPObject*>(record->Object) != nullptr) {
    Host_.ActivateObject(record);
  } else {
    Doc_.SelectObjectChar(record->Id);
    Doc_.BeginSelecting(false);
    Doc_.NotifyChange();
  }
  return true;
}

bool TMouseSelection::ClickAt(int x, int y) {
  const TTextPosition at = Doc_.TextPlaceAt(x, y);
  THyperlink link;
  const bool onLink = at.Line != nullptr && HyperlinkAt(at.Par, at.Line, at.Pos, link);
  if (!onLink && ClickObjectAt(x, y)) return true;
  if (at.Line == nullptr || at.Pos >= at.Line->Length) return false;
  if (onLink) {
    Host_.HyperlinkClicked(link, at);
    return true;
  }
  // Without block marking (and with one-click links) a click only places the cursor.
  if (CaretDisabled || NoBlockMarking || OneClickHyperlink) return false;
  const TClickRun run = ClickRunAt(*at.Line, at.Pos);
  if (run.End <= run.Start) return false;
  Doc_.SetSelectionPoint(at.Par, at.Line, true, false, run.Start);
  Doc_.SetSelectionPoint(at.Par, at.Line, true, true, run.End);
  Doc_.Cursor = {at.Par, at.Line, run.End};
  Doc_.NotifyChange();
  return true;
}

TParagraph* TMouseSelection::BorderCellAt(int x, int y) {
  if (!ColumnResizing && !OneCellResizing) return nullptr;
  TParagraph* par = Doc_.TextPlaceAt(x, y).Par;
  if (par == nullptr || !(par->Flags & parInTable)) return nullptr;
  const int reach = Doc_.ScreenToLayout(kBorderDistance);
  // A point just right of a border lies in the next cell: its left neighbour's border counts too.
  for (TParagraph* cell : {par, (par->Flags & parCellHasPrev) ? par->Prev : nullptr}) {
    if (cell == nullptr || !(cell->Flags & parCellHasNext) || !(cell->Flags & parInTable)) continue;
    int left = 0;
    int width = 0;
    Doc_.GetCellRange(cell, left, width);
    if (std::abs(DocX(x) - (left + width)) <= reach) return cell;
  }
  return nullptr;
}

bool TMouseSelection::StartResize(int x) {
  if (ResizeCell_ == nullptr || ReadOnly || !Host_.CanModify()) return false;
  State_ = TState::kResizing;
  ResizeLastX_ = x;
  ResizeFreed_ = Doc_.FreedParagraphs();
  Resized_ = false;
  ResizeRecorded_ = false;
  Host_.CaptureMouse(true);
  return true;
}

void TMouseSelection::ResizeTo(unsigned shift, int x) {
  // An edit that freed paragraphs meanwhile may have taken the cell with it.
  if (Doc_.FreedParagraphs() != ResizeFreed_) {
    ResizeCell_ = nullptr;
    return;
  }
  int left = 0;
  int width = 0;
  Doc_.GetCellRange(ResizeCell_, left, width);
  const int wanted = width + (x - ResizeLastX_);
  const int minimum = kMinimumShares * Doc_.TextWidth() / kCellShares;
  if (wanted < minimum) {
    ResizeLastX_ = x;
    return;
  }
  if (wanted == width) return;
  // The snapshot waits for the first width asked for: a press released in place leaves no undo
  // step that changes nothing.
  if (!ResizeRecorded_) {
    ResizeRecorded_ = true;
    Doc_.NewUndoGroup();
    Doc_.BeginUndoSnapshot(kColumnResizeReported);
    Doc_.EndUndoSnapshot();
  }
  const bool oneCell = OneCellResizing || (shift & EditorShift::kCtrl);
  const int change = Doc_.SetColumnWidth(ResizeCell_, wanted, !oneCell);
  ResizeLastX_ += change;
  Resized_ = Resized_ || change != 0;
}

void TMouseSelection::ChooseCursor(int x, int y) {
  if (ResizeCell_ != nullptr) {
    Host_.SetMouseCursor(TEditorMouseCursor::kSplit, false);
    return;
  }
  if (DragAndDropSupport && InSelection(x, y)) {
    Host_.SetMouseCursor(TEditorMouseCursor::kOverSelection, false);
    return;
  }
  const TTextPosition at = Doc_.TextPlaceAt(x, y);
  bool overLink = false;
  if (at.Line != nullptr && at.Pos < at.Line->Length && at.Line->Attrs) {
    const WrtStyle style = at.Line->Attrs[at.Pos].Style;
    overLink = (style & afsHyperLink) && !(style & afsHidden);
  }
  Host_.SetMouseCursor(TEditorMouseCursor::kText, overLink);
}

void TMouseSelection::MouseDown(TButton button, unsigned shift, int x, int y) {
  if (button != TButton::kLeft) return;
  // The drag manager takes the mouse once a drag started; the next press finds it over.
  if (State_ == TState::kDragging) State_ = TState::kIdle;
  PressX_ = x;
  PressY_ = y;
  ResizeCell_ = BorderCellAt(x, y);
  if (StartResize(x)) return;
  ResizeCell_ = nullptr;
  if (DragAndDropSupport && !ReadOnly && InSelection(x, y)) {
    State_ = TState::kDragPending;
    return;
  }
  Host_.TakeFocus();
  if (Doc_.FirstPar == nullptr) return;
  const bool clickAction = (shift & EditorShift::kDouble) || OneClickHyperlink;
  if (clickAction && State_ == TState::kIdle && ClickAt(x, y)) return;
  if (CaretDisabled) return;
  Host_.CaptureMouse(true);
  State_ = TState::kSelecting;
  PlaceCursor(x, y, (shift & EditorShift::kShift) != 0);
  Doc_.ShowCursor();
  Doc_.NewUndoGroup();
}

void TMouseSelection::MouseMove(unsigned shift, int x, int y) {
  switch (State_) {
    case TState::kResizing:
      if (ResizeCell_ != nullptr) ResizeTo(shift, x);
      return;
    case TState::kSelecting:
      PlaceCursor(x, y, true);
      break;
    case TState::kDragPending:
      if (std::abs(x - PressX_) + std::abs(y - PressY_) > Doc_.ScreenToLayout(kDragDistance)) {
        State_ = TState::kDragging;
        Host_.BeginDrag();
      }
      break;
    case TState::kIdle:
      ResizeCell_ = BorderCellAt(x, y);
      break;
    default:
      break;
  }
  ChooseCursor(x, y);
}

void TMouseSelection::MouseUp(TButton button, unsigned shift, int x, int y) {
  if (button != TButton::kLeft) return;
  const TState state = State_;
  State_ = TState::kIdle;
  if (state == TState::kResizing) {
    ResizeCell_ = nullptr;
    Host_.CaptureMouse(false);
    if (Resized_) Host_.Change();
    return;
  }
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
