#include "apps/spelllib/frm_instant_spell.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/spelllib/check_text.h"
#include "apps/spelllib/data_spell.h"
#include "apps/spelllib/instant_spell_execute.h"
#include "apps/spelllib/plain_text_copy.h"
#include "base/platform_services.h"
#include "richtext/editor/file_commands.h"
#include "richtext/editor/win/glyph_bar_button.h"
#include "richtext/editor/win/wp_speed_button.h"
#include "richtext/formats/format_classes.h"
#include "tests/apps/spelllib/library_window_languages.h"
#include "tests/support/temp_folder.h"
#include "tests/support/win/dialog_answers.h"
#include "tests/support/win/dialog_driver.h"
#include "tests/support/win/shell_drop.h"
#include "tests/support/win/win_test_support.h"
#include "win/bars/bar_item.h"
#include "win/bars/bar_manager.h"
#include "win/clipboard.h"
#include "win/registry.h"

namespace {

using wintest::TDialogAnswers;

// The window the library's call has open now, found as a user finds it: by its title.
TfrmInstantSpell* OpenWindow() {
  HWND window = FindWindowA(nullptr, "Divudur Ezeri");
  return window != nullptr ? dynamic_cast<TfrmInstantSpell*>(TWinControl::FindControl(window)) : nullptr;
}

std::string TextOf(TfrmInstantSpell& window) {
  return GetPlainText(window.wprInstantSpell->Document());
}

void CloseWindow() {
  PostMessageA(OpenWindow()->Handle(), WM_CLOSE, 0, 0);
}

// F7 pressed in the open window's editor with this text. The key is posted, so the check runs from
// the window's own message loop.
void CheckInOpenWindow(const std::string& text) {
  TWPRichText& editor = *OpenWindow()->wprInstantSpell;
  editor.SetAsString(text);
  editor.SetFocus();
  PostMessageA(editor.Handle(), WM_KEYDOWN, VK_F7, 0);
}

// The question before a modified text is given up, answered by the test.
class TScriptedSaveQuestion : public TFileDialogProvider {
 public:
  explicit TScriptedSaveQuestion(TSaveChangesAnswer answer) : Answer_(answer) {}

  std::optional<TFileChoice> AskOpenFile(const TFileDialogRequest&) override { return std::nullopt; }
  std::optional<TFileChoice> AskSaveFile(const TFileDialogRequest&) override { return std::nullopt; }
  TSaveChangesAnswer AskSaveChanges() override { return Answer_; }
  bool ConfirmOverwrite(const std::string&) override { return false; }

 private:
  TSaveChangesAnswer Answer_;
};

class InstantSpellTest : public testing::Test {
 protected:
  InstantSpellTest() { RegisterFormatClasses(); }
  ~InstantSpellTest() override {
    SetDataSpellHeldResident(false);
    FreeDataSpell();
  }

  // A window shown with the focus in its editor, as the user meets it.
  static std::unique_ptr<TfrmInstantSpell> ShownWindow() {
    auto window = std::make_unique<TfrmInstantSpell>(nullptr);
    window->Show();
    window->wprInstantSpell->SetFocus();
    wintest::Pump();
    return window;
  }

  wintest::TWatchdog Watchdog;
  const wintest::TRegistrySandbox Registry;
};

TEST_F(InstantSpellTest, TheWindowLooksRightInEveryLanguage) {
  auto window = ShownWindow();
  window->wprInstantSpell->SetAsString(
      "{\\rtf1\\ansi Dear Ann,\\par thanks for the apples. They arrived on Tuesday, and teh pears are "
      "still to come.\\par}");
  // Russian has no wording of its own.
  const std::map<std::string, std::string> captions = {{"English", "Divudur Ezeri"},
                                                       {"Danish", "Stavekontrol Hurtig"},
                                                       {"Dutch", "Snelle Spelling"},
                                                       {"French", "Orthographe Rapide"},
                                                       {"German", "Rechtschreibung Augenblick"},
                                                       {"Italian", "Ortografia Insante"},
                                                       {"Brazilian Portuguese",
                                                        "Ortografia R\xE1"
                                                        "pida"},
                                                       {"Portuguese", "Ortografia Instante"},
                                                       {"Spanish",
                                                        "Ortograf\xED"
                                                        "a R\xE1"
                                                        "pida"},
                                                       {"Swedish", "Staving Snabbt"}};
  // The commands' captions, in the menus and as the tool bar's tips.
  const auto commandCaptions = [&window](std::vector<std::string>& texts) {
    for (const TBarItem* item : window->dxBarManager1->Items()) texts.push_back(item->Caption);
  };
  ExpectOwnWordings(
      ExpectCaptionsAndLayoutInEveryLanguage(*window, "Divudur Ezeri", captions, commandCaptions), captions,
      "Divudur Ezeri", {{"File", {"Italian"}, "Italian names a file with the English word"}});
}

// The tool bar offers at a click what the File, Edit and Tools menus hold, each with its picture, but
// the switches, closing and the edit commands the keys serve.
TEST_F(InstantSpellTest, TheToolBarShowsTheFileEditAndSpellingCommandsWithTheirPictures) {
  auto window = ShownWindow();
  std::vector<std::string> shown;
  for (const TBar* bar : window->dxBarManager1->Bars()) {
    for (TBarItem* item : bar->ItemLinks) {
      const auto* command = dynamic_cast<TGlyphBarButton*>(item);
      if (command == nullptr || command->Button() == nullptr || !command->Button()->Visible()) continue;
      EXPECT_FALSE(command->Button()->Glyph().Empty()) << item->Caption << " shows no picture";
      shown.push_back(StripHotkey(item->Caption));
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"New/Clear", "Open", "Save", "Save As", "Print", "Cut", "Copy",
                                             "Paste", "Select All", "Spell Check"}));
}

TEST_F(InstantSpellTest, TheTwoSwitchesAreReadAndWrittenWithTheirDefaults) {
  struct TCase {
    const char* What;
    std::optional<std::int32_t> PromptToSave;
    std::optional<std::int32_t> ActiveSpell;
    bool TextStored;  // the values stored as text instead of numbers
    bool NoPromptToSave;
    bool ActiveSpellMode;
  };
  const TCase cases[] = {
      {"first start: written as 0 and 1", {}, {}, false, false, true},
      {"stored switches", 1, 0, false, true, false},
      {"any number but 0 is on", 7, 9, false, true, true},
      {"values of another type are written again", 1, 0, true, false, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    {
      TRegistry registry(HKEY_CURRENT_USER);
      registry.DeleteKey(TfrmInstantSpell::SettingsKey);
      ASSERT_TRUE(registry.OpenKey(TfrmInstantSpell::SettingsKey, true));
      const auto store = [&](const char* name, std::optional<std::int32_t> value) {
        if (!value) return;
        if (c.TextStored) {
          registry.WriteString(name, std::to_string(*value));
        } else {
          registry.WriteInteger(name, *value);
        }
      };
      store(TfrmInstantSpell::PromptToSaveValue, c.PromptToSave);
      store(TfrmInstantSpell::ActiveSpellModeValue, c.ActiveSpell);
    }
    TfrmInstantSpell window(nullptr);
    EXPECT_EQ(window.NoPromptToSave, c.NoPromptToSave);
    EXPECT_EQ(window.ActiveSpellMode, c.ActiveSpellMode);
    EXPECT_EQ(window.dxbbPromptToSave->Down(), c.NoPromptToSave);
    EXPECT_EQ(window.dxbbActiveSpellModeIS->Down(), c.ActiveSpellMode);
    TRegistry registry(HKEY_CURRENT_USER);
    ASSERT_TRUE(registry.OpenKeyReadOnly(TfrmInstantSpell::SettingsKey));
    EXPECT_EQ(registry.ReadInteger(TfrmInstantSpell::PromptToSaveValue) != 0, c.NoPromptToSave);
    EXPECT_EQ(registry.ReadInteger(TfrmInstantSpell::ActiveSpellModeValue) != 0, c.ActiveSpellMode);
  }
}

TEST_F(InstantSpellTest, TypedTextIsDeletedBySelectionOrByCharacter) {
  struct TCase {
    const char* What;
    int SelStart;
    int SelLength;
    std::string After;
  };
  const TCase cases[] = {
      {"a selection goes, and nothing after it", 1, 2, "adef"},
      {"a selection up to the end", 3, 3, "abc"},
      {"without a selection the character after the caret", 1, 0, "acdef"},
      {"at the end nothing", 6, 0, "abcdef"},
  };
  auto window = ShownWindow();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    window->wprInstantSpell->NewText();
    wintest::TypeText("abcdef");
    EXPECT_EQ(TextOf(*window), "abcdef");
    if (c.SelLength > 0) {
      window->wprInstantSpell->SetSelection(c.SelStart, c.SelLength);
    } else {
      window->wprInstantSpell->SetCaretPosition(c.SelStart);
    }
    wintest::PressKey({VK_DELETE});
    EXPECT_EQ(TextOf(*window), c.After);
  }
}

TEST_F(InstantSpellTest, CutAndCopyFollowTheSelectionAndPasteTheClipboardsText) {
  auto window = ShownWindow();
  window->wprInstantSpell->SetAsString("some text");
  Clipboard().SetAsText("pasted");
  window->UpdateEditCommands();
  EXPECT_FALSE(window->dxbbCut1->Enabled);
  EXPECT_FALSE(window->dxbbCopy1->Enabled);
  EXPECT_TRUE(window->dxbbPaste1->Enabled);
  window->wprInstantSpell->SetSelection(0, 4);
  window->UpdateEditCommands();
  EXPECT_TRUE(window->dxbbCut1->Enabled);
  EXPECT_TRUE(window->dxbbCopy1->Enabled);
  Clipboard().SetAsHandle(CF_BITMAP, CreateBitmap(4, 4, 1, 1, nullptr));
  window->UpdateEditCommands();
  EXPECT_FALSE(window->dxbbPaste1->Enabled) << "a picture alone is nothing to paste here";
}

TEST_F(InstantSpellTest, F7ChecksTheWholeTextWithTheDialog) {
  auto window = ShownWindow();
  wintest::TypeText("I recieve it becuase it works.");
  window->wprInstantSpell->SetCaretPosition(10);
  TDialogAnswers answers({{"C&hange", {}}, {"C&hange", {}}, {"OK", {}}});
  wintest::PressKey({VK_F7});
  EXPECT_EQ(answers.Left(), 0u);
  EXPECT_EQ(TextOf(*window), "I receive it because it works.");
  EXPECT_EQ(DataSpell().StatusText, TDataSpell::StatusComplete);
}

// The call that opens the window waits until it has closed, and then the window is gone.
TEST_F(InstantSpellTest, ClosingDuringTheCheckWaitsForTheCheckToEnd) {
  TfrmInstantSpell* window = nullptr;
  TDialogAnswers answers({
      {"",
       [&] {
         window = OpenWindow();
         ASSERT_NE(window, nullptr);
         CheckInOpenWindow("I recieve it.");
       }},
      {"", [&] { PostMessageA(window->Handle(), WM_CLOSE, 0, 0); }},
      {"",
       [&] {
         EXPECT_TRUE(window->IsOpen) << "the close waits for the check";
         EXPECT_TRUE(window->Checking());
         EXPECT_TRUE(DataSpellExists());
       }},
      {"Cancel", {}},
  });
  EXPECT_EQ(RunInstantSpell(), InstantSpellClosed);
  EXPECT_EQ(answers.Left(), 0u);
  EXPECT_EQ(OpenWindow(), nullptr);
  EXPECT_FALSE(DataSpellExists()) << "the window made the data module and freed it after the check";
}

TEST_F(InstantSpellTest, TheWindowFreesOnlyADataModuleItMadeAndNoCOMObjectHolds) {
  struct TCase {
    const char* What;
    bool MadeBefore;
    bool HeldResident;
    bool FreedAfter;
  };
  const TCase cases[] = {
      {"made by the window", false, false, true},
      {"made by the window, then held resident", false, true, false},
      {"made before the window", true, false, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    FreeDataSpell();
    if (c.MadeBefore) DataSpell();
    TDialogAnswers answers({{"", [&] {
                               SetDataSpellHeldResident(c.HeldResident);
                               CloseWindow();
                             }}});
    EXPECT_EQ(RunInstantSpell(), InstantSpellClosed);
    EXPECT_EQ(DataSpellExists(), !c.FreedAfter);
    if (DataSpellExists()) {
      EXPECT_EQ(DataSpell().WPVerbaSpell->GetLiveControl(), nullptr);
    }
    SetDataSpellHeldResident(false);
  }
}

TEST_F(InstantSpellTest, AQuitMessageEndsTheWaitAndIsPostedAgain) {
  constexpr int ExitCode = 7;
  struct TCase {
    const char* What;
    std::vector<TDialogAnswers::TStep> Steps;
  };
  const TCase cases[] = {
      {"while the window waits", {{"", [] { PostQuitMessage(ExitCode); }}}},
      {"while its check waits",
       {{"", [] { CheckInOpenWindow("I recieve it."); }},
        {"",
         [] {
           EXPECT_TRUE(OpenWindow()->Checking());
           PostQuitMessage(ExitCode);
         }}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    TDialogAnswers answers(c.Steps);
    EXPECT_EQ(RunInstantSpell(), InstantSpellClosed);
    EXPECT_EQ(answers.Left(), 0u);
    EXPECT_EQ(OpenWindow(), nullptr);
    MSG quit{};
    ASSERT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(quit.wParam, static_cast<WPARAM>(ExitCode));
    // The caller took its quit: a later check of the library runs its dialogs to the end.
    TDialogAnswers check({{"C&hange", {}}, {"OK", {}}});
    std::string checked;
    EXPECT_EQ(CheckText("", std::string("I recieve it."), checked), CheckedToTheEnd);
    EXPECT_EQ(check.Left(), 0u);
    EXPECT_EQ(checked, "I receive it.");
  }
}

TEST_F(InstantSpellTest, ADroppedFileIsOpenedAndAModifiedTextAskedAboutFirst) {
  const TTempFolder folder;
  const auto write = [&](const char* name, const char* text) {
    const std::string path = folder.File(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
  };
  const std::string first = write("first.txt", "The first file.");
  const std::string second = write("second.txt", "The second file.");
  const std::string rtf = write("letter.rtf", "{\\rtf1\\ansi Dear {\\b Ann}.\\par}");
  const std::string missing = folder.File("missing.txt");
  struct TCase {
    const char* What;
    std::vector<std::string> Dropped;
    bool Modified;
    TSaveChangesAnswer Answer;
    std::string Text;
    std::uint8_t Status;
    std::string FileName;
  };
  const TCase cases[] = {
      {"three files: the first opens",
       {first, second, rtf},
       false,
       TSaveChangesAnswer::Cancel,
       "The first file.",
       FileStatus::kDone,
       first},
      {"RTF by its content",
       {rtf},
       false,
       TSaveChangesAnswer::Cancel,
       "Dear Ann.\r\n",
       FileStatus::kDone,
       rtf},
      {"a file that cannot be read keeps the text",
       {missing},
       false,
       TSaveChangesAnswer::Cancel,
       "typed",
       FileStatus::kFailed,
       ""},
      {"a modified text kept when the user cancels",
       {first},
       true,
       TSaveChangesAnswer::Cancel,
       "typed",
       FileStatus::kCancelled,
       ""},
      {"a modified text given up when the user says no",
       {first},
       true,
       TSaveChangesAnswer::No,
       "The first file.",
       FileStatus::kDone,
       first},
  };
  auto window = ShownWindow();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    window->wprInstantSpell->SetFileDialogs(std::make_unique<TScriptedSaveQuestion>(c.Answer));
    window->wprInstantSpell->SetAsString("typed");
    window->wprInstantSpell->SetLastFilename("");
    window->wprInstantSpell->Modified = c.Modified;
    SendMessageA(window->Handle(), WM_DROPFILES,
                 reinterpret_cast<WPARAM>(wintest::MakeDrop(c.Dropped, {10, 10})), 0);
    EXPECT_EQ(TextOf(*window), c.Text);
    EXPECT_EQ(window->wprInstantSpell->GetLastIOResult(), c.Status);
    EXPECT_EQ(window->wprInstantSpell->GetLastFilename(), c.FileName);
    if (c.Status == FileStatus::kDone) {
      EXPECT_FALSE(window->wprInstantSpell->Modified);
    }
  }
}

// Ctrl+O opens the file the user picks in the open dialog; a cancelled dialog keeps the text.
TEST_F(InstantSpellTest, OpenReadsTheFileChosenInTheDialog) {
  const TTempFolder folder;
  const std::string file = folder.File("letter.txt");
  std::ofstream(file, std::ios::binary) << "A letter.";
  struct TCase {
    const char* What;
    int Button;
    std::string Text;
    std::uint8_t Status;
  };
  const TCase cases[] = {
      {"cancelled", IDCANCEL, "typed", FileStatus::kCancelled},
      {"a file chosen", IDOK, "A letter.", FileStatus::kDone},
  };
  auto window = ShownWindow();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    window->wprInstantSpell->SetAsString("typed");
    wintest::TDialogDriver driver([&](HWND dialog) {
      wintest::SetControlText(dialog, GetDlgItem(dialog, cmb13) ? cmb13 : edt1, file);
      wintest::PressButton(dialog, c.Button);
    });
    {
      const TKeyStateOverride ctrl([](int vk) { return vk == VK_CONTROL || vk == VK_LCONTROL; });
      PostMessageA(window->wprInstantSpell->Handle(), WM_KEYDOWN, 'O', 1);
      wintest::Pump();
    }
    EXPECT_TRUE(driver.Ran());
    EXPECT_EQ(TextOf(*window), c.Text);
    EXPECT_EQ(window->wprInstantSpell->GetLastIOResult(), c.Status);
  }
}

TEST_F(InstantSpellTest, NewClearAsksAboutAModifiedTextAndStartsUnmodified) {
  struct TCase {
    const char* What;
    bool NoPromptToSave;
    TSaveChangesAnswer Answer;
    std::string Text;
  };
  const TCase cases[] = {
      {"the user cancels", false, TSaveChangesAnswer::Cancel, "typed"},
      {"the user gives the text up", false, TSaveChangesAnswer::No, ""},
      {"no prompt to save", true, TSaveChangesAnswer::Cancel, ""},
  };
  auto window = ShownWindow();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    window->NoPromptToSave = c.NoPromptToSave;
    window->wprInstantSpell->SetFileDialogs(std::make_unique<TScriptedSaveQuestion>(c.Answer));
    window->wprInstantSpell->NewText();
    wintest::TypeText("typed");
    {
      const TKeyStateOverride ctrl([](int vk) { return vk == VK_CONTROL || vk == VK_LCONTROL; });
      PostMessageA(window->wprInstantSpell->Handle(), WM_KEYDOWN, 'N', 1);
      wintest::Pump();
    }
    EXPECT_EQ(TextOf(*window), c.Text);
    EXPECT_EQ(window->wprInstantSpell->Modified, !c.Text.empty()) << "a new text has nothing to save";
  }
}

TEST_F(InstantSpellTest, PlacementAndActiveSpellComeBackAtTheNextStart) {
  {
    auto window = ShownWindow();
    EXPECT_EQ(window->Width(), TfrmInstantSpell::DefaultWidth);
    EXPECT_EQ(window->Height(), TfrmInstantSpell::DefaultHeight);
    EXPECT_TRUE(DataSpell().WPVerbaSpell->LiveSpellingRunning()) << "live spelling is on by default";
    window->SetBounds(40, 50, 500, 320);
    window->dxbbActiveSpellModeIS->Click();
    EXPECT_FALSE(DataSpell().WPVerbaSpell->LiveSpellingRunning());
    window->Close();
  }
  {
    auto window = ShownWindow();
    EXPECT_EQ(window->BoundsRect(), Bounds(40, 50, 500, 320));
    EXPECT_FALSE(window->ActiveSpellMode);
    EXPECT_FALSE(DataSpell().WPVerbaSpell->LiveSpellingRunning()) << "switched off stays off";
    window->SetWindowState(wsMaximized);
    window->Close();
  }
  auto window = ShownWindow();
  EXPECT_EQ(window->WindowState(), wsMaximized);
}

}  // namespace
