// The borders and shading dialog on a real document: a side clicked and a width typed, OK, the
// dotted line's limit, and its form in every interface language.
#include <gtest/gtest.h>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/win/wp_paragraph_bord.h"
#include "richtext/editor/win/wp_paragraph_border_dlg.h"
#include "richtext/editor/win/wp_tool_button.h"
#include "richtext/editor/win/wp_value_edit.h"
#include "tests/richtext/editor/win/attr_dialog_fixture.h"
#include "tests/support/win/window_shot.h"

namespace {

class BorderDialogTest : public AttrDialogTest {
 protected:
  BorderDialogTest() { Dialog.SetEditBox(Edit); }

  TWPParagraphBord& Shown() { return *Dialog.Form(); }
  // A real click on a tool button, which has no window of its own.
  void Click(TWPToolButton& button) {
    wintest::ClickAt(Shown().BorderGroup->Handle(), button.Left() + button.Width() / 2,
                     button.Top() + button.Height() / 2);
  }
  const TParagraph& Par(int index) { return *Edit->Document().ParagraphByIndex(index); }

  TWPParagraphBorderDlg Dialog{nullptr};
};

TEST_F(BorderDialogTest, AClickedSideAndATypedWidthReachEverySelectedParagraph) {
  Load("<shade=30>[one/<li=720>two]");
  WhileOpen(
      [&] {
        EXPECT_FALSE(Shown().btnBottom->Down());
        EXPECT_EQ(Shown().vePenWidth->Value(), 0);
        Click(*Shown().btnBottom);
        EXPECT_TRUE(Shown().btnBottom->Down());
        TypeInto(*Shown().vePenWidth, "1.5");
        TypeInto(*Shown().veSpace, "2");
        EXPECT_FALSE(SaveWindowShot(Shown().Handle(), "border-dialog-bottom").empty());
        wintest::PressKey({VK_RETURN});
      },
      [&] { EXPECT_TRUE(Dialog.Execute()); });
  for (int index : {0, 1}) {
    EXPECT_EQ(Par(index).Border.Flag & ~kBorderClose, kBorderSet | kBorderBottom) << index;
    EXPECT_EQ(Par(index).Border.Data[kBorderWidthByte], 30) << index;
    EXPECT_EQ(Par(index).Border.Data[kBorderSpaceByte], 2) << index;
  }
  EXPECT_EQ(Par(0).Shading, 30) << "the shading was not touched";
  EXPECT_EQ(Par(1).Shading, 0);
  EXPECT_EQ(Par(1).LeftIndent, 720);
  EXPECT_EQ(Changes, 1);

  // Opened again: an untouched OK changes nothing.
  WhileOpen([&] { wintest::PressKey({VK_RETURN}); }, [&] { Dialog.Execute(); });
  EXPECT_EQ(Changes, 1);
}

TEST_F(BorderDialogTest, ADottedLineIsAtMostOnePointWideAndAllFourSidesFollowTheirButton) {
  Load("Text^");
  WhileOpen(
      [&] {
        TypeInto(*Shown().vePenWidth, "3");
        Shown().vePenWidth->Validate();
        Shown().Dotted->SetFocus();
        wintest::PressKey({VK_SPACE});
        EXPECT_TRUE(Shown().Dotted->Checked());
        EXPECT_EQ(Shown().vePenWidth->Value(), 20);
        EXPECT_FALSE(Shown().vePenWidth->Enabled());
        Click(*Shown().cbxAll);
        for (TWPToolButton* side : {Shown().btnTop, Shown().btnLeft, Shown().btnRight, Shown().btnBottom})
          EXPECT_TRUE(side->Down());
        Shown().btnCancel->Click();
      },
      [&] { EXPECT_FALSE(Dialog.Execute()); });
  EXPECT_EQ(Par(0).Border.Flag, 0);
  EXPECT_EQ(Changes, 0);
}

TEST_F(BorderDialogTest, TheFormLooksRightInEveryLanguage) {
  Load("<bf=0x45>Boxed^");
  ExpectGoodLayoutInEveryLanguage(
      "Border dialog", [&] { Dialog.Execute(); }, [&] { return Dialog.Form(); });
}

}  // namespace
