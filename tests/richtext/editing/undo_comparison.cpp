#include "tests/richtext/editing/undo_comparison.h"

#include <tuple>

#include "richtext/model/wp_object_base.h"
#include "tests/support/richtext/document_notation.h"

namespace {

bool IsEmpty(const TParagraph* par) {
  return par->FirstLine != nullptr && par->FirstLine->Next == nullptr && par->FirstLine->Length == 0;
}

bool IsNumbered(const TParagraph* par) {
  return par->NumberStyle != 0 || par->NumberLevel != 0;
}

// Each object placeholder as its object's class and placed size.
std::string WithObjectsShown(const TWPRTFText& doc, std::string dump) {
  for (std::size_t at = dump.find("{O"); at != std::string::npos; at = dump.find("{O", at + 2)) {
    const std::size_t end = dump.find('}', at);
    const TTextObj* record = doc.FindObject(std::stoi(dump.substr(at + 2, end - at - 2)));
    std::string shown = "missing";
    if (record != nullptr && record->Object != nullptr)
      shown = std::string(record->Object->ClassName()) + " " + std::to_string(record->WidthTW) + "x" +
              std::to_string(record->HeightTW);
    dump.replace(at + 2, end - at - 2, ":" + shown);
  }
  return dump;
}

std::string Comparable(TWPRTFTextInput& doc) {
  doc.UpdateNumbering();
  std::string dump = DumpChain(doc.FirstPar);
  std::erase(dump, '|');
  return WithObjectsShown(doc, dump);
}

}  // namespace

TUndoStart::TUndoStart(TWPRTFTextInput& doc) : Dump_(Comparable(doc)) {
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next)
    Numbering_.emplace_back(par->NumberStyle, par->NumberLevel);
}

std::string TUndoStart::Difference(TWPRTFTextInput& doc, bool numberingMayBeLost) const {
  const std::string undone = Comparable(doc);
  if (undone == Dump_) return "";
  if (numberingMayBeLost) {
    // The start's numbering given back to the paragraphs that lost it; compared, then taken away.
    std::vector<std::pair<TParagraph*, std::uint16_t>> given;  // with the counter each had
    std::size_t i = 0;
    for (TParagraph* par = doc.FirstPar; par != nullptr && i < Numbering_.size(); par = par->Next, ++i)
      if (!IsNumbered(par) && Numbering_[i] != TNumbering{0, 0}) {
        given.emplace_back(par, par->NumberCounter);
        std::tie(par->NumberStyle, par->NumberLevel) = Numbering_[i];
      }
    const bool onlyLost = !given.empty() && Comparable(doc) == Dump_;
    for (auto [par, counter] : given) {
      par->NumberStyle = par->NumberLevel = 0;
      par->NumberCounter = counter;
    }
    doc.UpdateNumbering();
    if (onlyLost) return "";
  }
  return "undo to the start gave\n" + undone + "\ninstead of\n" + Dump_;
}

bool TUndoStart::HasEmptyNumberedParagraph(const TWPRTFText& doc) {
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next)
    if (IsNumbered(par) && IsEmpty(par)) return true;
  return false;
}
