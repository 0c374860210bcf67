#include <algorithm>

#include "richtext/editing/text_order.h"
#include "richtext/editing/wprtf_text_input.h"

void TWPRTFTextInput::SetSelectionPoint(TParagraph* par, TLine* line, bool repaint, bool extend,
                                        int position) {
  if (NoBlockMarking) return;
  if (HideCaretHook) HideCaretHook();
  if (!extend) {
    if (MarkedCellCount > 0) {
      UnmarkCells();
      if (repaint) Invalidate();
    }
    SelReversed = false;
  }
  if (line != nullptr) position = std::clamp(position, 0, static_cast<int>(line->Length));
  if (extend && SelAnchor.Par != nullptr && par != nullptr) {
    const TTextPosition end{par, line, position};
    const bool hadSelection = HasSelection();
    if (hadSelection && SelEnd == end) return;
    const TTextPosition old = hadSelection ? SelEnd : SelAnchor;
    const bool wasReversed = hadSelection && SelReversed;
    SelEnd = end;
    // A selection from one cell into another of the same table marks the cells between.
    if (par != SelAnchor.Par && (par->Flags & parInTable) && (SelAnchor.Par->Flags & parInTable) &&
        MarkCellRange(SelAnchor.Par, par)) {
      if (repaint) Invalidate();
      PostChange(ChangeBit::EditState);
      return;
    }
    // Ordered against the old end, so a mouse move walks over the distance moved and never from
    // the document's start: moving back, the end stands before the anchor when it did or when it
    // passed the anchor on the way; moving on, when it did and did not pass the anchor.
    if (StandsBefore(end, old))
      SelReversed = wasReversed || LiesWithin(SelAnchor, end, old);
    else
      SelReversed = wasReversed && !LiesWithin(SelAnchor, old, end);
    if (repaint) RepaintSelectionLines(old, SelEnd);
  } else if (!extend) {
    if (HasSelection()) {
      const TTextPosition a = SelAnchor;
      const TTextPosition e = SelEnd;
      ClearSelection();
      if (repaint) RepaintSelectionLines(a, e);
    }
    SelAnchor.Clear();
    SelEnd.Clear();
    if (par != nullptr) SelAnchor = {par, line, position};
  }
  if (DevicePass) return;
  if (par == nullptr) {
    Selecting_ = false;
    ClearSelection();
  }
  PostChange(ChangeBit::EditState);
}

void TWPRTFTextInput::RepaintSelectionLines(const TTextPosition& a, const TTextPosition& b) {
  if (a.Par == nullptr || b.Par == nullptr || LayoutLock) return;
  const bool aFirst = !StandsBefore(b, a);
  TTextPosition p = aFirst ? a : b;
  const TTextPosition& last = aFirst ? b : a;
  // The walk ends at the later line, or at the document's end should it not be met.
  for (;;) {
    PaintLine(p.Par, p.Line);
    if (p.Line == last.Line) break;
    if (p.Line->Next != nullptr) {
      p.Line = p.Line->Next;
    } else if (p.Par->Next != nullptr) {
      p.Par = p.Par->Next;
      p.Line = p.Par->FirstLine;
    } else {
      break;
    }
  }
}

bool TWPRTFTextInput::GetSelection(int& start, int& length) {
  if (!HasSelection()) return false;
  const int anchor = AbsolutePosition(SelAnchor);
  const int end = AbsolutePosition(SelEnd);
  start = std::min(anchor, end);
  length = std::abs(anchor - end);
  return true;
}

void TWPRTFTextInput::SetSelStart(int start) {
  PendingSelStart_ = start;
  PendingSelStartKnown_ = true;
  if (PendingSelLengthKnown_) SelectRange(start, PendingSelLength_);
  const TTextPosition& a = SelAnchor;
  if (HasSelection() && a.Line->Attrs && a.Pos < a.Line->Length) CurrentAttr = a.Line->Attrs[a.Pos];
}

void TWPRTFTextInput::SetSelLength(int length) {
  PendingSelLength_ = length;
  PendingSelLengthKnown_ = true;
  if (PendingSelStartKnown_) SelectRange(PendingSelStart_, length);
}

TTextPosition TWPRTFTextInput::PositionAt(int absolute) {
  const TTextPosition saved = Cursor;
  SetCursorPosition(absolute);
  TTextPosition p = Cursor;
  Cursor = saved;
  if (p.Line != nullptr && p.Pos >= p.Line->Length && p.Line->Next != nullptr) p = {p.Par, p.Line->Next, 0};
  return p;
}

void TWPRTFTextInput::SelectRange(int start, int length) {
  const bool hadSelection = HasSelection();
  ClearSelection();
  SelReversed = false;
  // A negative start counts from the document's start; a negative length selects nothing.
  if (length > 0) {
    start = std::max(0, start);
    const TTextPosition anchor = PositionAt(start);
    const TTextPosition end = PositionAt(start + length);
    if (anchor.Par != nullptr && end.Par != nullptr) {
      SelAnchor = anchor;
      SelEnd = end;
      Cursor = end;
      RepaintSelectionLines(anchor, end);
    }
  } else if (hadSelection) {
    Invalidate();
  }
  PostChange(ChangeBit::EditState);
}
