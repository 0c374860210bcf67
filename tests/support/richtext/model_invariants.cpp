#include "tests/support/richtext/model_invariants.h"

#include <set>
#include <string>
#include <vector>

#include "richtext/model/par_object_table.h"
#include "richtext/model/wprtf_text_io.h"

namespace {

// A chain with more records than this is taken to be a cycle.
constexpr int kStepBudget = 5'000'000;

class TChecker {
 public:
  explicit TChecker(TWPRTFText& doc) : Doc_(doc) {}

  std::string Run() {
    Doc_.ForEachChain([&](TParagraph* first) { CheckChain(first); });
    if (!Fault_.empty()) return Fault_;
    CheckPositions();
    CheckObjects();
    CheckNumbers();
    CheckTables();
    return Fault_;
  }

 private:
  bool Fail(const std::string& why) {
    if (Fault_.empty()) Fault_ = why;
    return false;
  }

  // Places are named only when a check fails: the checker runs after every step of the fuzz
  // targets, and naming every paragraph and line it passes took most of its time.
  static std::string ParagraphPlace(int index) { return "paragraph " + std::to_string(index); }
  static std::string LinePlace(int index, int lineIndex) {
    return ParagraphPlace(index) + " line " + std::to_string(lineIndex);
  }

  void CheckChain(TParagraph* first) {
    if (first->Prev != nullptr) Fail("chain head has a predecessor");
    int steps = 0;
    int index = 0;
    for (TParagraph* par = first; par != nullptr; par = par->Next, ++index) {
      if (++steps > kStepBudget) return void(Fail("paragraph chain does not end"));
      if (par->Next != nullptr && par->Next->Prev != par)
        Fail(ParagraphPlace(index) + ": next does not link back");
      if (par->FirstLine == nullptr)
        Fail(ParagraphPlace(index) + ": no line");
      else if (par->FirstLine->Prev != nullptr)
        Fail(ParagraphPlace(index) + ": first line has a predecessor");
      int lineIndex = 0;
      for (TLine* line = par->FirstLine; line != nullptr; line = line->Next, ++lineIndex) {
        if (++steps > kStepBudget) return void(Fail("line chain does not end"));
        const std::string fault = LineFault(line, first == Doc_.FirstPar);
        if (!fault.empty()) Fail(LinePlace(index, lineIndex) + ": " + fault);
      }
    }
  }

  // The line's first fault, or an empty text.
  std::string LineFault(const TLine* line, bool liveChain) const {
    if (line->Next != nullptr && line->Next->Prev != line) return "next does not link back";
    if (!line->Text) return "no text buffer";
    if (line->Length >= line->Capacity) return "length not below capacity";
    if (line->Length > kMaxLineLength) return "longer than a line may be";
    if (line->Text[line->Length] != 0) return "text not terminated";
    if (Doc_.PlainText == static_cast<bool>(line->Attrs)) return "attribute buffer does not match the format";
    if (!line->Attrs || !liveChain) return {};
    for (int i = 0; i < line->Length; ++i) {
      const TAttr& attr = line->Attrs[i];
      if ((attr.Style & afsIsObject) == 0) continue;
      const TTextObj* record = Doc_.FindObject(attr.Tag);
      if (record == nullptr) return "object " + std::to_string(attr.Tag) + " has no record";
      if (record->Layer != Doc_.ShownLayer()) return "object record of another layer";
    }
    return {};
  }

  void CheckPosition(const char* name, const TTextPosition& pos, const TParagraph* first) {
    if (pos.Par == nullptr) return;
    bool found = false;
    for (const TParagraph* par = first; par != nullptr && !found; par = par->Next) found = par == pos.Par;
    if (!found) return void(Fail(std::string(name) + " is not in its chain"));
    if (!LineInParagraph(pos.Par, pos.Line))
      return void(Fail(std::string(name) + " line is not in its paragraph"));
    if (pos.Pos < 0 || pos.Pos > pos.Line->Length) Fail(std::string(name) + " position outside its line");
  }

  void CheckPositions() {
    if (Doc_.FirstPar != nullptr && Doc_.Cursor.Par == nullptr) Fail("cursor missing");
    CheckPosition("cursor", Doc_.Cursor, Doc_.FirstPar);
    if ((Doc_.SelAnchor.Par == nullptr) != (Doc_.SelEnd.Par == nullptr)) Fail("selection has one end only");
    CheckPosition("selection anchor", Doc_.SelAnchor, Doc_.FirstPar);
    CheckPosition("selection end", Doc_.SelEnd, Doc_.FirstPar);
    if (Doc_.CurrentLayer == kBodyLayer) {
      if (Doc_.BodyFirstPar != nullptr) Fail("saved body outside a header or footer");
    } else {
      CheckPosition("saved body cursor", Doc_.BodyCursor, Doc_.BodyFirstPar);
    }
  }

  void CheckObjects() {
    std::set<int> ids;
    int steps = 0;
    for (const TTextObj* record = Doc_.FirstObject(); record != nullptr; record = record->Next) {
      if (++steps > kStepBudget) return void(Fail("object chain does not end"));
      if (record->Id == 0) Fail("object record with id 0");
      if (!ids.insert(record->Id).second) Fail("object id used twice");
      if (record->Next != nullptr && record->Next->Prev != record) Fail("object record does not link back");
    }
  }

  void CheckNumbers() {
    const TParagraphNumbering& numbering = Doc_.Numbering();
    const int known = numbering.KnownCount();
    std::vector<TParagraph*> chain;
    for (TParagraph* par = Doc_.FirstPar; par != nullptr; par = par->Next) chain.push_back(par);
    if (known > static_cast<int>(chain.size())) return void(Fail("more numbers known than paragraphs"));
    if (numbering.LastKnown() != (known > 0 ? chain[static_cast<std::size_t>(known - 1)] : nullptr))
      Fail("last numbered paragraph is not the one before the unknown ones");
    for (std::size_t k = 0; k < chain.size(); ++k)
      if (numbering.Known(chain[k]) && chain[k]->Number != static_cast<int>(k))
        return void(Fail("paragraph " + std::to_string(k) + " counts as numbered but has number " +
                         std::to_string(chain[k]->Number)));
    for (std::size_t k = 0; k < chain.size(); ++k)
      if (Doc_.ParagraphNumber(chain[k]) != static_cast<int>(k))
        return void(Fail("paragraph " + std::to_string(k) + " is numbered wrongly"));
  }

  // Rows link both ways through their cell flags, shares stay within the row, and a document that
  // counts marked cells counts every marked flag.
  void CheckTables() {
    int index = 0;
    int marked = 0;
    for (const TParagraph* par = Doc_.FirstPar; par != nullptr; par = par->Next, ++index) {
      const bool cell = (par->Flags & parInTable) != 0;
      if (par->Flags & parCellMarked) ++marked;
      if (!cell) {
        if (par->Flags & (parCellHasPrev | parCellHasNext | parCellMarked))
          Fail(ParagraphPlace(index) + ": cell flags outside a table");
        continue;
      }
      if ((par->Flags & parCellHasNext) &&
          (par->Next == nullptr ||
           (par->Next->Flags & (parInTable | parCellHasPrev)) != (parInTable | parCellHasPrev)))
        Fail(ParagraphPlace(index) + ": has a next cell that does not have it as its previous");
      if ((par->Flags & parCellHasPrev) &&
          (par->Prev == nullptr ||
           (par->Prev->Flags & (parInTable | parCellHasNext)) != (parInTable | parCellHasNext)))
        Fail(ParagraphPlace(index) + ": has a previous cell that does not have it as its next");
      if (const TParObjectTable* table = FindTableObject(par);
          table != nullptr && table->CellLeft + table->Width > 255)
        Fail(ParagraphPlace(index) + ": cell reaches past the row");
    }
    if (const auto* io = dynamic_cast<const TWPRTFTextIo*>(&Doc_);
        io != nullptr && io->MarkedCellCount != marked)
      Fail("marked count " + std::to_string(io->MarkedCellCount) + " but " + std::to_string(marked) +
           " marked cells");
  }

  TWPRTFText& Doc_;
  std::string Fault_;
};

}  // namespace

std::string CheckModelInvariants(TWPRTFText& doc) {
  return TChecker(doc).Run();
}
