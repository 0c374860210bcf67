// The shipped thesaurus, compiled at build time from Debian's English thesaurus.
#include <gtest/gtest.h>

#include "reference/thesaurus_file.h"

namespace {

bool AnyListHolds(const TThesaurusFile& file, const std::string& word) {
  for (const auto& context : file.ContextList)
    for (const auto& list : context->WordLists)
      if (list.IndexOf(word) >= 0) return true;
  return false;
}

class ShippedThesaurusTest : public ::testing::Test {
 protected:
  void SetUp() override { File.SetFileName(KESTO_DATA_DIR "/Thesaurus.adt"); }
  TThesaurusFile File;
};

TEST_F(ShippedThesaurusTest, CommonWordsHaveTheirMeanings) {
  struct Case {
    const char* Word;
    const char* Synonym;
  };
  const Case cases[] = {
      {"happy", "glad"},       {"big", "large"},       {"small", "little"},   {"old", "aged"},
      {"think", "believe"},    {"look", "appearance"}, {"begin", "start"},    {"answer", "reply"},
      {"friend", "ally"},      {"strong", "powerful"}, {"speak", "talk"},     {"house", "dwelling"},
      {"beautiful", "fair"},   {"say", "state"},       {"quick", "fast"},     {"run", "go"},
      {"good", "respectable"}, {"Happy", "Glad"},      {"HOUSE", "DWELLING"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Word);
    ASSERT_TRUE(File.Lookup(c.Word));
    EXPECT_FALSE(File.ContextList.empty());
    EXPECT_TRUE(AnyListHolds(File, c.Synonym));
  }
  EXPECT_EQ(File.ThesaurusName, "American English");
  EXPECT_FALSE(File.Lookup("xyzzyq"));
}

}  // namespace
