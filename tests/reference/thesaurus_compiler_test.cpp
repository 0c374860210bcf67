// The thesaurus compiler, run as the build runs it: a source goes in, a file the reader reads comes
// out. The tool is built by native builds only; elsewhere these tests are skipped.
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/file_system.h"
#include "reference/thesaurus_file.h"
#include "tests/reference/thesaurus_fixture.h"

namespace {

using Words = std::vector<std::string>;

struct TExpectedContext {
  const char* HeadWord;
  int KindNumber;
  const char* KindName;
  Words List;  // the list the kind shows; the other three are empty
};

class ThesaurusCompilerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!FileExists(Tool)) GTEST_SKIP() << "no thesaurus compiler in this build";
  }

  int Compile(const std::string& source, const std::string& output) {
    const std::string sourcePath = Fixture.Write("source.dat", source);
    const std::string command =
        Tool + " --name Tiny " + sourcePath + " " + output + " >" + Fixture.Folder.File("log.txt") + " 2>&1";
    const int status = std::system(command.c_str());
#ifdef _WIN32
    return status;
#else
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
  }

  const std::string Tool = KESTO_DATA_DIR "/adt_compiler";
  TThesaurusFixture Fixture;
};

TEST_F(ThesaurusCompilerTest, SmallSourceReadsBackWithEveryWordContextAndSynonymInOrder) {
  const std::string source =
      "UTF-8\n"
      "caf\xC3\xA9|1\n"
      "(noun)|coffee shop|coffeehouse|restaurant (generic term)\n"
      "happy|3\n"
      "(adj)|blessed (similar term)|cheerful (related term)|unhappy (antonym)\n"
      "(adj)|felicitous|fortunate (similar term)\n"
      "(adj)|glad|willing (similar term)\n"
      "hello|1\r\n"
      "(interj)|hi|howdy\r\n"
      "\xE6\x97\xA5\xE6\x9C\xAC|1\n"
      "(noun)|Japan\n"
      "run|2\n"
      "(verb)|go|move (generic term)\n"
      "(noun)|running|locomotion (generic term)\n";
  const std::string output = Fixture.Folder.File("tiny.adt");
  ASSERT_EQ(Compile(source, output), 0);

  struct Case {
    const char* Word;
    std::vector<TExpectedContext> Contexts;
  };
  const Case cases[] = {
      {"caf\xE9", {{"coffee shop", 1, "noun", {"coffee shop", "coffeehouse", "restaurant"}}}},
      {"happy",
       {{"blessed", 3, "adjective", {"blessed", "cheerful"}},
        {"felicitous", 3, "adjective", {"felicitous", "fortunate"}},
        {"glad", 3, "adjective", {"glad", "willing"}}}},
      {"hello", {{"hi", 0, "other", {"hi", "howdy"}}}},
      {"run", {{"go", 2, "verb", {"go", "move"}}, {"running", 1, "noun", {"running", "locomotion"}}}},
      {"Caf\xC9", {{"Coffee shop", 1, "noun", {"Coffee shop", "Coffeehouse", "Restaurant"}}}},
      // Words the source holds only as synonyms show the meanings that list them; a word a meaning
      // names only as its similar, generic or related term is found without that other sense.
      {"coffee shop", {{"coffee shop", 1, "noun", {"coffee shop", "coffeehouse", "restaurant"}}}},
      {"willing", {}},
      {"restaurant", {}},
  };
  TThesaurusFile file;
  file.SetFileName(output);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Word);
    ASSERT_TRUE(file.Lookup(c.Word));
    ASSERT_EQ(file.ContextList.size(), c.Contexts.size());
    for (std::size_t i = 0; i < c.Contexts.size(); ++i) {
      const TThesaurusEntry& context = *file.ContextList[i];
      const TExpectedContext& expected = c.Contexts[i];
      EXPECT_EQ(context.HeadWord, expected.HeadWord);
      EXPECT_EQ(context.KindNumber, expected.KindNumber);
      EXPECT_EQ(context.KindName, expected.KindName);
      const std::size_t shown = expected.KindNumber == 0 ? 1 : static_cast<std::size_t>(expected.KindNumber);
      for (std::size_t k = 1; k <= 4; ++k) {
        Words words;
        for (int w = 0; w < context.WordLists[k - 1].Count(); ++w)
          words.push_back(context.WordLists[k - 1].Get(w));
        EXPECT_EQ(words, k == shown ? expected.List : Words{}) << "list " << k;
      }
    }
  }
  EXPECT_EQ(file.ThesaurusName, "Tiny");
  // Antonyms are left out, and so is an entry whose word has no Windows-1252 form.
  EXPECT_FALSE(file.Lookup("unhappy"));
  EXPECT_FALSE(file.Lookup("Japan"));
}

TEST_F(ThesaurusCompilerTest, BadSourceFailsAndLeavesAnExistingOutputAlone) {
  const char* sources[] = {
      "",
      "KOI8-R\nword|1\n(noun)|a\n",
      "UTF-8\nword|2\n(noun)|a\n",
      "UTF-8\nword|x\n(noun)|a\n",
      "UTF-8\nword|-1\n",
      "UTF-8\nword|1\nnot a meaning\n",
      "UTF-8\nword\n",
  };
  const std::string output = Fixture.Write("existing.adt", "old content");
  for (const char* source : sources) {
    EXPECT_EQ(Compile(source, output), 1) << source;
    TThesaurusFile file;
    file.SetFileName(output);
    EXPECT_FALSE(file.Lookup("word"));
  }
  EXPECT_EQ(TFileStream(output, TFileMode::fmOpenRead).ReadToEnd(), "old content");
}

}  // namespace
