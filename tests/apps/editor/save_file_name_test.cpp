#include "apps/editor/save_file_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/editor/document_format.h"
#include "apps/editor/editor_settings.h"

namespace {

TEST(SaveFileName, TheFilterExtensionIsTheChosenPairsPattern) {
  struct TCase {
    int Index;
    std::string_view Filter;
    std::string Expected;
  };
  const TCase cases[] = {
      {1, DefaultFileFilter, "rtf"},
      {2, DefaultFileFilter, "txt"},
      {3, DefaultFileFilter, "htm"},
      {4, DefaultFileFilter, ""},
      {5, DefaultFileFilter, ""},
      {0, DefaultFileFilter, ""},
      {-3, DefaultFileFilter, ""},
      {1, "", ""},
      {1, "Rich Text", ""},
      {1, "Rich Text|", ""},
      {1, "Odd|rtf", ""},
      {1, "Odd|*.", ""},
      {1, "C sources|*.c;*.h", "c"},
      {1, "Pictures|*.jpeg", "jpe"},
      {1, "Any|*.?x", ""},
      {1, "Docs|*.doc|", "doc"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(FilterExtension(c.Index, c.Filter), c.Expected) << c.Index << " " << c.Filter;
}

TEST(SaveFileName, ANameWithoutExtensionGetsTheFiltersOne) {
  EXPECT_EQ(WithFilterExtension("letter", "rtf"), "letter.rtf");
  EXPECT_EQ(WithFilterExtension("notes", ""), "notes.");
  EXPECT_EQ(WithFilterExtension("C:\\my.docs\\notes", "txt"), "C:\\my.docs\\notes.txt");
  EXPECT_EQ(WithFilterExtension("report.htm", "rtf"), "report.htm");
}

TEST(SaveFileName, AnUntitledPageProposesTheStartOfItsText) {
  struct TCase {
    std::vector<std::string> Paragraphs;
    std::string Expected;
  };
  const TCase cases[] = {
      {{"Dear John: thanks"}, "Dear John"},
      {{"a.b"}, "a"},
      {{"", "", "  Second line  "}, "Second line"},
      {{"\tIndented title"}, "Indented title"},
      {{"Costs * 2 of them"}, "Costs"},
      {{"Tab\tinside"}, "Tab"},
      {{"Why? Because"}, "Why"},
      {{"<tag> text"}, ""},
      {{std::string(80, 'x')}, std::string(60, 'x')},
      {{}, ""},
  };
  for (const TCase& c : cases) {
    const auto paragraph = [&c](int index) {
      return index < static_cast<int>(c.Paragraphs.size()) ? c.Paragraphs[static_cast<std::size_t>(index)]
                                                           : std::string();
    };
    EXPECT_EQ(ProposedSaveName("untitled3*", "untitled3", paragraph), c.Expected)
        << (c.Paragraphs.empty() ? "" : c.Paragraphs.back());
  }
}

TEST(SaveFileName, OnlyTheFirstFiftyOneParagraphsAreLookedAt) {
  int asked = 0;
  const auto paragraph = [&asked](int index) {
    ++asked;
    return index == 51 ? std::string("Too late") : std::string();
  };
  EXPECT_EQ(ProposedSaveName("untitled1", "untitled1", paragraph), "");
  EXPECT_EQ(asked, 51);
}

TEST(SaveFileName, APageWithAFileProposesItsNameWithoutExtension) {
  const auto none = [](int) { return std::string("Text"); };
  EXPECT_EQ(ProposedSaveName("letter.rtf*", "C:\\docs\\letter.rtf", none), "C:\\docs\\letter");
  EXPECT_EQ(ProposedSaveName("notes", "C:\\docs\\notes", none), "C:\\docs\\notes");
}

TEST(DocumentFormat, OnlyRtfNamesAreRichText) {
  struct TCase {
    const char* Path;
    const char* Load;
    const char* Save;
  };
  const TCase cases[] = {
      {"notes.Rtf", AutoFormat, RtfFormat},  {"C:\\a\\b.RTF", AutoFormat, RtfFormat},
      {"page.html", AnsiFormat, AnsiFormat}, {"page.HTM", AnsiFormat, AnsiFormat},
      {"readme", AnsiFormat, AnsiFormat},    {"C:\\x.rtf\\readme", AnsiFormat, AnsiFormat},
      {"notes.", AnsiFormat, AnsiFormat},    {"letter.rtf.txt", AnsiFormat, AnsiFormat},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(LoadFormatFor(c.Path), c.Load) << c.Path;
    EXPECT_EQ(SaveFormatFor(c.Path), c.Save) << c.Path;
  }
  EXPECT_TRUE(IsHtmlExtension(".Html"));
  EXPECT_FALSE(IsHtmlExtension(".htmx"));
}

}  // namespace
