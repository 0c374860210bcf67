#include "tests/richtext/editing/editing_driver.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/memory_stream.h"
#include "base/platform_services.h"
#include "richtext/editing/wp_object_env.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/selection_move.h"
#include "richtext/editor/text_access.h"
#include "richtext/formats/format_classes.h"
#include "richtext/model/wp_list.h"
#include "tests/richtext/editing/box_change_check.h"
#include "tests/richtext/editing/full_relayout_check.h"
#include "tests/richtext/editing/reference_text_model.h"
#include "tests/richtext/editing/test_pictures.h"
#include "tests/richtext/editing/undo_comparison.h"
#include "tests/support/measuring_canvas.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/richtext/model_invariants.h"

namespace {

constexpr int kMaxSteps = 40;
constexpr int kMaxParagraphs = 8;
// Streaming undo's clock moves this far each step: snapshots of neighbouring steps merge, those
// further apart do not.
constexpr std::uint32_t kStepMilliseconds = 400;

// What a run adds to the plain random editing, each switched on by a bit of the run's first byte.
// Runs whose first byte is below 128 have none of them and edit as they always did.
enum TRunExtra : unsigned {
  // Double-byte text in code page 932: lead and trail bytes in the document, lines ending in a pair.
  kDoubleByte = 1u << 0,
  // Paragraphs starting with blanks and tabs, and word moves (Ctrl+Left and Ctrl+Right) over them.
  kLeadingBlanks = 1u << 1,
  // A box that may not grow taller than its window, starting overflowing more often than not.
  kHeightLimited = 1u << 2,
  // Objects the user may not delete: object deletion off and protected placeholders.
  kProtectedObjects = 1u << 3,
  // Selections dragged and dropped within the text, often from cells marked by a mouse selection
  // that runs from one cell into another; marked cells are emptied as the control empties them.
  kDrops = 1u << 4,
};
constexpr int kExtraKinds = 5;
constexpr int kFirstByteWithExtras = 128;
constexpr int kLimitedBoxHeight = 45;
constexpr int kMaxCopiedTextLength = 200;

class TBytes {
 public:
  explicit TBytes(std::span<const std::uint8_t> bytes) : Bytes_(bytes) {}
  bool Empty() const { return Next_ >= Bytes_.size(); }
  // 0 to n - 1; 0 once the bytes are used up.
  int Below(int n) { return Empty() || n <= 0 ? 0 : Bytes_[Next_++] % n; }

 private:
  std::span<const std::uint8_t> Bytes_;
  std::size_t Next_ = 0;
};

struct THost : TEditorHost {
  int ClientWidth() const override { return 240; }
  int ClientHeight() const override { return Height; }
  bool PostChangeMessage() override { return true; }
  int Height = 130;
};

// What one run is made of, and what the steps need beside the document.
struct TRun {
  TWPRTFTextInput& Doc;
  TWPObjectEnv* Objects = nullptr;
  TReferenceText* Reference = nullptr;
  TBoxChangeCheck& Box;
  unsigned Extras = 0;
  // Set by a step whose outcome the reference cannot foretell and the step did not tell it.
  std::string Fault;
  // A load replaced the document: the undo history starts again there.
  bool Loaded = false;
};

// Pieces only runs with extras use: a double-byte pair (a lead byte of code page 932 and its
// trail), a pair ending a line, and blanks and tabs starting a paragraph.
constexpr const char* kDoubleBytePieces[] = {"{D:\x81}{E:x}", "{D:\x82}{E:\xa0}|"};
constexpr const char* kBlanksAtStart[] = {"", "\t", "  ", " \t"};

std::string RandomPiece(TBytes& bytes, int pieceKinds, unsigned extras) {
  // Protected and hidden pieces come last: plain documents leave them out.
  static constexpr const char* kPieces[] = {"ab", "cde", " ", "wxyz ", "\\n", "|", "{P:pq}", "{H:h}"};
  if ((extras & kDoubleByte) && bytes.Below(3) == 0)
    return kDoubleBytePieces[bytes.Below(static_cast<int>(std::size(kDoubleBytePieces)))];
  return kPieces[bytes.Below(pieceKinds)];
}

std::string RandomNotation(TBytes& bytes, unsigned extras) {
  // Protected paragraphs come last: plain documents leave them out.
  static constexpr const char* kProps[] = {"", "", "<num=1>", "<pb>", "<li=100>", "<prot>"};
  constexpr int kPlainProps = 5;
  constexpr int kAllProps = 6;
  constexpr int kPlainPieces = 6;
  constexpr int kAllPieces = 8;
  // A third of the documents are plain text, which the reference text also edits.
  const bool plain = bytes.Below(3) == 0;
  const int pieceKinds = plain ? kPlainPieces : kAllPieces;
  const int propKinds = plain ? kPlainProps : kAllProps;
  std::string text;
  const int paragraphs = 1 + bytes.Below(kMaxParagraphs);
  // A row of two cells.
  constexpr std::string_view kRow = "<cell,next,w=128,l=0>ab/<cell,prev,w=127,l=128>cd";
  bool endsWithRow = false;
  for (int p = 0; p < paragraphs; ++p) {
    if (p > 0) text += '/';
    // Runs with drops have more rows, to drag from and into.
    if (!plain && bytes.Below((extras & kDrops) ? 2 : 6) == 0) {
      // The last paragraph's row comes after it half of the time, so that the text ends with a table.
      endsWithRow = p + 1 == paragraphs && bytes.Below(2) == 0;
      if (!endsWithRow) (text += kRow) += '/';
    }
    text += kProps[bytes.Below(propKinds)];
    if (extras & kLeadingBlanks)
      text += kBlanksAtStart[bytes.Below(static_cast<int>(std::size(kBlanksAtStart)))];
    const int pieces = bytes.Below(6);
    for (int i = 0; i < pieces; ++i) text += RandomPiece(bytes, pieceKinds, extras);
  }
  if (endsWithRow) (text += '/') += kRow;
  return text;
}

std::string RandomKeys(TBytes& bytes) {
  static constexpr char kKeys[] = {'a', 'b', ' ', 'x', '\b', '\n', '\f', '\r', '\x7f'};
  std::string keys;
  const int count = 1 + bytes.Below(4);
  for (int i = 0; i < count; ++i) keys += kKeys[bytes.Below(static_cast<int>(std::size(kKeys)))];
  return keys;
}

std::string PositionFault(const TWPRTFTextInput& doc, const TTextPosition& p, const char* name,
                          bool required) {
  if (p.Par == nullptr && p.Line == nullptr) return required ? std::string(name) + " missing" : "";
  if (p.Par == nullptr || p.Line == nullptr || !LineInParagraph(p.Par, p.Line))
    return std::string(name) + " not on a line of its paragraph";
  if (p.Pos < 0 || p.Pos > p.Line->Length) return std::string(name) + " outside its line";
  (void)doc;
  return "";
}

// Each in-line object of a laid-out paragraph stands where its line shows its placeholder (the last
// one, when the text holds its id more than once).
std::string PlacementFault(TWPRTFTextInput& doc) {
  std::map<int, TRect> shown;
  for (TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) {
    if (par->Flags & (parNeedsReformat | parHidden)) continue;
    for (TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      for (int i = 0; line->Attrs != nullptr && i < line->Length; ++i) {
        const TAttr& a = line->Attrs[i];
        if (line->Text[i] != kObjectChar || !(a.Style & afsIsObject) || a.Width == 0) continue;
        const int left = doc.GetCharX(par, line, i);
        const int top = line->Y + TWPRTFTextPaint::InlineObjectDrop(*line, a.Height);
        shown[a.Tag] = {left, top, left, top};
      }
  }
  for (const auto& [id, place] : shown) {
    const TTextObj* record = doc.FindObject(id);
    TRect rect;
    if (record == nullptr || IsFloating(*record) || !doc.ObjectDocumentRect(*record, rect)) continue;
    if (rect.Left != place.Left || rect.Top != place.Top)
      return "object " + std::to_string(id) + " stands at " + std::to_string(rect.Left) + "," +
             std::to_string(rect.Top) + ", its placeholder at " + std::to_string(place.Left) + "," +
             std::to_string(place.Top);
  }
  return "";
}

std::string StepFault(TWPRTFTextInput& doc) {
  std::string fault = CheckModelInvariants(doc);
  if (fault.empty()) fault = PositionFault(doc, doc.Cursor, "cursor", true);
  // An object selected alone is a selection without text positions.
  if (fault.empty() && doc.TWPRTFText::HasSelection()) {
    fault = PositionFault(doc, doc.SelAnchor, "selection anchor", true);
    if (fault.empty()) fault = PositionFault(doc, doc.SelEnd, "selection end", true);
  }
  const auto held = [&doc](const TTextObj* selected) {
    for (const TTextObj* record = doc.FirstObject(); record != nullptr; record = record->Next)
      if (record == selected) return true;
    return selected == nullptr;
  };
  if (fault.empty() && !held(doc.SelectedObjectRecord))
    fault = "the selected object is none of the document's";
  if (fault.empty() && doc.ObjectEnv != nullptr && !held(doc.ObjectEnv->SelectedRecord()))
    fault = "the object frame holds none of the document's objects";
  if (fault.empty()) fault = PlacementFault(doc);
  return fault;
}

// The numbering style the random documents use, defined so that a snapshot writes it.
void DefineNumbering(TWPRTFTextInput& doc) {
  TNumberLevel numbering;
  numbering.Style = wp_1;
  numbering.Indent = 360;
  FindOrAddNumberStyle(doc.NumberStyles, numbering);
}

// Object placeholders the user may not delete, as placeholders in protected text are.
void ProtectPlaceholders(TWPRTFTextInput& doc) {
  for (TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next)
    for (TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      for (int i = 0; line->Attrs != nullptr && i < line->Length; ++i)
        if (line->Attrs[i].Style & afsIsObject) line->Attrs[i].Style |= afsProtected;
}

void InsertPicture(TWPRTFTextInput& doc, TWPObjectEnv& objects, TBytes& bytes, unsigned extras,
                   std::string& log) {
  const int width = 10 + bytes.Below(60);
  const int height = 10 + bytes.Below(60);
  log += "picture " + std::to_string(width) + "x" + std::to_string(height);
  TTestGraphic picture(TWPGraphic::TKind::Bitmap, width, height);
  objects.InsertGraphic(picture);
  if (extras & kProtectedObjects) ProtectPlaceholders(doc);
}

// Streaming undo keeps each step as a snapshot written and read through the real RTF pair, the only
// undo that records objects: the document starts with a picture.
std::unique_ptr<TWPObjectEnv> StartStreaming(TWPRTFTextInput& doc, TBytes& bytes, unsigned extras,
                                             std::string& log) {
  RegisterFormatClasses();
  RegisterTestPictures();
  auto objects = std::make_unique<TWPObjectEnv>(doc, nullptr);
  doc.EditOptions |= wpStreamUndoOperation;
  log += "streaming undo, ";
  InsertPicture(doc, *objects, bytes, extras, log);
  log += "\n";
  return objects;
}

TTextObj* RandomRecord(TWPRTFTextInput& doc, TBytes& bytes) {
  TTextObj* record = doc.FirstObject();
  for (int i = bytes.Below(4); i > 0 && record != nullptr; --i) record = record->Next;
  return record;
}

void TypeKeys(TRun& run, const std::string& keys, std::string& log) {
  log += "keys ";
  for (char c : keys) log += std::to_string(static_cast<unsigned char>(c)) + ",";
  if (!run.Doc.EditBoxActive()) {
    run.Doc.InputText(keys);
    if (run.Reference != nullptr) run.Reference->Keys(keys);
    return;
  }
  // The box checks every key on its own, as the control asks before each.
  for (char c : keys) {
    const bool deletes = c == TWPRTFTextInput::kBackspace || c == TWPRTFTextInput::kDelete;
    if (!run.Box.Allow(deletes)) {
      log += "(refused)";
      continue;
    }
    run.Doc.InputText(std::string(1, c));
    if (run.Fault.empty()) run.Fault = run.Box.Fault();
    if (run.Reference == nullptr) continue;
    if (run.Box.TookBack())
      run.Reference->Take(run.Doc);
    else
      run.Reference->Keys(std::string(1, c));
  }
}

// Hidden text at the document's start or end is a place the cursor never stands.
bool HoldsHiddenText(const TWPRTFTextInput& doc) {
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next)
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      for (int i = 0; line->Attrs != nullptr && i < line->Length; ++i)
        if (line->Attrs[i].Style & afsHidden) return true;
  return false;
}

// Word moves must get somewhere: Ctrl+Left before the document's start and Ctrl+Right before its
// end move the cursor (in text without hidden parts, which may stand at either end).
std::string WordMoveFault(TWPRTFTextInput& doc, int code, int before) {
  const int after = doc.GetCursorPos();
  const TTextPosition& c = doc.Cursor;
  const bool atEnd = c.Par->Next == nullptr && c.Line->Next == nullptr && c.Pos == c.Line->Length;
  if (code == TWPRTFTextInput::mcWordLeft && before > 0 && after >= before)
    return "Ctrl+Left from " + std::to_string(before) + " went to " + std::to_string(after);
  if (code == TWPRTFTextInput::mcWordRight && !atEnd && after <= before)
    return "Ctrl+Right from " + std::to_string(before) + " went to " + std::to_string(after);
  return "";
}

void Move(TRun& run, TBytes& bytes, std::string& log) {
  // Runs with blanks at the lines' starts move by words half of the time, a few words at once, as
  // a user holding Ctrl presses the arrow again and again.
  const bool byWord = (run.Extras & kLeadingBlanks) && bytes.Below(2) == 0;
  const int code = byWord ? TWPRTFTextInput::mcWordLeft + bytes.Below(2) : bytes.Below(16);
  const bool extend = bytes.Below(2) == 1;
  const int times = byWord ? 1 + bytes.Below(4) : 1;
  log += "move " + std::to_string(code) + (extend ? " extend" : "") + " x" + std::to_string(times);
  const bool checked = byWord && !extend && !run.Doc.HasSelection() && !HoldsHiddenText(run.Doc);
  for (int i = 0; i < times && run.Fault.empty(); ++i) {
    const int before = run.Doc.GetCursorPos();
    run.Doc.MoveCursor(code, extend);
    if (checked) run.Fault = WordMoveFault(run.Doc, code, before);
    if (run.Reference != nullptr && !run.Reference->Move(code, extend)) run.Reference->Follow(run.Doc);
  }
}

int PositionInParagraph(const TTextPosition& p) {
  int position = p.Pos;
  for (const TLine* line = p.Par->FirstLine; line != p.Line; line = line->Next) position += line->Length;
  return position;
}

// Nothing of a freed text may stay selected after a load.
std::string SelectedObjectFault(TRun& run) {
  if (run.Doc.SelectedObjectRecord != nullptr || run.Doc.SelectedObjectComponent != nullptr ||
      run.Doc.SelectedObjectId != 0)
    return "the document keeps an object selected after a load";
  if (run.Objects->SelectedRecord() != nullptr) return "the object frame keeps a record after a load";
  if (run.Doc.HasSelection()) return "a selection stays after a load";
  return "";
}

// The document written and read back while one of its objects is selected, as a program loads a
// text into a control whose user had selected an object.
void LoadWithObjectSelected(TRun& run, TTextObj* record, std::string& log) {
  TMemoryStream stream;
  run.Doc.SaveToStream(stream);
  run.Doc.SelectObject(record);
  stream.SetPosition(0);
  // As the control loads a text: the old one goes first, then the new one is read in its place.
  run.Doc.Clear();
  run.Fault = SelectedObjectFault(run);
  log += run.Doc.LoadFromStream(stream) ? " loaded" : " not loaded";
  if (run.Fault.empty()) run.Fault = SelectedObjectFault(run);
  run.Doc.FormatAll();
  run.Loaded = true;
}

// Steps on the objects a run with extras adds: the selected object deleted by the Delete key and by
// the frame's command, an in-line object moved elsewhere as a drag with the frame moves it, and a
// load while an object is selected.
void ObjectStep(TRun& run, TBytes& bytes, std::string& log) {
  const int kind = bytes.Below(4);
  TTextObj* record = RandomRecord(run.Doc, bytes);
  log += record != nullptr ? "object " + std::to_string(record->Id) : "no object";
  if (record == nullptr) return;
  if (kind == 3) {
    LoadWithObjectSelected(run, record, log);
    return;
  }
  if (!run.Box.Allow(kind != 2)) {
    log += " (refused)";
    return;
  }
  if (kind == 0) {
    log += " selected, Delete";
    run.Doc.SelectObject(record);
    run.Doc.InputText(std::string(1, TWPRTFTextInput::kDelete));
  } else if (kind == 1) {
    log += " selected, deleted";
    run.Doc.SelectObject(record);
    run.Objects->DeleteSelected();
  } else {
    const int x = bytes.Below(250);
    const int y = bytes.Below(140);
    log += " moved to " + std::to_string(x) + "," + std::to_string(y);
    // As the frame drops it: at the text position under the point.
    run.Doc.SetCursorToPoint(x, y, true, false);
    run.Doc.MoveObjectInText(record, run.Doc.Cursor.Par, PositionInParagraph(run.Doc.Cursor));
  }
  if (run.Fault.empty()) run.Fault = run.Box.Fault();
}

// A change step under the box's check: refused, or run and then checked.
template <typename TEdit>
void BoxedEdit(TRun& run, bool deletesOnly, std::string& log, TEdit edit) {
  if (!run.Box.Allow(deletesOnly)) {
    log += " (refused)";
    return;
  }
  edit();
  if (run.Fault.empty()) run.Fault = run.Box.Fault();
  if (run.Reference != nullptr && run.Box.TookBack()) run.Reference->Take(run.Doc);
}

// A place in a random paragraph's first line, named in the log by paragraph and position.
TTextPosition RandomPlace(TWPRTFTextInput& doc, TBytes& bytes, std::string& log) {
  int count = 0;
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) ++count;
  const int index = bytes.Below(count);
  TParagraph* par = doc.ParagraphByIndex(index);
  TLine* line = par->FirstLine;
  int position = bytes.Below(line->Length + 1);
  // The mouse never lands between the two bytes of a double-byte character.
  if (position < line->Length && line->Attrs != nullptr && (line->Attrs[position].Style & afsDBCSTwo) &&
      position > 0)
    --position;
  log += std::to_string(index) + ":" + std::to_string(position);
  return {par, line, position};
}

// The selection dragged to a place and dropped there, moved or copied; half of the time it is first
// made as the mouse makes it, from one place to another, which marks the cells between two cells
// of a table.
void DragStep(TRun& run, TBytes& bytes, std::string& log) {
  TWPRTFTextInput& doc = run.Doc;
  if (bytes.Below(2) == 0) {
    log += "mouse select ";
    const TTextPosition from = RandomPlace(doc, bytes, log);
    TTextPosition to;
    if (bytes.Below(2) == 0 && from.Par->Next != nullptr) {
      // Into the next paragraph, the next cell of a row most often in a run with rows.
      to = {from.Par->Next, from.Par->Next->FirstLine, 0};
      log += " to the next paragraph's start, ";
    } else {
      log += " to ";
      to = RandomPlace(doc, bytes, log);
      log += ", ";
    }
    doc.SetSelectionPoint(from.Par, from.Line, true, false, from.Pos);
    doc.SetSelectionPoint(to.Par, to.Line, true, true, to.Pos);
  }
  TTextAccess access(doc);
  // Copies of copies double the text: past a short text only moves, so the undo history keeps to
  // its size limit and leads back to the start.
  const bool copy = bytes.Below(3) == 0 && access.Positions().TextLength() < kMaxCopiedTextLength;
  log += copy ? "drag copy to " : "drag move to ";
  const TTextPosition place = RandomPlace(doc, bytes, log);
  BoxedEdit(run, false, log,
            [&] { log += MoveSelection(access, place, copy, nullptr) ? " dropped" : " not dropped"; });
  if (run.Reference != nullptr) run.Reference->Take(doc);
}

// One random step; its description goes to `log`. The reference, when there is one, is told the
// step, or follows the document where it cannot foretell it. Objects are inserted and deleted only
// with an object environment (streaming undo).
void RandomStep(TRun& run, TBytes& bytes, std::string& log) {
  TWPRTFTextInput& doc = run.Doc;
  TReferenceText* reference = run.Reference;
  const int kinds = run.Objects == nullptr ? 8 : run.Extras != 0 ? 11 : 10;
  // Runs with drops drag a selection one step in six, whatever else they do.
  if ((run.Extras & kDrops) && bytes.Below(6) == 0) {
    DragStep(run, bytes, log);
    log += "\n";
    return;
  }
  switch (bytes.Below(kinds)) {
    case 0:
    case 1:
      TypeKeys(run, RandomKeys(bytes), log);
      break;
    case 2:
      Move(run, bytes, log);
      break;
    case 3: {
      const int x = bytes.Below(250);
      const int y = bytes.Below(140);
      const bool extend = bytes.Below(2) == 1;
      log += "click " + std::to_string(x) + "," + std::to_string(y) + (extend ? " extend" : "");
      doc.SetCursorToPoint(x, y, true, extend);
      if (reference != nullptr) reference->Follow(doc);
      break;
    }
    case 4: {
      const int start = bytes.Below(40) - 5;
      const int length = bytes.Below(40) - 5;
      log += "select " + std::to_string(start) + "," + std::to_string(length);
      doc.SelectRange(start, length);
      if (reference != nullptr) reference->SelectRange(start, length);
      break;
    }
    case 5:
      log += "delete selection";
      BoxedEdit(run, true, log, [&] {
        doc.DeleteSelection();
        if (reference != nullptr) reference->DeleteSelection();
      });
      break;
    case 6: {
      const int zoom = 50 + 25 * bytes.Below(7);
      log += "zoom " + std::to_string(zoom);
      doc.SetZooming(zoom);
      break;
    }
    case 8:
      BoxedEdit(run, false, log, [&] { InsertPicture(doc, *run.Objects, bytes, run.Extras, log); });
      break;
    case 9: {
      TTextObj* record = RandomRecord(doc, bytes);
      log += record != nullptr ? "delete object " + std::to_string(record->Id) : "delete no object";
      BoxedEdit(run, true, log, [&] { run.Objects->DeleteObjectRecord(record); });
      break;
    }
    case 10:
      ObjectStep(run, bytes, log);
      break;
    default:
      log += "undo";
      BoxedEdit(run, false, log, [&] {
        doc.Undo();
        if (reference != nullptr) reference->Take(doc);
      });
      break;
  }
  log += "\n";
}

// A run's extras from its first byte: none below 128, so those runs edit as they always did.
unsigned RunExtras(int firstByte) {
  if (firstByte < kFirstByteWithExtras) return 0;
  return (static_cast<unsigned>(firstByte) >> 1) & ((1u << kExtraKinds) - 1);
}

// Code page 932 for runs with double-byte text, the system's own code page for the others.
std::optional<TLocaleOverride> DoubleByteLocale(unsigned extras) {
  if (!(extras & kDoubleByte)) return std::nullopt;
  return std::optional<TLocaleOverride>(std::in_place, [] {
    TLocaleValues values;
    values.AnsiCodePage = 932;
    return values;
  });
}

}  // namespace

std::string RunRandomEditing(std::span<const std::uint8_t> bytes) {
  TBytes source(bytes);
  const int firstByte = source.Below(256);
  const bool streaming = firstByte % 2 == 1;
  const unsigned extras = RunExtras(firstByte);
  const std::optional<TLocaleOverride> locale = DoubleByteLocale(extras);
  THost host;
  if (extras & kHeightLimited) host.Height = kLimitedBoxHeight;
  TMeasuringCanvas canvas;
  TWPRTFTextInput doc;
  doc.Host = &host;
  // Lines break at the page's width, as in a control without word wrap.
  doc.WordWrap = false;
  doc.SetCanvas(&canvas);
  doc.SetWidth(host.ClientWidth());
  doc.SetHeight(host.ClientHeight());
  doc.ProtectedProp = ppProtected;
  if (extras & kDoubleByte) doc.DBCSMode = wpdb_Enabled;
  if (extras & kProtectedObjects) {
    doc.EditOptions &= ~wpObjectDeletion;
  }
  if (extras & kDrops) {
    RegisterFormatClasses();  // a drag writes the selection as RTF and reads it back
    // As the control does: marked cells are emptied whole, and the text laid out again before the
    // control shows it.
    doc.DeleteMarkedCellsHook = [&doc] {
      doc.ClearMarkedCells();
      doc.ClearSelection();
      doc.Reformat(1);
    };
  }
  std::uint32_t clock = 0;
  // Snapshots read the clock as they are taken.
  doc.TickClock = [&clock] { return clock; };
  const std::string start = RandomNotation(source, extras);
  BuildDocument(doc, start);
  DefineNumbering(doc);
  doc.FormatAll();
  std::string log = "document " + start + "\n";
  if (extras != 0) log += "extras " + std::to_string(extras) + "\n";
  std::unique_ptr<TWPObjectEnv> objects;
  if (streaming) objects = StartStreaming(doc, source, extras, log);
  if (extras & kHeightLimited) {
    doc.EditBoxModes = wpemLimitTextHeight;
    doc.UpdateEditBoxMode();
  }
  if (std::string fault = StepFault(doc); !fault.empty()) return log + fault;
  doc.EditOptions |= wpActivateUndo;
  // As the control does: each change the layer announces starts an undo group of its own.
  doc.SaveForUNDO = [&doc](TObject*) { doc.NewUndoGroup(); };
  std::optional<TUndoStart> original(std::in_place, doc);
  std::optional<TReferenceText> reference;
  // The reference knows no double-byte pairs.
  if (!(extras & kDoubleByte) && TReferenceText::Predicts(doc)) reference.emplace().Take(doc);
  TBoxChangeCheck box(doc);
  TRun run{doc, objects.get(), reference ? &*reference : nullptr, box, extras, "", false};
  TFullRelayoutCheck relayout;
  for (int step = 0; step < kMaxSteps && !source.Empty(); ++step) {
    clock += kStepMilliseconds;
    run.Fault.clear();
    RandomStep(run, source, log);
    if (!run.Fault.empty()) return log + run.Fault + "\n" + DumpDocument(doc);
    if (std::string fault = StepFault(doc); !fault.empty()) return log + fault + "\n" + DumpDocument(doc);
    if (std::string fault = reference ? reference->Difference(doc) : ""; !fault.empty())
      return log + fault + "\n" + DumpDocument(doc);
    if (std::string fault = relayout.Difference(doc); !fault.empty())
      return log + fault + "\n" + DumpDocument(doc);
    if (run.Loaded) {
      // A loaded text is a new start: undo goes back to it, not beyond.
      run.Loaded = false;
      doc.ClearUndo(nullptr);
      // Kept at 100 %, as the start is (see the end of the run).
      const int zoom = doc.Zooming();
      doc.SetZooming(100);
      doc.FormatAll();
      original.emplace(doc);
      doc.SetZooming(zoom);
      doc.FormatAll();
    }
  }
  // Undoing back to the start is undo's own affair: no box limit judges the texts on the way.
  doc.EditBoxModes = 0;
  doc.UpdateEditBoxMode();
  for (std::size_t i = doc.UndoSteps().size(); i > 0 && !doc.UndoSteps().empty(); --i) doc.Undo();
  // The padding that evens a row's cells out is kept in their spacing after, counted at the zoom
  // of the last layout; the start was laid out at 100 %, and undo leaves the zoom alone.
  doc.SetZooming(100);
  // Marked cells show the selection, which undo leaves alone.
  doc.UnmarkCells();
  doc.FormatAll();
  if (std::string fault = original->Difference(doc); !fault.empty()) return log + fault;
  return "";
}
