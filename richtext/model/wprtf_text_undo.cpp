// Undo and redo: steps that record what an edit is about to change in one paragraph, snapshots in
// the streaming mode (kept as the paragraphs its edits change, or as the whole document where an
// operation asks for it), and redo snapshots taken before each Undo.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <utility>

#include "base/scoped_value.h"
#include "richtext/model/chain_links.h"
#include "richtext/model/par_object_table.h"
#include "richtext/model/table_rows.h"
#include "richtext/model/wprtf_text.h"

namespace {

// The message of a change refused because its undo snapshot could not be written.
constexpr const char* kUndoRecordFailedText =
    "The change was not made: the text could not be saved for undo. The steps that can be undone are kept.";
// Snapshots recorded less than this many milliseconds apart merge into the first.
constexpr std::uint32_t kUndoMergeTime = 500;
constexpr const char* kUndoStreamFormat = "RTF";

// The properties a property step records and restores.
std::uint32_t PropertiesOfKind(std::uint8_t kind) {
  switch (kind) {
    case ukIndents:
      return pcIndents;
    case ukSpacing:
      return pcSpacing;
    case ukAlignment:
      return pcAlign;
    case ukBorders:
      return pcBorder;
    case ukTabs:
      return pcTabs;
    case ukProperties:
      return pcIndents | pcSpacing | pcAlign | pcTabs | pcBorder;
    default:
      return 0;
  }
}

bool IsCopyKind(std::uint8_t kind) {
  return kind == ukParagraph || kind == ukText || kind == ukDeleted;
}

// Steps whose undo puts the paragraph's whole text back.
bool IsTextKind(std::uint8_t kind) {
  return kind == ukParagraph || kind == ukText;
}

// Frees the oldest entries once the snapshots, summed from the newest on, pass the limit; the newest
// stays even when it is larger than the limit by itself.
template <class Steps, class SizeOf>
void KeepWithinLimit(Steps& steps, std::int64_t limit, SizeOf sizeOf) {
  std::int64_t sum = 0;
  for (std::size_t i = steps.size(); i-- > 0;) {
    sum += sizeOf(*steps[i]);
    if (sum > limit && i + 1 < steps.size()) {
      steps.erase(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      return;
    }
  }
}

std::int64_t SnapshotSize(const TUndoRec& step) {
  return step.Snapshot ? step.Snapshot->Size() : 0;
}

}  // namespace

TWPUndoKind GetUndoKind(const TWPRTFText& doc) {
  const TUndoRec* head = doc.UndoHead();
  return head != nullptr ? head->ReportedKind : 0;
}

bool TWPRTFText::SaveToStream(TStream&) {
  return false;
}

bool TWPRTFText::LoadFromStream(TStream&) {
  return false;
}

std::uint32_t TWPRTFText::Ticks() const {
  if (TickClock) return TickClock();
  using namespace std::chrono;
  return static_cast<std::uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// ---- Recording ----

void TWPRTFText::SaveUndo(TParagraph* par, std::uint8_t kind, TWPUndoKind reported) {
  // Steps describe the body by paragraph number, so a header or footer shown in its place, as a layer
  // or locked, records nothing; undo and redo wait for the body likewise.
  if (ShownLayer() != kBodyLayer || UndoSuspended) return;
  const bool streaming = (EditOptions & wpStreamUndoOperation) != 0;
  const std::uint8_t requested = kind;
  if (streaming && kind != ukText && kind != ukIndents && kind != ukAlignment) kind = ukSnapshot;
  // An operation wrapped in Begin/EndUndoSnapshot is not recorded step by step, so it takes its
  // snapshot in either mode; else an Undo would apply older steps to a document they no longer
  // describe.
  const bool recorded = streaming || kind != ukSnapshot || SnapshotForced;
  const TWPUndoKind before = GetUndoKind(*this);
  if (recorded && par != nullptr && UndoLock <= 0 && (EditOptions & wpActivateUndo) != 0)
    PushUndoStep(kind, requested, par, reported);
  // Only a change that goes ahead (its step recorded, or none wanted) ends what could be redone.
  if (reported != kRedoReportedKind) FreeRedo(nullptr);
  if (recorded) ReportUndoKind(before);
}

void TWPRTFText::PushUndoStep(std::uint8_t kind, std::uint8_t requested, TParagraph* par,
                              TWPUndoKind reported) {
  const std::int32_t number = StepParagraphNumber(kind, par);
  TUndoRec* head = UndoSteps_.empty() ? nullptr : UndoSteps_.back().get();
  const bool recentSnapshot =
      head != nullptr && !SnapshotForced && head->Kind == ukSnapshot && Ticks() - head->Tick < kUndoMergeTime;
  // A whole-text snapshot is never taken as the same step as a paragraph's change by its number: the
  // change's other steps (the paragraph it absorbs, say) would be recorded apart, and once the limit
  // frees the snapshot an Undo would put back half of the change.
  const bool wholeTextHead = head != nullptr && head->Kind == ukSnapshot && head->Snapshot != nullptr;
  const bool sameStep = head != nullptr && !wholeTextHead && head->Kind == kind && head->Group == UndoGroup &&
                        head->ParNumber == number && kind != ukInserted && kind != ukDeleted;
  // A snapshot kept as paragraph steps covers a later change only when that change adds its own step;
  // one that asks for the whole text (its operation may record nothing more) gets it, in the group.
  const bool stepsHead = head != nullptr && head->Kind == ukSnapshot && head->Snapshot == nullptr;
  const bool merged = (recentSnapshot || sameStep) && !(stepsHead && requested == ukSnapshot);
  if (merged && stepsHead) {
    KeepInSnapshot(*head, requested, par);
  } else if (!merged) {
    auto step = std::make_unique<TUndoRec>();
    step->Kind = kind;
    step->Group = stepsHead && requested == ukSnapshot ? head->Group : UndoGroup;
    step->ParNumber = number;
    if (!BuildingTableRow) step->Cursor = CursorNow();
    if (kind == ukSnapshot && requested != ukSnapshot) {
      step->Tick = Ticks();
      KeepInSnapshot(*step, requested, par);
    } else if (kind == ukSnapshot) {
      RequireSnapshot(*step);
    } else {
      RecordStepData(*step, par);
      // The step before, for the same paragraph's text, now only needs what differs from this one.
      // A step a marked edit found stays whole: the edit may yet be taken back.
      const bool headFound = HistoryMark_ && UndoSteps_.size() <= HistoryMark_->UndoFound;
      if (head != nullptr && IsTextKind(head->Kind) && IsTextKind(kind) && !head->IsDelta && !headFound &&
          head->ParNumber == number && head->Copy.First() != nullptr)
        KeepAsDelta(*head, *step->Copy.First());
    }
    UndoSteps_.push_back(std::move(step));
    if (kind == ukSnapshot) BoundUndoSnapshots();
  }
  UndoSteps_.back()->ReportedKind = reported;
}

std::int32_t TWPRTFText::StepParagraphNumber(std::uint8_t kind, TParagraph* par) {
  if (kind != ukDeleted) return ParagraphNumber(par);
  return par->Prev != nullptr ? ParagraphNumber(par->Prev) : kNoParagraphBefore;
}

// Any change but a paragraph's coming or going keeps a whole copy of the paragraph, which puts back
// all that the change can touch in it, as the whole text would.
void TWPRTFText::KeepInSnapshot(TUndoRec& snapshot, std::uint8_t requested, TParagraph* par) {
  const std::uint8_t kind =
      requested == ukInserted || requested == ukDeleted ? requested : std::uint8_t{ukParagraph};
  const std::int32_t number = StepParagraphNumber(kind, par);
  const TUndoRec* last = snapshot.ParagraphSteps.empty() ? nullptr : snapshot.ParagraphSteps.back().get();
  if (last != nullptr && kind == ukParagraph && last->Kind == ukParagraph && last->ParNumber == number)
    return;
  auto step = std::make_unique<TUndoRec>();
  step->Kind = kind;
  step->Group = snapshot.Group;
  step->ParNumber = number;
  RecordStepData(*step, par);
  snapshot.ParagraphSteps.push_back(std::move(step));
}

void TWPRTFText::RecordStepData(TUndoRec& step, TParagraph* par) {
  if (IsCopyKind(step.Kind))
    step.Copy = CopyParagraph(par);
  else
    CopyParagraphProperties(step.Props, *par, PropertiesOfKind(step.Kind));
}

void TWPRTFText::RequireSnapshot(TUndoRec& step) {
  if (!RecordSnapshot(step)) throw EUndoRecordError(kUndoRecordFailedText);
}

bool TWPRTFText::RecordSnapshot(TUndoRec& step) {
  step.Kind = ukSnapshot;
  if (!SaveToUndoStream(step.Snapshot, step.SnapshotEndsWithTable)) return false;
  step.Tick = Ticks();
  return true;
}

// A marked history keeps its steps until the mark goes.
void TWPRTFText::BoundUndoSnapshots() {
  if (!HistoryMark_) KeepWithinLimit(UndoSteps_, SnapshotLimit, SnapshotSize);
}

void TWPRTFText::BoundRedoSnapshots() {
  if (!HistoryMark_)
    KeepWithinLimit(RedoSteps_, SnapshotLimit, [](const TRedoRec& redo) { return redo.Stream->Size(); });
}

TParagraphChain TWPRTFText::CopyParagraph(TParagraph* par) {
  // The copy's placeholders stand for objects that are no longer shown where they were.
  DetachObjectsInParagraph(par);
  return DuplicateParagraph(*par);
}

void TWPRTFText::NewUndoGroup() {
  if (!UndoSteps_.empty() && UndoSteps_.back()->Group >= UndoGroup) ++UndoGroup;
}

void TWPRTFText::BeginUndoSnapshot(TWPUndoKind reported) {
  {
    TScopedValue forced(SnapshotForced, true);
    SaveUndo(Cursor.Par, ukSnapshot, reported);
  }
  UndoSuspended = true;
}

void TWPRTFText::EndUndoSnapshot() {
  UndoSuspended = false;
}

// ---- Stacks ----

void TWPRTFText::ClearUndoSteps() {
  if (HistoryMark_) HistoryMark_->Lost = true;
  const TWPUndoKind before = GetUndoKind(*this);
  UndoSteps_.clear();
  ReportUndoKind(before);
}

void TWPRTFText::ClearUndo(const TUndoRec* from) {
  if (HistoryMark_) HistoryMark_->Lost = true;
  if (from == nullptr || from == UndoHead()) {
    UndoSteps_.clear();
    UndoGroup = 0;
    FreeRedo(nullptr);
    return;
  }
  auto it = std::find_if(UndoSteps_.begin(), UndoSteps_.end(),
                         [&](const auto& step) { return step.get() == from; });
  if (it != UndoSteps_.end()) UndoSteps_.erase(UndoSteps_.begin(), it + 1);
}

void TWPRTFText::FreeRedo(const TRedoRec* from) {
  if (from == nullptr) {
    while (!RedoSteps_.empty()) {
      std::unique_ptr<TRedoRec> redo = std::move(RedoSteps_.back());
      RedoSteps_.pop_back();
      DropRedoStep(std::move(redo));
    }
    return;
  }
  if (HistoryMark_) HistoryMark_->Lost = true;
  auto it = std::find_if(RedoSteps_.begin(), RedoSteps_.end(),
                         [&](const auto& redo) { return redo.get() == from; });
  if (it != RedoSteps_.end()) RedoSteps_.erase(RedoSteps_.begin(), it + 1);
}

void TWPRTFText::SaveRedo() {
  if ((EditOptions & wpActivateRedo) == 0) return;
  auto redo = std::make_unique<TRedoRec>();
  if (!SaveToUndoStream(redo->Stream, redo->EndsWithTable)) return;
  redo->Cursor = CursorNow();
  RedoSteps_.push_back(std::move(redo));
  BoundRedoSnapshots();
}

bool TWPRTFText::SaveToUndoStream(std::unique_ptr<TMemoryStream>& stream, bool& endsWithTable) {
  endsWithTable = IsTableCell(ChainEnd(FirstPar));
  if (stream == nullptr)
    stream = std::make_unique<TMemoryStream>();
  else
    stream->Clear();
  TScopedValue format(TextSaveFormat, std::string(kUndoStreamFormat));
  try {
    return SaveToStream(*stream);
  } catch (const std::exception&) {
    return false;
  }
}

bool TWPRTFText::LoadFromUndoStream(TMemoryStream* stream, bool endsWithTable) {
  TScopedValue format(TextLoadFormat, std::string(kUndoStreamFormat));
  TScopedValue loading(LoadingForUndo, true);
  // A snapshot holds only the numbering styles its paragraphs use. The others stay defined under
  // their keys, which older undo steps name; the snapshot's own find theirs by what they are.
  TWPNumberStyleList styles;
  styles.Assign(NumberStyles);
  Clear();
  NumberStyles.Assign(styles);
  if (stream == nullptr) return true;
  stream->Seek(0, TSeekOrigin::soBeginning);
  const bool loaded = LoadFromStream(*stream);
  if (endsWithTable) DropParagraphAfterLastRow();
  return loaded;
}

// A text that ends with a table reads back with an empty paragraph after its last row, as a file
// must have one; a snapshot gives back the paragraphs it saved.
void TWPRTFText::DropParagraphAfterLastRow() {
  TParagraph* last = ChainEnd(FirstPar);
  if (last == nullptr || IsTableCell(last) || !IsTableCell(last->Prev)) return;
  const TLine* line = last->FirstLine;
  if (line != nullptr && (line->Length > 0 || line->Next != nullptr)) return;
  TParagraph* lastCell = last->Prev;
  DeleteParagraph(last);
  // The read laid the text out with that paragraph: its last row is laid out again, so the layout
  // that follows reaches the text's new end instead of keeping the paragraph's room.
  lastCell->Flags |= parNeedsReformat;
}

void TWPRTFText::ReportUndoKind(TWPUndoKind before) {
  const TWPUndoKind now = GetUndoKind(*this);
  if (OnUNDOKindChanged && now != before) OnUNDOKindChanged(EditorControl, now);
}

// ---- Undoing ----

void TWPRTFText::Undo() {
  if (ShownLayer() != kBodyLayer || UndoSteps_.empty()) return;
  const TWPUndoKind before = GetUndoKind(*this);
  ClearSelection();
  // One redo snapshot for the whole group, so that Redo brings all of it back.
  SaveRedo();
  const std::uint32_t group = UndoSteps_.back()->Group;
  while (!UndoSteps_.empty() && UndoSteps_.back()->Group == group) {
    std::unique_ptr<TUndoRec> step = std::move(UndoSteps_.back());
    UndoSteps_.pop_back();
    UndoStep(*step);
    DropUndoStep(std::move(step));
  }
  Reformat(1);
  ReportUndoKind(before);
}

// The step stays as it was recorded: a marked history may take it back.
void TWPRTFText::UndoStep(const TUndoRec& step) {
  if (step.Kind == ukSnapshot && step.Snapshot == nullptr) {
    for (auto paragraph = step.ParagraphSteps.rbegin(); paragraph != step.ParagraphSteps.rend(); ++paragraph)
      UndoStep(**paragraph);
  } else if (step.Kind == ukSnapshot) {
    TScopedValue restoring(RestoringFromUndo, true);
    LoadFromUndoStream(step.Snapshot.get(), step.SnapshotEndsWithTable);
  } else if (step.Kind == ukDeleted) {
    RecreateParagraph(step);
  } else {
    TParagraph* par = ParagraphAt(step.ParNumber);
    // The paragraph the step was recorded for is gone: there is nothing to put back.
    if (par == nullptr) return;
    if (step.Kind == ukInserted) {
      if (par->Prev != nullptr || par->Next != nullptr) DeleteParagraph(par);
    } else if (step.Kind == ukText || step.Kind == ukParagraph) {
      if (step.IsDelta) {
        RestoreDelta(par, step);
      } else {
        TParagraphChain copy = DuplicateParagraph(*step.Copy.First());
        ReplaceLines(par, std::exchange(copy.First()->FirstLine, nullptr));
      }
      if (step.Kind == ukParagraph) {
        CopyParagraphProperties(*par, *step.Copy.First(), pcAll);
        CopyCellData(*par, *step.Copy.First());
      } else {
        // The paragraph end carries an attribute as its characters do, and a style change over the
        // paragraph changed it with them.
        CopyParagraphProperties(*par, *step.Copy.First(), pcEndAttr);
      }
      par->Flags |= parNeedsReformat;
    } else {
      CopyParagraphProperties(*par, step.Props, PropertiesOfKind(step.Kind));
      par->Flags |= parNeedsReformat;
    }
  }
  PlaceCursor(step.Cursor);
}

void TWPRTFText::ReplaceLines(TParagraph* par, TLine* lines) {
  TLine* old = std::exchange(par->FirstLine, lines);
  for (TLine* line = old; line != nullptr; line = line->Next) {
    DetachObjectChars(line, 0, line->Length);
    PositionsOnLineTo(line, {par, par->FirstLine, 0});
  }
  FreeLineChain(old);
}

void TWPRTFText::RecreateParagraph(const TUndoRec& step) {
  TParagraph* before = nullptr;
  if (step.ParNumber != kNoParagraphBefore) {
    before = ParagraphAt(step.ParNumber);
    if (before == nullptr) return;
  }
  TParagraph* par = DuplicateParagraph(*step.Copy.First()).Release();
  TParagraphNumbering::MarkUnknown(par);
  par->Flags |= parNeedsReformat;
  if (before != nullptr) {
    LinkAfter(before, par);
    NoteStructureChange(before);
  } else if (FirstPar == nullptr) {
    FirstPar = par;
    ResetNumbering();
  } else {
    // The deleted paragraph was the first: it becomes the first again.
    LinkBefore(FirstPar, par);
    ReplaceChainHead(FirstPar, par);
    NoteStructureChange(nullptr);
  }
}

// ---- Redo ----

void TWPRTFText::Redo() {
  if (ShownLayer() != kBodyLayer || RedoSteps_.empty()) return;
  const TWPUndoKind before = GetUndoKind(*this);
  NewUndoGroup();
  // Always recorded, whatever the mode and however recent the last snapshot: the next Undo must take
  // this redo back, not apply older steps to a document they no longer describe.
  auto step = std::make_unique<TUndoRec>();
  step->Group = UndoGroup;
  step->ReportedKind = kRedoReportedKind;
  step->Cursor = CursorNow();
  RequireSnapshot(*step);
  UndoSteps_.push_back(std::move(step));
  BoundUndoSnapshots();
  std::unique_ptr<TRedoRec> redo = std::move(RedoSteps_.back());
  RedoSteps_.pop_back();
  {
    TScopedValue restoring(RestoringFromUndo, true);
    LoadFromUndoStream(redo->Stream.get(), redo->EndsWithTable);
  }
  PlaceCursor(redo->Cursor);
  DropRedoStep(std::move(redo));
  Reformat(1);
  ReportUndoKind(before);
}

// ---- Positions by number ----

// Walks from the cursor's paragraph when that is nearer than the first one, so an undo near the
// cursor costs what the change costs, not what the document's length costs.
TParagraph* TWPRTFText::ParagraphAt(int n) {
  if (n < 0 || FirstPar == nullptr) return nullptr;
  TParagraph* from = FirstPar;
  int at = 0;
  if (Cursor.Par != nullptr) {
    const int cursorAt = ParagraphNumber(Cursor.Par);
    if (cursorAt >= 0 && std::abs(cursorAt - n) < n) {
      from = Cursor.Par;
      at = cursorAt;
    }
  }
  while (from != nullptr && at < n) {
    from = from->Next;
    ++at;
  }
  while (from != nullptr && at > n) {
    from = from->Prev;
    --at;
  }
  return from;
}

TUndoCursor TWPRTFText::CursorNow() {
  TUndoCursor where;
  where.VertPosition = VertPosition;
  if (Cursor.Par == nullptr) return where;
  where.Par = ParagraphNumber(Cursor.Par);
  for (const TLine* line = Cursor.Par->FirstLine; line != nullptr && line != Cursor.Line; line = line->Next)
    where.Pos += line->Length;
  where.Pos += Cursor.Pos;
  return where;
}

void TWPRTFText::PlaceCursor(const TUndoCursor& where) {
  VertPosition = where.VertPosition;
  TParagraph* par = ParagraphAt(where.Par);
  if (par == nullptr) par = ChainEnd(FirstPar);
  if (par == nullptr || par->FirstLine == nullptr) return;
  TLine* line = par->FirstLine;
  int pos = std::max(0, where.Pos);
  while (pos > line->Length && line->Next != nullptr) {
    pos -= line->Length;
    line = line->Next;
  }
  Cursor = {par, line, std::min<int>(pos, line->Length)};
}
