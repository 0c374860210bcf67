#include "tests/fuzz/richtext_model/table_mode.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "richtext/model/footnote_rec.h"
#include "richtext/model/undo_rec.h"
#include "richtext/model/wp_object.h"
#include "richtext/model/wprtf_text_io.h"
#include "tests/richtext/model/io/notation_io.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/richtext/model_invariants.h"
#include "tests/support/richtext/recorded_edits.h"

namespace {

// Every step checks the whole document and many snapshot it, so an input's work grows with its steps
// times its document: an input takes kMinSteps and one more for so many of its bytes, at most
// kMaxSteps. Inputs of 600 bytes and more, the regressions among them, still take them all.
constexpr int kMinSteps = 8;
constexpr std::size_t kInputBytesPerStep = 16;
constexpr int kMaxSteps = 40;
// A wide row repeats its first cell up to kMaxCells times, at most one cell for so many bytes of the
// input, so a short input does not snapshot hundreds of paragraphs at every step.
constexpr int kMaxCells = 300;
constexpr std::size_t kInputBytesPerWideCell = 4;
// A described text's length is drawn from a range of up to 2^kMaxLengthBits characters, the range
// itself drawn first: short texts are common and long ones (past a line's 32,000) still come.
constexpr int kMaxLengthBits = 17;
constexpr int kMaxTextLength = 100000;
// Characters all descriptions of one input may hold together: so many for each byte of the input,
// at most kTextBudget. Every step checks and snapshots whole documents, so an input's work follows
// its size; a 4,000-byte input still describes a line longer than a line record holds.
constexpr int kTextPerInputByte = 16;
constexpr int kTextBudget = 100000;
constexpr int kTinySnapshotLimit = 2000;

std::uint32_t tickClock = 0;

// Characters in both documents past which copies stop, so snapshots in the test notation stay quick:
// copies double a text, so half again the description budget, and a little for small inputs.
constexpr std::size_t kMinDocumentText = 1000;

// Two documents: steps edit the first and copy from the second into it.
struct TPair {
  explicit TPair(std::size_t inputSize)
      : TextBudget(static_cast<int>(std::min<std::size_t>(kTextBudget, kTextPerInputByte * inputSize))),
        MaxDocumentText(kMinDocumentText + static_cast<std::size_t>(TextBudget) * 3 / 2),
        MaxWideCells(static_cast<int>(std::min<std::size_t>(kMaxCells, inputSize / kInputBytesPerWideCell))) {
  }
  TWPRTFTextIo Target;
  TWPRTFTextIo Source;
  int TextBudget;
  const std::size_t MaxDocumentText;
  const int MaxWideCells;
};

void Check(TWPRTFTextIo& doc, int step, const char* which) {
  const std::string fault = CheckModelInvariants(doc);
  if (fault.empty()) return;
  // The text may hold NUL characters; the whole dump is written.
  const std::string dump = DumpDocument(doc);
  std::fprintf(stderr, "invariant of the %s broken after step %d: %s\n", which, step, fault.c_str());
  std::fwrite(dump.data(), 1, dump.size(), stderr);
  std::abort();
}

std::string DescribedText(FuzzedDataProvider& data, int& budget) {
  if (!data.ConsumeBool()) return data.ConsumeRandomLengthString(40);
  const int range = std::min((1 << data.ConsumeIntegralInRange(0, kMaxLengthBits)) - 1, kMaxTextLength);
  const int length = std::min(data.ConsumeIntegralInRange(0, range), budget);
  budget -= length;
  return std::string(static_cast<std::size_t>(length),
                     static_cast<char>(data.ConsumeIntegral<std::uint8_t>()));
}

std::int32_t AnyValue(FuzzedDataProvider& data) {
  return data.ConsumeBool() ? data.ConsumeIntegralInRange(-100, 20000) : data.ConsumeIntegral<std::int32_t>();
}

// Any values a reader might hand over.
void DescribeFully(FuzzedDataProvider& data, TWPRTFTextIo& doc, TParProps& d, int& budget) {
  d.Mask = data.ConsumeIntegral<std::uint32_t>();
  d.FirstIndent = AnyValue(data);
  d.LeftIndent = AnyValue(data);
  d.RightIndent = AnyValue(data);
  d.SpaceBefore = AnyValue(data);
  d.SpaceAfter = AnyValue(data);
  d.LineSpacing = AnyValue(data);
  d.BorderFlags = data.ConsumeIntegral<std::uint32_t>();
  d.BorderData = data.ConsumeIntegral<std::uint32_t>();
  d.Shading = data.ConsumeIntegral<std::uint8_t>();
  d.ShadingColor = data.ConsumeIntegral<std::uint8_t>();
  d.Align = data.ConsumeIntegral<std::uint8_t>();
  for (int i = 0; i < kExplicitTabStops; ++i) {
    d.TabPositions[static_cast<std::size_t>(i)] = AnyValue(data);
    d.TabKinds[static_cast<std::size_t>(i)] = data.ConsumeIntegral<std::uint8_t>();
  }
  d.Protected = data.ConsumeBool();
  d.PageBreak = data.ConsumeBool();
  d.CellWidth =
      data.ConsumeBool() ? data.ConsumeIntegralInRange(-5, 300) : data.ConsumeIntegral<std::int32_t>();
  d.CellValue = data.ConsumeIntegral<std::int32_t>();
  d.CellName = data.ConsumeRandomLengthString(8);
  d.Attr.Font = data.ConsumeIntegral<std::uint8_t>();
  d.Attr.Size = data.ConsumeIntegral<std::uint8_t>();
  d.Attr.Color = data.ConsumeIntegral<std::uint8_t>();
  d.Attr.Style = data.ConsumeBool() ? afsBold : 0;
  if (data.ConsumeBool()) {
    // A footnote reference, as a reader hands one over with the note it made: a short mark.
    if (const TFootnoteRec* note = AddFootnote(doc, '*', data.ConsumeIntegral<std::uint8_t>(), "note")) {
      d.Attr.Style |= afsIsFootnote;
      d.Attr.Tag = static_cast<std::uint16_t>(note->Id);
      d.Text = data.ConsumeRandomLengthString(3);
      return;
    }
  }
  d.Text = DescribedText(data, budget);
}

// Most descriptions are plain, so an input describes many paragraphs and still has steps left.
void Describe(FuzzedDataProvider& data, TWPRTFTextIo& doc, TParProps& d, int& budget) {
  if (data.ConsumeIntegralInRange(0, 3) == 0) {
    DescribeFully(data, doc, d, budget);
  } else {
    d.CellWidth = data.ConsumeIntegralInRange(-5, 300);
    d.Text = std::string(data.ConsumeIntegralInRange<std::size_t>(0, 4), 'c');
  }
  // The document takes the object over with its record.
  if (data.ConsumeIntegralInRange(0, 7) == 0) d.Object = new TWPObject();
}

// Frees the object of a description that found no record.
void ReleaseUnplaced(TParProps& d) {
  if (d.Object != nullptr && d.ObjectRecord == nullptr) delete d.Object;
}

TParagraph* AnyParagraph(FuzzedDataProvider& data, const TWPRTFTextIo& doc) {
  int count = 0;
  for (const TParagraph* p = doc.FirstPar; p != nullptr; p = p->Next) ++count;
  return count == 0 ? nullptr : doc.ParagraphByIndex(data.ConsumeIntegralInRange(0, count - 1));
}

TLine* AnyLine(FuzzedDataProvider& data, const TParagraph* par) {
  TLine* line = par->FirstLine;
  while (line->Next != nullptr && data.ConsumeBool()) line = line->Next;
  return line;
}

// Appends a described paragraph or table row after a random paragraph (or at the end).
void AppendDescribed(FuzzedDataProvider& data, TWPRTFTextIo& doc, TPair& pair) {
  int& budget = pair.TextBudget;
  TParagraph* par = data.ConsumeBool() ? nullptr : AnyParagraph(data, doc);
  if (data.ConsumeBool()) {
    TParProps d;
    Describe(data, doc, d, budget);
    doc.AppendParagraph(par, d);
    ReleaseUnplaced(d);
    return;
  }
  // Wide rows repeat one cell with widths of their own.
  const bool wide = data.ConsumeIntegralInRange(0, 7) == 0;
  const int count =
      wide ? data.ConsumeIntegralInRange(0, pair.MaxWideCells) : data.ConsumeIntegralInRange(0, 5);
  std::vector<TParProps> cells(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (wide && i > 0) {
      cells[i].CellWidth = cells[0].CellWidth ^ static_cast<std::int32_t>(i % 7);
      // Repeated texts count against the budget as described ones do.
      const std::size_t length = std::min(cells[0].Text.size(), static_cast<std::size_t>(budget));
      budget -= static_cast<int>(length);
      cells[i].Text = cells[0].Text.substr(0, length);
    } else {
      Describe(data, doc, cells[i], budget);
    }
  }
  AppendTableRow(doc, par, cells);
  for (TParProps& d : cells) ReleaseUnplaced(d);
}

void BuildDescribed(FuzzedDataProvider& data, TWPRTFTextIo& doc, TPair& pair) {
  for (int parts = data.ConsumeIntegralInRange(1, 3); parts > 0; --parts) AppendDescribed(data, doc, pair);
}

void PlaceCursor(FuzzedDataProvider& data, TWPRTFTextIo& doc) {
  TParagraph* par = AnyParagraph(data, doc);
  TLine* line = AnyLine(data, par);
  doc.Cursor = {par, line, data.ConsumeIntegralInRange(0, static_cast<int>(line->Length))};
}

void CellOperation(FuzzedDataProvider& data, TWPRTFTextIo& doc) {
  switch (data.ConsumeIntegralInRange(0, 10)) {
    case 0:
      doc.MarkCellRange(AnyParagraph(data, doc), AnyParagraph(data, doc));
      break;
    case 1:
      doc.UnmarkCells();
      break;
    case 2:
      doc.DeleteMarked();
      break;
    case 3:
      doc.SplitCells();
      break;
    case 4:
      doc.CombineCells();
      break;
    case 5:
      doc.DeleteCells();
      break;
    case 6:
      doc.ClearMarkedCells();
      break;
    case 7:
      doc.SetCellBorders(data.ConsumeIntegralInRange(0, 2), data.ConsumeIntegralInRange(0, 2),
                         data.ConsumeIntegralInRange(0, 2), data.ConsumeIntegralInRange(0, 2),
                         data.ConsumeIntegralInRange(0, 2));
      break;
    case 8:
      doc.InsertRow(AnyParagraph(data, doc));
      break;
    case 9:
      doc.MoveToCellAboveBelow(data.ConsumeBool());
      break;
    default: {
      TParagraph* par = AnyParagraph(data, doc);
      doc.CellOfRow(par, data.ConsumeIntegralInRange(-1, 4));
      doc.FirstCellOfPriorRow(par);
      doc.FirstCellOfNextRow(par);
      doc.CellIndex(par);
    }
  }
}

// Whether the text ends in a cell that names a next one.
bool RowOpen(const TWPRTFTextIo& doc) {
  const TParagraph* last = doc.FirstPar;
  while (last->Next != nullptr) last = last->Next;
  return (last->Flags & parCellHasNext) != 0;
}

// Copies from the second document into the first: paragraphs from a place on, one line, a row, the
// cursor paragraph, or character by character.
void Transfer(FuzzedDataProvider& data, TPair& pair) {
  TWPRTFTextIo& target = pair.Target;
  TWPRTFTextIo& source = pair.Source;
  target.CopySource = data.ConsumeBool() ? &source : nullptr;
  target.Copying = data.ConsumeBool();
  target.UseColorMarks = data.ConsumeBool();
  switch (data.ConsumeIntegralInRange(0, 3)) {
    case 0: {
      TParagraph* par = AnyParagraph(data, source);
      target.AppendParagraphs(par, data.ConsumeBool() ? nullptr : AnyLine(data, par));
      break;
    }
    case 1:
      PlaceCursor(data, source);
      while (target.TakeParagraph(source) && data.ConsumeBool()) {
      }
      break;
    case 2: {
      // A caller copying character by character ends with a whole row.
      PlaceCursor(data, source);
      target.PrepareMaps(target.CopySource);
      TAttr attr;
      char c = 0;
      TParagraphRecord record;
      for (int n = data.ConsumeIntegralInRange(0, 400);
           (n-- > 0 || RowOpen(target)) && source.ReadCursorChar(attr, c, record) != 0;)
        target.AppendChar(attr, c, record);
      break;
    }
    default:
      target.Assign(source);
  }
  target.CopySource = nullptr;
  target.Copying = false;
}

std::size_t TextSize(const TWPRTFTextIo& doc) {
  std::size_t size = 0;
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next)
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next) size += line->Length;
  return size;
}

// Cell operations and copies are recorded as snapshots, as the editor records them; typing and
// paragraph splits as paragraph steps. True when the step read from the second document.
bool Step(FuzzedDataProvider& data, TPair& pair) {
  TWPRTFTextIo& doc = pair.Target;
  tickClock += data.ConsumeIntegralInRange<std::uint32_t>(0, 800);
  const int operation = data.ConsumeIntegralInRange(0, 11);
  // Replaying a crash with KESTO_FUZZ_TRACE set shows the operations on the way.
  if (std::getenv("KESTO_FUZZ_TRACE") != nullptr) {
    const std::string dump = DumpDocument(doc);
    std::fprintf(stderr, "table operation %d on %zu characters of ", operation, dump.size());
    std::fwrite(dump.data(), 1, dump.size(), stderr);
    std::fputc('\n', stderr);
  }
  if (operation < 4 && TextSize(doc) + TextSize(pair.Source) <= pair.MaxDocumentText) {
    if (data.ConsumeBool()) doc.NewUndoGroup();
    // Now and then the snapshot cannot be written, as when memory runs out.
    TNotationIoScript::Current().BodyResult = data.ConsumeIntegralInRange(0, 15) == 0 ? 1 : 0;
    try {
      doc.BeginUndoSnapshot(recorded::kStructure);
    } catch (const EUndoRecordError&) {
      // The change is refused, as the editor refuses it; the check after the step sees the document
      // as it was.
      TNotationIoScript::Current().BodyResult = 0;
      return false;
    }
    TNotationIoScript::Current().BodyResult = 0;
    if (operation < 2) {
      CellOperation(data, doc);
    } else if (operation == 2) {
      Transfer(data, pair);
    } else {
      AppendDescribed(data, doc, pair);
    }
    doc.EndUndoSnapshot();
    return operation == 2;
  }
  switch (operation) {
    case 4:
      PlaceCursor(data, doc);
      break;
    case 5:
      recorded::TypeChar(doc, static_cast<char>(data.ConsumeIntegralInRange(32, 127)));
      break;
    case 6:
      // A paragraph split inside a row leaves its flags for the next layout to mend (what a new
      // paragraph in a cell becomes is the editing layer's choice), so only paragraphs outside
      // tables are split here.
      if ((doc.Cursor.Par->Flags & parInTable) == 0) recorded::SplitParagraph(doc);
      break;
    case 7:
      recorded::DeleteChar(doc);
      break;
    case 8:
      doc.Undo();
      break;
    case 9:
      doc.Redo();
      break;
    case 10:
      doc.NewUndoGroup();
      break;
    default:
      doc.EditOptions ^= wpActivateRedo;
  }
  return false;
}

}  // namespace

void RunTableMode(FuzzedDataProvider& data) {
  static const bool registered = [] {
    RegisterNotationIo();
    RegisterObjectClasses();
    return true;
  }();
  (void)registered;
  TNotationIoScript::Reset();
  const std::size_t inputSize = data.remaining_bytes();
  TPair pair(inputSize);
  const int steps =
      static_cast<int>(std::min<std::size_t>(kMaxSteps, kMinSteps + inputSize / kInputBytesPerStep));
  tickClock = 0;
  for (TWPRTFTextIo* doc : {&pair.Target, &pair.Source}) {
    // With the layout on, cell operations end with its repairs of rows.
    doc->LayoutSuppressed = data.ConsumeBool();
    doc->TickClock = [] { return tickClock; };
    doc->SnapshotLimit = kTinySnapshotLimit;
    doc->EditOptions |= wpActivateUndo | (data.ConsumeBool() ? wpStreamUndoOperation : 0) |
                        (data.ConsumeBool() ? wpActivateRedo : 0);
    BuildDescribed(data, *doc, pair);
    Check(*doc, -1, doc == &pair.Target ? "target" : "source");
  }
  for (int step = 0; step < steps && data.remaining_bytes() > 0; ++step) {
    const bool readSource = Step(data, pair);
    Check(pair.Target, step, "target");
    if (readSource) Check(pair.Source, step, "source");
  }
}
