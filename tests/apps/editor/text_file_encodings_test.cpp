// Text files and web pages typed into in the real editor and saved with Ctrl+S: the file keeps the
// encoding it came in, its byte-order mark or its lack of one, and its line ends.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/apps/editor/desktop_session.h"
#include "tests/apps/editor/editor_process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/win/win_test_support.h"

namespace {

using namespace std::string_literals;

std::string SavedBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct TEncodingCase {
  const char* Name;
  std::string Content;
  std::wstring Typed;
  std::string TypedBytes;  // the typed letters in the file's encoding
};

const std::string kChapterLetters = "Chapter 17\xE2\x80\x94the end\xE2\x80\xA6 caf\xC3\xA9";

const TEncodingCase kTypedFileCases[] = {
    {"page.html",
     "<html><head><meta charset=\"utf-8\"></head>\n<body><p>" + kChapterLetters + "</p></body></html>\n",
     L"d\u00E9j\u00E0 \u2014", "d\xC3\xA9j\xC3\xA0 \xE2\x80\x94"},
    {"crlf.htm",
     "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
     "charset=utf-8\">\r\n</head><body><p>" +
         kChapterLetters + "</p></body></html>\r\n",
     L"d\u00E9j\u00E0", "d\xC3\xA9j\xC3\xA0"},
    {"cyrillic.html", "<meta charset=\"utf-8\">\n<p>" + kChapterLetters + " \xD0\x9C\xD0\xB8\xD1\x80</p>\n",
     L"\u0416 ok", "\xD0\x96 ok"},
    {"page1251.html", "<meta charset=\"windows-1251\">\n<p>\xCC\xE8\xF0</p>\n", L"\u0416 ok", "\xC6 ok"},
    {"notes.txt", "caf\xC3\xA9\nline\n", L"\u00E9t\u00E9", "\xC3\xA9t\xC3\xA9"},
    {"marked.txt",
     "\xEF\xBB\xBF"
     "caf\xC3\xA9\r\n",
     L"\u00E9t\u00E9", "\xC3\xA9t\xC3\xA9"},
    {"wide.txt",
     "\xFF\xFE"
     "c\0a\0f\0\xE9\0\n\0"s,
     L"\u00E9t", "\xE9\0t\0"s},
};

// Ctrl+End, letters typed, Ctrl+S: the saved file is the one read with the letters at its end.
TEST(TextFileEncodings, ATypedFileIsSavedInItsEncodingWithItsMarkAndLineEnds) {
  const wintest::TDisplayLock display;
  TEditorProcess::ClearSettings();
  TTempFolder folder;
  for (const TEncodingCase& c : kTypedFileCases) {
    SCOPED_TRACE(c.Name);
    const std::string path = folder.File(c.Name);
    desktop_session::TEditorOnDocument editor(path, c.Content);
    editor.Keys({VK_CONTROL}, {VK_END});
    editor.TypeUnicode(c.Typed);
    editor.Keys({VK_CONTROL}, {'S'});
    EXPECT_EQ(SavedBytes(path), c.Content + c.TypedBytes);
    editor.Close();
    EXPECT_EQ(editor.WaitForExit(), 0u);
  }
  TEditorProcess::ClearSettings();
}

}  // namespace
