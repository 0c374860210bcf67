#include "spell/phonetics_map.h"

#include <gtest/gtest.h>

#include "base/code_page.h"

namespace {

std::string Encode(const TPhoneticsMap& map, std::string_view word) {
  std::string code = "stale";
  map.Encode(word, code);
  return code;
}

struct TCodeCase {
  std::int32_t Language;
  const char* Word;
  const char* Code;
};

class PhoneticCodes : public testing::TestWithParam<TCodeCase> {};

TEST_P(PhoneticCodes, EncodeWithDefaultSettings) {
  TPhoneticsMap map;
  map.BuildRules(GetParam().Language);
  EXPECT_EQ(Encode(map, GetParam().Word), GetParam().Code) << GetParam().Word;
}

constexpr std::int32_t kEnglish = TPhoneticsMap::LanguageEnglish;
constexpr std::int32_t kGerman = 7;  // any language without rules of its own uses the class map

std::string CaseName(const testing::TestParamInfo<TCodeCase>& info) {
  std::string name = "lang" + std::to_string(info.param.Language) + "_" + info.param.Word;
  return name.back() == '_' ? name + "empty" : name;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, PhoneticCodes,
    testing::Values(TCodeCase{kEnglish, "letter", "letr"}, TCodeCase{kEnglish, "ledder", "letr"},
                    TCodeCase{kEnglish, "knight", "knt"}, TCodeCase{kEnglish, "phone", "phn"},
                    TCodeCase{kEnglish, "fone", "fon"}, TCodeCase{kEnglish, "church", "chrx"},
                    TCodeCase{kEnglish, "station", "stxn"}, TCodeCase{kEnglish, "accommodation", "ackmtxn"},
                    TCodeCase{kEnglish, "a", "a"}, TCodeCase{kEnglish, "Ox", "ox"},
                    TCodeCase{kEnglish, "", ""}, TCodeCase{kEnglish, "LETTER", "letr"},
                    // "gh" before a vowel is hard, "h" between vowels sounds, "th" writes the digit 0.
                    TCodeCase{kEnglish, "toughen", "tokn"}, TCodeCase{kEnglish, "tomahawk", "tomhk"},
                    TCodeCase{kEnglish, "rajah", "raj"}, TCodeCase{kEnglish, "mother", "mo0r"},
                    TCodeCase{kEnglish, "taxes", "taks"}, TCodeCase{kGerman, "letter", "ledr"},
                    TCodeCase{kGerman, "xylophone", "xylbm"}, TCodeCase{0x0409, "letter", "letr"}),
    CaseName);

TEST(PhoneticsMap, WithoutRulesTheCodeIsTheLeadingCharacters) {
  TPhoneticsMap map;
  EXPECT_EQ(Encode(map, "Letter"), "le");
  map.SetStartDepth(4);
  EXPECT_EQ(Encode(map, "Letter"), "lett");
}

TEST(PhoneticsMap, StartDepthIgnoresValuesBelowOne) {
  TPhoneticsMap map;
  map.SetStartDepth(0);
  EXPECT_EQ(map.StartDepth, 2);
  map.SetStartDepth(-3);
  EXPECT_EQ(map.StartDepth, 2);
  map.SetStartDepth(1);
  map.BuildRules(kEnglish);
  EXPECT_EQ(Encode(map, "letter"), "ltr");
}

TEST(PhoneticsMap, BudgetEndsTheCodeAndTwoCharacterOutputMayPassIt) {
  TPhoneticsMap map;
  map.BuildRules(kEnglish);
  // "x" writes two characters; the one that reaches the limit is still written whole.
  EXPECT_EQ(Encode(map, "abkbkbkbx"), "abkbkbkb");
  EXPECT_EQ(Encode(map, "abkbkbtxbx"), "abkbkbtks");
  // A repeat is judged by the first character of the output: "ks" after "k" counts as a repeat.
  EXPECT_EQ(Encode(map, "abkx"), "abk");
}

TEST(PhoneticsMap, RepeatsCountOnceUnlessDropRepeatsIsOff) {
  TPhoneticsMap map;
  map.BuildRules(kEnglish);
  EXPECT_EQ(Encode(map, "abbbbot"), "abt");
  map.DropRepeats = false;
  EXPECT_EQ(Encode(map, "abbbbot"), "abbbbt");
}

TEST(PhoneticsMap, BuildRulesRebuildsOnlyOnLanguageChange) {
  TPhoneticsMap map;
  map.BuildRules(kEnglish);
  map.AddRule("q", "Q", 1);  // marks the built set
  map.BuildRules(kEnglish);
  EXPECT_EQ(Encode(map, "aaq"), "aaQ");
  map.BuildRules(kGerman);
  EXPECT_EQ(map.RuleLanguage, kGerman);
  EXPECT_EQ(Encode(map, "aaq"), "aak");
  map.BuildRules(kEnglish);
  EXPECT_EQ(Encode(map, "aaq"), "aak");
}

TEST(PhoneticsMap, RussianRulesAndClassMapApplyToCyrillicBytes) {
  TCodePageScope cyrillic(TCodePage::cpCyrillic);
  const TCodePage& cp = TCodePage::Get(TCodePage::cpCyrillic);
  TPhoneticsMap map;
  map.BuildRules(TPhoneticsMap::LanguageRussian);
  // The soft sign has no rule, so a consonant with or without it gives the same code.
  EXPECT_EQ(Encode(map, cp.FromUtf16(u"пылмо")), cp.FromUtf16(u"пыльмьа"));
  EXPECT_EQ(Encode(map, cp.FromUtf16(u"пыльмо")), cp.FromUtf16(u"пыльмьа"));
  EXPECT_EQ(Encode(map, cp.FromUtf16(u"ВОДОРОД")), cp.FromUtf16(u"воторат"));
  EXPECT_EQ(Encode(map, cp.FromUtf16(u"сосчитать")), cp.FromUtf16(u"сощтьть"));
  // Latin letters in a Russian dictionary still go through the class map.
  EXPECT_EQ(Encode(map, "letter"), "ledr");
}

TEST(PhoneticsMap, AcceptsDistance) {
  TPhoneticsMap map;
  EXPECT_TRUE(map.AcceptsDistance("house", 2));
  EXPECT_FALSE(map.AcceptsDistance("hose", 3));
  EXPECT_TRUE(map.AcceptsDistance("hose", 2));
  map.MaxDistance = 1;
  EXPECT_TRUE(map.AcceptsDistance("accommodation", 1));
  EXPECT_FALSE(map.AcceptsDistance("accommodation", 2));
  map.MaxDistance = 4;
  map.DistanceDivisor = 0;  // must not divide by zero; counts as 1
  EXPECT_TRUE(map.AcceptsDistance("hose", 4));
  EXPECT_FALSE(map.AcceptsDistance("hose", 5));
}

TEST(PhoneticsMap, MatchTakesLongestRuleAndFallsBackToShorter) {
  TReplaceNode root;
  root.AddRule("t", "t", 1);
  root.AddRule("tch", "x", 3);
  std::string_view out;
  std::int32_t length = 0;
  ASSERT_TRUE(root.Match("tch", out, 0, length));
  EXPECT_EQ(out, "x");
  EXPECT_EQ(length, 3);
  ASSERT_TRUE(root.Match("tcx", out, 0, length));  // "tc" leads nowhere: back to "t"
  EXPECT_EQ(out, "t");
  EXPECT_EQ(length, 1);
  EXPECT_FALSE(root.Match("at", out, 0, length));
  ASSERT_TRUE(root.Match("at", out, 1, length));
  EXPECT_FALSE(root.Match("t", out, 1, length));
  root.ClearRules();
  EXPECT_FALSE(root.HasChildren);
  EXPECT_FALSE(root.Match("t", out, 0, length));
}

// A walk down a dictionary spells its words one character after another and goes on from the
// encoding it had: at every length that gives what encoding the prefix afresh gives, and the part it
// fixes is the beginning of the whole word's code. The words cross the start depth, rules that read
// ahead ("tch", vowel-h-vowel), doubled sounds, and the code limit in the middle of a word.
TEST(PhoneticsMap, SharedPartGoesOnCharacterByCharacterAsEncodedAfresh) {
  const struct {
    std::int32_t Language;
    std::int32_t StartDepth;
    const char* Word;
  } cases[] = {{kEnglish, 2, "letter"},
               {kEnglish, 2, "ledder"},
               {kEnglish, 2, "watchmaker"},
               {kEnglish, 2, "tomahawk"},
               {kEnglish, 2, "toughen"},
               {kEnglish, 2, "accommodation"},
               {kEnglish, 2, "incomprehensibilities"},
               {kEnglish, 5, "photographer"},
               {kEnglish, 1, "ph"},
               {kGerman, 2, "xylophone"},
               {kGerman, 3, "bookkeepers"}};
  for (const auto& c : cases) {
    TPhoneticsMap map;
    map.BuildRules(c.Language);
    map.SetStartDepth(c.StartDepth);
    const std::string word = c.Word;
    const std::string whole = Encode(map, word);
    TPhoneticsMap::TCodeProgress progress;
    for (std::size_t length = 1; length <= word.size(); ++length) {
      const std::string_view prefix(word.data(), length);
      map.ContinueSharedPart(prefix, progress);
      TPhoneticsMap::TCodeProgress afresh;
      map.ContinueSharedPart(prefix, afresh);
      EXPECT_EQ(progress.Code, afresh.Code) << word << " at " << length;
      EXPECT_TRUE(whole.starts_with(progress.Code)) << word << " at " << length << ": " << progress.Code;
    }
    EXPECT_LE(progress.Code.size(), whole.size()) << word;
  }
}

TEST(PhoneticsMap, RuleConsumingNothingDoesNotStallEncode) {
  TPhoneticsMap map;
  map.AddRule("k", "k", 0);
  map.AddRule("m", "m", 99);
  EXPECT_EQ(Encode(map, "aakkkm"), "aakm");
}

}  // namespace
