// A document in other scripts opened in the real editor: LibreOffice's RTF of a UTF-8 page holding
// Greek, Cyrillic, Central European, Turkish, Hebrew and Arabic text opens whole under its own name,
// shows those letters, and a copy of its text hands them on as Unicode.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/apps/editor/editor_process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"

namespace {

// Made from scripts_page.html by LibreOffice before this test runs (the editor_scripts_rtf step).
const std::filesystem::path kScriptsRtf =
    std::filesystem::path("Z:" KESTO_DATA_DIR).parent_path() / "interop" / "editor" / "scripts_page.rtf";

std::wstring Wide(const std::string& utf8) {
  std::wstring wide(utf8.size(), L'\0');
  wide.resize(static_cast<std::size_t>(MultiByteToWideChar(
      CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), static_cast<int>(wide.size()))));
  return wide;
}

std::wstring ClipboardUnicodeText() {
  std::wstring text;
  for (int attempt = 0; attempt < 20 && !OpenClipboard(nullptr); ++attempt) Sleep(50);
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
    if (const auto* units = static_cast<const wchar_t*>(GlobalLock(data)); units != nullptr) {
      text = units;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

TEST(ScriptDocuments, LibreOfficesRtfOpensWholeShowsItsLettersAndCopiesAsUnicode) {
  if (!std::filesystem::exists(kScriptsRtf)) GTEST_SKIP() << "LibreOffice is not installed";
  const wintest::TDisplayLock display;
  TEditorProcess::ClearSettings();
  TTempFolder folder;
  const std::string path = folder.File("scripts.rtf");
  std::filesystem::copy_file(kScriptsRtf, path);
  TEditorProcess editor("\"" + path + "\"");
  editor.Window();
  // A file read in part would open untitled, after a message saying so.
  EXPECT_EQ(editor.TabCaptions(), std::vector<std::string>{"scripts.rtf"});
  EXPECT_FALSE(SaveWindowShot(editor.Window(), "KestoEditor-scripts").empty());
  editor.Keys({VK_CONTROL}, {'A'});
  editor.Keys({VK_CONTROL}, {'C'});
  const std::wstring copied = ClipboardUnicodeText();
  EXPECT_EQ(copied.substr(0, copied.find_last_not_of(L"\r\n") + 1),
            Wide("Greek: Αθήνα και Ελλάδα\r\nCyrillic: Москва и Київ\r\nCentral European: Łódź, Dvořák\r\n"
                 "Turkish: İstanbul ağı\r\nHebrew: שלום עולם\r\nArabic: مرحبا بالعالم"));
}

}  // namespace
