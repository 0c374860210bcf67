#include <algorithm>

#include "base/memory_stream.h"
#include "base/scoped_value.h"
#include "richtext/layout/edit_box_peer.h"
#include "richtext/layout/wprtf_text_paint.h"

namespace {

constexpr char kBackspace = 8;
constexpr char kFormFeed = 12;
constexpr char kReturn = 13;
constexpr int kParagraphEndCount = 2;  // a paragraph end counts two characters against MaxLength
constexpr int kAutoWidthMargin = 16;   // pixels an auto-sized box is wider than its text
constexpr int kAutoHeightMargin = 4;
// The format overflowing text travels in to the next editor.
constexpr const char* kFlowFormat = "RTF";

// Set while text is handed on, so the receiving editor does not pass the caret on in turn.
bool& Flowing() {
  static bool flowing = false;
  return flowing;
}

// Gives each paragraph of `to` the cell mark of its counterpart in `from`, a copy of the same chain;
// answers how many are marked. A copy of a text leaves its marks behind, which belong to the
// selection rather than to the text.
int CopyCellMarks(const TParagraph* from, TParagraph* to) {
  int marked = 0;
  for (; from != nullptr && to != nullptr; from = from->Next, to = to->Next) {
    to->Flags = (to->Flags & ~parCellMarked) | (from->Flags & parCellMarked);
    if (to->Flags & parCellMarked) ++marked;
  }
  return marked;
}

}  // namespace

void TWPRTFTextPaint::UpdateEditBoxMode() {
  // A new mode is no change: a state kept for a change that never came (or went with the copy
  // when the modes went off) must not replace the text the new mode finds.
  EditBoxSnapshot_ = false;
  ReleaseUndoHistory();
  const bool wanted = (EditBoxModes != 0 || MaxLength > 0) && EditBoxModes != wpemCheckCursorMovement;
  if (!wanted) {
    EditBoxCopy_.reset();
    EditBoxActive_ = false;
    EditBoxCheckPending_ = false;
    return;
  }
  if (!EditBoxCopy_) EditBoxCopy_ = std::make_unique<TWPRTFTextIo>();
  EditBoxActive_ = true;
  EditBoxCheckPending_ = true;
  CheckEditBox();
}

bool TWPRTFTextPaint::FitsEditBox(char c, int extra) const {
  if (PaintMode & (PaintModeBit::SingleLine | PaintModeBit::SingleLineWidth)) return true;
  if (MaxLength <= 0 || c == kBackspace) return true;
  int total = 0;
  for (const TParagraph* par = FirstPar; par != nullptr; par = par->Next) {
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next) total += line->Length;
    total += kParagraphEndCount;
  }
  if (c == kFormFeed || c == kReturn) total += kParagraphEndCount;
  return total < MaxLength - extra;
}

void TWPRTFTextPaint::SaveEditBoxState() {
  if (!EditBoxCopy_) return;
  EditBoxCopy_->Assign(*this);
  EditBoxCopy_->MarkedCellCount = CopyCellMarks(FirstPar, EditBoxCopy_->FirstPar);
  EditBoxCursor_ = GetCursorPos();
  const bool selected = TWPRTFText::HasSelection();
  EditBoxSelAnchor_ = selected ? AbsolutePosition(SelAnchor) : -1;
  EditBoxSelEnd_ = selected ? AbsolutePosition(SelEnd) : -1;
  EditBoxSelReversed_ = SelReversed;
  EditBoxAttr_ = CurrentAttr;
  EditBoxSnapshot_ = true;
  MarkUndoHistory();
}

bool TWPRTFTextPaint::TextOverflows() {
  const bool singleLine = (PaintMode & PaintModeBit::SingleLine) != 0;
  const bool widthLimited = (PaintMode & PaintModeBit::SingleLineWidth) != 0;
  if ((singleLine || widthLimited) && FirstPar != nullptr) {
    const TLine* first = FirstPar->FirstLine;
    if (first != nullptr && first->Next != nullptr) return true;
    if (FirstPar->Next != nullptr) return true;
    if (MaxLength > 0 && first != nullptr && MaxLength < first->Length) return true;
    if (widthLimited && first != nullptr)
      return LayoutToScreen(GetLineTextWidth(first)) > Host->ClientWidth();
    return false;
  }
  return TextHeightScreen_ > Host->ClientHeight();
}

void TWPRTFTextPaint::AskBoxSize(const TWPChangeBoxEvent& event, int width, int height) {
  bool change = true;
  if (event) event(EditorControl, width, height, change);
  if (change && !Host->DesignMode()) Host->SetClientSize(width, height);
}

void TWPRTFTextPaint::FitEditBoxSize() {
  int width = Host->ClientWidth();
  int height = Host->ClientHeight();
  if (EditBoxModes & wpemAutoSizeWidth) {
    int widest = 0;
    for (const TParagraph* par = FirstPar; par != nullptr; par = par->Next) {
      int sum = 0;
      for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next)
        sum += GetLineTextWidth(line);
      widest = std::max(widest, sum);
    }
    width = LayoutToScreen(widest) + kAutoWidthMargin;
    if (width != Host->ClientWidth()) AskBoxSize(OnEditBoxChangeWidth, width, height);
  }
  if (EditBoxModes & wpemAutoSizeHeight) {
    height = TextHeightScreen_ + kAutoHeightMargin;
    if (height != Host->ClientHeight()) AskBoxSize(OnEditBoxChangeHeight, Host->ClientWidth(), height);
  }
}

void TWPRTFTextPaint::FlowTextIn() {
  TObject* source = nullptr;
  OnEditBoxTextFlowsIn(EditorControl, source);
  auto* next = dynamic_cast<TEditBoxPeer*>(source);
  if (next == nullptr) return;
  TMemoryStream stream;
  next->HandOverText(std::max(0, Host->ClientHeight() - TextHeightScreen_), Host->ClientWidth(), stream,
                     false);
  if (stream.Size() > 0) {
    const int cursor = GetCursorPos();
    TParagraph* last = FirstPar;
    while (last->Next != nullptr) last = last->Next;
    Cursor = {last, LastLine(last), LastLine(last)->Length};
    stream.SetPosition(0);
    const bool read = LoadFromStream(stream);
    SetCursorTo(cursor, 0, 0, 0);
    // The next editor lets go of its text only once it is here.
    if (read) {
      next->EmptyText();
      FlowedOut_ = false;
      FormatAll();
    }
  }
  next->Invalidate();
}

void TWPRTFTextPaint::UndoEditBoxChange() {
  ++EditBoxTakeBacks_;
  TScopedValue<bool> lock(LayoutLock, true);
  // The history goes back first, so the text brought back keeps the object records its steps name.
  RollBackUndoHistory();
  {
    TScopedValue<bool> restoring(RestoringFromUndo, true);
    Assign(*EditBoxCopy_);
  }
  SetCursorTo(EditBoxCursor_, 0, 0, 0);
  CurrentAttr = EditBoxAttr_;
  FormatAll();
  // The keys that replaced the selection are gone; the selection they replaced comes back with the
  // text, and so do the cells it marked.
  MarkedCellCount = CopyCellMarks(EditBoxCopy_->FirstPar, FirstPar);
  if (EditBoxSelAnchor_ >= 0 && FirstPar != nullptr) {
    SelAnchor = PlaceFrom(FirstPar, EditBoxSelAnchor_);
    SelEnd = PlaceFrom(FirstPar, EditBoxSelEnd_);
    SelReversed = EditBoxSelReversed_;
    Invalidate();
  }
  if (PlaceCaretHook) PlaceCaretHook();
  PostChange(ChangeBit::CharAttributes | ChangeBit::Paragraph);
}

bool TWPRTFTextPaint::FlowTextOut() {
  // The first line that passes the window's bottom (one ending on it still fits, as the overflow
  // test says), and the characters before it.
  int count = 0;
  TParagraph* par = FirstPar;
  TLine* line = nullptr;
  for (; par != nullptr && line == nullptr; par = par->Next) {
    for (TLine* l = par->FirstLine; l != nullptr; l = l->Next) {
      if (LayoutToScreen(l->Y + l->Height - YOffset) > Host->ClientHeight()) {
        line = l;
        break;
      }
      count += l->Length;
    }
    if (line != nullptr) break;
    ++count;
  }
  if (line == nullptr || !OnEditBoxTextFlowsOut) return false;
  const bool wasFlowing = Flowing();
  TScopedValue<bool> flowing(Flowing(), true);
  TMemoryStream stream;
  if (WriteRangeWithFormat(kFlowFormat, stream, par, line, 0, nullptr, nullptr, 0) != 0) return false;
  stream.SetPosition(0);
  OnEditBoxTextFlowsOut(EditorControl, stream);
  // The text went on; only now does it leave this box.
  const int cursor = GetCursorPos();
  if (line == par->FirstLine && par->Prev != nullptr)
    DeleteRange(par->Prev, LastLine(par->Prev), LastLine(par->Prev)->Length, nullptr, nullptr, 0);
  else
    DeleteRange(par, line, 0, nullptr, nullptr, 0);
  SetCursorTo(std::min(cursor, count), 0, 0, 0);
  YOffset = 0;
  FlowedOut_ = true;
  FormatAll();
  if (EditBoxModes & wpemAutoSizeHeight) {
    const int height = TextHeightScreen_ + kAutoHeightMargin;
    if (height < Host->ClientHeight()) AskBoxSize(OnEditBoxChangeHeight, -1, height);
  }
  if (cursor >= count && (EditBoxModes & wpemCheckCursorMovement) && OnEditBoxCursorLeaves && !wasFlowing) {
    TObject* box = nullptr;
    OnEditBoxCursorLeaves(EditorControl, false, box, 0);
    if (auto* next = dynamic_cast<TEditBoxPeer*>(box); next != nullptr)
      next->FocusAtPosition(false, cursor - count, 0);
  }
  return true;
}

bool TWPRTFTextPaint::EndBoxChange() {
  if (BoxChangeDepth_ == 0 || --BoxChangeDepth_ > 0 || !EditBoxActive_) return false;
  const int takeBacks = EditBoxTakeBacks_;
  CheckEditBoxAfterLayout();
  return EditBoxTakeBacks_ != takeBacks;
}

bool TWPRTFTextPaint::CheckEditBox() {
  if (BoxChangeDepth_ > 0) return false;
  if (!EditBoxCheckPending_ || !EditBoxCopy_ || Host == nullptr || CheckingEditBox_) return false;
  EditBoxCheckPending_ = false;
  TScopedValue<bool> checking(CheckingEditBox_, true);
  FitEditBoxSize();
  bool overflow = TextOverflows();
  if ((overflow || FlowedOut_) && (EditBoxModes & wpemCheckTextFlow) && OnEditBoxTextFlowsIn) {
    FlowTextIn();
    overflow = TextOverflows();
  }
  if (overflow && !FlowedOut_) {
    const bool flowed = (EditBoxModes & wpemCheckTextFlow) && FlowTextOut();
    // Text that could not go on stays, unless the box refuses to grow: then the change is undone.
    // Only a change whose state before was kept can be undone: text that was loaded, or was there
    // when the limit came, stays.
    if (!flowed && (EditBoxModes & wpemLimitTextHeight) && EditBoxSnapshot_) UndoEditBoxChange();
    if (flowed) Invalidate();
  }
  // The snapshot belongs to the one change this check judged.
  EditBoxSnapshot_ = false;
  ReleaseUndoHistory();
  return overflow;
}
