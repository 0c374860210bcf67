// Documents in other scripts opened in the real editor: LibreOffice's RTF of a UTF-8 page holding
// Greek, Cyrillic, Central European, Turkish, Hebrew and Arabic text, and of one holding Japanese,
// Chinese and Korean text, opens whole under its own name, shows those letters, and a copy of its
// text hands them on as Unicode. Web pages in UTF-8 and in a declared code page open as text with
// their letters, and save back in their own encoding.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "tests/apps/editor/display_input.h"
#include "tests/apps/editor/editor_process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"

namespace {

// Made from scripts_page.html and east_asian_page.html by LibreOffice before these tests run (the
// editor_scripts_rtf step).
const std::filesystem::path kInterop =
    std::filesystem::path("Z:" KESTO_DATA_DIR).parent_path() / "interop" / "editor";
const std::filesystem::path kScriptsRtf = kInterop / "scripts_page.rtf";
const std::filesystem::path kEastAsianRtf = kInterop / "east_asian_page.rtf";
// Where the documents the editor saved are read back by LibreOffice, in the host's name and in Wine's.
const std::string kReadBackHost =
    std::filesystem::path(KESTO_DATA_DIR).parent_path().string() + "/interop/typed";
const std::filesystem::path kReadBack = "Z:" + kReadBackHost;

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

// The real editor on a copy of one of the documents, which must open whole under its own name: a
// file read in part would open untitled, after a message saying so.
class ScriptDocuments : public testing::Test {
 protected:
  // Opens the copy, pictures the window and answers the whole text as a copy hands it on.
  std::wstring OpenAndCopyAll(const std::filesystem::path& rtf, const std::string& name) {
    TEditorProcess::ClearSettings();
    const std::string path = Folder_.File(name + ".rtf");
    std::filesystem::copy_file(rtf, path);
    Editor_.emplace("\"" + path + "\"");
    Editor_->Window();
    EXPECT_EQ(Editor_->TabCaptions(), std::vector<std::string>{name + ".rtf"});
    EXPECT_FALSE(SaveWindowShot(Editor_->Window(), "KestoEditor-" + name).empty());
    Editor_->Keys({VK_CONTROL}, {'A'});
    Editor_->Keys({VK_CONTROL}, {'C'});
    const std::wstring copied = ClipboardUnicodeText();
    return copied.substr(0, copied.find_last_not_of(L"\r\n") + 1);
  }

  const wintest::TDisplayLock Display_;
  TTempFolder Folder_;
  std::optional<TEditorProcess> Editor_;
};

// The lines LibreOffice reads from an RTF file, as UTF-8 text without blank lines.
std::vector<std::string> LinesLibreOfficeReads(const std::filesystem::path& saved, const std::string& name) {
  std::filesystem::create_directories(kReadBack);
  std::filesystem::copy_file(saved, kReadBack / (name + ".rtf"),
                             std::filesystem::copy_options::overwrite_existing);
  std::filesystem::remove(kReadBack / (name + ".txt"));
  constexpr int kConversionSeconds = 120;
  display_input::RunOnHost("cd " + kReadBackHost + " && bash " KESTO_SOURCE_DIR "/scripts/libreoffice.sh " +
                               kReadBackHost + "/profile --convert-to 'txt:Text (encoded):UTF8' " + name +
                               ".rtf >/dev/null 2>&1",
                           kConversionSeconds);
  std::ifstream in(kReadBack / (name + ".txt"), std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

TEST_F(ScriptDocuments, LibreOfficesRtfOpensWholeShowsItsLettersAndCopiesAsUnicode) {
  if (!std::filesystem::exists(kScriptsRtf)) GTEST_SKIP() << "LibreOffice is not installed";
  EXPECT_EQ(OpenAndCopyAll(kScriptsRtf, "scripts"),
            Wide("Greek: Αθήνα και Ελλάδα\r\nCyrillic: Москва и Київ\r\nCentral European: Łódź, Dvořák\r\n"
                 "Turkish: İstanbul ağı\r\nHebrew: שלום עולם\r\nArabic: مرحبا بالعالم"));
}

// The pairs of the double-byte pages move as one character: eleven steps right from the start select
// "Japanese: " and the first ideograph.
TEST_F(ScriptDocuments, EastAsianTextOpensWholeShowsItsLettersAndMovesByCharacter) {
  if (!std::filesystem::exists(kEastAsianRtf)) GTEST_SKIP() << "LibreOffice is not installed";
  EXPECT_EQ(OpenAndCopyAll(kEastAsianRtf, "east-asian"),
            Wide("Japanese: 日本語のテキスト、カタカナ\r\nSimplified Chinese: 简体中文的文本\r\n"
                 "Traditional Chinese: 繁體中文的文本\r\nKorean: 한국어 글"));
  Editor_->Keys({VK_CONTROL}, {VK_HOME});
  Editor_->Keys({VK_SHIFT}, {VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RIGHT,
                             VK_RIGHT, VK_RIGHT, VK_RIGHT});
  Editor_->Keys({VK_CONTROL}, {'C'});
  EXPECT_EQ(ClipboardUnicodeText(), Wide("Japanese: 日"));
}

// A web page opens as text in its own encoding, UTF-8 or the code page it declares, shows its letters,
// and a save writes that encoding again: nothing but what was typed changes a byte.
TEST_F(ScriptDocuments, WebPagesOpenAsTextWithTheirLettersAndSaveBackUnchanged) {
  struct TCase {
    const char* Name;
    std::string Bytes;
    const char* Letters;
  };
  const TCase kCases[] = {
      {"utf8", "<p>17\xE2\x80\x94 caf\xC3\xA9 \xD0\x96</p>\r\n", "<p>17— café Ж</p>"},
      {"cyrillic",
       "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">\r\n"
       "<p>\xD4\xF0\xE0\xED\xEA\xE5\xED\xF8\xF2\xE5\xE9\xED</p>\r\n",
       "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">\r\n"
       "<p>Франкенштейн</p>"},
  };
  for (const TCase& c : kCases) {
    TEditorProcess::ClearSettings();
    const std::string path = Folder_.File(std::string(c.Name) + ".htm");
    std::ofstream(path, std::ios::binary) << c.Bytes;
    Editor_.emplace("\"" + path + "\"");
    Editor_->Window();
    Editor_->Keys({VK_CONTROL}, {'A'});
    Editor_->Keys({VK_CONTROL}, {'C'});
    const std::wstring copied = ClipboardUnicodeText();
    EXPECT_EQ(copied.substr(0, copied.find_last_not_of(L"\r\n") + 1), Wide(c.Letters)) << c.Name;
    Editor_->Keys({VK_CONTROL}, {VK_END});
    Editor_->Type("Fresh");
    Editor_->Keys({VK_CONTROL}, {'S'});
    Editor_->Close();
    EXPECT_EQ(Editor_->WaitForExit(), 0u);
    std::ifstream saved(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), c.Bytes + "Fresh") << c.Name;
  }
}

// Letters typed as Unicode input, as an input method or a keyboard of another layout hands them on,
// are saved as those letters: "café ü" on a new line after the Japanese paragraph, where the
// Japanese font's page would read "é" and "ü" as halves of pairs, and Cyrillic at the end of the
// Cyrillic line. LibreOffice reads the saved files back with them.
TEST_F(ScriptDocuments, LettersTypedInOtherScriptsAreSavedAsThoseLetters) {
  if (!std::filesystem::exists(kEastAsianRtf)) GTEST_SKIP() << "LibreOffice is not installed";
  struct TRow {
    std::filesystem::path Rtf;
    const char* Name;
    WORD LineKey;  // the key that goes from the first line to the one typed at
    const wchar_t* Typed;
    std::vector<std::string> Lines;  // the first lines LibreOffice reads
  };
  const TRow rows[] = {
      {kEastAsianRtf,
       "typed-east-asian",
       VK_RETURN,
       L"café ü",
       {"Japanese: 日本語のテキスト、カタカナ", "café ü"}},
      {kScriptsRtf,
       "typed-cyrillic",
       VK_DOWN,
       L" Дом",
       {"Greek: Αθήνα και Ελλάδα", "Cyrillic: Москва и Київ Дом"}},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    OpenAndCopyAll(row.Rtf, row.Name);
    Editor_->Keys({VK_CONTROL}, {VK_HOME});
    if (row.LineKey == VK_RETURN) {
      Editor_->Keys({}, {VK_END, VK_RETURN});
    } else {
      Editor_->Keys({}, {row.LineKey, VK_END});
    }
    Editor_->TypeUnicode(row.Typed);
    EXPECT_FALSE(SaveWindowShot(Editor_->Window(), std::string("KestoEditor-") + row.Name).empty());
    Editor_->Keys({VK_CONTROL}, {'S'});
    const std::vector<std::string> lines =
        LinesLibreOfficeReads(Folder_.File(std::string(row.Name) + ".rtf"), row.Name);
    ASSERT_GE(lines.size(), row.Lines.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(),
                                       lines.begin() + static_cast<std::ptrdiff_t>(row.Lines.size())),
              row.Lines);
    Editor_.reset();
  }
}

}  // namespace
