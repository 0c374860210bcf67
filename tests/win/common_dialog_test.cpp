#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tests/support/win/dialog_driver.h"
#include "tests/support/win/win_test_support.h"
#include "win/color_dialog.h"
#include "win/file_dialog.h"
#include "win/find_dialog.h"
#include "win/font_dialog.h"
#include "win/os_error.h"
#include "win/print_dialog.h"

namespace {

using wintest::ControlText;
using wintest::PressButton;
using wintest::SetControlText;
using wintest::TDialogDriver;

// The file name field: a combo box in newer dialogs, an edit in older ones.
void TypeFileName(HWND dialog, const std::string& text) {
  SetControlText(dialog, GetDlgItem(dialog, cmb13) ? cmb13 : edt1, text);
}

class CommonDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"first.txt", "second.txt", "a rather long name for a short buffer.txt"})
      std::ofstream(Folder.File(name)) << name;
  }

  wintest::TWatchdog Watchdog;
  TTempFolder Folder;
};

TEST_F(CommonDialogTest, OpenDialogConfirmsOneOrSeveralFilesAndCancels) {
  struct TCase {
    const char* Name;
    std::string Typed;
    bool MultiSelect;
    std::size_t Buffer;
    int Button;
    std::vector<std::string> Files;
    std::string Proposed = {};
  };
  const std::string longName = "a rather long name for a short buffer.txt";
  const TCase cases[] = {
      {"one file", "first.txt", false, 4096, IDOK, {"first.txt"}},
      {"several files", "\"first.txt\" \"second.txt\"", true, 4096, IDOK, {"first.txt", "second.txt"}},
      {"several files, short buffer",
       "\"" + longName + "\" \"second.txt\"",
       true,
       16,
       IDOK,
       {longName, "second.txt"}},
      {"cancelled", "first.txt", false, 4096, IDCANCEL, {}},
      {"one file of a multiple selection, typed over a longer name",
       "first.txt",
       true,
       4096,
       IDOK,
       {"first.txt"},
       longName},
  };
  for (const TCase& c : cases) {
    TOpenDialog dialog(nullptr);
    dialog.InitialDir = Folder.Path();
    dialog.Filter = "Text (*.txt)|*.txt|All Files (*.*)|*.*";
    dialog.InitialBufferSize = c.Buffer;
    dialog.FileName = c.Proposed;
    if (c.MultiSelect) dialog.Options |= ofAllowMultiSelect;
    TDialogDriver driver([&](HWND box) {
      TypeFileName(box, c.Typed);
      PressButton(box, c.Button);
    });
    std::vector<std::string> expected;
    for (const std::string& name : c.Files) expected.push_back(Folder.File(name));
    bool confirmed = false;
    try {
      confirmed = dialog.Execute();
    } catch (const EOSError&) {
      // A selection the system could not hand over whole is an error, never a shorter list.
      EXPECT_EQ(c.Buffer, 16u) << c.Name;
      continue;
    }
    EXPECT_TRUE(driver.Ran()) << c.Name;
    EXPECT_EQ(confirmed, c.Button == IDOK) << c.Name;
    if (!confirmed) continue;
    EXPECT_EQ(dialog.Files, expected) << c.Name;
    EXPECT_EQ(dialog.FileName, expected.front()) << c.Name;
  }
}

// The dialog writes the chosen name over the proposed one: a shorter name leaves the proposal's tail
// behind it in the buffer, which is no second file.
TEST_F(CommonDialogTest, SaveDialogAnswersTheTypedNameWhateverItProposed) {
  const std::string proposed = "The quick brown fox jumped over the lazy dog";
  struct TCase {
    const char* Name;
    std::string Typed;
    std::string Saved;
  };
  const TCase cases[] = {
      {"shorter, no extension", "letter", "letter.rtf"},
      {"shorter, own extension", "mydoc.rtf", "mydoc.rtf"},
      {"as long", "The quick brown fox jumped over the lazy cat",
       "The quick brown fox jumped over the lazy cat.rtf"},
      {"longer", proposed + " and ran away into the woods", proposed + " and ran away into the woods.rtf"},
      {"shorter with its folder", Folder.File("mydoc.rtf"), "mydoc.rtf"},
      {"longer with its folder", Folder.File(proposed + " again.rtf"), proposed + " again.rtf"},
  };
  for (const TCase& c : cases) {
    TSaveDialog dialog(nullptr);
    dialog.InitialDir = Folder.Path();
    dialog.DefaultExt = "rtf";
    dialog.Filter = "Rich Text (*.rtf)|*.rtf";
    dialog.FileName = proposed;
    TDialogDriver driver([&](HWND box) {
      TypeFileName(box, c.Typed);
      PressButton(box, IDOK);
    });
    ASSERT_TRUE(dialog.Execute()) << c.Name;
    EXPECT_EQ(dialog.FileName, Folder.File(c.Saved)) << c.Name;
    EXPECT_EQ(dialog.Files, std::vector<std::string>{Folder.File(c.Saved)}) << c.Name;
  }
}

TEST_F(CommonDialogTest, ColourDialogAnswersTheColourTypedIntoItsFields) {
  TColorDialog dialog(nullptr);
  dialog.Color = static_cast<TColor>(RGB(10, 20, 30));
  dialog.FullOpen = true;
  TDialogDriver driver([](HWND box) {
    SetControlText(box, 706, "200");  // the red field
    PressButton(box, IDOK);
  });
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.Color, static_cast<TColor>(RGB(200, 20, 30)));

  TDialogDriver cancel([](HWND box) { PressButton(box, IDCANCEL); });
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(dialog.Color, static_cast<TColor>(RGB(200, 20, 30))) << "a cancelled dialog changes nothing";
}

int CALLBACK TakeScalableFace(const LOGFONTA* font, const TEXTMETRICA*, DWORD type, LPARAM face) {
  if (!(type & TRUETYPE_FONTTYPE) || font->lfFaceName[0] == '@') return 1;
  *reinterpret_cast<std::string*>(face) = font->lfFaceName;
  return 0;
}

// A scalable face the machine has, so the dialog can show it as it is.
std::string InstalledFace() {
  std::string face;
  HDC screen = GetDC(nullptr);
  LOGFONTA all{};
  all.lfCharSet = ANSI_CHARSET;
  EnumFontFamiliesExA(screen, &all, TakeScalableFace, reinterpret_cast<LPARAM>(&face), 0);
  ReleaseDC(nullptr, screen);
  return face;
}

TEST_F(CommonDialogTest, FontDialogStartsWithTheFontAndAnswersTheChosenOne) {
  const std::string face = InstalledFace();
  ASSERT_FALSE(face.empty());
  TFontDialog dialog(nullptr);
  dialog.Font.SetName(face);
  dialog.Font.SetSize(12);
  dialog.Font.SetStyle(fsBold);
  std::string shownFace;
  TDialogDriver driver([&](HWND box) {
    shownFace = ControlText(box, cmb1);
    PressButton(box, chx1);  // strike-out
    PressButton(box, IDOK);
  });
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(shownFace, face);
  EXPECT_EQ(dialog.Font.Name(), face);
  EXPECT_EQ(dialog.Font.Size(), 12);
  EXPECT_EQ(dialog.Font.Style(), static_cast<TFontStyles>(fsBold | fsStrikeOut));
}

TEST_F(CommonDialogTest, PrintDialogsWithoutAPrinterAnswerFalse) {
  DWORD needed = 0;
  DWORD count = 0;
  EnumPrintersA(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 2, nullptr, 0, &needed, &count);
  if (needed != 0) GTEST_SKIP() << "this machine has a printer";
  TPrintDialog print(nullptr);
  TPrinterSetupDialog setup(nullptr);
  for (TPrintDialog* dialog : {&print, static_cast<TPrintDialog*>(&setup)}) {
    // A box telling that there is no printer may show; it is closed like a user would.
    TDialogDriver driver([](HWND box) { PressButton(box, IDOK); });
    EXPECT_FALSE(dialog->Execute());
    EXPECT_TRUE(dialog->Printer.Device.empty());
  }
}

TEST_F(CommonDialogTest, ARunnerAnswersDialogsWithoutShowingThem) {
  std::vector<std::string> seen;
  TCommonDialogOverride runner([&](TCommonDialog& dialog) {
    seen.push_back(dialog.Name());
    if (auto* open = dynamic_cast<TOpenDialog*>(&dialog)) open->Files = {"C:\\picked.txt"};
    return dynamic_cast<TOpenDialog*>(&dialog) != nullptr;
  });
  TOpenDialog open(nullptr);
  open.SetName("OpenDialog1");
  TColorDialog colour(nullptr);
  colour.SetName("ColorDialog1");
  EXPECT_TRUE(open.Execute());
  EXPECT_FALSE(colour.Execute());
  EXPECT_EQ(seen, (std::vector<std::string>{"OpenDialog1", "ColorDialog1"}));
  EXPECT_EQ(wintest::FindThreadDialog(), nullptr);
}

TEST_F(CommonDialogTest, FindAndReplaceDialogsReportTheirPressesAndCloseByTheirKeys) {
  TReplaceDialog dialog(nullptr);
  dialog.FindText = "old";
  std::vector<std::string> events;
  dialog.OnFind = [&](TObject*) {
    events.push_back("find " + dialog.FindText + ((dialog.Options & frMatchCase) ? " case" : "") +
                     ((dialog.Options & frDown) ? " down" : ""));
  };
  dialog.OnReplace = [&](TObject*) {
    events.push_back("replace " + dialog.FindText + ">" + dialog.ReplaceText +
                     ((dialog.Options & frReplaceAll) ? " all" : ""));
  };
  dialog.OnClose = [&](TObject*) { events.push_back("close"); };
  dialog.Options = frDown;
  ASSERT_TRUE(dialog.Execute());
  HWND box = dialog.Handle();
  ASSERT_TRUE(IsWindowVisible(box));
  EXPECT_EQ(ControlText(box, edt1), "old");

  SetControlText(box, edt1, "needle");
  PressButton(box, chx2);  // match case
  PressButton(box, IDOK);  // find next
  SetControlText(box, edt2, "thread");
  PressButton(box, psh2);  // replace all
  // Escape reaches the dialog through our message loop, which closes it.
  SetFocus(GetDlgItem(box, edt1));
  wintest::PressKey({VK_ESCAPE}, GetDlgItem(box, edt1));
  wintest::Pump();
  EXPECT_EQ(events,
            (std::vector<std::string>{"find needle case down", "replace needle>thread all", "close"}));
  EXPECT_EQ(dialog.Handle(), nullptr);
  EXPECT_FALSE(IsWindow(box));
}

TEST_F(CommonDialogTest, FileDialogResultsAreReadWithinTheirBuffer) {
  struct TCase {
    const char* Name;
    std::wstring Buffer;
    std::size_t FirstNameOffset;
    std::vector<std::string> Files;
  };
  const TCase cases[] = {
      {"one file", std::wstring(L"C:\\a\\b.txt\0\0", 12), 5, {"C:\\a\\b.txt"}},
      {"one file before the rest of a longer proposed name",
       std::wstring(L"C:\\a\\b.txt\0er name.txt\0\0", 24),
       5,
       {"C:\\a\\b.txt"}},
      {"several", std::wstring(L"C:\\a\0b.txt\0c.txt\0\0", 18), 5, {"C:\\a\\b.txt", "C:\\a\\c.txt"}},
      {"root folder", std::wstring(L"C:\\\0b.txt\0\0", 11), 4, {"C:\\b.txt"}},
      {"no terminator", L"C:\\a\\b.txt", 5, {"C:\\a\\b.txt"}},
      {"a list without its terminators", std::wstring(L"C:\\a\0b.txt", 10), 5, {"C:\\a\\b.txt"}},
      {"empty", std::wstring(L"\0\0", 2), 0, {}},
  };
  for (const TCase& c : cases) EXPECT_EQ(FileDialogResult(c.Buffer, c.FirstNameOffset), c.Files) << c.Name;
  EXPECT_EQ(FileDialogFilter("A|*.a|B|*.b"), std::string("A\0*.a\0B\0*.b\0\0", 13));
}

}  // namespace
