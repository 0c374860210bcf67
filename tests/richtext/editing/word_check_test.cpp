#include <set>
#include <string>
#include <vector>

#include "base/scoped_value.h"
#include "richtext/model/word_delimiters.h"
#include "tests/richtext/editing/editing_fixture.h"

namespace {

// A spelling component that knows a few wrong words and records every word it is asked about.
class WordCheckTest : public EditingTest {
 protected:
  WordCheckTest() {
    doc.OnLexivetWord = [this](TObject*, const std::string& word, TLexivetResult& res,
                               TLexivetHyphen& hyphens) {
      Asked.push_back(word);
      if (Leave) return;
      res = Wrong.contains(word) ? TWPRTFTextPaint::kLexivetMisspelled : 0;
      if (Hyphens != TLexivetHyphen{}) {
        res |= TWPRTFTextPaint::kLexivetHyphens;
        hyphens = Hyphens;
      }
    };
  }

  // One letter per character of the paragraph's lines: m misspelled, h hyphen, c checked, . none;
  // lines apart by "|".
  std::string Marks(int par = 0) const {
    std::string out;
    for (const TLine* line = Par(par)->FirstLine; line != nullptr; line = line->Next) {
      if (line != Par(par)->FirstLine) out += '|';
      for (int i = 0; i < line->Length; ++i) {
        const WrtStyle s = line->Attrs[i].Style;
        out += (s & afsMisSpelled) ? 'm' : (s & afsHyphen) ? 'h' : (s & afsWasChecked) ? 'c' : '.';
      }
    }
    return out;
  }

  std::vector<std::string> Asked;
  std::set<std::string> Wrong{"teh", "abcd", "wrng"};
  TLexivetHyphen Hyphens{};
  bool Leave = false;
};

TEST_F(WordCheckTest, SplitsWordsAndLeavesAddressesAlone) {
  // The programs make the at sign a word character; the engine reads the table as they leave it.
  TScopedValue<bool> atSign(WordDelimiters['@'], false);
  struct TCase {
    const char* Document;
    std::vector<std::string> Asked;
  };
  const std::string letters300(300, 'x');
  for (const TCase& c : {
           TCase{"see www.example.com\\/x now", {"see", "now"}},
           TCase{"go http:\\/\\/a.b\\/c:d now", {"go", "now"}},
           TCase{"ftp:x mailto:y", {}},
           TCase{"mail me@x.org. please", {"mail", "please"}},
           TCase{"the end.", {"the", "end"}},         // the full stop ends the word
           TCase{"ab|cd ef", {"abcd", "ef"}},         // a word runs on into the next line
           TCase{"{H:x}ab{H:yz} cd", {"xab", "cd"}},  // trailing hidden characters are dropped
           TCase{"a{W:bc} {W:de}", {"abc"}},          // a checked word is not asked again
           // a double-byte letter is no letter of a checked language: it ends a word and is none
           TCase{"ab{D:\x82}{E:\xcc}{D:\x83}{E:e}cd", {"ab", "cd"}},
       }) {
    Asked.clear();
    BuildDocument(doc, c.Document);
    doc.CheckParagraphSpelling(Par(0));
    EXPECT_EQ(Asked, c.Asked) << c.Document;
  }
  Asked.clear();
  BuildDocument(doc, letters300);
  doc.CheckParagraphSpelling(Par(0));
  ASSERT_EQ(Asked.size(), 1u);
  EXPECT_EQ(Asked[0], std::string(250, 'x'));
}

TEST_F(WordCheckTest, LineBreakingChecksTheParagraphFirst) {
  Format("a teh");
  EXPECT_EQ(Asked, (std::vector<std::string>{"a", "teh"}));
  EXPECT_EQ(Marks(), "c.mmm");
}

TEST_F(WordCheckTest, AnswersBecomeMarksOfEveryCharacterOfTheWord) {
  BuildDocument(doc, "teh cat ab|cd");
  EXPECT_TRUE(doc.CheckParagraphSpelling(Par(0)));
  EXPECT_EQ(Marks(), "mmm.ccc.mm|mm");
  EXPECT_FALSE(doc.CheckParagraphSpelling(Par(0)));  // nothing left to ask, nothing changed
}

TEST_F(WordCheckTest, ALeftWordKeepsItsMarksAndIsAskedAgain) {
  BuildDocument(doc, "teh");
  doc.CheckParagraphSpelling(Par(0));
  Leave = true;
  Line(0, 0)->Attrs[0].Style &= ~afsWasChecked;
  EXPECT_FALSE(doc.CheckParagraphSpelling(Par(0)));
  EXPECT_EQ(Marks(), "mmm");
  EXPECT_FALSE(doc.CheckParagraphSpelling(Par(0)));
  EXPECT_EQ(Asked.size(), 3u);
}

TEST_F(WordCheckTest, HyphenPositionsInsideTheWordMarkTheirCharacters) {
  // Positions are the handler's: 0, the length and beyond mark nothing.
  Hyphens = {3, 6, 0, 9, 200, 0, 0, 0};
  BuildDocument(doc, "syllables");
  doc.CheckParagraphSpelling(Par(0));
  EXPECT_EQ(Marks(), "ccchcchcc");
  Hyphens = {2, 5, 0, 0, 0, 0, 0, 0};  // a word broken over two lines marks each in its line
  BuildDocument(doc, "sylla|bles");
  doc.CheckParagraphSpelling(Par(0));
  EXPECT_EQ(Marks(), "cchcc|hccc");
}

TEST_F(WordCheckTest, ACorrectedWordLosesItsMarksAndItsLinesArePaintedAgain) {
  Format("teh cat");
  EXPECT_EQ(Marks(), "mmm.ccc");
  Wrong.clear();
  doc.Cursor = {Par(0), Line(0, 0), 2};
  canvas.Order.clear();
  doc.RecheckCursorWord(true);
  EXPECT_EQ(Marks(), "ccc.ccc");
  EXPECT_NE(canvas.Order.find('T'), std::string::npos);  // the line was painted
}

TEST_F(WordCheckTest, ATypedWordIsJudgedOnlyOnceItEnds) {
  Wrong = {"wrng"};
  Format("^");
  Keys("wrng")(doc);
  EXPECT_EQ(Marks(), "....");  // each character's rewrap checks the paragraph, the word left alone
  Keys(" ")(doc);
  EXPECT_EQ(Marks(), "mmmm.");
  EXPECT_FALSE(doc.WordInProgress);
}

TEST_F(WordCheckTest, TheWordBeingTypedIsNeverShownMisspelled) {
  BuildDocument(doc, "wrng^");
  doc.WordInProgress = true;
  doc.CheckParagraphWords(Par(0), true);
  EXPECT_EQ(Marks(), "....");
  EXPECT_TRUE(doc.RecheckPending);
  doc.RecheckCursorWord(false);  // typing ended: the word is checked now
  EXPECT_EQ(Marks(), "mmmm");
  EXPECT_FALSE(doc.WordInProgress);
}

}  // namespace
