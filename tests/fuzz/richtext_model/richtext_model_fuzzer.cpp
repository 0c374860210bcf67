// Random sequences of model operations on random documents, with the model's invariants checked
// after every step. The first byte chooses between edits of documents in the test notation and the
// table mode (described documents, cell operations and copies between documents).
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "richtext/model/special_text_property.h"
#include "richtext/model/wprtf_text.h"
#include "tests/fuzz/richtext_model/table_mode.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/richtext/model_invariants.h"
#include "tests/support/richtext/notation_document.h"
#include "tests/support/richtext/recorded_edits.h"

namespace {

constexpr int kMaxSteps = 48;
constexpr int kMaxInitialParagraphs = 12;
// Small enough that snapshots are dropped often.
constexpr int kTinySnapshotLimit = 300;
// Texts around a line record's 32,000 characters, which every later step checks and records again,
// are written only while the input has paid for them: so many characters for each of its bytes.
constexpr std::size_t kLongTextPerInputByte = 16;
std::size_t longTextBudget = 0;

// `length` when the input's budget still holds it, else `shortLength`.
std::size_t AffordedLength(std::size_t length, std::size_t shortLength) {
  if (length > longTextBudget) return shortLength;
  longTextBudget -= length;
  return length;
}

// A document in the test notation; `objects` allows placeholders with ids 1 to 3.
std::string RandomNotation(FuzzedDataProvider& data, int maxParagraphs, bool objects) {
  static constexpr const char* kProps[] = {"",      "<prot>", "<hid>",         "<cell>",
                                           "<brd>", "<brdx>", "<num=2,ctr=3>", "<pb>"};
  static constexpr const char* kRuns[] = {"{P:", "{H:", "{I1:", "{A1:", "{B:", "{W:"};
  std::string text;
  const int paragraphs = data.ConsumeIntegralInRange(1, maxParagraphs);
  for (int p = 0; p < paragraphs; ++p) {
    if (p > 0) text += '/';
    text += kProps[data.ConsumeIntegralInRange<std::size_t>(0, std::size(kProps) - 1)];
    const int pieces = data.ConsumeIntegralInRange(0, 6);
    for (int i = 0; i < pieces; ++i) {
      switch (data.ConsumeIntegralInRange(0, 6)) {
        case 0:
          text += '|';
          break;
        case 1:
          text +=
              std::string(kRuns[data.ConsumeIntegralInRange<std::size_t>(0, std::size(kRuns) - 1)]) + "xy}";
          break;
        case 2:
          text += "{D:k}{E:l}";
          break;
        case 3:
          if (objects) text += "{O" + std::to_string(data.ConsumeIntegralInRange(1, 3)) + "}";
          break;
        default:
          text += std::string(static_cast<std::size_t>(data.ConsumeIntegralInRange(1, 5)),
                              static_cast<char>('a' + data.ConsumeIntegralInRange(0, 4)));
      }
    }
  }
  return text;
}

TParagraph* RandomParagraph(FuzzedDataProvider& data, const TWPRTFText& doc) {
  int count = 0;
  for (const TParagraph* p = doc.FirstPar; p != nullptr; p = p->Next) ++count;
  return count == 0 ? nullptr : doc.ParagraphByIndex(data.ConsumeIntegralInRange(0, count - 1));
}

TLine* RandomLine(FuzzedDataProvider& data, const TParagraph* par) {
  int count = 0;
  for (const TLine* l = par->FirstLine; l != nullptr; l = l->Next) ++count;
  TLine* line = par->FirstLine;
  for (int i = data.ConsumeIntegralInRange(0, count - 1); i > 0; --i) line = line->Next;
  return line;
}

// Positions stray outside their line now and then, to exercise clamping.
int RandomPos(FuzzedDataProvider& data, const TLine* line) {
  return data.ConsumeBool() ? data.ConsumeIntegralInRange(-3, line->Length + 3)
                            : data.ConsumeIntegralInRange(0, static_cast<int>(line->Length));
}

bool TextHasObject(const TWPRTFText& doc, int id) {
  bool found = false;
  doc.ForEachChain([&](TParagraph* first) {
    for (const TParagraph* p = first; p != nullptr; p = p->Next)
      for (const TLine* l = p->FirstLine; l != nullptr; l = l->Next)
        for (int i = 0; l->Attrs && i < l->Length; ++i)
          found = found || ((l->Attrs[i].Style & afsIsObject) && l->Attrs[i].Tag == id);
  });
  return found;
}

// Recorded edits, undo and redo, groups, snapshots and mode changes; `tickClock` is the document's tick
// clock.
std::uint32_t tickClock = 0;

void UndoStep(FuzzedDataProvider& data, TWPRTFText& doc, int operation) {
  tickClock += data.ConsumeIntegralInRange<std::uint32_t>(0, 800);
  switch (operation) {
    case 0:
      recorded::TypeChar(doc, static_cast<char>(data.ConsumeIntegralInRange(32, 127)));
      break;
    case 1:
      recorded::DeleteChar(doc);
      break;
    case 2:
      recorded::SplitParagraph(doc);
      break;
    case 3:
      if (data.ConsumeBool())
        recorded::DeleteSelection(doc);
      else
        recorded::PasteChain(doc, BuildChain(RandomNotation(data, 3, false), doc.PlainText));
      break;
    case 4:
      recorded::SetProperty(doc, data.ConsumeIntegralInRange<std::uint8_t>(ukIndents, ukProperties),
                            data.ConsumeIntegralInRange(-5, 5000));
      break;
    case 5:
      doc.Undo();
      break;
    case 6:
      doc.Redo();
      break;
    case 7:
      doc.NewUndoGroup();
      break;
    case 8:
      if (data.ConsumeBool()) {
        doc.BeginUndoSnapshot(recorded::kStructure);
      } else {
        doc.EndUndoSnapshot();
      }
      break;
    default:
      doc.EditOptions ^= data.ConsumeBool() ? wpStreamUndoOperation : wpActivateRedo;
      if (data.ConsumeBool())
        doc.ClearUndo(doc.UndoSteps().empty() ? nullptr : doc.UndoSteps().front().get());
  }
}

void Step(FuzzedDataProvider& data, TWPRTFText& doc) {
  TParagraph* par = RandomParagraph(data, doc);
  if (par == nullptr) {
    doc.Clear();
    return;
  }
  TLine* line = RandomLine(data, par);
  const int pos = RandomPos(data, line);
  const char c = static_cast<char>(data.ConsumeIntegralInRange(1, 127));
  const int operation = data.ConsumeIntegralInRange(0, 37);
  // Replaying a crash with KESTO_FUZZ_TRACE set shows the operations on the way.
  if (std::getenv("KESTO_FUZZ_TRACE") != nullptr)
    std::fprintf(stderr, "operation %d at paragraph %d pos %d on %s\n", operation, doc.ParagraphNumber(par),
                 pos, DumpDocument(doc).c_str());
  switch (operation) {
    case 0:
      doc.InsertChar(par, line, c, pos);
      break;
    case 1:
      doc.DeleteChar(par, line, pos);
      break;
    case 2:
      doc.SplitParagraph(par, line, pos);
      break;
    case 3: {
      TParagraph* endPar = RandomParagraph(data, doc);
      TLine* endLine = RandomLine(data, endPar);
      doc.DeleteRange(par, line, pos, endPar, endLine, RandomPos(data, endLine));
      break;
    }
    case 4: {
      int at = pos;
      doc.InsertParagraphs(par, line, at, BuildChain(RandomNotation(data, 4, false), doc.PlainText));
      break;
    }
    case 5:
      doc.InsertTextLine(std::string(static_cast<std::size_t>(data.ConsumeIntegralInRange(0, 5)), c),
                         doc.CurrentAttr);
      break;
    case 6: {
      const std::size_t length =
          data.ConsumeBool() ? data.ConsumeIntegralInRange<std::size_t>(0, 6)
                             : AffordedLength(data.ConsumeIntegralInRange<std::size_t>(31990, 32010), 6);
      doc.ReplaceLineText(par, line, std::string(length, c), data.ConsumeIntegralInRange(-2, 8), pos);
      break;
    }
    case 7:
      doc.InsertTextInParagraph(par, data.ConsumeIntegralInRange(-2, 40), nullptr, std::string(3, c));
      break;
    case 8:
      doc.DeleteTextInParagraph(par, data.ConsumeIntegralInRange(-2, 40),
                                data.ConsumeIntegralInRange(-1, 20));
      break;
    case 9: {
      const std::size_t length = data.ConsumeBool() ? 4 : AffordedLength(32003, 4);
      doc.SetParagraphText(data.ConsumeIntegralInRange(-1, 20), std::string(length, c), nullptr);
      break;
    }
    case 10:
      doc.InsertParagraphText(data.ConsumeIntegralInRange(-1, 20), "new", nullptr);
      break;
    case 11:
      doc.DeleteParagraphByIndex(data.ConsumeIntegralInRange(-1, 20));
      break;
    case 12:
      doc.DeleteParagraph(par);
      break;
    case 13:
      doc.DeleteLine(par, line);
      break;
    case 14:
      doc.SetCursorPosition(data.ConsumeIntegralInRange(-5, 400));
      break;
    case 15:
      doc.SetMemoryFormat(data.ConsumeBool() ? fmPlainText : fmRichText);
      break;
    case 16:
      doc.EditedPageRange = data.ConsumeIntegralInRange<std::uint8_t>(0, 6);
      doc.SelectTextLayer(data.ConsumeIntegralInRange<std::uint8_t>(0, 3));
      break;
    case 17: {
      TWPSpecialTextProperty* text = doc.GetSpecialTextByIndex(data.ConsumeIntegralInRange(0, 3));
      if (text == nullptr) break;
      try {
        text->SetLocked(!text->Locked());
      } catch (const Exception&) {
      }
      break;
    }
    case 18:
      if (data.ConsumeBool())
        delete doc.GetSpecialTextByIndex(data.ConsumeIntegralInRange(0, 3));
      else
        doc.Clear();
      break;
    case 19: {
      // An object placed where the cursor is, as the editing layer places one.
      TTextObj* record = doc.AddObject(nullptr);
      if (record == nullptr) break;
      const TAttr typing = doc.CurrentAttr;
      doc.CurrentAttr.Style = afsIsObject;
      doc.CurrentAttr.Tag = record->Id;
      doc.InsertChar(par, line, kObjectChar, pos);
      doc.CurrentAttr = typing;
      break;
    }
    case 20: {
      // What the layout does before collecting: mark the placeholders it meets.
      doc.ResetObjectMarks();
      for (TParagraph* p = doc.FirstPar; p != nullptr; p = p->Next)
        for (TLine* l = p->FirstLine; l != nullptr; l = l->Next)
          for (int i = 0; l->Attrs && i < l->Length; ++i)
            if (l->Attrs[i].Style & afsIsObject)
              if (TTextObj* record = doc.FindObject(l->Attrs[i].Tag)) record->InTextMark = true;
      doc.CollectUnusedObjects();
      break;
    }
    case 21: {
      const int id = data.ConsumeIntegralInRange(0, 8);
      if (!TextHasObject(doc, id)) doc.DeleteObject(id);
      break;
    }
    case 22:
      doc.Header.AddTabStop(data.ConsumeIntegralInRange(-10, 20000),
                            data.ConsumeIntegralInRange<std::uint8_t>(0, 4));
      par->Tabs |= doc.Header.ResultTabs;
      break;
    case 23:
      doc.ProtectedProp = data.ConsumeIntegral<std::uint16_t>() & 0xFFF;
      break;
    case 24:
      doc.InsertMode = !doc.InsertMode;
      break;
    case 25: {
      TParagraph* endPar = RandomParagraph(data, doc);
      TLine* endLine = RandomLine(data, endPar);
      doc.SelAnchor = {par, line, std::clamp<int>(pos, 0, line->Length)};
      doc.SelEnd = {endPar, endLine, data.ConsumeIntegralInRange(0, static_cast<int>(endLine->Length))};
      break;
    }
    case 26:
      doc.ResizeLine(line, data.ConsumeIntegralInRange(-4, 80));
      break;
    case 27:
      doc.Cursor = {par, line, std::clamp<int>(pos, 0, line->Length)};
      break;
    default:
      UndoStep(data, doc, operation - 28);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  if (data.ConsumeBool()) {
    RunTableMode(data);
    return 0;
  }
  TNotationDocument doc;
  tickClock = 0;
  longTextBudget = kLongTextPerInputByte * size;
  doc.TickClock = [] { return tickClock; };
  doc.SnapshotLimit = kTinySnapshotLimit;
  doc.EditOptions |= wpActivateUndo | (data.ConsumeBool() ? wpStreamUndoOperation : 0) |
                     (data.ConsumeBool() ? wpActivateRedo : 0);
  BuildDocument(doc, RandomNotation(data, kMaxInitialParagraphs, true));
  for (int step = 0; step < kMaxSteps && data.remaining_bytes() > 0; ++step) {
    Step(data, doc);
    const std::string fault = CheckModelInvariants(doc);
    if (!fault.empty()) {
      std::fprintf(stderr, "invariant broken after step %d: %s\n%s\n", step, fault.c_str(),
                   DumpDocument(doc).c_str());
      std::abort();
    }
  }
  return 0;
}
