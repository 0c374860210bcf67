#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/scoped_value.h"
#include "tests/support/win/win_test_support.h"
#include "win/button.h"
#include "win/edit.h"
#include "win/input_query.h"
#include "win/message_dialog.h"
#include "win/screen.h"

namespace {

using wintest::TKey;

// The dialog shown now: the newest form.
TCustomForm& Dialog() {
  return *Screen.Forms(Screen.FormCount() - 1);
}

std::vector<std::string> ButtonCaptions(TCustomForm& form) {
  std::vector<std::string> captions;
  for (int i = 0; i < form.ControlCount(); ++i)
    if (auto* button = dynamic_cast<TButton*>(form.Controls(i))) captions.push_back(button->Caption());
  return captions;
}

TEST(MessageDialogTest, KeysAnswerWithTheButtonsResults) {
  wintest::TWatchdog watchdog;
  struct TCase {
    TMsgDlgButtons Buttons;
    TKey Key;
    TModalResult Expected;
  };
  const TCase cases[] = {
      {mbYes | mbNo | mbCancel, {VK_RETURN}, mrYes},
      {mbYes | mbNo | mbCancel, {VK_ESCAPE}, mrCancel},
      {mbYes | mbNo | mbCancel, {'N', false, true}, mrNo},
      {mbYes | mbNo, {VK_ESCAPE}, mrNo},
      {mbOK, {VK_ESCAPE}, mrOk},
      {mbAbort | mbRetry | mbIgnore, {'R', false, true}, mrRetry},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Buttons);
    wintest::WhenIdle([&] { wintest::PressKey(c.Key); });
    EXPECT_EQ(MessageDlg("Save the changes?", mtConfirmation, c.Buttons), c.Expected);
  }
}

TEST(MessageDialogTest, ButtonsAndCaptionSpeakTheTranslatedWords) {
  wintest::TWatchdog watchdog;
  TScopedValue<TMsgDlgTexts> german(MsgDlgTexts(), MsgDlgTexts());
  MsgDlgTexts().Buttons[0] = "&Ja";
  MsgDlgTexts().Buttons[1] = "&Nein";
  MsgDlgTexts().Captions[mtError] = "Fehler";
  std::vector<std::string> captions;
  std::string title;
  int width = 0;
  wintest::WhenIdle([&] {
    captions = ButtonCaptions(Dialog());
    title = Dialog().Caption();
    width = Dialog().ClientWidth();
    wintest::PressKey({'J', false, true});
  });
  const std::string longMessage(60, 'x');
  EXPECT_EQ(MessageDlg(longMessage + " " + longMessage + " " + longMessage, mtError, mbYes | mbNo), mrYes);
  EXPECT_EQ(captions, (std::vector<std::string>{"&Ja", "&Nein"}));
  EXPECT_EQ(title, "Fehler");
  EXPECT_LT(width, 520) << "a long message wraps";
}

TEST(InputQueryTest, OkTakesTheEditedTextAndCancelKeepsTheOldOne) {
  wintest::TWatchdog watchdog;
  std::string value = ".txt";
  std::string shown;
  wintest::WhenIdle([&] {
    auto* field = dynamic_cast<TEdit*>(Dialog().ActiveControl());
    ASSERT_NE(field, nullptr);
    shown = field->Text();
    field->SetText("");
    wintest::TypeText(".rtf");
    wintest::PressKey({VK_RETURN});
  });
  EXPECT_TRUE(InputQuery("File Type Input", "Enter extension (example: .txt)", value));
  EXPECT_EQ(shown, ".txt");
  EXPECT_EQ(value, ".rtf");

  wintest::WhenIdle([&] {
    wintest::TypeText("zzz");
    wintest::PressKey({VK_ESCAPE});
  });
  EXPECT_FALSE(InputQuery("File Type Input", "Enter extension", value));
  EXPECT_EQ(value, ".rtf");
  wintest::WhenIdle([&] { wintest::PressKey({VK_ESCAPE}); });
  EXPECT_EQ(InputBox("Filter Description Input", "Enter Description", "Plain Text"), "Plain Text");
}

}  // namespace
