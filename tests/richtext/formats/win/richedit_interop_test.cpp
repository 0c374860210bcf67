// Wine's RichEdit as a peer: the same RTF streamed into a RichEdit control and read here must give
// every character the same bold, italic and underline marks, font, size and colour, and every
// paragraph the same alignment and indents. Known deviation: Wine's RichEdit keeps no justified
// alignment and answers left for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/richtext/formats/rtf_fixture.h"
#include "win/windows_api.h"

namespace {

// Paragraphs of mixed formats in the vocabulary both readers share.
std::string SampleRtf() {
  std::string rtf =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fmodern Courier New;}{\\f2\\froman Times "
      "New Roman;}}"
      "{\\colortbl;\\red192\\green0\\blue0;\\red0\\green96\\blue160;}\n";
  const char* const kWords[] = {
      "It", "is",         "a",  "truth", "universally", "acknowledged,", "that", "a",  "single", "man",
      "in", "possession", "of", "a",     "good",        "fortune",       "must", "be", "in",     "want"};
  const char* const kParagraphs[] = {"\\pard\\ql ", "\\pard\\qc\\li720 ", "\\pard\\qr\\ri1440 ",
                                     "\\pard\\qj\\li1440\\fi-360 ", "\\pard\\li360\\fi360\\ri360 "};
  int w = 0;
  for (int p = 0; p < 10; ++p) {
    rtf += kParagraphs[p % 5];
    rtf += "\\plain\\f0\\fs20 ";
    for (int i = 0; i < 12; ++i, ++w) {
      std::string run = kWords[w % 20];
      if (w % 3 == 0) run = "{\\b " + run + "}";
      if (w % 4 == 0) run = "{\\i " + run + "}";
      if (w % 5 == 0) run = "{\\ul " + run + "}";
      if (w % 7 == 0) run = "{\\f1\\fs28 " + run + "}";
      if (w % 11 == 0) run = "{\\f2\\cf1 " + run + "}";
      if (w % 13 == 0) run = "{\\cf2\\fs16 " + run + "}";
      rtf += run + " ";
    }
    rtf += "\\par\n";
  }
  return rtf + "}";
}

struct TStreamSource {
  const std::string* Text;
  std::size_t Pos;
};

DWORD CALLBACK ReadSource(DWORD_PTR cookie, LPBYTE buffer, LONG count, LONG* done) {
  auto* source = reinterpret_cast<TStreamSource*>(cookie);
  const std::size_t n =
      std::min<std::size_t>(static_cast<std::size_t>(count), source->Text->size() - source->Pos);
  std::copy_n(source->Text->data() + source->Pos, n, buffer);
  source->Pos += n;
  *done = static_cast<LONG>(n);
  return 0;
}

// One character as both sides describe it.
std::string Describe(bool bold, bool italic, bool underline, const std::string& font, int size,
                     COLORREF color) {
  return std::string(bold ? "b" : "-") + (italic ? "i" : "-") + (underline ? "u" : "-") + " " + font + " " +
         std::to_string(size) + " " + std::to_string(color);
}

class RichEditInterop : public ::testing::Test {
 protected:
  void SetUp() override {
    library_ = LoadLibraryA("riched20.dll");
    ASSERT_NE(library_, nullptr);
    window_ = CreateWindowExA(0, "RichEdit20A", "", WS_POPUP | ES_MULTILINE, 0, 0, 600, 400, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window_, nullptr);
  }
  void TearDown() override {
    if (window_ != nullptr) DestroyWindow(window_);
    if (library_ != nullptr) FreeLibrary(library_);
  }

  void StreamIn(const std::string& rtf) {
    TStreamSource source{&rtf, 0};
    EDITSTREAM stream{};
    stream.dwCookie = reinterpret_cast<DWORD_PTR>(&source);
    stream.pfnCallback = ReadSource;
    SendMessageA(window_, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&stream));
  }

  void Select(LONG from, LONG to) {
    CHARRANGE range{from, to};
    SendMessageA(window_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
  }

  std::string TheirChar(LONG at) {
    Select(at, at + 1);
    char text[8] = {};
    TEXTRANGEA range{{at, at + 1}, text};
    SendMessageA(window_, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
    CHARFORMAT2A format{};
    format.cbSize = sizeof(format);
    SendMessageA(window_, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    const COLORREF color = (format.dwEffects & CFE_AUTOCOLOR) ? 0 : format.crTextColor;
    return std::string(1, text[0]) + Describe(format.dwEffects & CFE_BOLD, format.dwEffects & CFE_ITALIC,
                                              format.dwEffects & CFE_UNDERLINE, format.szFaceName,
                                              static_cast<int>(format.yHeight / 20), color);
  }

  std::string TheirParagraph(LONG at) {
    Select(at, at);
    PARAFORMAT2 format{};
    format.cbSize = sizeof(format);
    SendMessageA(window_, EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format));
    static const char* const kAlign[] = {"?", "left", "right", "centre", "justified"};
    return std::string(kAlign[format.wAlignment <= 4 ? format.wAlignment : 0]) + " " +
           std::to_string(format.dxStartIndent) + " " + std::to_string(format.dxOffset) + " " +
           std::to_string(format.dxRightIndent);
  }

  HMODULE library_ = nullptr;
  HWND window_ = nullptr;
};

TEST_F(RichEditInterop, SameCharacterAndParagraphFormats) {
  const std::string rtf = SampleRtf();
  StreamIn(rtf);
  const TRtfRead ours = ReadRtf(rtf, 0, true);
  ASSERT_EQ(ours.Result, kReadDone);
  const TTextHeader& header = ours.Doc->Header;
  LONG at = 0;
  int paragraphs = 0;
  for (const TParagraph* par = ours.Doc->FirstPar; par != nullptr && par->Next != nullptr; par = par->Next) {
    static const char* const kAlign[] = {"left", "centre", "right", "left"};
    const std::string ourParagraph =
        std::string(kAlign[par->Align]) + " " + std::to_string(par->LeftIndent + par->FirstIndent) + " " +
        std::to_string(-par->FirstIndent) + " " + std::to_string(par->RightIndent);
    EXPECT_EQ(ourParagraph, TheirParagraph(at)) << "paragraph " << paragraphs;
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      for (int i = 0; i < line->Length; ++i, ++at) {
        const TAttr& a = line->Attrs[i];
        const TColorEntry& color = header.ColorEntry(a.Color);
        const std::string ours =
            Describe(a.Style & afsBold, a.Style & afsItalic, a.Style & afsUnderline, header.Font(a.Font).Name,
                     a.Size == 0 ? 10 : a.Size, a.Color == 0 ? 0 : RGB(color.Red, color.Green, color.Blue));
        EXPECT_EQ(line->Text[static_cast<std::size_t>(i)] + ours, TheirChar(at))
            << "paragraph " << paragraphs << " character " << i << " '"
            << line->Text[static_cast<std::size_t>(i)] << "'";
      }
    ++at;  // the paragraph mark
    ++paragraphs;
  }
  EXPECT_EQ(paragraphs, 10);
}

}  // namespace
