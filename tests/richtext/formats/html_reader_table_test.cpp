// Tables of the HTML reader: the column count, cells, spans, borders and nesting.
#include <gtest/gtest.h>

#include "tests/richtext/formats/html_fixture.h"
#include "tests/richtext/formats/html_table_cases.h"

namespace {

TEST(HtmlReaderTable, CellsSpansAndRows) {
  for (const THtmlTableCase& c : kHtmlTables) {
    const THtmlRead read = ReadHtml(c.Html);
    EXPECT_EQ(Texts(*read.Doc), c.Texts) << c.Name;
    EXPECT_EQ(Cells(*read.Doc), c.Cells) << c.Name;
  }
}

TEST(HtmlReaderTable, CellFlagsMarkRowNeighbours) {
  const THtmlRead read = ReadHtml("<table border=1><tr><td>a<td>b<td>c</table>");
  const TParagraph* a = read.Doc->FirstPar;
  const TParagraph* b = a->Next;
  const TParagraph* c = b->Next;
  constexpr std::uint32_t kCell = parInTable | parCellHasPrev | parCellHasNext;
  EXPECT_EQ(a->Flags & kCell, parInTable | parCellHasNext);
  EXPECT_EQ(b->Flags & kCell, kCell);
  EXPECT_EQ(c->Flags & kCell, parInTable | parCellHasPrev);
  EXPECT_EQ(a->Border.Flag, 0x43);
  EXPECT_EQ(a->SpaceBefore, 57);
  EXPECT_EQ(a->LeftIndent, 100);
  // The paragraph after the table is no cell and has no borders.
  EXPECT_EQ(c->Next->Flags & kCell, 0u);
  EXPECT_EQ(c->Next->Border.Flag, 0);
}

TEST(HtmlReaderTable, NestedTableMakesTheOuterOnePlain) {
  const THtmlRead read =
      ReadHtml("<table><tr><td>a<td><table><tr><td>x<td>y</table></td></tr><tr><td>b</table>after");
  EXPECT_EQ(Texts(*read.Doc), "a/x/y/b/after");
  EXPECT_EQ(Cells(*read.Doc), "-/127@0/127@127/-/-");
}

TEST(HtmlReaderTable, SpansAreClampedToWhatCellsHold) {
  struct TCase {
    const char* Html;
    const char* Cells;
  };
  static const TCase kCases[] = {
      // ROWSPAN=16 would read as "covered"; 15 rows is the most a cell holds.
      {"<table><tr><td rowspan=16>a<td>b</table>", "127@0+224/127@127/-"},
      {"<table><tr><td>a<td colspan=100000>b<td>c</table>", "14@0/224@14+15/14@238/-"},
      {"<table><tr><td rowspan=1000000000000>a</table>", "255@0+224/-"},
  };
  for (const TCase& c : kCases) EXPECT_EQ(Cells(*ReadHtml(c.Html).Doc), c.Cells) << c.Html;
}

TEST(HtmlReaderTable, ColumnsAreCapped) {
  std::string html = "<table><tr>";
  for (int i = 0; i < 150; ++i) html += "<td>" + std::to_string(i);
  html += "</table>";
  const THtmlRead read = ReadHtml(html);
  int cells = 0;
  for (const TParagraph* par = read.Doc->FirstPar; par != nullptr; par = par->Next)
    cells += (par->Flags & parInTable) != 0;
  EXPECT_EQ(cells, TWPHTMLReader::kMaxColumns);
  // The cells past the last column join it.
  EXPECT_NE(Texts(*read.Doc).find("99|100|101"), std::string::npos);
}

}  // namespace
