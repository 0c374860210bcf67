#include "reference/thesaurus_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/byte_reader.h"
#include "base/exception.h"
#include "tests/reference/thesaurus_fixture.h"

namespace {

using Words = std::vector<std::string>;

// The words of one context's list, as the reader returns them.
Words ListOf(const TThesaurusEntry& context, std::size_t number) {
  Words words;
  const TStringList& list = context.WordLists[number - 1];
  for (int i = 0; i < list.Count(); ++i) words.push_back(list.Get(i));
  return words;
}

// Moods: "happy" has an adjective meaning (list 3, head "glad") and a noun meaning (list 1, head "joy");
// "sad" is a word without meanings; "May" is stored with a capital; the "-ness" words share a tail.
TThesaurusModel MoodsModel() {
  TThesaurusModel model = TThesaurusFixture::Model();
  model.Masters.push_back(TThesaurusFixture::Master({"glad", "happy", "cheerful"}, 3));
  model.Masters.push_back(TThesaurusFixture::Master({"joy", "happiness", "sadness"}, 1));
  model.Masters.push_back(TThesaurusFixture::Master({"May", "month"}, 1));
  model.Words["happy"] = {TThesaurusFixture::Ref(0, 3), TThesaurusFixture::Ref(1, 1)};
  model.Words["sad"] = {};
  model.Words["May"] = {TThesaurusFixture::Ref(2, 1)};
  model.Words["joy"] = {TThesaurusFixture::Ref(1, 1)};
  return model;
}

class ThesaurusFileTest : public ::testing::Test {
 protected:
  void Open(const TThesaurusModel& model) { File.SetFileName(Fixture.Write("moods.adt", model)); }

  TThesaurusFixture Fixture;
  TThesaurusFile File;
};

TEST_F(ThesaurusFileTest, LooksUpContextsWithHeadWordKindAndListsInOrder) {
  Open(MoodsModel());
  ASSERT_TRUE(File.Lookup("happy"));
  EXPECT_TRUE(File.IsLoaded());
  EXPECT_EQ(File.ThesaurusName, "Test");
  EXPECT_EQ(File.QueryWord, "happy");
  ASSERT_EQ(File.ContextList.size(), 2u);
  const TThesaurusEntry& adjective = *File.ContextList[0];
  EXPECT_EQ(adjective.HeadWord, "glad");
  EXPECT_EQ(adjective.KindNumber, 3);
  EXPECT_EQ(adjective.KindName, "adjective");
  EXPECT_EQ(ListOf(adjective, 3), (Words{"glad", "happy", "cheerful"}));
  EXPECT_TRUE(ListOf(adjective, 1).empty());
  const TThesaurusEntry& noun = *File.ContextList[1];
  EXPECT_EQ(noun.HeadWord, "joy");
  EXPECT_EQ(noun.KindName, "noun");
  EXPECT_EQ(ListOf(noun, 1), (Words{"joy", "happiness", "sadness"}));
}

TEST_F(ThesaurusFileTest, ResultsFollowTheCaseOfALowerCasedRetry) {
  struct Case {
    const char* Query;
    bool Found;
    const char* Head;
    Words List;
  };
  const Case cases[] = {
      {"happy", true, "glad", {"glad", "happy", "cheerful"}},
      {"Happy", true, "Glad", {"Glad", "Happy", "Cheerful"}},
      {"HAPPY", true, "GLAD", {"GLAD", "HAPPY", "CHEERFUL"}},
      {"hAPPY", true, "glad", {"glad", "happy", "cheerful"}},
      // Found exactly: the file's spelling stays, capital or not.
      {"May", true, "May", {"May", "month"}},
      {"may", false, "", {}},
  };
  Open(MoodsModel());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Query);
    ASSERT_EQ(File.Lookup(c.Query), c.Found);
    if (!c.Found) continue;
    EXPECT_EQ(File.QueryWord, c.Query);
    const TThesaurusEntry& first = *File.ContextList.front();
    EXPECT_EQ(first.HeadWord, c.Head);
    EXPECT_EQ(ListOf(first, first.KindNumber == 3 ? 3 : 1), c.List);
  }
}

TEST_F(ThesaurusFileTest, FindsWholeWordsOnlyIncludingThoseStoredAsTails) {
  struct Case {
    const char* Word;
    bool Found;
  };
  const Case cases[] = {
      {"cheerful", true},  {"cheer", false},    {"cheerfu", false},    {"cheerfully", false},
      {"happiness", true}, {"happines", false}, {"happinesss", false}, {"happ", false},
      {"sadness", true},   {"sadnes", false},   {"sad", true},         {"", false},
      {"month", true},     {"m", false},        {"zebra", false},      {"glad", true},
  };
  Open(MoodsModel());
  File.CaseFolding = false;
  for (const Case& c : cases) EXPECT_EQ(File.Lookup(c.Word), c.Found) << c.Word;
}

TEST_F(ThesaurusFileTest, WordWithoutMeaningsIsFoundWithNoContexts) {
  Open(MoodsModel());
  ASSERT_TRUE(File.Lookup("happy"));
  ASSERT_TRUE(File.Lookup("sad"));
  EXPECT_TRUE(File.ContextList.empty());
  EXPECT_EQ(File.QueryWord, "sad");
}

TEST_F(ThesaurusFileTest, MeaningReferenceNamesMasterAndKind) {
  TThesaurusModel model = MoodsModel();
  model.Words["happy"] = {7};  // master record 1 read with kind number 2
  Open(model);
  ASSERT_TRUE(File.Lookup("happy"));
  ASSERT_EQ(File.ContextList.size(), 1u);
  EXPECT_EQ(File.ContextList[0]->HeadWord, "joy");
  EXPECT_EQ(File.ContextList[0]->KindNumber, 2);
  EXPECT_EQ(File.ContextList[0]->KindName, "verb");
  EXPECT_EQ(ListOf(*File.ContextList[0], 1), (Words{"joy", "happiness", "sadness"}));
}

TEST_F(ThesaurusFileTest, LoadsOnDemandUnloadsAndFollowsANewPath) {
  TThesaurusModel other = TThesaurusFixture::Model();
  other.Name = "Other";
  other.Words["other"] = {};
  const std::string otherPath = Fixture.Write("other.adt", other);
  Open(MoodsModel());
  const std::string moodsPath = File.FilePath();
  EXPECT_FALSE(File.IsLoaded());

  File.SetFileName(Fixture.Folder.File("missing.adt"));
  EXPECT_EQ(File.FilePath(), moodsPath);
  ASSERT_TRUE(File.Lookup("happy"));

  // Unloading keeps the name; a new path replaces the loaded data at once.
  File.SetLoaded(false);
  EXPECT_FALSE(File.IsLoaded());
  EXPECT_EQ(File.ThesaurusName, "Test");
  File.SetLoaded(true);
  File.SetFileName(otherPath);
  EXPECT_TRUE(File.IsLoaded());
  EXPECT_EQ(File.ThesaurusName, "Other");
  EXPECT_FALSE(File.Lookup("happy"));
  EXPECT_TRUE(File.Lookup("other"));

  // While unloaded, a new path is only remembered.
  File.SetLoaded(false);
  File.SetFileName(moodsPath);
  EXPECT_FALSE(File.IsLoaded());
  EXPECT_TRUE(File.Lookup("happy"));
}

TEST_F(ThesaurusFileTest, EveryShortenedFileStaysUnloaded) {
  const std::string bytes(TThesaurusImage(MoodsModel()).View());
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    TThesaurusFile file;
    file.SetFileName(Fixture.Write("short" + std::to_string(length) + ".adt", bytes.substr(0, length)));
    ASSERT_FALSE(file.Lookup("happy")) << length;
    ASSERT_FALSE(file.IsLoaded()) << length;
  }
  // Bytes after the index area are ignored.
  File.SetFileName(Fixture.Write("longer.adt", bytes + "trailing"));
  EXPECT_TRUE(File.Lookup("happy"));
}

TEST_F(ThesaurusFileTest, MissingFileLeavesLookupsFalse) {
  File.SetFileName(Fixture.Folder.File("missing.adt"));
  EXPECT_EQ(File.FilePath(), "");
  EXPECT_FALSE(File.Lookup("happy"));
  EXPECT_FALSE(File.IsLoaded());
}

TEST_F(ThesaurusFileTest, DamagedFilesRaiseTheStreamReadErrorInsteadOfReadingAstray) {
  // Sorted words ab, ac, xyz give: 0 root, 1 'a', 2 'x' (tail), 3 'b', 4 'c', then the chain y-z.
  TThesaurusModel model = TThesaurusFixture::Model();
  model.Masters.push_back(TThesaurusFixture::Master({"ab", "ac", "xyz"}, 1));
  model.Words["ab"] = {TThesaurusFixture::Ref(0, 1)};
  const std::string good(TThesaurusImage(model).View());
  const TThesaurusFixture::TImageAreas areas(good);
  const auto node = [&](const std::string& image, std::size_t index) {
    return TByteReader(image).U32At(areas.Nodes + 4 * index);
  };
  const auto entry = [&](const std::string& image, std::size_t index) {
    return areas.Link + (node(image, index) & ThesaurusFormat::LinkOffsetMask);
  };
  const std::size_t yNode = TByteReader(good).U16At(entry(good, 2));

  struct Damage {
    const char* What;
    std::function<void(std::string&)> Apply;
  };
  const Damage damages[] = {
      {"root entry beyond the link area",
       [&](std::string& s) {
         TThesaurusFixture::Poke32(s, areas.Nodes, node(s, 0) | ThesaurusFormat::LinkOffsetMask);
       }},
      {"child beyond the nodes",
       [&](std::string& s) { TThesaurusFixture::Poke16(s, entry(s, 0) + 1, 0xFFFF); }},
      {"parent link to itself", [&](std::string& s) { TThesaurusFixture::Poke16(s, entry(s, 3) + 1, 3); }},
      {"tail chain back to itself",
       [&](std::string& s) {
         TThesaurusFixture::Poke16(s, entry(s, yNode), static_cast<std::uint16_t>(yNode));
       }},
      {"meaning beyond the masters",
       [&](std::string& s) { TThesaurusFixture::Poke16(s, entry(s, 3) + 4, TThesaurusFixture::Ref(9, 1)); }},
      {"lists beyond the index area",
       [&](std::string& s) { TThesaurusFixture::Poke32(s, areas.Masters + 10, 0xFFFFFFF0u); }},
      {"list longer than the index area",
       [&](std::string& s) { TThesaurusFixture::Poke16(s, areas.Masters + 2, 0xFFFF); }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.What);
    std::string image = good;
    damage.Apply(image);
    TThesaurusFile file;
    file.SetFileName(Fixture.Write("damaged.adt", image));
    try {
      file.Lookup("ab");
      ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
      EXPECT_EQ(e.Message, "Stream read error");
    }
  }
}

TEST_F(ThesaurusFileTest, NegativeOrHugeAreaSizesLeaveTheFileUnloaded) {
  const std::string good(TThesaurusImage(MoodsModel()).View());
  const TThesaurusFixture::TImageAreas areas(good);
  for (std::uint32_t size : {0xFFFFFFFFu, 0x7FFFFFFFu}) {
    for (std::size_t sizeField : {areas.Nodes - 4, areas.Link - 4, areas.Index - 4}) {
      std::string image = good;
      TThesaurusFixture::Poke32(image, sizeField, size);
      TThesaurusFile file;
      file.SetFileName(Fixture.Write("sizes.adt", image));
      EXPECT_FALSE(file.Lookup("happy")) << sizeField << " " << size;
    }
  }
}

TEST(AdjustCaseTest, FollowsTheQueryCase) {
  struct Case {
    const char* Query;
    const char* Result;
    const char* Expected;
  };
  const Case cases[] = {
      {"HAPPY", "glad", "GLAD"},  {"Happy", "glad", "Glad"},         {"happy", "Glad", "Glad"},
      {"1st", "first", "First"},  {"123", "one two", "ONE TWO"},     {"\xC9t\xE9", "\xE9t\xE9", "\xC9t\xE9"},
      {"'tis", "it is", "It is"}, {"\xE9t\xE9", "summer", "summer"},
  };
  for (const Case& c : cases) EXPECT_EQ(AdjustCase(c.Query, c.Result), c.Expected) << c.Query;
}

}  // namespace
