#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/exception.h"
#include "base/memory_stream.h"
#include "richtext/model/paragraph.h"
#include "richtext/model/paragraph_chain.h"
#include "richtext/model/wp_events.h"

// Kinds of undo steps: what a step records and what undoing it restores.
enum TUndoStepKind : std::uint8_t {
  ukParagraph = 1,  // a copy of the paragraph: its text and every property come back
  ukText = 2,       // a copy of the paragraph: only its text comes back
  ukIndents = 3,    // first-line, left and right indent
  ukSpacing = 4,    // space before and after, line spacing
  ukAlignment = 5,
  ukBorders = 6,
  ukTabs = 7,
  ukInserted = 8,     // a paragraph was inserted: undoing deletes it
  ukDeleted = 9,      // a paragraph is about to be deleted: undoing re-creates it after the one before
  ukProperties = 10,  // indents, spacing, alignment, tabs and borders
  ukSnapshot = 11,    // the whole document as a stream, or the paragraphs its edits changed as steps
};

// An undo snapshot that could not be written: the change it was to precede is not made, and the
// steps recorded before stay, since without the snapshot they would no longer fit the document.
class EUndoRecordError : public Exception {
 public:
  using Exception::Exception;
};

// The reported kind of the snapshot Redo records, so that recording it keeps the redo stack.
constexpr TWPUndoKind kRedoReportedKind = 17;
// Paragraph number of "no paragraph before" in a step of kind ukDeleted.
constexpr std::int32_t kNoParagraphBefore = -1;

// Where the cursor goes after a step is undone or a snapshot is restored.
struct TUndoCursor {
  std::int32_t Par = 0;  // paragraph number
  std::int32_t Pos = 0;  // character position within the paragraph
  std::int32_t VertPosition = 0;
};

// One undo step.
struct TUndoRec {
  std::uint8_t Kind = 0;
  TWPUndoKind ReportedKind = 0;  // what GetUndoKind and the undo-kind hook show
  std::uint32_t Group = 0;
  // The paragraph concerned; for ukDeleted the paragraph before it (kNoParagraphBefore for none).
  std::int32_t ParNumber = 0;
  // Kinds ukParagraph, ukText, ukDeleted: one paragraph with every property and all of its text, in
  // as many lines as the text needs; no paragraph objects.
  TParagraphChain Copy;
  // A text step kept as its difference from the text step recorded next for the same paragraph.
  // Undoing that step leaves the paragraph as it recorded it, so this one keeps only what differs:
  // Copy's lines hold the characters between a common start (DeltaPrefix characters) and a common
  // end (DeltaSuffix characters), Copy's record the properties, DeltaLines the line lengths to
  // restore. Typing a character costs a step the size of the change, not of the paragraph.
  bool IsDelta = false;
  std::int32_t DeltaPrefix = 0;
  std::int32_t DeltaSuffix = 0;
  std::vector<std::uint16_t> DeltaLines;
  // Property kinds: the recorded values, in a paragraph record that is linked nowhere.
  TParagraph Props;
  // ukSnapshot. A text that ends with a table reads back with a paragraph after it, which
  // restoring takes away again.
  std::unique_ptr<TMemoryStream> Snapshot;
  bool SnapshotEndsWithTable = false;
  // ukSnapshot without a stream, as the streaming mode takes one before an edit of a paragraph: a
  // step for each paragraph the edits since then touched, oldest first. Undone newest first they
  // give back the text as it was, at the cost of those paragraphs rather than of the whole text.
  std::vector<std::unique_ptr<TUndoRec>> ParagraphSteps;
  std::uint32_t Tick = 0;
  TUndoCursor Cursor;
};

// Calls `visit` with the first paragraph of each copy the step holds, its paragraph steps' among them:
// whatever follows the document's paragraphs (the memory format, the tab pool, fonts, object records)
// must follow these too, or undoing brings back paragraphs the document no longer fits.
template <class TVisit>
void ForEachCopy(const TUndoRec& step, const TVisit& visit) {
  visit(step.Copy.First());
  for (const auto& paragraph : step.ParagraphSteps) ForEachCopy(*paragraph, visit);
}

// One redo snapshot: the document before an Undo.
struct TRedoRec {
  std::unique_ptr<TMemoryStream> Stream;
  bool EndsWithTable = false;  // as TUndoRec::SnapshotEndsWithTable
  TUndoCursor Cursor;
};

// The undo and redo history as an edit found it, held while the edit may still be taken back whole.
// The steps the edit found stay as they were: those it takes off a stack wait here instead of being
// freed, the newest of them is not shortened to a difference, and no limit frees the oldest.
struct TUndoHistoryMark {
  std::size_t UndoFound = 0;  // steps found still on the undo stack, the oldest ones
  std::size_t RedoFound = 0;
  TWPUndoKind HeadKind = 0;            // the newest step's reported kind, which a merged step changes
  std::size_t HeadParagraphSteps = 0;  // the newest step's paragraph steps, to which a merged step adds
  std::uint32_t Group = 0;
  std::vector<std::unique_ptr<TUndoRec>> TakenUndo;  // newest first, as they were taken
  std::vector<std::unique_ptr<TRedoRec>> TakenRedo;
  // The history was cleared meanwhile: the steps left cannot be told from the edit's own.
  bool Lost = false;
};
