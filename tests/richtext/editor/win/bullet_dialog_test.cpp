// The bullets and numbering dialog on a real document: a picture button clicked, OK, and its form
// in every interface language.
#include <gtest/gtest.h>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/win/wp_bullet_dialog.h"
#include "richtext/editor/win/wp_bullet_dlg.h"
#include "richtext/editor/win/wp_tool_button.h"
#include "richtext/model/wp_list.h"
#include "tests/richtext/editor/win/attr_dialog_fixture.h"
#include "tests/support/win/window_shot.h"

namespace {

class BulletDialogTest : public AttrDialogTest {
 protected:
  BulletDialogTest() { Dialog.SetEditBox(Edit); }

  TWPBulletDialog& Shown() { return *Dialog.Form(); }
  int StyleOf(int index) {
    TWPRTFTextInput& doc = Edit->Document();
    const TParagraph* par = doc.ParagraphByIndex(index);
    const TNumberLevel* level = doc.NumberStyles.GetStyle(par->NumberStyle);
    return par->NumberStyle == 0 || level == nullptr ? int{wp_none} : int{level->Style};
  }
  // A real click on a picture button, which has no window of its own.
  void Click(TWPToolButton& button) {
    wintest::ClickAt(Shown().ButtonPanel->Handle(), button.Left() + button.Width() / 2,
                     button.Top() + button.Height() / 2);
  }

  TWPBulletDlg Dialog{nullptr};
};

TEST_F(BulletDialogTest, AClickedStyleNumbersEverySelectedParagraphAndTheFrameFollowsIt) {
  Load("[one/two]");
  bool closed = false;
  WhileOpen(
      [&] {
        EXPECT_TRUE(Shown().btnBullet->Down()) << "a paragraph without numbering opens on bullets";
        Click(*Shown().btnLgRoman);
        EXPECT_TRUE(Shown().btnLgRoman->Down());
        EXPECT_FALSE(Shown().btnBullet->Down());
        EXPECT_EQ(Shown().shpBorder->Left(), Shown().btnLgRoman->Left() - 2);
        EXPECT_FALSE(SaveWindowShot(Shown().Handle(), "bullet-dialog-roman").empty());
        wintest::PressKey({VK_RETURN});
      },
      [&] { closed = Dialog.Execute(); });
  EXPECT_TRUE(closed);
  EXPECT_EQ(StyleOf(0), wp_lg_i);
  EXPECT_EQ(StyleOf(1), wp_lg_i);
  EXPECT_EQ(Changes, 1);

  // Opened again on the numbered paragraphs: OK untouched and Cancel change nothing.
  for (WORD key : {VK_RETURN, VK_ESCAPE}) {
    WhileOpen(
        [&] {
          EXPECT_TRUE(Shown().btnLgRoman->Down());
          wintest::PressKey({key});
        },
        [&] { Dialog.Execute(); });
  }
  EXPECT_EQ(StyleOf(0), wp_lg_i);
  EXPECT_EQ(Changes, 1);
}

TEST_F(BulletDialogTest, OkOnAMixedSelectionGivesEveryParagraphTheCaretParagraphsStyle) {
  Load("one/^two/three");
  WhileOpen(
      [&] {
        Click(*Shown().btnDigit);
        wintest::PressKey({VK_RETURN});
      },
      [&] { Dialog.Execute(); });
  ASSERT_EQ(StyleOf(0), wp_none);
  ASSERT_EQ(StyleOf(1), wp_1);
  // The selection runs from the unnumbered first paragraph to the caret in the numbered second.
  Edit->SetSelStart(1);
  Edit->SetSelLength(6);
  Changes = 0;
  WhileOpen(
      [&] {
        EXPECT_TRUE(Shown().btnDigit->Down()) << "the caret's paragraph is numbered";
        wintest::PressKey({VK_RETURN});
      },
      [&] { EXPECT_TRUE(Dialog.Execute()); });
  EXPECT_EQ(StyleOf(0), wp_1);
  EXPECT_EQ(StyleOf(1), wp_1);
  EXPECT_EQ(StyleOf(2), wp_none) << "outside the selection";
  EXPECT_EQ(Changes, 1);
}

TEST_F(BulletDialogTest, CancelChangesNothingAndTheFormLooksRightInEveryLanguage) {
  Load("Text^");
  WhileOpen(
      [&] {
        Click(*Shown().btnDigit);
        Shown().btnCancel->Click();
      },
      [&] { EXPECT_FALSE(Dialog.Execute()); });
  EXPECT_EQ(StyleOf(0), wp_none);
  EXPECT_EQ(Changes, 0);
  ExpectGoodLayoutInEveryLanguage(
      "Bullet dialog", [&] { Dialog.Execute(); }, [&] { return Dialog.Form(); });
}

}  // namespace
