// The editor control as the source and the target of drags inside the program.
#include <string>
#include <utility>

#include "base/memory_stream.h"
#include "base/scoped_value.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/text_access.h"
#include "richtext/editor/win/wp_custom_rtf_edit.h"
#include "richtext/editor/win/wp_custom_rtf_edit_clipboard_transfer.h"
#include "richtext/model/default_reader_writer.h"
#include "win/key_state.h"

namespace {

constexpr TWPUndoKind kDragUndoKind = 11;
// Another control's text is plain text, read by the plain reader itself whatever the default is.
constexpr const char* kPlainTextReaderClass = "TWPTextReader";
constexpr std::size_t kStreamTerminator = 4;

// Reads dragged text at the cursor as a drop; true when text went in.
bool ReadDropped(TWPRTFTextInput& doc, std::string data, const TWPBeforePasteEvent& beforePaste,
                 const std::string& readerClass) {
  data.append(kStreamTerminator, '\0');
  TMemoryStream stream(data);
  TPasteState state(doc, beforePaste, 0, kDragUndoKind);
  return ReadAsPaste(doc, stream, readerClass, state);
}

}  // namespace

bool TWPCustomRtfEdit::PlaceAtPoint(int x, int y, TTextPosition& place) {
  place = Document().TextPlaceAt(ToLayout(x), ToLayout(y));
  return place.Line != nullptr;
}

bool TWPCustomRtfEdit::IsInSelection(int X, int Y) {
  if (!DragAndDropSupport || !Document().HasSelection()) return false;
  TTextPosition place;
  if (!PlaceAtPoint(X, Y, place)) return false;
  const int position = Text_->Positions().PositionOf(place);
  const int start = Text_->GetSelStart();
  return position >= start && position < start + Text_->GetSelLength();
}

void TWPCustomRtfEdit::DragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
  if (!DragAndDropSupport) {
    TWPCustomRtfEditPrint::DragOver(source, x, y, state, accept);
    return;
  }
  TTextPosition place;
  accept = ChangeAllowed() && PlaceAtPoint(x, y, place);
  if (OnDragOver) OnDragOver(this, source, x, y, state, accept);
}

void TWPCustomRtfEdit::DragDrop(TObject* source, int x, int y) {
  auto* control = dynamic_cast<TControl*>(source);
  TTextPosition place;
  if (!DragAndDropSupport || control == nullptr || !PlaceAtPoint(x, y, place)) {
    TWPCustomRtfEditPrint::DragDrop(source, x, y);
    return;
  }
  auto* editor = dynamic_cast<TWPCustomRtfEdit*>(control);
  const bool copy = (CurrentShiftState() & ssCtrl) != 0;
  RunEdit([&] {
    TWPRTFTextInput& doc = Document();
    if (doc.SaveForUNDO) doc.SaveForUNDO(this);
    bool changed = false;
    if (editor == this) {
      changed = DropOwnSelection(place, copy);
    } else {
      // The selection here gives way to the cursor at the drop point.
      doc.SetCursorToPoint(x, y, false, false);
      changed = editor != nullptr ? DropOtherEditor(*editor) : DropControlText(*control);
    }
    FinishTransfer();
    return changed;
  });
}

bool TWPCustomRtfEdit::DropOwnSelection(const TTextPosition& place, bool copy) {
  TWPRTFTextInput& doc = Document();
  const int drop = Text_->Positions().PositionOf(place);
  const int start = Text_->GetSelStart();
  const int length = Text_->GetSelLength();
  if (length <= 0) return false;
  // Moved onto itself, the text would stay where it is.
  if (!copy && drop >= start && drop <= start + length) return false;
  bool doIt = true;
  if (OnBeforeCopyEvent) OnBeforeCopyEvent(this, doIt);
  if (!doIt) return false;
  std::string rtf;
  {
    const TPaintSuspension painting(doc.PaintLock);
    rtf = SelectionWrittenAs(doc, "RTF");
  }
  // Without the whole selection written, moving it would lose it.
  if (rtf.empty()) return false;
  // Text taken from a table and dropped outside one leaves the table's borders behind.
  const TParagraph* first = (doc.SelReversed ? doc.SelEnd : doc.SelAnchor).Par;
  const bool outOfTable = (first->Flags & parInTable) && !(place.Par->Flags & parInTable);
  // The move is one step to undo: the deletion and the insertion together.
  doc.NewUndoGroup();
  doc.BeginUndoSnapshot(kDragUndoKind);
  const struct TSnapshotEnd {
    TWPRTFTextInput& Doc;
    ~TSnapshotEnd() { Doc.EndUndoSnapshot(); }
  } snapshotEnd{doc};
  int target = drop;
  if (copy) {
    doc.SetSelectionPoint();
  } else {
    doc.DeleteSelection();
    if (drop > start) target = drop - length;
  }
  Text_->Positions().Forget();
  Text_->SetCaretPosition(target);
  const TScopedValue<bool> noBorders(doc.NoBorders, outOfTable);
  return ReadDropped(doc, std::move(rtf), OnBeforePasteEvent, DefaultReaderWriter().RTFReaderName);
}

bool TWPCustomRtfEdit::DropOtherEditor(TWPCustomRtfEdit& source) {
  bool doIt = true;
  if (source.OnBeforeCopyEvent) source.OnBeforeCopyEvent(this, doIt);
  if (!doIt) return false;
  TWPRTFTextInput& from = source.Document();
  std::string rtf = SelectionWrittenAs(from, "RTF");
  if (rtf.empty()) return false;
  from.SetSelectionPoint();
  source.Invalidate();
  return ReadDropped(Document(), std::move(rtf), OnBeforePasteEvent, DefaultReaderWriter().RTFReaderName);
}

bool TWPCustomRtfEdit::DropControlText(TControl& source) {
  std::string text = source.Text();
  if (text.empty()) return false;
  return ReadDropped(Document(), std::move(text), OnBeforePasteEvent, kPlainTextReaderClass);
}
