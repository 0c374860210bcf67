#include "richtext/editor/selection_move.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "base/memory_stream.h"
#include "base/scoped_value.h"
#include "richtext/editing/double_byte_place.h"
#include "richtext/editing/text_order.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/paste_state.h"
#include "richtext/editor/text_access.h"
#include "richtext/layout/whole_box_change.h"
#include "richtext/model/custom_text_reader.h"
#include "richtext/model/default_reader_writer.h"
#include "richtext/model/format_choice.h"
#include "richtext/model/undo_snapshot_scope.h"

namespace {

constexpr std::size_t kStreamTerminator = 4;

bool IsCellMarked(const TParagraph* par) {
  return (par->Flags & parCellMarked) != 0;
}

// The selection widened to whole double-byte characters: an end between the two bytes of one goes
// before its first byte at the selection's start and after its second at its end, so a move never
// takes one byte of a pair and leaves the other.
void SelectWholeCharacters(TWPRTFTextInput& doc) {
  const bool reversed = StandsBefore(doc.SelEnd, doc.SelAnchor);
  TTextPosition& first = reversed ? doc.SelEnd : doc.SelAnchor;
  TTextPosition& last = reversed ? doc.SelAnchor : doc.SelEnd;
  if (SecondByteAt(first)) --first.Pos;
  if (SecondByteAt(last)) ++last.Pos;
}

// The reach of what a move takes: the marked cells whole, as the deletion empties them, or the
// selection from its earlier to its later end, widened to whole characters. False without a
// selection, and when marked cells leave others between them.
bool MovedRange(TWPRTFTextInput& doc, TTextPosition& first, TTextPosition& last) {
  if (!doc.HasSelection()) return false;
  if (doc.MarkedCellCount == 0) {
    SelectWholeCharacters(doc);
    const bool reversed = StandsBefore(doc.SelEnd, doc.SelAnchor);
    first = reversed ? doc.SelEnd : doc.SelAnchor;
    last = reversed ? doc.SelAnchor : doc.SelEnd;
    return true;
  }
  TParagraph* from = doc.FirstPar;
  while (from != nullptr && !IsCellMarked(from)) from = from->Next;
  if (from == nullptr) return false;
  TParagraph* to = from;
  while (to->Next != nullptr && IsCellMarked(to->Next)) to = to->Next;
  for (const TParagraph* par = to->Next; par != nullptr; par = par->Next)
    if (IsCellMarked(par)) return false;
  TLine* end = LastLine(to);
  first = {from, from->FirstLine, 0};
  last = {to, end, end->Length};
  return true;
}

// The paragraphs from `first` to `last` without their table flags for a scope, so cells are written as
// plain paragraphs: dropped outside a table, their text arrives as paragraphs at the drop point, not
// as a table that splits the paragraph there. A cell's space after is the layout's padding that
// evens its row out, no spacing of the cell's own: it stays behind with the row.
class TCellsAsParagraphs {
 public:
  TCellsAsParagraphs(TParagraph* first, const TParagraph* last, bool active) {
    if (!active) return;
    for (TParagraph* par = first; par != nullptr; par = par->Next) {
      Saved_.push_back({par, par->Flags, par->SpaceAfter});
      if (par->Flags & parInTable) par->SpaceAfter = 0;
      par->Flags &= ~kTableFlags;
      if (par == last) break;
    }
  }
  ~TCellsAsParagraphs() {
    for (const TSaved& saved : Saved_) {
      saved.Par->Flags = saved.Flags;
      saved.Par->SpaceAfter = saved.SpaceAfter;
    }
  }
  TCellsAsParagraphs(const TCellsAsParagraphs&) = delete;
  TCellsAsParagraphs& operator=(const TCellsAsParagraphs&) = delete;

 private:
  static constexpr std::uint32_t kTableFlags = parInTable | parCellHasPrev | parCellHasNext;
  struct TSaved {
    TParagraph* Par;
    std::uint32_t Flags;
    std::int16_t SpaceAfter;
  };
  std::vector<TSaved> Saved_;
};

// The text from `first` to `last` written for a drop, and the reader that reads it back. Cells
// dropped outside a table are written as plain paragraphs.
struct TDropText {
  std::string Rtf;
  std::unique_ptr<TWPCustomTextReader> Reader;
  bool OutOfTable = false;
};

// False, with nothing changed, when no writer or reader takes the text or nothing was written.
bool WriteForDrop(TWPRTFTextInput& doc, const TTextPosition& first, const TTextPosition& last,
                  bool outOfTable, TDropText& text) {
  text.OutOfTable = outOfTable;
  try {
    const TScopedValue<bool> painting(doc.PaintLock, true);
    const TScopedValue<TTextPosition> anchor(doc.SelAnchor, first);
    const TScopedValue<TTextPosition> selectionEnd(doc.SelEnd, last);
    const TCellsAsParagraphs plain(first.Par, last.Par, outOfTable);
    text.Rtf = SelectionWrittenAs(doc, "RTF");
    text.Reader = CreateReaderByName(DefaultReaderWriter().RTFReaderName);
  } catch (const std::exception&) {
    return false;
  }
  // Without the whole selection written, moving it would lose it.
  return !text.Rtf.empty();
}

// Reads the written text at the cursor of `doc`; cells that left their table leave its borders
// behind.
bool ReadForDrop(TWPRTFTextInput& doc, TDropText& text, const TWPBeforePasteEvent& beforePaste) {
  const TScopedValue<bool> noBorders(doc.NoBorders, text.OutOfTable);
  return ReadDroppedText(doc, std::move(text.Rtf), beforePaste, *text.Reader);
}

bool LeavesTable(const TTextPosition& first, const TParagraph* target) {
  return (first.Par->Flags & parInTable) && !(target->Flags & parInTable);
}

}  // namespace

bool ReadDroppedText(TWPRTFTextInput& doc, std::string data, const TWPBeforePasteEvent& beforePaste,
                     TWPCustomTextReader& reader) {
  data.append(kStreamTerminator, '\0');
  TMemoryStream stream(data);
  TPasteState state(doc, beforePaste, 0, kDragUndoKind);
  return ReadAsPaste(doc, stream, reader, state);
}

bool MoveSelection(TTextAccess& text, const TTextPosition& place, bool copy,
                   const TWPBeforePasteEvent& beforePaste) {
  TWPRTFTextInput& doc = text.Doc();
  TTextPosition first;
  TTextPosition last;
  if (place.Par == nullptr || !MovedRange(doc, first, last)) return false;
  TTextPositions& positions = text.Positions();
  // A drop between the two bytes of a double-byte character lands after it.
  const int drop = positions.PositionOf(place) + (SecondByteAt(place) ? 1 : 0);
  const int start = positions.PositionOf(first);
  const int end = positions.PositionOf(last);
  if (end <= start) return false;
  // Moved onto itself, the text would stay where it is; text that cannot go is not moved.
  if (!copy && ((drop >= start && drop <= end) || !doc.CanDeleteSelection())) return false;
  TDropText written;
  if (!WriteForDrop(doc, first, last, LeavesTable(first, place.Par), written)) return false;
  // The move is one change: one step to undo, and one change for a box that may not grow to judge
  // once it is whole. Judged after its deletion alone, it would be taken back half made.
  const TWholeBoxChange wholeChange(doc);
  doc.NewUndoGroup();
  const TUndoSnapshotScope undoStep(doc, kDragUndoKind);
  int target = drop;
  if (copy) {
    doc.SetSelectionPoint();
  } else {
    // Counted from the text's end, the drop point after the selection keeps its place whatever the
    // deletion took: cells it emptied, or paragraph ends it left between cells that stay.
    const int fromEnd = positions.TextLength() - drop;
    if (!doc.DeleteSelection()) return false;
    positions.Forget();
    if (drop > end) target = positions.TextLength() - fromEnd;
  }
  positions.Forget();
  text.SetCaretPosition(target);
  return ReadForDrop(doc, written, beforePaste);
}

bool CopySelectionFrom(TWPRTFTextInput& source, TWPRTFTextInput& doc,
                       const TWPBeforePasteEvent& beforePaste) {
  TTextPosition first;
  TTextPosition last;
  if (doc.Cursor.Par == nullptr || !MovedRange(source, first, last)) return false;
  TDropText written;
  if (!WriteForDrop(source, first, last, LeavesTable(first, doc.Cursor.Par), written)) return false;
  source.SetSelectionPoint();
  return ReadForDrop(doc, written, beforePaste);
}
