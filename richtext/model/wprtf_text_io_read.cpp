#include <memory>

#include "base/memory_stream.h"
#include "base/scoped_value.h"
#include "richtext/model/custom_text_reader.h"
#include "richtext/model/paragraph_chain.h"
#include "richtext/model/wprtf_text_io.h"

namespace {

// Streams up to this size that are not in memory are read into memory first, so readers work on a
// memory stream; larger ones are parsed where they are.
constexpr std::int64_t kDirectParseSize = 600000;
constexpr int kReadGaugeSteps = 100;
constexpr int kReaderGaugeShare = 50;
constexpr int kColorsClearedOnRead = 16;

// A progress gauge open for a scope.
class TGaugeScope {
 public:
  TGaugeScope(TWPRTFText& doc, int steps) : Doc_(doc) {
    Doc_.ClearGauges();
    Doc_.BeginGauge(steps);
  }
  ~TGaugeScope() { Doc_.EndGauge(); }
  TGaugeScope(const TGaugeScope&) = delete;
  TGaugeScope& operator=(const TGaugeScope&) = delete;

 private:
  TWPRTFText& Doc_;
};

// Whether any paragraph of the chain holds a character (an object's placeholder counts).
bool ChainHasText(const TParagraphChain& chain) {
  for (const TParagraph* par = chain.First(); par != nullptr; par = par->Next)
    if (!ParagraphIsEmpty(par)) return true;
  return false;
}

// Parses from the stream's position; small streams that are not in memory are copied first, and the
// source is left where the parse stopped.
void ParseStream(TStream& stream, TWPCustomTextReader& reader, TParagraph*& first) {
  if (dynamic_cast<TMemoryStream*>(&stream) != nullptr || stream.Size() > kDirectParseSize) {
    reader.Parse(stream, first);
    return;
  }
  const std::int64_t start = stream.Position();
  TMemoryStream copy;
  copy.CopyFrom(stream, stream.Size() - start);
  copy.SetPosition(0);
  reader.Parse(copy, first);
  stream.SetPosition(start + copy.Position());
}

void PreserveCursorProperties(TParagraph& to, const TParagraph& from, std::uint8_t options) {
  if (options & wpcoPreserveBorders) to.Border = from.Border;
  if (options & wpcoPreserveShading) {
    to.Shading = from.Shading;
    to.ShadingColor = from.ShadingColor;
  }
  if (options & wpcoPreserveIndents) CopyParagraphProperties(to, from, pcIndents);
}

}  // namespace

void TWPRTFTextIo::ReadWithReader(TStream* stream, TWPCustomTextReader* reader) {
  LastIOResult = kReadNothing;
  if (!Ready()) return;
  if (reader != nullptr) {
    reader->BasePath = HTMLFilePath;
    reader->HTMLCommentMode = HTMLStoreComment;
    reader->DefaultFont = CurrentAttr.Font;
    reader->DefaultSize = CurrentAttr.Size;
    reader->NoBorders = NoBorders;
    reader->RtfText = this;
  }
  TGaugeScope gauge(*this, kReadGaugeSteps);
  SetGaugeShare(kReaderGaugeShare);
  const TAttr typingAttr = CurrentAttr;
  Printing = false;
  if (stream == nullptr || reader == nullptr) return;
  reader->Header = &Header;
  reader->CurrentAttr = CurrentAttr;
  const bool whole = IsEmpty() && !ReadAlwaysInserts;
  if (whole)
    ReadWhole(*stream, *reader);
  else
    ReadInsert(*stream, *reader);
  AfterRead(whole, typingAttr);
}

void TWPRTFTextIo::ReadWhole(TStream& stream, TWPCustomTextReader& reader) {
  // Layout waits while the reader fills the document.
  TScopedValue loading(Loading, true);
  try {
    if (!UseColorMarks)
      for (int i = 1; i < kColorsClearedOnRead; ++i) Header.ColorEntry(i).Used = false;
    // Footnotes of the text this read replaces would answer to the new text's footnote numbers.
    ClearFootnotes();
    if (!Pasting) {
      Header.Title.clear();
      Header.TextEncoding = {};
      Header.Subject.clear();
      Header.Comment.clear();
      Header.InitCode.clear();
      Header.Databases.clear();
      PageBackground.Clear();
    }
    if (Cursor.Par == nullptr) Cursor = {FirstPar, FirstPar->FirstLine, 0};
    CopyParagraphProperties(reader.ParTemplate, *Cursor.Par, pcAll);
    reader.CurPar = Cursor.Par;
    reader.ParNumber = 0;
    reader.InsertMode = Pasting;
    TParagraph* first = nullptr;
    ParseStream(stream, reader, first);
    bool allow = true;
    if (OnBeforePaste) OnBeforePaste(EditorControl, allow, Cursor.Par);
    if (!allow) Clear();
  } catch (...) {
    Clear();
    LastIOResult = kReadNothing;
    throw;
  }
  Cursor = {FirstPar, FirstPar->FirstLine, 0};
  if (SaveForUNDO) SaveForUNDO(EditorControl);
  if (KeepCursor) {
    KeepCursor = false;
  } else {
    TParagraph* last = FirstPar;
    while (last->Next != nullptr) last = last->Next;
    TLine* line = LastLine(last);
    Cursor = {last, line, line->Length};
  }
  Header.Changed();
}

void TWPRTFTextIo::ReadInsert(TStream& stream, TWPCustomTextReader& reader) {
  if (Cursor.Par == nullptr) Cursor = {FirstPar, FirstPar->FirstLine, 0};
  CopyParagraphProperties(reader.ParTemplate, *Cursor.Par, pcAll);
  reader.CurPar = nullptr;
  reader.ParNumber = ParagraphNumber(Cursor.Par);
  reader.InsertMode = true;
  TParagraph* first = nullptr;
  TParagraphChain chain;
  try {
    ParseStream(stream, reader, first);
  } catch (...) {
    chain = TParagraphChain(first);
    throw;
  }
  chain = TParagraphChain(first);
  if (chain.Empty()) return;
  // A cell holds one paragraph: paragraph ends without text leave a cell that has text as it was,
  // so nothing is offered and nothing counts as pasted.
  const bool replacesSelection = !KeepSelectionOnRead && TWPRTFText::HasSelection();
  if ((Cursor.Par->Flags & parInTable) && !ParagraphIsEmpty(Cursor.Par) && !ChainHasText(chain) &&
      !replacesSelection)
    return;
  // The selection goes only once the text that replaces it is read and allowed in.
  bool allow = !IsProtectedAt(Cursor.Par, Cursor.Line, Cursor.Pos);
  if (allow && OnBeforePaste) OnBeforePaste(EditorControl, allow, chain.First());
  if (!allow) return;
  if (PasteUndoKind != 0) NewUndoGroup();
  if (replacesSelection) DeleteSelection();
  if (ClipboardOptions != 0)
    for (TParagraph* par = chain.First(); par != nullptr; par = par->Next)
      PreserveCursorProperties(*par, *Cursor.Par, ClipboardOptions);
  TParagraph* formerPar = Cursor.Par;
  TParagraph* par = Cursor.Par;
  TLine* line = Cursor.Line;
  int position = Cursor.Pos;
  if (PasteUndoKind != 0) SaveUndo(formerPar, ukParagraph, PasteUndoKind);
  InsertParagraphs(par, line, position, std::move(chain));
  Cursor = {par, line, position};
  if (PasteUndoKind == 0) return;
  LayoutText(nullptr);
  // Only paragraphs the paste added are recorded as inserted; the former cursor paragraph comes back
  // from its copy.
  if (par != formerPar)
    for (TParagraph* added = formerPar->Next; added != nullptr; added = added->Next) {
      SaveUndo(added, ukInserted, PasteUndoKind);
      if (added == par) break;
    }
}

void TWPRTFTextIo::AfterRead(bool whole, const TAttr& typingAttr) {
  if (MemoryFormat() == fmRichText) CurrentAttr = typingAttr;
  StepGauge(kReaderGaugeShare);
  CheckObjectProperties();
  UpdateNumbering();
  if (LoadingForUndo) {
    // The undo or redo that reads the snapshot lays the text out once it has put every step back.
    for (TParagraph* par = FirstPar; par != nullptr; par = par->Next) par->Flags |= parNeedsReformat;
    RecountMarkedCells();
    return;
  }
  if (whole)
    Remeasure();
  else
    Reformat(1);
  bool tables = false;
  for (TParagraph* par = FirstPar; par != nullptr; par = par->Next)
    if (par->Flags & parInTable) {
      par->Flags |= parNeedsReformat;
      tables = true;
    }
  if (tables) Reformat(1);
  LayoutText(nullptr);
  // Marks a reader set, or a snapshot brought back, are counted like any others.
  RecountMarkedCells();
}
