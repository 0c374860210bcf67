#include "base/help_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/temp_folder.h"

namespace {

// The pages as one line: "*" marks the contents page, numbers in brackets, paragraphs after ":".
std::string Summary(const THelpFile& help) {
  std::string all;
  for (std::size_t i = 0; i < help.Topics().size(); ++i) {
    const THelpTopic& topic = help.Topics()[i];
    if (!all.empty()) all += " / ";
    if (i == help.ContentsIndex()) all += "*";
    all += topic.Title + "[";
    for (std::size_t n = 0; n < topic.Contexts.size(); ++n)
      all += (n ? "," : "") + std::to_string(topic.Contexts[n]);
    all += "]:";
    for (std::size_t p = 0; p < topic.Paragraphs.size(); ++p) all += (p ? "|" : "") + topic.Paragraphs[p];
  }
  return all;
}

TEST(HelpFile, ReadsPagesAndSkipsWhatItCannotShow) {
  const std::string longLine(THelpFile::MaxLineLength + 1, 'x');
  struct TRow {
    std::string Name;
    std::string Text;
    std::string Expected;
  };
  const TRow rows[] = {
      {"pages and paragraphs",
       "# comment\n@contents | Help\nFirst line\n  second line  \n\nNext\n@topic 400 405 | Insert\nPick.\n",
       "*Help[]:First line second line|Next / Insert[400,405]:Pick."},
      {"windows line ends and a byte-order mark", "\xEF\xBB\xBF@topic 7 | A\r\nOne\r\n\r\nTwo\r\n",
       "*A[7]:One|Two"},
      {"contents later in the file", "@topic 1 | A\n@contents | C\n@contents | D\n", "A[1]: / *C[]: / D[]:"},
      {"text before the first page", "stray\n@topic 1 | A\nkept\n", "*A[1]:kept"},
      {"bad context numbers", "@topic 0 -3 12x x 2147483648 99 | A\n", "*A[99]:"},
      {"no numbers at all", "@topic | A\n", "*A[]:"},
      {"header without title or separator", "@topic 5 |  \nlost\n@topic 6 B\nlost\n@topic 7 | C\n", "*C[7]:"},
      {"unknown keyword", "@topics 5 | A\nlost\n@topic 6 | B\n", "*B[6]:"},
      {"text line too long", "@topic 1 | A\nfirst\n" + longLine + "\nsecond\n", "*A[1]:first second"},
      {"header too long", "@topic 1 | A\n@topic 2 | " + longLine + "\nlost\n", "*A[1]:"},
      {"no line end at the end", "@topic 1 | A\nend", "*A[1]:end"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Name);
    THelpFile help;
    help.LoadFromText(row.Text);
    EXPECT_EQ(Summary(help), row.Expected);
  }
}

TEST(HelpFile, RefusesTextWithNothingToShowAndKeepsWhatItHad) {
  const std::string tooLarge = "@topic 1 | A\n" + std::string(THelpFile::MaxFileSize, 'x');
  struct TRow {
    std::string Name;
    std::string Text;
    EHelpFileError::TReason Reason;
  };
  const TRow rows[] = {
      {"empty", "", EHelpFileError::TReason::NoTopics},
      {"only comments and text", "# c\nplain text\n\n", EHelpFileError::TReason::NoTopics},
      {"only damaged headers", "@topic 1\n@ | \n@contents |\n", EHelpFileError::TReason::NoTopics},
      {"binary", std::string("\0\x01\xFF@", 4), EHelpFileError::TReason::NoTopics},
      {"too large", tooLarge, EHelpFileError::TReason::TooLarge},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Name);
    THelpFile help;
    help.LoadFromText("@topic 3 | Old\n");
    try {
      help.LoadFromText(row.Text);
      ADD_FAILURE() << "no error";
    } catch (const EHelpFileError& error) {
      EXPECT_EQ(error.Reason, row.Reason);
    }
    EXPECT_EQ(Summary(help), "*Old[3]:");
  }
}

TEST(HelpFile, FindsThePageOfAContextAndTheContentsForOthers) {
  THelpFile help;
  help.LoadFromText("@topic 100 130 | Options\n@contents | Nimbet\n@topic 130 3000 | About\n");
  struct TRow {
    int Context;
    std::size_t Index;
  };
  constexpr TRow rows[] = {{100, 0}, {130, 0}, {3000, 2}, {5, 1}, {0, 1}, {-100, 1}};
  for (const auto& row : rows) EXPECT_EQ(help.IndexOfContext(row.Context), row.Index) << row.Context;
}

TEST(HelpFile, ReadsAFileAndRefusesAMissingOrHugeOne) {
  TTempFolder folder;
  const std::string good = folder.File("Good.hlp");
  std::ofstream(good, std::ios::binary) << "@contents | Help\nText\n";
  const std::string huge = folder.File("Huge.hlp");
  std::ofstream(huge, std::ios::binary) << std::string(THelpFile::MaxFileSize + 1, '@');

  THelpFile help;
  help.LoadFromFile(good);
  EXPECT_EQ(Summary(help), "*Help[]:Text");
  struct TRow {
    std::string File;
    EHelpFileError::TReason Reason;
  };
  const TRow rows[] = {{folder.File("Missing.hlp"), EHelpFileError::TReason::Missing},
                       {folder.Path(), EHelpFileError::TReason::Missing},
                       {huge, EHelpFileError::TReason::TooLarge}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.File);
    try {
      help.LoadFromFile(row.File);
      ADD_FAILURE() << "no error";
    } catch (const EHelpFileError& error) {
      EXPECT_EQ(error.Reason, row.Reason);
      EXPECT_NE(error.Message.find(row.File), std::string::npos);
    }
  }
}

}  // namespace

namespace {

// Every context number the programs and the windows they show ask for opens a page of its own.
TEST(HelpFile, ShippedFilesHaveAPageForEveryContextTheProgramsUse) {
  struct TRow {
    const char* File;
    std::vector<int> Contexts;
  };
  const TRow rows[] = {{"KestoEditor.hlp", {5000, 400, 405, 406, 6000, 109}},
                       {"Nimbet.hlp", {100, 130, 3000, 6000, 109}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.File);
    THelpFile help;
    help.LoadFromFile(std::string(KESTO_SOURCE_DIR) + "/data/help/" + row.File);
    EXPECT_EQ(help.ContentsIndex(), 0u);
    for (int context : row.Contexts) EXPECT_NE(help.IndexOfContext(context), help.ContentsIndex()) << context;
  }
}

}  // namespace
