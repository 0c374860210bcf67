// The page layout dialog on a real document: a margin typed, a paper chosen, the orientation turned,
// and its form in every interface language.
#include <gtest/gtest.h>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/printer_wrapper.h"
#include "richtext/editor/win/wp_page_prop.h"
#include "richtext/editor/win/wp_page_prop_dlg.h"
#include "richtext/editor/win/wp_value_edit.h"
#include "tests/richtext/editor/win/attr_dialog_fixture.h"
#include "tests/support/win/test_printer.h"
#include "tests/support/win/window_shot.h"
#include "win/print_device.h"
#include "win/radio_button.h"

namespace {

// An A4 page with inch margins.
class PageDialogTest : public AttrDialogTest {
 protected:
  PageDialogTest() {
    Dialog.SetEditBox(Edit);
    Load("Some text^");
    TTextHeader& header = Edit->Document().Header;
    header.SetPageWidth(11906);
    header.SetPageHeight(16838);
    for (auto set : {&TTextHeader::SetLeftMargin, &TTextHeader::SetRightMargin, &TTextHeader::SetTopMargin,
                     &TTextHeader::SetBottomMargin})
      (header.*set)(1440);
    DialogEditUnit = euInch;
  }

  TWPPageProp& Shown() { return *Dialog.Form(); }
  TTextHeader& Header() { return Edit->Document().Header; }

  TWPPagePropDlg Dialog{nullptr};
};

TEST_F(PageDialogTest, ATypedMarginIsStoredAndTheRestOfThePageStays) {
  WhileOpen(
      [&] {
        EXPECT_EQ(Shown().cbxPaperSize->ItemIndex(), 5) << "A4";
        EXPECT_FALSE(Shown().PW->Enabled());
        EXPECT_FALSE(SaveWindowShot(Shown().Handle(), "page-dialog-A4").empty());
        TypeInto(*Shown().ML, "0.5");
        wintest::PressKey({VK_RETURN});
      },
      [&] { EXPECT_TRUE(Dialog.Execute()); });
  EXPECT_EQ(Header().GetLeftMargin(), 720);
  EXPECT_EQ(Header().GetRightMargin(), 1440);
  EXPECT_EQ(Header().GetPageWidth(), 11906);
  EXPECT_EQ(Changes, 1);

  // Untouched: nothing changes and nothing is announced.
  WhileOpen([&] { wintest::PressKey({VK_RETURN}); }, [&] { Dialog.Execute(); });
  EXPECT_EQ(Changes, 1);
}

TEST_F(PageDialogTest, LetterInLandscapeTurnsThePaperAndAMarginTooWideIsCutBack) {
  WhileOpen(
      [&] {
        Shown().cbxPaperSize->SetFocus();
        for (int i = 0; i < 4; ++i) wintest::PressKey({VK_UP});
        EXPECT_EQ(Shown().cbxPaperSize->ItemIndex(), 1);
        EXPECT_EQ(Shown().PW->Value(), 12240);
        EXPECT_EQ(Shown().PH->Value(), 15840);
        wintest::ClickAt(Shown().rgOrientation->Buttons(1)->Handle(), 5, 5);
        EXPECT_EQ(Shown().rgOrientation->ItemIndex(), 1);
        EXPECT_FALSE(SaveWindowShot(Shown().Handle(), "page-dialog-letter-landscape").empty());
        // Across the turned page 15840 - 1440 - 144 is left for the left margin.
        TypeInto(*Shown().ML, "20");
        Shown().btnOK->Click();
      },
      [&] { EXPECT_TRUE(Dialog.Execute()); });
  EXPECT_TRUE(Header().GetLandscape());
  EXPECT_EQ(Header().GetPageWidth(), 12240) << "the header keeps the paper as it lies in portrait";
  EXPECT_EQ(Header().GetPageHeight(), 15840);
  EXPECT_EQ(Header().GetLeftMargin(), 15840 - 1440 - 144);
  EXPECT_EQ(Changes, 1);
}

TEST_F(PageDialogTest, AMarginIsCheckedWhenItsFieldIsLeft) {
  struct TLeaveCase {
    TWPValueEdit* TWPPageProp::*Field;
    const char* Typed;
    int Shown;  // after Tab
  };
  // The A4 paper is 11906 wide and 16838 high with inch margins; each field is cut back so that 144
  // twips of text area remain. The left and top margins are checked first: a right or bottom margin
  // too wide takes their room, so they go to 0 and it keeps all but 144 twips of the page.
  for (const TLeaveCase& c : {
           TLeaveCase{&TWPPageProp::ML, "20", 11906 - 1440 - 144},
           TLeaveCase{&TWPPageProp::MR, "9", 11906 - 144},
           TLeaveCase{&TWPPageProp::MT, "15", 16838 - 1440 - 144},
           TLeaveCase{&TWPPageProp::MB, "15", 16838 - 144},
           TLeaveCase{&TWPPageProp::ML, "0.5", 720},
       }) {
    WhileOpen(
        [&] {
          TWPValueEdit& field = *(Shown().*c.Field);
          TypeInto(field, c.Typed);
          wintest::PressKey({VK_TAB});
          EXPECT_NE(GetFocus(), field.Handle()) << c.Typed;
          EXPECT_EQ(field.Value(), c.Shown) << c.Typed;
          Shown().btnCancel->Click();
        },
        [&] { EXPECT_FALSE(Dialog.Execute()); });
  }
  EXPECT_EQ(Changes, 0);
}

TEST_F(PageDialogTest, WithUpdatePrinterOkPutsThePaperIntoThePrintersSettingsAndKeepsItsOthers) {
  wintest::TTestPrinter device;
  const TPrintDeviceOverride installed{&device};
  TWPPrinterSettings before = WPPrinter().GetPrinter();
  ASSERT_TRUE(before.Mode.Valid);
  Dialog.UpdatePrinter = true;
  WhileOpen(
      [&] {
        wintest::ClickAt(Shown().rgOrientation->Buttons(1)->Handle(), 5, 5);
        Shown().btnOK->Click();
      },
      [&] { EXPECT_TRUE(Dialog.Execute()); });
  const TWPPrinterSettings after = WPPrinter().GetPrinter();
  EXPECT_EQ(after.Mode.PaperSize, DMPAPER_A4);
  EXPECT_EQ(after.Mode.Orientation, DMORIENT_LANDSCAPE);
  EXPECT_EQ(after.Mode.Fields & (DM_PAPERSIZE | DM_ORIENTATION), DWORD{DM_PAPERSIZE | DM_ORIENTATION});
  EXPECT_EQ(after.Mode.Fields & DM_COPIES, before.Mode.Fields & DM_COPIES) << "copies stay declared";

  // Cancel leaves the printer alone.
  WhileOpen([&] { Shown().btnCancel->Click(); }, [&] { Dialog.Execute(); });
  EXPECT_EQ(WPPrinter().GetPrinter().Mode.Orientation, DMORIENT_LANDSCAPE);
}

TEST_F(PageDialogTest, TheFormLooksRightInEveryLanguageWithAndWithoutTheDrawing) {
  // The English texts give the orientation's first choice and the printer button the same key.
  ExpectGoodLayoutInEveryLanguage(
      "Page dialog", [&] { Dialog.Execute(); }, [&] { return Dialog.Form(); },
      {{"Page dialog", {"&Portrait", "&Printer"}, "English captions as given"}});
  Dialog.Options = ppoNoPagePreview;
  WhileOpen(
      [&] {
        EXPECT_FALSE(Shown().PagePreview->Visible());
        wintest::ExpectGoodLayout(
            Shown(),
            {"Page dialog", "English", {{"Page dialog", {"&Portrait", "&Printer"}, "as given"}}, true},
            "no-drawing");
        Shown().btnCancel->Click();
      },
      [&] { Dialog.Execute(); });
}

}  // namespace
