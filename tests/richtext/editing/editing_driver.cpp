#include "tests/richtext/editing/editing_driver.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "richtext/editing/wp_object_env.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/formats/format_classes.h"
#include "richtext/model/wp_list.h"
#include "tests/richtext/editing/full_relayout_check.h"
#include "tests/richtext/editing/reference_text_model.h"
#include "tests/richtext/editing/test_pictures.h"
#include "tests/richtext/editing/undo_comparison.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/richtext/model_invariants.h"

namespace {

constexpr int kMaxSteps = 40;
constexpr int kMaxParagraphs = 8;
// Streaming undo's clock moves this far each step: snapshots of neighbouring steps merge, those
// further apart do not.
constexpr std::uint32_t kStepMilliseconds = 400;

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
  int ClientHeight() const override { return 130; }
  bool PostChangeMessage() override { return true; }
};

std::string RandomNotation(TBytes& bytes) {
  static constexpr const char* kProps[] = {"", "", "<num=1>", "<pb>", "<li=100>"};
  // Protected and hidden pieces come last: plain documents leave them out.
  static constexpr const char* kPieces[] = {"ab", "cde", " ", "wxyz ", "\\n", "|", "{P:pq}", "{H:h}"};
  constexpr int kPlainPieces = 6;
  // A third of the documents are plain text, which the reference text also edits.
  const bool plain = bytes.Below(3) == 0;
  const int pieceKinds = plain ? kPlainPieces : static_cast<int>(std::size(kPieces));
  std::string text;
  const int paragraphs = 1 + bytes.Below(kMaxParagraphs);
  for (int p = 0; p < paragraphs; ++p) {
    if (p > 0) text += '/';
    if (!plain && bytes.Below(6) == 0) {
      // A row of two cells.
      text += "<cell,next,w=128,l=0>ab/<cell,prev,w=127,l=128>cd/";
    }
    text += kProps[bytes.Below(static_cast<int>(std::size(kProps)))];
    const int pieces = bytes.Below(6);
    for (int i = 0; i < pieces; ++i) text += kPieces[bytes.Below(pieceKinds)];
  }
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

std::string StepFault(TWPRTFTextInput& doc) {
  std::string fault = CheckModelInvariants(doc);
  if (fault.empty()) fault = PositionFault(doc, doc.Cursor, "cursor", true);
  if (fault.empty() && doc.HasSelection()) {
    fault = PositionFault(doc, doc.SelAnchor, "selection anchor", true);
    if (fault.empty()) fault = PositionFault(doc, doc.SelEnd, "selection end", true);
  }
  return fault;
}

// The numbering style the random documents use, defined so that a snapshot writes it.
void DefineNumbering(TWPRTFTextInput& doc) {
  TNumberLevel numbering;
  numbering.Style = wp_1;
  numbering.Indent = 360;
  FindOrAddNumberStyle(doc.NumberStyles, numbering);
}

void InsertPicture(TWPObjectEnv& objects, TBytes& bytes, std::string& log) {
  const int width = 10 + bytes.Below(60);
  const int height = 10 + bytes.Below(60);
  log += "picture " + std::to_string(width) + "x" + std::to_string(height);
  TTestGraphic picture(TWPGraphic::TKind::Bitmap, width, height);
  objects.InsertGraphic(picture);
}

// Streaming undo keeps each step as a snapshot written and read through the real RTF pair, the only
// undo that records objects: the document starts with a picture.
std::unique_ptr<TWPObjectEnv> StartStreaming(TWPRTFTextInput& doc, TBytes& bytes, std::string& log) {
  RegisterFormatClasses();
  RegisterTestPictures();
  auto objects = std::make_unique<TWPObjectEnv>(doc, nullptr);
  doc.EditOptions |= wpStreamUndoOperation;
  log += "streaming undo, ";
  InsertPicture(*objects, bytes, log);
  log += "\n";
  return objects;
}

// One random step; its description goes to `log`. The reference, when there is one, is told the
// step, or follows the document where it cannot foretell it. Objects are inserted and deleted only
// with an object environment (streaming undo).
void RandomStep(TWPRTFTextInput& doc, TWPObjectEnv* objects, TReferenceText* reference, TBytes& bytes,
                std::string& log) {
  switch (bytes.Below(objects != nullptr ? 10 : 8)) {
    case 0:
    case 1: {
      const std::string keys = RandomKeys(bytes);
      log += "keys ";
      for (char c : keys) log += std::to_string(static_cast<unsigned char>(c)) + ",";
      doc.InputText(keys);
      if (reference != nullptr) reference->Keys(keys);
      break;
    }
    case 2: {
      const int code = bytes.Below(16);
      const bool extend = bytes.Below(2) == 1;
      log += "move " + std::to_string(code) + (extend ? " extend" : "");
      doc.MoveCursor(code, extend);
      if (reference != nullptr && !reference->Move(code, extend)) reference->Follow(doc);
      break;
    }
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
      doc.DeleteSelection();
      if (reference != nullptr) reference->DeleteSelection();
      break;
    case 6: {
      const int zoom = 50 + 25 * bytes.Below(7);
      log += "zoom " + std::to_string(zoom);
      doc.SetZooming(zoom);
      break;
    }
    case 8:
      InsertPicture(*objects, bytes, log);
      break;
    case 9: {
      TTextObj* record = doc.FirstObject();
      for (int i = bytes.Below(4); i > 0 && record != nullptr; --i) record = record->Next;
      log += record != nullptr ? "delete object " + std::to_string(record->Id) : "delete no object";
      objects->DeleteObjectRecord(record);
      break;
    }
    default:
      log += "undo";
      doc.Undo();
      if (reference != nullptr) reference->Take(doc);
      break;
  }
  log += "\n";
}

}  // namespace

std::string RunRandomEditing(std::span<const std::uint8_t> bytes) {
  TBytes source(bytes);
  const bool streaming = source.Below(2) == 1;
  THost host;
  TRecordingCanvas canvas;
  TWPRTFTextInput doc;
  doc.Host = &host;
  // Lines break at the page's width, as in a control without word wrap.
  doc.WordWrap = false;
  doc.SetCanvas(&canvas);
  doc.SetWidth(host.ClientWidth());
  doc.SetHeight(host.ClientHeight());
  doc.ProtectedProp = ppProtected;
  std::uint32_t clock = 0;
  // Snapshots read the clock as they are taken.
  doc.TickClock = [&clock] { return clock; };
  const std::string start = RandomNotation(source);
  BuildDocument(doc, start);
  DefineNumbering(doc);
  doc.FormatAll();
  std::string log = "document " + start + "\n";
  std::unique_ptr<TWPObjectEnv> objects;
  if (streaming) objects = StartStreaming(doc, source, log);
  if (std::string fault = StepFault(doc); !fault.empty()) return log + fault;
  doc.EditOptions |= wpActivateUndo;
  // As the control does: each change the layer announces starts an undo group of its own.
  doc.SaveForUNDO = [&doc](TObject*) { doc.NewUndoGroup(); };
  const TUndoStart original(doc);
  std::optional<TReferenceText> reference;
  if (TReferenceText::Predicts(doc)) reference.emplace().Take(doc);
  for (int step = 0; step < kMaxSteps && !source.Empty(); ++step) {
    clock += kStepMilliseconds;
    RandomStep(doc, objects.get(), reference ? &*reference : nullptr, source, log);
    if (std::string fault = StepFault(doc); !fault.empty()) return log + fault + "\n" + DumpDocument(doc);
    if (std::string fault = reference ? reference->Difference(doc) : ""; !fault.empty())
      return log + fault + "\n" + DumpDocument(doc);
    if (std::string fault = FullRelayoutDifference(doc); !fault.empty())
      return log + fault + "\n" + DumpDocument(doc);
  }
  for (std::size_t i = doc.UndoSteps().size(); i > 0 && !doc.UndoSteps().empty(); --i) doc.Undo();
  // The padding that evens a row's cells out is kept in their spacing after, counted at the zoom
  // of the last layout; the start was laid out at 100 %, and undo leaves the zoom alone.
  doc.SetZooming(100);
  // Marked cells show the selection, which undo leaves alone.
  doc.UnmarkCells();
  doc.FormatAll();
  if (std::string fault = original.Difference(doc); !fault.empty()) return log + fault;
  return "";
}
