#include "bench/support/wide_row_document.h"

#include <cstdint>
#include <string>

#include "richtext/model/par_object_table.h"
#include "richtext/model/wprtf_text.h"

namespace {

constexpr int kRowUnits = 255;  // a cell's share of the row's width is counted in these

}  // namespace

TParagraph* BuildWideRowDocument(TWPRTFText& doc, int cells) {
  TParagraph* middle = nullptr;
  TParagraph* par = doc.FirstPar;
  doc.InsertTextInParagraph(par, 0, nullptr, "before");
  for (int n = 0; n <= cells; ++n) {
    doc.InsertParagraph(par, 8);
    doc.InsertTextInParagraph(par, 0, nullptr, n < cells ? "c" + std::to_string(n) : "after");
    if (n == cells) break;
    par->Flags |= parInTable;
    if (n > 0) par->Flags |= parCellHasPrev;
    if (n + 1 < cells) par->Flags |= parCellHasNext;
    TParObjectTable* cell = GetTableObject(par);
    cell->CellLeft = static_cast<std::uint8_t>(n * kRowUnits / cells);
    cell->Width = 1;
    if (n == cells / 2) middle = par;
  }
  return middle;
}
