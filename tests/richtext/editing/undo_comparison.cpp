#include "tests/richtext/editing/undo_comparison.h"

#include "richtext/model/wp_object_base.h"
#include "tests/support/richtext/document_notation.h"

namespace {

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

// Without the cells' marks, which show the selection rather than the text.
std::string WithoutCellMarks(std::string dump) {
  for (std::size_t at = dump.find("mark"); at != std::string::npos; at = dump.find("mark", at)) {
    const bool property = at > 0 && (dump[at - 1] == ',' || dump[at - 1] == '<') && at + 4 < dump.size() &&
                          (dump[at + 4] == ',' || dump[at + 4] == '>');
    if (!property) {
      at += 4;
      continue;
    }
    // The comma before it goes with it, or the one after it when it stands first.
    if (dump[at - 1] == ',')
      dump.erase(at - 1, 5);
    else
      dump.erase(at, dump[at + 4] == ',' ? 5 : 4);
  }
  std::string::size_type empty;
  while ((empty = dump.find("<>")) != std::string::npos) dump.erase(empty, 2);
  return dump;
}

std::string Comparable(TWPRTFTextInput& doc) {
  doc.UpdateNumbering();
  // Undo snapshots pass through RTF, which gives a table without a definition one of its own.
  std::string dump = WithoutCellMarks(WithoutTableKeys(DumpChain(doc.FirstPar)));
  std::erase(dump, '|');
  return WithObjectsShown(doc, dump);
}

}  // namespace

TUndoStart::TUndoStart(TWPRTFTextInput& doc) : Dump_(Comparable(doc)) {}

std::string TUndoStart::Difference(TWPRTFTextInput& doc) const {
  const std::string undone = Comparable(doc);
  if (undone == Dump_) return "";
  return "undo to the start gave\n" + undone + "\ninstead of\n" + Dump_;
}
