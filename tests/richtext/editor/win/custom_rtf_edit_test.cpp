#include "richtext/editor/win/wp_custom_rtf_edit.h"

#include <gtest/gtest.h>

#include "base/class_registry.h"
#include "richtext/editing/wprtf_text_input.h"
#include "tests/richtext/editor/win/editor_form.h"
#include "tests/support/win/test_printer.h"
#include "win/print_device.h"

namespace {

using wintest::TTestPrinter;

TEST(CustomRtfEditTest, AControlBringsTheReadersWritersAndObjectClassesItsDocumentsName) {
  const char* names[] = {"TWPRTFReader", "TWPRTFWriter", "TWPTextReader", "TWPHTMLWriter",
                         "TWPObject",    "TWPOImage",    "TWPOEdit"};
  TClassRegistry& registry = TClassRegistry::Global();
  for (const char* name : names) registry.Unregister(name);
  TWPCustomRtfEdit edit(nullptr);
  for (const char* name : names) EXPECT_NE(registry.Find(name), nullptr) << name;
}

TEST(CustomRtfEditTest, AControlWithoutParentHasNoWindowAndKeepsItsDocument) {
  TWPCustomRtfEdit edit(nullptr);
  edit.Reformat();
  EXPECT_FALSE(edit.HandleAllocated());
  EXPECT_EQ(edit.Width(), 100);
  EXPECT_EQ(edit.Height(), 100);
  EXPECT_EQ(edit.EditOptions(), TWPCustomRtfEdit::kDefaultEditOptions);
  EXPECT_EQ(edit.Document().EditorControl, &edit);
}

TEST(CustomRtfEditTest, TheColourReadsAsThePaperTheTextStandsOnWhiteWhilePrinting) {
  TWPCustomRtfEdit edit(nullptr);
  edit.SetColor(clYellow);
  EXPECT_EQ(edit.Color(), clYellow);
  edit.Document().Printing = true;
  EXPECT_EQ(edit.Color(), clWhite);
  edit.Document().Printing = false;
  EXPECT_EQ(edit.Color(), clYellow);
  EXPECT_EQ(edit.Document().Color, clYellow) << "the document keeps the colour it was given";
}

// WYSIWYG lays the text out on the selected printer from the window's making on; without a
// printer the text is laid out for the screen, and a printer chosen later is taken when the
// metrics are recalculated.
TEST(CustomRtfEditTest, TheTextIsLaidOutForThePrinterWhenThereIsOneAndForTheScreenOtherwise) {
  wintest::TWatchdog watchdog;
  TTestPrinter none(false);
  TTestPrinter installed;
  const TPrintDeviceOverride noPrinter{&none};
  TEditorForm form(300, 100);
  TWPCustomRtfEdit& edit = form.Edit();
  TWPRTFTextInput& doc = form.Doc();
  EXPECT_TRUE(edit.WYSIWYG());
  EXPECT_FALSE(doc.WYSIWYG());
  EXPECT_EQ(doc.ReferenceDevice(), nullptr);
  {
    const TPrintDeviceOverride printer{&installed};
    edit.RecalcMetrics();
    EXPECT_TRUE(doc.WYSIWYG());
    ASSERT_NE(doc.ReferenceDevice(), nullptr);
    EXPECT_NE(doc.ReferenceDevice(), &edit.Canvas());
    EXPECT_GT(doc.ReferenceDevice()->DeviceCaps(dcLogPixelsX), 0) << "a context to measure on";

    edit.SetWYSIWYG(false);
    EXPECT_FALSE(doc.WYSIWYG());
    edit.SetWYSIWYG(true);
    EXPECT_TRUE(doc.WYSIWYG());

    TEditorForm second(300, 100);
    EXPECT_TRUE(second.Doc().WYSIWYG()) << "a window made with a printer measures on it";
    EXPECT_NE(second.Doc().ReferenceDevice(), nullptr);
  }
  edit.RecalcMetrics();
  EXPECT_FALSE(doc.WYSIWYG()) << "the printer went";
  EXPECT_EQ(doc.ReferenceDevice(), nullptr);
}

TEST(CustomRtfEditTest, ChangingTheHeaderAndFooterPrintRuleLeavesAChangeForThePreview) {
  TEditorForm form(300, 120);
  form.Load("^Hello");
  TWPCustomRtfEdit& edit = form.Edit();
  edit.Modified = false;
  edit.ChangePending = false;
  edit.PrintParameter().SetPrintHeaderFooter(wprNotOnFirstPage);
  EXPECT_TRUE(edit.ChangePending);
  // The text itself did not change.
  EXPECT_FALSE(edit.Modified);
}

TEST(CustomRtfEditTest, TheWindowGivesTheDocumentItsSizeAndSurvivesARecreation) {
  wintest::TWatchdog watchdog;
  TEditorForm form(240, 120);
  form.Load("Hello ^world/second");
  TWPCustomRtfEdit& edit = form.Edit();
  TWPRTFTextInput& doc = form.Doc();
  ASSERT_TRUE(edit.HandleAllocated());
  EXPECT_EQ(doc.WidthPixels(), 240);
  EXPECT_EQ(doc.HeightPixels(), 120);

  edit.SetBounds(0, 0, 180, 90);
  wintest::Pump();
  EXPECT_EQ(doc.WidthPixels(), 180);
  EXPECT_EQ(doc.HeightPixels(), 90);

  HWND first = edit.Handle();
  edit.SetBorderStyle(bsSingleBorder);
  ASSERT_TRUE(edit.HandleAllocated());
  EXPECT_NE(edit.Handle(), first);
  EXPECT_FALSE(IsWindow(first));
  EXPECT_NE(GetWindowLongA(edit.Handle(), GWL_STYLE) & WS_BORDER, 0);
  EXPECT_EQ(form.Dump(), "Hello ^world/second");
  // The new window's client area is inside the border.
  EXPECT_EQ(doc.WidthPixels(), edit.ClientWidth());
  EXPECT_EQ(doc.HeightPixels(), edit.ClientHeight());
}

TEST(CustomRtfEditTest, TheDialogCodeAsksForTabsOnlyWithWantTabs) {
  wintest::TWatchdog watchdog;
  TEditorForm form(200, 80);
  TWPCustomRtfEdit& edit = form.Edit();
  EXPECT_EQ(edit.Perform(WM_GETDLGCODE, 0, 0), 0x87);
  edit.WantTabs = false;
  EXPECT_EQ(edit.Perform(WM_GETDLGCODE, 0, 0), 0x85);
}

TEST(CustomRtfEditTest, EditBoxModesAndWordWrapFollowEachOther) {
  struct TCase {
    TWPEditBoxModes Before;
    TWPEditBoxModes Set;
    TWPEditBoxModes Expected;
  };
  const TCase cases[] = {
      {0, wpemLimitTextWidth, wpemLimitTextWidth},
      {0, wpemLimitTextHeight | wpemCheckTextFlow, wpemLimitTextHeight},
      {wpemLimitTextHeight, wpemLimitTextHeight | wpemCheckTextFlow, wpemCheckTextFlow},
      {wpemCheckTextFlow, wpemLimitTextHeight | wpemCheckTextFlow, wpemLimitTextHeight},
  };
  for (const TCase& c : cases) {
    TWPCustomRtfEdit edit(nullptr);
    edit.SetEditBoxModes(c.Before);
    edit.SetEditBoxModes(c.Set);
    EXPECT_EQ(edit.EditBoxModes(), c.Expected) << c.Before << " then " << c.Set;
    EXPECT_EQ(edit.WordWrap(), (c.Expected & wpemLimitTextWidth) != 0);
  }
  TWPCustomRtfEdit edit(nullptr);
  edit.SetEditBoxModes(wpemLimitTextWidth);
  edit.SetWordWrap(false);
  EXPECT_EQ(edit.EditBoxModes(), 0u);
  edit.SetMaxLength(-5);
  EXPECT_EQ(edit.MaxLength(), 0);
}

TEST(CustomRtfEditTest, TheFormatLockHoldsFormattingUntilItsLastUnlockAndIgnoresAStrayOne) {
  wintest::TWatchdog watchdog;
  TEditorForm form(240, 120);
  form.Load("ab^");
  TWPCustomRtfEdit& edit = form.Edit();
  // A stray unlock uses up nothing: the next lock still locks.
  EXPECT_EQ(edit.UnlockFormat(), 0);
  EXPECT_EQ(edit.LockFormat(), 1);
  EXPECT_EQ(edit.LockFormat(), 2);
  const int height = form.Doc().TextHeight;
  // Work under the lock goes into the document directly and is not announced.
  form.Doc().InputText("\rmore\rtext");
  EXPECT_EQ(form.Doc().TextHeight, height);
  EXPECT_EQ(edit.UnlockFormat(), 1);
  EXPECT_EQ(form.Doc().TextHeight, height);
  EXPECT_EQ(edit.UnlockFormat(), 0);
  EXPECT_GT(form.Doc().TextHeight, height);
  EXPECT_FALSE(edit.Modified);
  EXPECT_EQ(edit.UnlockFormat(), 0);
}

TEST(CustomRtfEditTest, TheOutermostEndUpdateRestoresTheScrollOffsetsOfTheOutermostBegin) {
  wintest::TWatchdog watchdog;
  TEditorForm form(240, 120);
  form.Load(TEditorForm::Paragraphs(40));
  TWPCustomRtfEdit& edit = form.Edit();
  TWPRTFTextInput& doc = form.Doc();
  edit.EndUpdate(true);  // stray: ignored
  doc.YOffset = 100;
  edit.BeginUpdate();
  doc.YOffset = 200;
  edit.BeginUpdate();
  doc.YOffset = 300;
  EXPECT_TRUE(doc.PaintLock);
  edit.EndUpdate(true);
  EXPECT_EQ(doc.YOffset, 300);
  EXPECT_TRUE(doc.PaintLock);
  edit.EndUpdate(true);
  EXPECT_EQ(doc.YOffset, 100);
  EXPECT_FALSE(doc.PaintLock);
  EXPECT_EQ(edit.UpdateLockCount(), 0);
}

}  // namespace
