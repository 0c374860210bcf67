#include "win/help_window.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tests/support/win/layout_check.h"
#include "tests/support/win/win_test_support.h"
#include "win/application.h"
#include "win/interface_text.h"
#include "win/list_box.h"
#include "win/memo.h"
#include "win/message_box.h"

namespace {

constexpr char kHelp[] =
    "@topic 400 405 | Insert\nPick a character.\n\nThen press Insert.\n"
    "@contents | Sample Help\nWhat the program does.\n"
    "@topic 5000 | Options\nSets things.\n";

class HelpWindowTest : public ::testing::Test {
 protected:
  HelpWindowTest() {
    std::ofstream(HelpFile, std::ios::binary) << kHelp;
    Application.HelpFile = HelpFile;
  }
  ~HelpWindowTest() override {
    Application.HelpCommand(HELP_QUIT, 0);
    Application.HelpFile.clear();
  }

  THelpWindow& Window() { return ProgramHelpWindow(); }
  bool Showing() { return Window().HandleAllocated() && IsWindowVisible(Window().Handle()); }
  std::string Focused() {
    HWND focus = GetFocus();
    if (focus == Window().lstTopics->Handle()) return "list";
    if (focus == Window().memText->Handle()) return "text";
    return "elsewhere";
  }

  wintest::TWatchdog Watchdog;
  // A box the test does not expect is answered at once and shows in Boxes.
  std::vector<std::string> Boxes;
  TMessageBoxOverride BoxGuard{[this](HWND, const std::string& text, const std::string&, unsigned) {
    Boxes.push_back(text);
    return IDOK;
  }};
  TTempFolder Folder;
  std::string HelpFile = Folder.File("Sample.hlp");
};

TEST_F(HelpWindowTest, AnswersTheHelpCommandsOfThePrograms) {
  struct TRow {
    const char* Name;
    unsigned Command;
    ULONG_PTR Data;
    const char* Title;
    const char* Focus;
  };
  static const char noKey[] = "";
  const TRow rows[] = {
      {"a context", HELP_CONTEXT, 405, "Insert", "text"},
      {"another context of the file", HELP_CONTEXT, 5000, "Options", "text"},
      {"a context no page has", HELP_CONTEXT, 77, "Sample Help", "text"},
      {"the finder", HELP_FINDER, 0, "Sample Help", "text"},
      {"the contents", HELP_CONTENTS, 0, "Sample Help", "text"},
      {"a key word search", HELP_PARTIALKEY, reinterpret_cast<ULONG_PTR>(noKey), "Sample Help", "list"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Name);
    EXPECT_TRUE(Application.HelpCommand(row.Command, row.Data));
    wintest::Pump();
    EXPECT_TRUE(Showing());
    const THelpTopic& topic = Window().File().Topics()[Window().ShownTopic()];
    EXPECT_EQ(topic.Title, row.Title);
    EXPECT_EQ(Window().lstTopics->ItemIndex(), static_cast<int>(Window().ShownTopic()));
    EXPECT_EQ(Window().memText->Text().rfind(row.Title, 0), 0u) << Window().memText->Text();
    EXPECT_EQ(Focused(), row.Focus);
  }
  EXPECT_EQ(Window().lstTopics->Items().Count(), 3);
  EXPECT_EQ(Window().Caption(), "Sample Help");
  EXPECT_TRUE(Application.HelpCommand(HELP_QUIT, 0));
  EXPECT_FALSE(Showing());
}

TEST_F(HelpWindowTest, TheTopicTextIsReadOnlyAndEscapeClosesTheWindow) {
  ASSERT_TRUE(Application.HelpContext(400));
  EXPECT_EQ(Window().memText->Text(), "Insert\r\n\r\nPick a character.\r\n\r\nThen press Insert.");
  EXPECT_TRUE(Window().memText->ReadOnly());
  // Choosing a page in the list shows it.
  Window().lstTopics->SetItemIndex(2);
  SendMessageW(Window().Handle(), WM_COMMAND,
               MAKEWPARAM(GetDlgCtrlID(Window().lstTopics->Handle()), LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(Window().lstTopics->Handle()));
  EXPECT_EQ(Window().ShownTopic(), 2u);
  wintest::PressKey({VK_ESCAPE}, Window().memText->Handle());
  EXPECT_FALSE(Showing());
  // The same window comes back.
  THelpWindow* first = &Window();
  ASSERT_TRUE(Application.HelpCommand(HELP_FINDER, 0));
  EXPECT_EQ(&Window(), first);
  EXPECT_TRUE(Showing());
}

TEST_F(HelpWindowTest, AFileThatCannotBeShownIsNamedInAMessageBox) {
  const std::string empty = Folder.File("Empty.hlp");
  std::ofstream(empty, std::ios::binary) << "# nothing\n";
  const std::string huge = Folder.File("Huge.hlp");
  std::ofstream(huge, std::ios::binary) << std::string(THelpFile::MaxFileSize + 1, '@');
  struct TRow {
    std::string File;
    std::string Text;
  };
  const TRow rows[] = {{Folder.File("Missing.hlp"), HelpWindowTexts().Missing},
                       {empty, HelpWindowTexts().NoTopics},
                       {huge, HelpWindowTexts().TooLarge}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.File);
    std::string boxText;
    TMessageBoxOverride boxes([&](HWND, const std::string& text, const std::string&, unsigned flags) {
      boxText = text;
      EXPECT_EQ(flags & MB_ICONERROR, static_cast<unsigned>(MB_ICONERROR));
      return IDOK;
    });
    Application.HelpFile = row.File;
    EXPECT_FALSE(Application.HelpCommand(HELP_CONTEXT, 405));
    EXPECT_EQ(boxText, row.Text + "\n" + row.File);
    EXPECT_FALSE(Showing());
  }
}

TEST_F(HelpWindowTest, TheWindowLooksRightInEveryLanguage) {
  struct TRow {
    const char* Language;
    int CodePage;
  };
  constexpr TRow rows[] = {{"English", 1252}, {"German", 1252}, {"Russian", 1251}};
  const int codePage = InterfaceCodePage();
  for (const auto& row : rows) {
    SetInterfaceCodePage(row.CodePage);
    ASSERT_TRUE(Application.HelpContext(405));
    wintest::Pump();
    wintest::ExpectGoodLayout(Window(), {"Help", row.Language, {}});
  }
  SetInterfaceCodePage(codePage);
}

}  // namespace
