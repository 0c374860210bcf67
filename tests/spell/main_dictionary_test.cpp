#include "spell/main_dictionary.h"

#include <gtest/gtest.h>

#include <bitset>
#include <set>

#include "tests/support/spell/adm_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

const std::vector<std::string> kWords = {"a", "cat", "catalog", "cats", "dog", "doge", "xylophone"};

// "xc" and "xcatsy": the node of 'c' carries the extra characters "ats".
TRawAdm ExtraCharactersFile() {
  TRawAdm raw;
  raw.Nodes = {
      {0, adm::kNoChildren, 0, false, ""}, {'y', adm::kNoChildren, 0, true, ""}, {'c', 1, 1, true, "ats"}};
  raw.SetFirstChar('x', false, 1, 2);
  return raw;
}

class MainDictionaryTest : public ::testing::Test {
 protected:
  std::string Save(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const std::string fileName = Folder.File(name);
    SaveBytes(fileName, bytes);
    return fileName;
  }

  TTempFolder Folder;
};

TEST_F(MainDictionaryTest, OpensLazilyAndReadsTheHeader) {
  TAdmBuilder builder;
  builder.Title = "Russkij";
  builder.Language = 0x0419;
  builder.AddWord("da");
  builder.AddWord("net");
  const std::string name = Save("ru.adm", builder.Build());

  TMainDictionary dictionary;
  dictionary.Open(name);
  EXPECT_EQ(dictionary.FileName(), name);
  EXPECT_EQ(dictionary.Title(), "Russkij");
  EXPECT_EQ(dictionary.Language(), 0x0419u);
  EXPECT_EQ(dictionary.WordCount(), 2u);
  EXPECT_FALSE(dictionary.Active());

  EXPECT_TRUE(dictionary.Contains("net"));
  EXPECT_TRUE(dictionary.Active());
  dictionary.SetActive(false);
  EXPECT_FALSE(dictionary.Active());
  EXPECT_FALSE(dictionary.FindWord("nyet"));
  EXPECT_TRUE(dictionary.Active());
}

TEST_F(MainDictionaryTest, RefusedFileKeepsThePreviousOne) {
  const std::vector<std::uint8_t> good = CompileWords(kWords);
  struct TCase {
    const char* What;
    std::vector<std::uint8_t> Bytes;
  };
  std::vector<TCase> cases;
  std::vector<std::uint8_t> bytes(good.begin(), good.begin() + adm::kHeaderSize);
  cases.push_back({"exactly the header", bytes});
  for (std::size_t at : {std::size_t{0}, std::size_t{61}, adm::kBanner.size() - 1}) {
    bytes = good;
    bytes[at] ^= 0x20;
    cases.push_back({"banner byte changed", bytes});
  }
  bytes = good;
  bytes.pop_back();
  cases.push_back({"character table cut short", bytes});
  bytes = good;
  bytes[adm::kTitleLengthOffset] = 255;
  cases.push_back({"title beyond the node arrays", bytes});
  bytes = good;
  ++bytes[adm::NodeArraysOffset(good[adm::kTitleLengthOffset]) - 9 * 4 - 4];
  cases.push_back({"node count differs from the classes", bytes});
  bytes.assign(good.begin(), good.begin() + adm::kHeaderSize + 1 + 2 * 10 + 5);
  cases.push_back({"file ends in the counts", bytes});

  const std::string goodName = Save("good.adm", good);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    const std::string badName = Save("bad.adm", c.Bytes);
    TMainDictionary dictionary;
    dictionary.Open(badName);
    EXPECT_EQ(dictionary.FileName(), "");
    EXPECT_FALSE(dictionary.FindWord("cat"));

    dictionary.Open(goodName);
    EXPECT_TRUE(dictionary.FindWord("cat"));
    dictionary.Open(badName);
    EXPECT_EQ(dictionary.FileName(), goodName);
    EXPECT_FALSE(dictionary.Active());
    EXPECT_TRUE(dictionary.FindWord("cat"));
  }
}

TEST_F(MainDictionaryTest, MissingFileChangesNothing) {
  const std::string name = Save("good.adm", CompileWords(kWords));
  TMainDictionary dictionary;
  dictionary.Open(name);
  ASSERT_TRUE(dictionary.FindWord("dog"));
  dictionary.CountHit();
  dictionary.Open(Folder.File("missing.adm"));
  EXPECT_EQ(dictionary.FileName(), name);
  EXPECT_TRUE(dictionary.Active());
  EXPECT_EQ(dictionary.HitCount, 1u);
  dictionary.Open(name);
  EXPECT_EQ(dictionary.HitCount, 0u);
  EXPECT_TRUE(dictionary.Active());
}

TEST_F(MainDictionaryTest, WithoutAFileNothingActivates) {
  TMainDictionary dictionary;
  dictionary.SetActive(true);
  EXPECT_FALSE(dictionary.Active());
  EXPECT_FALSE(dictionary.FindWord("a"));
  TMainDictionary::TNode node;
  EXPECT_FALSE(dictionary.ReadNode(0, node));
}

TEST_F(MainDictionaryTest, FileChangedBeforeActivationIsCheckedAgain) {
  const std::string name = Save("dict.adm", CompileWords(kWords));
  TMainDictionary dictionary;
  dictionary.Open(name);
  SaveBytes(name, std::vector<std::uint8_t>(2000, 'x'));
  EXPECT_FALSE(dictionary.FindWord("cat"));
  EXPECT_FALSE(dictionary.Active());
  SaveBytes(name, CompileWords({"cow"}));
  EXPECT_TRUE(dictionary.FindWord("cow"));
  EXPECT_FALSE(dictionary.FindWord("cat"));
}

// The answers kept for one file never answer for the next one the dictionary opens.
TEST_F(MainDictionaryTest, AnotherFileOpenedGivesItsOwnAnswers) {
  TMainDictionary dictionary;
  dictionary.Open(Save("first.adm", CompileWords({"cat"})));
  ASSERT_TRUE(dictionary.FindWord("cat"));
  ASSERT_FALSE(dictionary.FindWord("cow"));
  dictionary.Open(Save("second.adm", CompileWords({"cow"})));
  EXPECT_FALSE(dictionary.FindWord("cat"));
  EXPECT_TRUE(dictionary.FindWord("cow"));
}

// Root, then 'b' below 'a' with no words of its own: "a" is a word only when the first-character
// table says so, whatever the nodes hold.
TEST_F(MainDictionaryTest, OneLetterWordsComeFromTheFirstCharacterTable) {
  TRawAdm raw;
  raw.Nodes = {{0, 1, 1, false, ""}, {'b', 2, 1, true, ""}, {'c', adm::kNoChildren, 0, true, ""}};
  raw.SetFirstChar('a', true, 0, 0);
  raw.SetFirstChar('b', false, 1, 2);
  TMainDictionary dictionary;
  dictionary.Open(Save("one.adm", raw.Bytes()));
  EXPECT_TRUE(dictionary.FindWord("a"));
  EXPECT_FALSE(dictionary.FindWord("b"));
  EXPECT_TRUE(dictionary.FindWord("bc"));
  EXPECT_FALSE(dictionary.FindWord("ac"));
  EXPECT_FALSE(dictionary.FindWord(""));
}

// "xc" ends on the own character of the node whose extra characters lead to "xcatsy".
TEST_F(MainDictionaryTest, ExtraCharactersNeverEndAWord) {
  TMainDictionary dictionary;
  dictionary.Open(Save("extra.adm", ExtraCharactersFile().Bytes()));
  const struct {
    const char* Word;
    bool Found;
  } cases[] = {{"xc", true},     {"xca", false},     {"xcat", false},   {"xcats", false},
               {"xcatsy", true}, {"xcatsyy", false}, {"xcbtsy", false}, {"xcatty", false}};
  for (const auto& c : cases) EXPECT_EQ(dictionary.FindWord(c.Word), c.Found) << c.Word;
}

// What may follow a prefix, whether the prefix ends between nodes or inside a node's extra
// characters ("xc" with extra "ats" leading to "xcatsy" in the raw file).
TEST_F(MainDictionaryTest, NextCharactersFollowThePrefixPath) {
  TAdmBuilder builder;
  for (const std::string& word : kWords) builder.AddWord(word);
  TMainDictionary built;
  built.Open(Save("built.adm", builder.Build()));
  TMainDictionary extra;
  extra.Open(Save("extra.adm", ExtraCharactersFile().Bytes()));
  const struct {
    TMainDictionary& Dictionary;
    const char* Prefix;
    std::string Next;
  } cases[] = {{built, "", "acdx"},   {built, "c", "a"},  {built, "cat", "as"}, {built, "dog", "e"},
               {built, "doge", ""},   {built, "cb", ""},  {built, "z", ""},     {extra, "", "x"},
               {extra, "x", "c"},     {extra, "xc", "a"}, {extra, "xca", "t"},  {extra, "xcats", "y"},
               {extra, "xcatsy", ""}, {extra, "xcb", ""}};
  for (const auto& c : cases) {
    std::bitset<256> chars;
    c.Dictionary.AddNextChars(c.Prefix, chars);
    std::string next;
    for (std::size_t b = 0; b < chars.size(); ++b)
      if (chars.test(b)) next += static_cast<char>(b);
    EXPECT_EQ(next, c.Next) << c.Prefix;
  }
}

// The same two linkage bytes 0x81 0x23 are node 0x2381 in little-endian entries (up to 65,534 nodes)
// and node 0x0123 in the short big-endian form above that; 0x00 0xFF 0xFA is the long form.
TEST_F(MainDictionaryTest, NodeCountChoosesTheChildEntryForm) {
  const struct {
    std::uint32_t NodeCount;
    std::vector<std::uint8_t> Entries;
    std::vector<std::string> Found;
    std::vector<std::string> NotFound;
  } cases[] = {
      {65534, {0x81, 0x23, 0xFA, 0xFF}, {"aq", "az"}, {"ax"}},
      {65535, {0x81, 0x23, 0x00, 0xFF, 0xFA}, {"ax", "az"}, {"aq"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.NodeCount);
    TRawAdm raw;
    raw.Nodes.resize(c.NodeCount);
    raw.Nodes[0x0123] = {'x', adm::kNoChildren, 0, true, ""};
    raw.Nodes[0x2381] = {'q', adm::kNoChildren, 0, true, ""};
    raw.Nodes[65530] = {'z', adm::kNoChildren, 0, true, ""};
    raw.Linkage = c.Entries;
    raw.SetFirstChar('a', false, 2, 0);
    TMainDictionary dictionary;
    dictionary.Open(Save("count.adm", raw.Bytes()));
    EXPECT_EQ(dictionary.NodeCount(), c.NodeCount);
    for (const std::string& word : c.Found) EXPECT_TRUE(dictionary.FindWord(word)) << word;
    for (const std::string& word : c.NotFound) EXPECT_FALSE(dictionary.FindWord(word)) << word;
  }
}

// Nine second characters 'c'..'k' after 'b' (the table's count and entries), and below 'c' a node
// without inline count whose linkage byte says 9 third characters 'l'..'t' follow.
TEST_F(MainDictionaryTest, ChildCountsAboveSevenComeFromTheLinkage) {
  TRawAdm raw;
  raw.Nodes.push_back({});
  for (char c = 'c'; c <= 'k'; ++c) raw.Nodes.push_back({static_cast<std::uint8_t>(c), 0, 0, true, ""});
  raw.Nodes[1].Reference = 18;
  raw.Nodes[1].EndOfWord = false;
  for (char c = 'l'; c <= 't'; ++c)
    raw.Nodes.push_back({static_cast<std::uint8_t>(c), adm::kNoChildren, 0, true, ""});
  for (std::uint8_t n = 1; n <= 9; ++n) raw.Linkage.insert(raw.Linkage.end(), {n, 0});
  raw.Linkage.push_back(9);
  for (std::uint8_t n = 10; n <= 18; ++n) raw.Linkage.insert(raw.Linkage.end(), {n, 0});
  for (std::size_t n = 2; n <= 9; ++n) raw.Nodes[n].Reference = adm::kNoChildren;
  raw.SetFirstChar('b', false, 9, 0);

  TMainDictionary dictionary;
  dictionary.Open(Save("wide.adm", raw.Bytes()));
  for (const char* word : {"bd", "bk", "bcl", "bcp", "bct"}) EXPECT_TRUE(dictionary.FindWord(word)) << word;
  for (const char* word : {"bc", "bl", "bcu", "bdl"}) EXPECT_FALSE(dictionary.FindWord(word)) << word;
}

// Every kind of reference that points outside the file's arrays: the path through it ends, the rest
// of the dictionary still answers. The undamaged file holds "a", "ab" and "ac".
TEST_F(MainDictionaryTest, DamagedReferencesAnswerNotFound) {
  const auto undamaged = [] {
    TRawAdm raw;
    raw.Nodes = {{0, adm::kNoChildren, 0, false, ""},
                 {'b', adm::kNoChildren, 0, true, ""},
                 {'c', adm::kNoChildren, 0, true, ""}};
    raw.Linkage = {1, 0, 2, 0, 0xFF, 0xFF, 2, 0};
    raw.SetFirstChar('a', true, 2, 0);
    return raw;
  };
  struct TCase {
    const char* What;
    TRawAdm Raw;
    std::vector<std::string> Found;
    std::vector<std::string> NotFound;
  };
  std::vector<TCase> cases;
  cases.push_back({"none", undamaged(), {"a", "ab", "ac"}, {"ad", "abc"}});
  TRawAdm raw = undamaged();
  raw.SetFirstChar('a', true, 1, 3);
  cases.push_back({"first-character node beyond the arrays", raw, {"a"}, {"ab", "ac"}});
  raw = undamaged();
  raw.SetFirstChar('a', true, 3, 6);
  cases.push_back({"entries running off the linkage", raw, {"ac"}, {"ab"}});
  raw = undamaged();
  raw.SetFirstChar('a', true, 2, 0xFFFFFFF0);
  cases.push_back({"list offset far beyond the linkage", raw, {"a"}, {"ab", "ac"}});
  raw = undamaged();
  raw.Nodes[1].Reference = 77;
  cases.push_back({"count byte beyond the linkage", raw, {"ab"}, {"abb", "abc"}});
  raw = undamaged();
  raw.Nodes[1].Reference = 6;
  cases.push_back({"count byte promising more entries than there are", raw, {"ab"}, {"abb", "abc"}});
  raw = undamaged();
  raw.Nodes[1] = {'b', 0xFFFFE, 1, true, ""};
  cases.push_back({"child number beyond the arrays", raw, {"ab"}, {"abb"}});
  raw = undamaged();
  raw.Nodes[1] = {'b', 4, 2, true, ""};
  cases.push_back({"listed child beyond the arrays ends the list", raw, {"ab"}, {"abc"}});
  raw = undamaged();
  raw.Nodes[1] = {'b', 1, 1, true, ""};
  cases.push_back({"node that is its own child", raw, {"ab", "a" + std::string(5000, 'b')}, {"abc"}});

  for (TCase& c : cases) {
    SCOPED_TRACE(c.What);
    TMainDictionary dictionary;
    dictionary.Open(Save("damaged.adm", c.Raw.Bytes()));
    ASSERT_EQ(dictionary.FileName(), Folder.File("damaged.adm"));
    for (const std::string& word : c.Found) EXPECT_TRUE(dictionary.FindWord(word)) << word.substr(0, 8);
    for (const std::string& word : c.NotFound) EXPECT_FALSE(dictionary.FindWord(word)) << word;
  }
}

// The words one edit away from `word` (letters from `letters`) and its beginnings: what the
// suggestions look up while the word's path is kept.
std::set<std::string> NearWords(const std::string& word, std::string_view letters) {
  std::set<std::string> words;
  for (std::size_t i = 0; i <= word.size(); ++i) {
    words.insert(word.substr(0, i));
    if (i < word.size()) words.insert(word.substr(0, i) + word.substr(i + 1));
    if (i + 1 < word.size()) words.insert(word.substr(0, i) + word[i + 1] + word[i] + word.substr(i + 2));
    for (char c : letters) {
      words.insert(word.substr(0, i) + c + word.substr(i));
      if (i < word.size()) words.insert(word.substr(0, i) + c + word.substr(i + 1));
    }
  }
  words.erase("");
  return words;
}

// A kept path answers every look-up as a walk from the first character does: words that leave it
// anywhere, end inside a node's extra characters ("xc" + "ats" in the raw file), go on where no word
// does, or begin with another letter. In the damaged file the list of 'a' holds 'b' (a word), 'b'
// again (leading to "abx"), a node beyond the arrays, then 'c': the first 'b' is the one, and
// behind the damaged entry nothing is found.
TEST_F(MainDictionaryTest, LookUpsFromAKeptPathAnswerAsFromTheFirstCharacter) {
  TRawAdm damaged;
  damaged.Nodes = {{0, adm::kNoChildren, 0, false, ""},
                   {'b', adm::kNoChildren, 0, true, ""},
                   {'c', adm::kNoChildren, 0, true, ""},
                   {'b', 4, 1, false, ""},
                   {'x', adm::kNoChildren, 0, true, ""}};
  damaged.Linkage = {1, 0, 3, 0, 0xFF, 0xFF, 2, 0};
  damaged.SetFirstChar('a', true, 4, 0);
  std::vector<std::string> words = kWords;
  words.insert(words.end(), {"catapult", "cattle", "cot", "dogma", "dot", "xylem"});
  const struct {
    const char* What;
    std::vector<std::uint8_t> Bytes;
    std::vector<std::string> Paths;
  } files[] = {{"compiled", CompileWords(words), {"catalog", "cat", "catz", "cbt", "dogmas", "zebra", "c"}},
               {"extra characters", ExtraCharactersFile().Bytes(), {"xcatsy", "xcats", "xca", "xcb", "x"}},
               {"damaged list", damaged.Bytes(), {"ab", "abx", "ac", "abc"}}};
  for (const auto& file : files) {
    const std::string name = Save("path.adm", file.Bytes);
    TMainDictionary walked;
    walked.Open(name);
    for (const std::string& path : file.Paths) {
      SCOPED_TRACE(std::string(file.What) + ", path " + path);
      TMainDictionary kept;
      kept.Open(name);
      kept.KeepPathOf(path);
      for (const std::string& word : NearWords(path, "abcgostxyz")) {
        std::bitset<256> keptNext;
        std::bitset<256> walkedNext;
        kept.AddNextChars(word, keptNext);
        walked.AddNextChars(word, walkedNext);
        EXPECT_EQ(keptNext, walkedNext) << word;
        EXPECT_EQ(kept.FindWord(word), walked.FindWord(word)) << word;
      }
    }
  }
}

// A kept path views the file it was walked in: after another file is opened, or the file is
// unmapped and mapped again, look-ups read the file that is mapped.
TEST_F(MainDictionaryTest, KeptPathEndsWithItsFile) {
  TMainDictionary dictionary;
  dictionary.Open(Save("first.adm", CompileWords({"catalog", "cat"})));
  dictionary.KeepPathOf("catalog");
  dictionary.Open(Save("second.adm", CompileWords({"catapult", "cot"})));
  EXPECT_TRUE(dictionary.FindWord("catapult"));
  EXPECT_FALSE(dictionary.FindWord("catalog"));
  std::bitset<256> next;
  dictionary.AddNextChars("cata", next);
  EXPECT_EQ(next, std::bitset<256>().set('p'));
  dictionary.KeepPathOf("catapult");
  dictionary.SetActive(false);
  EXPECT_TRUE(dictionary.FindWord("catapult"));
  EXPECT_FALSE(dictionary.FindWord("catapults"));
  EXPECT_TRUE(dictionary.FindWord("cot"));
}

TEST_F(MainDictionaryTest, NodeAndEntryReadsStayInsideTheFile) {
  TRawAdm raw;
  raw.Nodes = {{0, adm::kNoChildren, 0, false, ""}, {'q', adm::kNoChildren, 0, true, "uiz"}};
  raw.Linkage = {1, 0, 7};
  TMainDictionary dictionary;
  dictionary.Open(Save("small.adm", raw.Bytes()));
  dictionary.SetActive(true);
  TMainDictionary::TNode node;
  ASSERT_TRUE(dictionary.ReadNode(1, node));
  EXPECT_EQ(node.Word.Char, 'q');
  EXPECT_EQ(node.Extra, "uiz");
  EXPECT_FALSE(dictionary.ReadNode(2, node));
  std::uint32_t offset = 0;
  std::uint32_t child = 0;
  ASSERT_TRUE(dictionary.ReadChildList(offset, child));
  EXPECT_EQ(child, 1u);
  EXPECT_EQ(offset, 2u);
  EXPECT_FALSE(dictionary.ReadChildList(offset, child));
  EXPECT_EQ(offset, 2u);
}

}  // namespace
