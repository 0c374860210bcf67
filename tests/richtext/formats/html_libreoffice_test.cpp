// LibreOffice as a peer of our HTML: documents built from the shared corpus (headings, lists, tables
// with spans, fonts, colours, links, bookmarks) are read here, written as HTML, and converted by
// LibreOffice's Writer import to text and to RTF. Its text must be our visible text paragraph by
// paragraph, and its RTF, read by our RTF reader, must show the same bold, italic, underline, size,
// colour and table shape. Known deviations, each applied to both sides:
//   - list numbers and bullets are text before the item on its side; the mark is left out;
//   - empty paragraphs are left out: our cells covered by a row span are paragraphs, its are none,
//     and an empty paragraph is written holding a no-break space;
//   - the look of headings is each side's own (heading styles), so only their text is compared;
//     BASEFONT is ignored there, so the pages use the default size 3; blanks show no look;
//   - links read back as their targets from its RTF, so paragraphs with links are compared through
//     its text alone.
#include <gtest/gtest.h>

#include <iterator>
#include <set>

#include "richtext/model/wprtf_text_io.h"
#include "tests/richtext/formats/html_fixture.h"
#include "tests/richtext/formats/libreoffice_peer.h"

namespace {

using namespace libreoffice_peer;
using HtmlLibreOfficeInterop = PeerTest;

// Every fifth word bold, every seventh italic in red, every eleventh underlined, every thirteenth
// larger.
std::string RichlyFormatted(const std::string& text) {
  std::istringstream words(HtmlEscaped(text));
  std::string word, out;
  for (int i = 1; words >> word; ++i) {
    if (i % 5 == 0) word = "<b>" + word + "</b>";
    if (i % 7 == 0) word = "<i><font color=red>" + word + "</font></i>";
    if (i % 11 == 0) word = "<u>" + word + "</u>";
    if (i % 13 == 0) word = "<font size=5>" + word + "</font>";
    out += (out.empty() ? "" : " ") + word;
  }
  return out;
}

// An empty paragraph, or one that holds the no-break space an empty paragraph is written with.
bool IsEmpty(std::string_view text) {
  return text.empty() || text == "\xA0";
}

struct TPage {
  std::string Html;
  std::set<std::string> Headings;
};

TPage BuildPage(const std::vector<std::string>& paragraphs) {
  TPage page;
  std::string& html = page.Html;
  html = "<html><head><title>Corpus</title></head><body>\n";
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    const std::string& p = paragraphs[i];
    std::istringstream words(HtmlEscaped(p));
    std::vector<std::string> w{std::istream_iterator<std::string>(words), {}};
    switch (i % 6) {
      case 0: {
        const std::string heading = w[0] + " " + w[1] + " " + w[2];
        page.Headings.insert(heading);
        html += "<h" + std::to_string(1 + i / 6 % 2) + "><a name=\"h" + std::to_string(i) + "\">" + heading +
                "</a></h" + std::to_string(1 + i / 6 % 2) + ">\n<p>" + RichlyFormatted(p) + "</p>\n";
        break;
      }
      case 1:
        html += "<ul><li>" + w[0] + " " + w[1] + "</li><li>" + RichlyFormatted(p.substr(p.find(' ') + 1)) +
                "</li></ul>\n";
        break;
      case 2:
        html += "<ol><li>" + RichlyFormatted(p) + "</li><li>" + w[3] + "</li></ol>\n";
        break;
      case 3:
        html += "<table border=1><tr><td colspan=2>" + w[0] + "</td><td rowspan=2>" + w[1] +
                "</td></tr><tr><td>" + w[2] + "</td><td><b>" + w[3] + "</b></td></tr><tr><td>" + w[4] +
                "</td><td>" + w[5] + "</td><td><font color=blue>" + w[6] + "</font></td></tr></table>\n";
        break;
      case 4:
        html += "<p>See <a href=\"http://example.org/" + w[0] + "\">" + w[1] + " " + w[2] + "</a> and " +
                RichlyFormatted(p) + "</p>\n";
        break;
      default:
        html += "<p align=center>" + RichlyFormatted(p) + "</p>\n";
    }
  }
  page.Html += "</body></html>\n";
  return page;
}

// One visible character with the parts of its look both sides compare.
struct TLook {
  char C;
  bool Bold, Italic, Underline;
  int Size;
  std::array<std::uint8_t, 3> Color;
};

// The non-empty paragraphs with their visible characters, the list mark left out.
std::vector<std::vector<TLook>> Looks(const TWPRTFText& doc) {
  std::vector<std::vector<TLook>> out;
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) {
    std::vector<TLook> looks;
    std::string text;
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      for (int i = 0; i < line->Length; ++i) {
        const TAttr& a = line->Attrs[i];
        if (a.Style & afsHidden) continue;
        const TColorEntry& color = doc.Header.ColorEntry(TextColorOf(a, doc.ExtendedColorMode));
        const char c = line->Text[static_cast<std::size_t>(i)];
        // Link text is compared as text only.
        const bool link = (a.Style & afsHyperLink) != 0;
        looks.push_back(
            {c, !link && (a.Style & afsBold), !link && (a.Style & afsItalic),
             !link && (a.Style & afsUnderline), link ? 0 : (a.Size == 0 ? 10 : a.Size),
             link ? std::array<std::uint8_t, 3>{} : std::array{color.Red, color.Green, color.Blue}});
        text += c;
      }
    const std::string visible = WithoutListMark(text);
    if (IsEmpty(visible)) continue;
    const std::size_t at = text.find(visible);
    out.emplace_back(looks.begin() + static_cast<std::ptrdiff_t>(at),
                     looks.begin() + static_cast<std::ptrdiff_t>(at + visible.size()));
  }
  return out;
}

// The look of the ASCII characters that show ink: the size and colour of a blank are nobody's
// concern, and characters beyond ASCII come from the peer's RTF as Unicode escapes, whose look our
// RTF reader does not take from the run they stand in.
std::string Visible(const std::vector<TLook>& looks) {
  std::string out;
  for (const TLook& look : looks)
    if (static_cast<unsigned char>(look.C) > ' ' && static_cast<unsigned char>(look.C) < 128)
      out += std::string(1, look.C) + (look.Bold ? "b" : "") + (look.Italic ? "i" : "") +
             (look.Underline ? "u" : "") + std::to_string(look.Size) + "#" + std::to_string(look.Color[0]) +
             "," + std::to_string(look.Color[1]) + "," + std::to_string(look.Color[2]) + " ";
  return out;
}

// Whether the paragraph with this visible text holds a link: links read back as their targets from
// the peer's RTF, so only their text is compared, through the peer's text.
bool HasLink(const TWPRTFText& doc, const std::string& text) {
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) {
    bool link = false;
    std::string chars;
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      for (int i = 0; i < line->Length; ++i) {
        link = link || (line->Attrs[i].Style & afsHyperLink);
        if (!(line->Attrs[i].Style & afsHidden)) chars += line->Text[static_cast<std::size_t>(i)];
      }
    if (link && chars.find(text) != std::string::npos) return true;
  }
  return false;
}

std::string TextOf(const std::vector<TLook>& looks) {
  std::string text;
  for (const TLook& look : looks) text += look.C;
  return text;
}

// The number of cells of each table row, in order.
std::vector<int> RowShapes(const TWPRTFText& doc) {
  std::vector<int> rows;
  int cells = 0;
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) {
    if (!(par->Flags & parInTable)) continue;
    ++cells;
    if (!(par->Flags & parCellHasNext)) {
      rows.push_back(cells);
      cells = 0;
    }
  }
  return rows;
}

TEST_F(HtmlLibreOfficeInterop, ItShowsOurTextAndLook) {
  const fs::path dir = FreshFolder("libreoffice-html");
  struct TCase {
    TPage Page;
    THtmlRead Ours;
    fs::path Html;
  };
  std::vector<TCase> cases;
  for (const char* file : {"pride-and-prejudice.txt", "frankenstein.txt"}) {
    const std::vector<std::string> paragraphs = CorpusParagraphs(file, 24);
    ASSERT_GE(paragraphs.size(), 12u) << file;
    TCase& c = cases.emplace_back();
    c.Page = BuildPage(paragraphs);
    THtmlReadOptions options;
    options.DefaultSize = 12;
    c.Ours = ReadHtml(c.Page.Html, options);
    c.Html = dir / (fs::path(file).stem().string() + ".html");
    std::ofstream(c.Html, std::ios::binary) << WriteHtml(*c.Ours.Doc);
  }
  std::vector<fs::path> pages;
  for (const TCase& c : cases) pages.push_back(c.Html);
  ASSERT_TRUE(ConvertAll(pages, "txt:Text (encoded):MS_1252,CRLF", dir, "HTML (StarWriter)"));
  ASSERT_TRUE(ConvertAll(pages, "rtf:Rich Text Format", dir, "HTML (StarWriter)"));
  for (const TCase& c : cases) {
    const TPage& page = c.Page;
    const THtmlRead& ours = c.Ours;
    const fs::path& html = c.Html;
    fs::path txt = html, rtf = html;
    txt.replace_extension(".txt");
    rtf.replace_extension(".rtf");

    TWPRTFText theirText;
    TWPTextReader textReader;
    ASSERT_EQ(ReadDocument(theirText, textReader, ReadFile(txt)), kReadDone);
    std::vector<std::string> expected, actual;
    for (const std::string& p : VisibleParagraphs(theirText))
      if (!IsEmpty(p)) expected.push_back(p);
    for (const std::string& p : VisibleParagraphs(*ours.Doc))
      if (!IsEmpty(p)) actual.push_back(p);
    ASSERT_GT(expected.size(), 30u);
    EXPECT_EQ(actual, expected) << txt;
    const TRtfRead theirs = ReadRtf(ReadFile(rtf));
    ASSERT_EQ(theirs.Result, kReadDone) << rtf;
    const std::vector<std::vector<TLook>> ourLooks = Looks(*ours.Doc);
    const std::vector<std::vector<TLook>> theirLooks = Looks(*theirs.Doc);
    ASSERT_EQ(ourLooks.size(), theirLooks.size()) << rtf;
    for (std::size_t i = 0; i < ourLooks.size(); ++i) {
      if (page.Headings.contains(TextOf(ourLooks[i]))) continue;
      if (HasLink(*ours.Doc, TextOf(ourLooks[i]))) continue;
      EXPECT_EQ(TextOf(ourLooks[i]), TextOf(theirLooks[i])) << i;
      EXPECT_EQ(Visible(ourLooks[i]), Visible(theirLooks[i]))
          << "paragraph " << i << ": " << TextOf(ourLooks[i]);
    }
    EXPECT_EQ(RowShapes(*ours.Doc), RowShapes(*theirs.Doc)) << rtf;
  }
}

// A page LibreOffice writes from ours keeps each numbered list's own count and the page's colour.
TEST_F(HtmlLibreOfficeInterop, ItsPageKeepsOurListsApartAndOurPageColour) {
  const fs::path dir = FreshFolder("libreoffice-html-lists");
  fs::create_directories(dir / "out");
  THtmlRead ours =
      ReadHtml("<body bgcolor=\"#FFFF00\"><ol><li>a<li>b</ol><ol><li>c<li>d</ol><p>x</p><ol><li>e</ol>");
  const fs::path html = dir / "lists.html";
  std::ofstream(html, std::ios::binary) << WriteHtml(*ours.Doc);
  ASSERT_TRUE(Convert(html, "html:HTML (StarWriter)", dir / "out")) << html;
  const std::string page = ReadFile(dir / "out" / "lists.html");
  TWPRTFTextIo theirs;
  theirs.Header.AddFontName("Times New Roman");
  TWPHTMLReader reader;
  ReadDocument(theirs, reader, page);
  EXPECT_EQ(theirs.PageBackground.Color, RGBColor(255, 255, 0)) << page;
  theirs.UpdateNumbering();
  std::string numbers;
  for (TParagraph* par = theirs.FirstPar; par != nullptr; par = par->Next)
    if (!ParagraphIsEmpty(par)) numbers += theirs.GetNumberText(par) + "/";
  EXPECT_EQ(numbers, "1./2./1./2.//1./") << page;
}

}  // namespace
