#include "richtext/editor/text_finder.h"

#include <string>
#include <vector>

#include "richtext/editor/text_stepping.h"
#include "tests/richtext/model/model_fixture.h"

namespace {

class TextFinderTest : public ModelTest {
 protected:
  void Bind(std::string_view notation) {
    Build(notation);
    finder.Bind(&doc);
  }

  // Every match FindNext (or FindPrior) hands out from `start` on, as "position:text" separated by
  // blanks.
  std::string Walk(std::string_view text, int start = 0, bool backwards = false) {
    finder.SetStartPosition(start);
    std::string out;
    for (int budget = 1000; budget > 0 && (backwards ? finder.FindPrior(text) : finder.FindNext(text));
         --budget) {
      if (!out.empty()) out += ' ';
      out += std::to_string(finder.FoundPosition()) + ":" + finder.FoundText();
    }
    return out;
  }

  // The characters of every paragraph, paragraphs ended by "/" (line records leave no trace).

  TWPTextFinder finder;
};

TEST_F(TextFinderTest, ForwardSearchFindsEachMatchOnceWithoutWrapping) {
  struct TCase {
    const char* Text;
    const char* Search;
    char Wildcard;
    bool WholeWord;
    bool CaseSensitive;
    const char* Matches;
  };
  for (const TCase& c : {
           TCase{"the cat", "the", 0, true, false, "0:the"},
           TCase{"the.", "the", 0, true, false, "0:the"},
           TCase{"other", "the", 0, true, false, ""},
           TCase{"theme", "the", 0, true, false, ""},
           TCase{"other theme the/the", "the", 0, true, false, "12:the 16:the"},
           TCase{"other", "the", 0, false, false, "1:the"},
           // A soft line break carries no character: the words around it are one word.
           TCase{"one tw|o three", "two", 0, false, false, "4:two"},
           TCase{"the|me", "the", 0, true, false, ""},
           TCase{"The THE the", "the", 0, false, false, "0:The 4:THE 8:the"},
           TCase{"The THE the", "the", 0, false, true, "8:the"},
           TCase{"the cat and the dog", "the", 0, false, false, "0:the 12:the"},
           TCase{"aaaa", "aa", 0, false, false, "0:aa 2:aa"},
           // The wildcard: head, then anything up to the nearest tail in the same paragraph.
           TCase{"abcxd", "b*d", '*', false, false, "1:bcxd"},
           TCase{"abc/d", "b*d", '*', false, false, ""},
           TCase{"abd bd", "b*d", '*', false, false, "1:bd 4:bd"},
           TCase{"xxab yy/z", "ab*", '*', false, false, "2:ab yy"},
           TCase{"abcde", "a*c*e", '*', false, false, "0:abcde"},  // a later wildcard is one character
           TCase{"b*d bd", "b*d", 0, false, false, "0:b*d"},       // no wildcard set: a plain star
           TCase{"bad bid bxd", "b*d", '*', true, false, "0:bad 4:bid 8:bxd"},
           TCase{"", "x", 0, false, false, ""},
       }) {
    Bind(c.Text);
    finder.Wildcard = c.Wildcard;
    finder.WholeWord = c.WholeWord;
    finder.CaseSensitive = c.CaseSensitive;
    EXPECT_EQ(Walk(c.Search), c.Matches) << c.Text << " / " << c.Search;
  }
}

TEST_F(TextFinderTest, BackwardSearchFindsTheNearestMatchEndingBeforeThePlace) {
  struct TCase {
    const char* Text;
    const char* Search;
    char Wildcard;
    int Start;
    const char* Matches;
  };
  for (const TCase& c : {
           TCase{"ab ab ab", "ab", 0, 5, "3:ab 0:ab"},  // the one ending at 5 counts
           TCase{"ab ab ab", "ab", 0, 4, "0:ab"}, TCase{"ab/cd ab", "ab", 0, 4, "0:ab"},
           TCase{"ab/cd ab", "ab", 0, 9, "6:ab 0:ab"}, TCase{"ab", "ab", 0, 1, ""},
           TCase{"aaaa", "aa", 0, 4, "2:aa 0:aa"}, TCase{"abcxd bd", "b*d", '*', 8, "6:bd 1:bcxd"},
           TCase{"ab", "ab", 0, 100, "0:ab"},  // from past the text: from its end
       }) {
    Bind(c.Text);
    finder.Wildcard = c.Wildcard;
    EXPECT_EQ(Walk(c.Search, c.Start, true), c.Matches) << c.Text << " from " << c.Start;
  }
}

TEST_F(TextFinderTest, WordModeHandsOutWordsSkippingHiddenTextAndObjects) {
  Bind("Don't stop, the 'cat' dogs'/{H:hid}den a{O5}b  x-ray//end");
  finder.Wildcard = '*';
  finder.EndChar = ' ';
  finder.EndAtWord = true;
  finder.IgnoreHidden = true;
  EXPECT_EQ(Walk("*"), "0:Don't 6:stop 12:the 17:cat 22:dogs 31:den 35:a 37:b 40:x 42:ray 47:end");

  // Without the hidden rule hidden characters are part of the word they stand in.
  finder.IgnoreHidden = false;
  EXPECT_EQ(Walk("*", 28), "28:hidden 35:a 37:b 40:x 42:ray 47:end");
}

TEST_F(TextFinderTest, WordModeWithAnotherEndCharacterEndsWordsThere) {
  Bind("a-b;;c d");
  finder.Wildcard = '*';
  finder.EndChar = ';';
  EXPECT_EQ(Walk("*"), "0:a-b 5:c d");
}

TEST_F(TextFinderTest, PlacesOutsideTheTextAndMissingInputFindNothing) {
  // No document bound.
  EXPECT_FALSE(finder.FindNext("a"));
  EXPECT_FALSE(finder.FindPrior("a"));
  EXPECT_EQ(finder.ReplaceAll("a", "b"), 0);
  EXPECT_FALSE(finder.ReplaceFound("b"));
  EXPECT_EQ(finder.FoundText(), "");

  Bind("abc/def");
  EXPECT_EQ(finder.SetStartPosition(5), 4);
  EXPECT_EQ(finder.PositionInParagraph, 1);
  finder.SetStartPosition(7);  // the last paragraph's end is still in the text
  EXPECT_NE(finder.CurrentParagraph, nullptr);
  finder.SetStartPosition(8);
  EXPECT_EQ(finder.CurrentParagraph, nullptr);
  EXPECT_EQ(finder.PositionInParagraph, 0);
  EXPECT_FALSE(finder.FindNext("a"));
  EXPECT_EQ(finder.ReplaceAll("a", "b"), 0);
  EXPECT_TRUE(finder.FindPrior("d"));  // backwards from past the end: from the end
  EXPECT_EQ(finder.FoundPosition(), 4);
  EXPECT_EQ(finder.SetStartPosition(-5), 0);
  EXPECT_FALSE(finder.FindPrior("a"));

  finder.SetStartPosition(0);
  EXPECT_FALSE(finder.FindNext(""));
  EXPECT_EQ(PlainText(doc), "abc/def");
}

TEST_F(TextFinderTest, SearchTextsLongerThanTheLimitAreCut) {
  Bind(std::string(300, 'a') + "/x" + std::string(300, 'b') + "c");
  EXPECT_TRUE(finder.FindNext(std::string(400, 'a')));
  EXPECT_EQ(finder.FoundLength(), 255);
  EXPECT_EQ(finder.SearchText.size(), TWPTextFinder::kSearchTextRoom);

  // A tail is cut the same way; a wildcard too far in is no wildcard.
  finder.Wildcard = '*';
  finder.SetStartPosition(0);
  EXPECT_TRUE(finder.FindNext("x*" + std::string(300, 'b')));
  EXPECT_EQ(finder.FoundPosition(), 301);
  EXPECT_EQ(finder.FoundLength(), 256);
  finder.SetStartPosition(0);
  EXPECT_FALSE(finder.FindNext(std::string(254, 'a') + "*q"));  // no q anywhere
  finder.SetStartPosition(0);
  EXPECT_TRUE(finder.FindNext(std::string(255, 'a') + "*q"));  // the star is cut off with the q
}

TEST_F(TextFinderTest, ReplaceAllGoesOnAfterEachInsertedText) {
  struct TCase {
    const char* Text;
    const char* Find;
    const char* Replace;
    int Start;
    int Count;
    const char* Expected;
  };
  for (const TCase& c : {
           TCase{"aaa", "a", "aa", 0, 3, "aaaaaa"},
           TCase{"cat cat/cat", "cat", "cats", 0, 3, "cats cats/cats"},
           TCase{"cat cat/cat", "cat", "", 0, 3, " /"},
           TCase{"cat cat/cat", "cat", "dog", 2, 2, "cat dog/dog"},  // never back to the start
           TCase{"a|b|c", "abc", "x", 0, 1, "x"},
           TCase{"one\ttwo", "one", "a\rb", 0, 1, "a\ttwo"},  // no paragraph break inside a line
           TCase{"abc", "x", "y", 0, 0, "abc"},
       }) {
    Bind(c.Text);
    finder.SetStartPosition(c.Start);
    EXPECT_EQ(finder.ReplaceAll(c.Find, c.Replace), c.Count) << c.Text;
    EXPECT_EQ(finder.ReplaceCount, c.Count) << c.Text;
    EXPECT_EQ(PlainText(doc), c.Expected) << c.Text;
    EXPECT_EQ(Check(), "") << c.Text;
  }
}

TEST_F(TextFinderTest, ReplacementTakesTheFirstReplacedCharactersAttribute) {
  Bind("x{B:ab}c");
  ASSERT_TRUE(finder.FindNext("abc"));
  EXPECT_TRUE(finder.FoundAttr.Style & afsBold);
  ASSERT_TRUE(finder.ReplaceFound("XYZ"));
  EXPECT_EQ(PlainText(doc), "xXYZ");
  EXPECT_EQ(finder.FoundLength(), 3);
  EXPECT_EQ(finder.Replacement, "XYZ");
  EXPECT_EQ(finder.FoundText(), "XYZ");
  for (int i = 1; i <= 3; ++i) {
    TParagraph* par = Par(0);
    TTextPosition at = TWPRTFText::PlaceFrom(par, i);
    EXPECT_TRUE(AttrAtPosition(par, at.Line, at.Pos).Style & afsBold) << i;
  }
  EXPECT_EQ(Check(), "");

  // Text written over an object's placeholder does not become the object.
  Bind("a{O5}b");
  finder.Wildcard = '*';
  finder.SetStartPosition(1);
  ASSERT_TRUE(finder.FindNext("*b"));
  EXPECT_TRUE(finder.FoundAttr.Style & afsIsObject);
  ASSERT_TRUE(finder.ReplaceFound("x"));
  EXPECT_EQ(PlainText(doc), "ax");
  const TTextPosition x = TWPRTFText::PlaceFrom(Par(0), 1);
  EXPECT_EQ(AttrAtPosition(Par(0), x.Line, x.Pos).Style & afsIsObject, 0u);
  EXPECT_EQ(Check(), "");
}

TEST_F(TextFinderTest, ReplaceAllIsOneUndoStep) {
  doc.EditOptions |= wpActivateUndo;
  Bind("cat cat/cat");
  EXPECT_EQ(finder.ReplaceAll("cat", "dog"), 3);
  doc.Undo();
  EXPECT_EQ(PlainText(doc), "cat cat/cat");
  EXPECT_EQ(Check(), "");
}

// A paragraph of many matches is rewritten once: its line records stay as they were instead of being
// cut at every match, and the caret stays on its character.
TEST_F(TextFinderTest, ReplaceAllRewritesAParagraphWithoutCuttingItsLines) {
  doc.EditOptions |= wpActivateUndo;
  std::string text;
  for (int i = 0; i < 200; ++i) text += i % 10 == 9 ? "cat |" : "cat ";
  Bind(text + "X");
  const auto lineRecords = [this] {
    int lines = 0;
    for (const TLine* line = Par(0)->FirstLine; line != nullptr; line = line->Next) ++lines;
    return lines;
  };
  const int lines = lineRecords();
  doc.Cursor = TWPRTFText::PlaceFrom(Par(0), 200 * 4);
  ASSERT_EQ(doc.Cursor.Line->Text[doc.Cursor.Pos], 'X');
  EXPECT_EQ(finder.ReplaceAll("cat", "tiger"), 200);
  EXPECT_EQ(lineRecords(), lines);
  EXPECT_EQ(doc.Cursor.Line->Text[doc.Cursor.Pos], 'X');
  std::string expected;
  for (int i = 0; i < 200; ++i) expected += "tiger ";
  EXPECT_EQ(PlainText(doc), expected + "X");
  EXPECT_EQ(Check(), "");
  doc.Undo();
  std::string before;
  for (int i = 0; i < 200; ++i) before += "cat ";
  EXPECT_EQ(PlainText(doc), before + "X");
}

TEST_F(TextFinderTest, ReplaceAllGrowingAFullLineGoesOnInLinesAfterIt) {
  Bind(std::string(kMaxLineLength, 'a') + "/b");
  EXPECT_EQ(finder.ReplaceAll("a", "cc"), kMaxLineLength);
  EXPECT_EQ(PlainText(doc), std::string(2 * kMaxLineLength, 'c') + "/b");
  EXPECT_EQ(Check(), "");
}

TEST_F(TextFinderTest, EscapeStopsReplaceAllAtItsNextLook) {
  Bind(std::string(100, 'a'));
  int looks = 0;
  finder.EscapePressed = [&looks] { return ++looks == 2; };
  EXPECT_EQ(finder.ReplaceAll("a", "b"), 2 * TWPTextFinder::kEscapeCheckInterval);
  EXPECT_EQ(looks, 2);
  EXPECT_EQ(PlainText(doc), std::string(60, 'b') + std::string(40, 'a'));
}

TEST_F(TextFinderTest, KeepPositionGoesOnFromThePlaceHeld) {
  Bind("ab ab ab");
  finder.SetStartPosition(2);
  finder.KeepPosition = true;
  EXPECT_TRUE(finder.FindNext("ab"));
  EXPECT_EQ(finder.FoundPosition(), 3);
  EXPECT_TRUE(finder.FindNext("ab"));  // on by the found length
  EXPECT_EQ(finder.FoundPosition(), 6);

  finder.Reset();
  EXPECT_FALSE(finder.KeepPosition);
  EXPECT_EQ(finder.FoundPosition(), 0);
  EXPECT_EQ(finder.CurrentParagraph, Par(0));
}

TEST_F(TextFinderTest, BindingAfterFreedParagraphsFindsThePlaceAgain) {
  Bind("abc/de/fg x");
  ASSERT_TRUE(finder.FindNext("fg"));
  EXPECT_EQ(finder.FoundPosition(), 7);
  doc.DeleteParagraphByIndex(1);  // the finder's paragraph record may go with a later change
  doc.DeleteParagraphByIndex(1);
  finder.Bind(&doc);
  EXPECT_FALSE(finder.FindNext("fg"));  // no paragraph held is read after it was freed
  finder.SetStartPosition(0);
  EXPECT_EQ(Walk("abc"), "0:abc");
}

}  // namespace
