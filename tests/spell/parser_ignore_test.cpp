#include "spell/parser_ignore.h"

#include <gtest/gtest.h>

#include "tests/support/spell/word_walk.h"

namespace {

using TWords = std::vector<std::string>;

enum TRuleBits : unsigned { rbURL = 1, rbUpper = 2, rbNumbers = 4, rbHTML = 8, rbQuoted = 16, rbAbbrev = 32 };
constexpr unsigned kAllRules = 63;

// The rules in the order the spelling component builds them from its options.
void AddRules(TWordWalk& walk, unsigned bits) {
  if (bits & rbURL) walk.Add(std::make_unique<TURLIgnore>());
  if (bits & rbUpper) walk.Add(std::make_unique<TUppercaseWordIgnore>());
  if (bits & rbNumbers) walk.Add(std::make_unique<TNumbersIgnore>());
  if (bits & rbHTML) walk.Add(std::make_unique<THTMLIgnore>());
  if (bits & rbQuoted) walk.Add(std::make_unique<TQuotedLineIgnore>(">"));
  if (bits & rbAbbrev) walk.Add(std::make_unique<TAbbreviationsIgnore>());
}

struct TTextCase {
  const char* Name;
  unsigned Rules;
  std::string Text;
  TWords Checked;
};

class IgnoredText : public testing::TestWithParam<TTextCase> {};

TEST_P(IgnoredText, OnlyProseReachesTheCheck) {
  TWordWalk walk;
  AddRules(walk, GetParam().Rules);
  EXPECT_EQ(walk.Checked(GetParam().Text), GetParam().Checked);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, IgnoredText,
    testing::Values(
        TTextCase{"Paragraph", rbHTML, "<p>Hello</p>", {"Hello"}},
        TTextCase{"Bold", rbHTML, "<b>bold</b>", {"bold"}},
        TTextCase{"Comment", rbHTML, "<!-- note -->text", {"text"}},
        TTextCase{"CommentWithTagInside", rbHTML, "<!-- a <b> c -- d -->text", {"text"}},
        TTextCase{"ScriptWithGreaterThan", rbHTML, "<% x > y %>after", {"after"}},
        TTextCase{"ProcessingInstruction", rbHTML, "<?xml a > b ?>after", {"after"}},
        TTextCase{"QuotesDoNotProtectGreaterThan", rbHTML, "<a title=\"x>y\">z", {"y", "z"}},
        TTextCase{"LessThanAtEnd", rbHTML, "a <", {"a"}},
        // A "<" that no ">" closes is prose, and so is one that no tag could start.
        TTextCase{"UnclosedTagAtEnd", rbHTML, "a<b", {"a", "b"}},
        TTextCase{"UnclosedComment", rbHTML, "a <!-- b c", {"a", "b", "c"}},
        TTextCase{"ComparisonsInProse", rbHTML, "a < b and c > d", {"a", "b", "and", "c", "d"}},
        TTextCase{"LessThanBeforeDigit", rbHTML, "x <5 y> z", {"x", "5", "y", "z"}},
        TTextCase{"TagOverTwoLines", rbHTML, "<a\r\nhref=x>text", {"text"}},
        TTextCase{"TagClosedTooFarAway", rbHTML, "<a " + std::string(9000, ' ') + "far>", {"a", "far"}},
        TTextCase{"Entity", rbHTML, "a&nbsp;b", {"a", "b"}},
        TTextCase{"TagsWithoutRule", 0, "<p>Hello</p>", {"p", "Hello", "p"}},
        TTextCase{"WebAddress", rbURL, "see http://example.com/a/b, then", {"see", "then"}},
        TTextCase{"SchemeCaseIgnored", rbURL, "see HTTPS://x.org/y now", {"see", "now"}},
        TTextCase{"NotAScheme", rbURL, "note: this", {"note", "this"}},
        TTextCase{"MailAddress", rbURL, "mail john.doe@example.com now", {"mail", "now"}},
        TTextCase{"AddressInBrackets", rbURL, "(ann@x.org) ok", {"ok"}},
        TTextCase{"WwwPath", rbURL, "go www.example.com/page ok", {"go", "ok"}},
        TTextCase{"WwwWord", rbURL, "go www.example.com now", {"go", "now"}},
        TTextCase{"WwwxIsAWord", rbURL, "go wwwx.com now", {"go", "wwwx.com", "now"}},
        TTextCase{"AddressAtEnd", rbURL, "see ftp://host/file", {"see"}},
        TTextCase{"QuotedLine", rbQuoted, "> skip these\r\nkeep these", {"keep", "these"}},
        TTextCase{"IndentedQuote", rbQuoted, " > keep", {"keep"}},
        TTextCase{"Capitals", rbUpper, "NASA NaSA A 1999 ok", {"NaSA", "ok"}},
        TTextCase{"Numbers", rbNumbers, "b2b 2nd second", {"second"}},
        TTextCase{"Abbreviations", rbAbbrev, "e.g. U.S.A. etc. Ph.D. ok", {"etc", "Ph.D.", "ok"}},
        TTextCase{
            "AllRulesTogether",
            kAllRules,
            "<p>Dear NASA,</p>\r\n> quoted text\r\nSee http://x.org, e.g. b2b mail@x.org &amp; AT&T done",
            {"Dear", "See", "done"}}),
    [](const testing::TestParamInfo<TTextCase>& info) { return info.param.Name; });

struct TWordCase {
  const char* Name;
  TParserIgnore* Rule;
  const char* Word;
  bool Ignored;
};

TEST(IgnoreRules, JudgeWords) {
  THTMLIgnore html;
  TURLIgnore url;
  TUppercaseWordIgnore upper;
  TNumbersIgnore numbers;
  TAbbreviationsIgnore abbreviations;
  std::string text = "text";
  TStringParser parser;
  parser.AttachTo(&text);
  for (const TWordCase& c : {
           TWordCase{"Entity", &html, "&nbsp", true},
           TWordCase{"Plain", &html, "nbsp", false},
           TWordCase{"Www", &url, "www.x.org", true},
           TWordCase{"WwwUpper", &url, "WWW.X.ORG", true},
           TWordCase{"Wwwx", &url, "wwwx", false},
           TWordCase{"Nasa", &upper, "NASA", true},
           TWordCase{"NaSA", &upper, "NaSA", false},
           TWordCase{"A", &upper, "A", true},
           TWordCase{"Year", &upper, "1999", true},
           TWordCase{"UpperCyrillic", &upper, "\xC0\xC1", true},
           TWordCase{"LowerLatin1", &upper, "\xE9t\xE9", false},
           TWordCase{"B2b", &numbers, "b2b", true},
           TWordCase{"Second", &numbers, "2nd", true},
           TWordCase{"NoDigit", &numbers, "second", false},
           TWordCase{"Eg", &abbreviations, "e.g.", true},
           TWordCase{"Usa", &abbreviations, "U.S.A.", true},
           TWordCase{"UsaNoLastDot", &abbreviations, "U.S.A", true},
           TWordCase{"Etc", &abbreviations, "etc.", false},
           TWordCase{"PhD", &abbreviations, "Ph.D.", false},
           TWordCase{"NoPeriod", &abbreviations, "ab", false},
       }) {
    EXPECT_EQ(c.Rule->IgnoresWord(c.Word, parser), c.Ignored) << c.Name;
  }
  // No rule ignores an empty word.
  TQuotedLineIgnore quoted;
  std::string quotedText = "> quoted";
  parser.AttachTo(&quotedText);
  for (TParserIgnore* rule :
       std::initializer_list<TParserIgnore*>{&html, &url, &upper, &numbers, &abbreviations, &quoted}) {
    EXPECT_FALSE(rule->IgnoresWord("", parser));
  }
  EXPECT_TRUE(quoted.IgnoresWord("quoted", parser));
  quoted.QuoteChars = "|#";
  EXPECT_FALSE(quoted.IgnoresWord("quoted", parser));
}

// The engine asks a rule only where the rule says it can skip: at any other character, before any
// text, it must never skip.
TEST(IgnoreRules, SkipOnlyWhereTheySayTheyMay) {
  THTMLIgnore html;
  TURLIgnore url;
  TNumbersIgnore numbers;
  for (int c = 0; c < 256; ++c) {
    const char ch = static_cast<char>(c);
    for (const std::string& after : {std::string("b>x"), std::string("!-- x -->y"), std::string("% x %>y")}) {
      std::string text = ch + after;
      TStringParser parser;
      parser.AttachTo(&text);
      for (TParserIgnore* rule : std::initializer_list<TParserIgnore*>{&html, &url, &numbers}) {
        if (!rule->MaySkipAt(ch)) {
          EXPECT_FALSE(rule->SkipAtChar(ch, parser)) << c << after;
        }
      }
    }
  }
  EXPECT_TRUE(html.MaySkipAt('<'));
  // A rule that does not say may skip anywhere.
  struct TAnywhere : TParserIgnore {
    bool IsScanningRule() const override { return true; }
    bool SkipAtChar(char, TControlParser&) override { return false; }
    bool SkipAfterWord(std::string_view, TControlParser&) override { return false; }
    bool IgnoresWord(std::string_view, TControlParser&) override { return false; }
  } anywhere;
  EXPECT_TRUE(anywhere.MaySkipAt('a'));
}

TEST(IgnoreRules, KindsAndTheirUnusedOperations) {
  std::string text = "<a> http://b";
  TStringParser parser;
  parser.AttachTo(&text);
  THTMLIgnore html;
  TURLIgnore url;
  TQuotedLineIgnore quoted;
  TNumbersIgnore numbers;
  EXPECT_TRUE(html.IsScanningRule());
  EXPECT_TRUE(url.IsScanningRule());
  EXPECT_FALSE(quoted.IsScanningRule());
  EXPECT_FALSE(numbers.IsScanningRule());
  // Operations a rule does not use answer false and leave the parser where it is.
  EXPECT_FALSE(url.SkipAtChar('<', parser));
  EXPECT_FALSE(html.SkipAfterWord("http", parser));
  EXPECT_FALSE(numbers.SkipAtChar('<', parser));
  EXPECT_FALSE(numbers.SkipAfterWord("http", parser));
  EXPECT_EQ(parser.PosX, 1);
  EXPECT_FALSE(html.SkipAtChar('a', parser));
  EXPECT_EQ(parser.PosX, 1);
  EXPECT_TRUE(html.SkipAtChar('<', parser));
  EXPECT_EQ(parser.CurrentChar(), '>');
}

}  // namespace
