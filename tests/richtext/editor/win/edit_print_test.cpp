#include "richtext/editor/win/wp_custom_rtf_edit_print.h"

#include <gtest/gtest.h>

namespace {

// The print base with the editor window's operations left out.
class TTestEditPrint : public TWPCustomRtfEditPrint {
 public:
  using TWPCustomRtfEditPrint::TWPCustomRtfEditPrint;
  void EnterFromBox(bool, int, char) override {}
  void FlowTextOut(bool, TStream&) override {}
  void ToolbarCommand(TObject*, TWpSelNr&, const std::string&, int, int, int) override {}
  void ToolbarSelection(TObject*, TWpSelNr&, const std::string&, int) override {}
  bool SaveTextToStream(TStream&) override { return false; }
  void AdjustToWindowSize() override {}
  void SetWordWrap(bool) override {}
  void BackgroundChanged() override {}
};

TEST(EditPrintTest, ThePrintParametersWorkOnTheControlsDocumentFromTheStart) {
  TTestEditPrint edit(nullptr);
  TWPPrinterEngine& engine = edit.PrintParameter();
  EXPECT_EQ(engine.Document, &edit.Document());
  EXPECT_EQ(engine.Owner, &edit);
  EXPECT_EQ(engine.NumberOfCopies, 1);
  EXPECT_TRUE(engine.RespectPhysicalMargins);
  EXPECT_EQ(engine.PrintHeaderFooterOnLastPage, wprHeader | wprFooter);
  EXPECT_EQ(engine.PrintHeaderFooter(), wprOnAllPages);
  engine.SetPrintHeaderFooter(wprNotOnFirstPage);
  EXPECT_EQ(engine.PrintHeaderFooter(), wprNotOnFirstPage);
  engine.SetPrintOptions(wpIgnoreShading | wpIgnoreGraphics);
  EXPECT_EQ(engine.PrintOptions(), TWPPrintOptions{wpIgnoreShading | wpIgnoreGraphics});
}

}  // namespace
