#include <gtest/gtest.h>

#include <string>

#include "richtext/editor/text_finder.h"
#include "tests/richtext/editor/win/editor_form.h"
#include "tests/support/richtext/model_invariants.h"

namespace {

class WordsTest : public ::testing::Test {
 protected:
  // The words GetNextWord hands out until the end of the text, separated by blanks; a word equal to
  // `replace`'s first part is replaced by its second (after selecting it, with `select`).
  std::string Walk(std::pair<std::string, std::string> replace = {}, bool select = false) {
    std::string out;
    for (int budget = 100; budget > 0; --budget) {
      const std::string word = form.Edit().GetNextWord();
      if (word.empty()) break;
      if (!out.empty()) out += ' ';
      out += word;
      if (word != replace.first) continue;
      if (select) form.Edit().SelectFoundWord();
      form.Edit().ReplaceFoundWord(replace.second);
    }
    return out;
  }

  // The text's characters without the cursor, selection and line marks of the dump.
  std::string Text() {
    std::string out;
    for (const char c : form.Dump())
      if (c != '^' && c != '|' && c != '[' && c != ']') out += c;
    return out;
  }

  wintest::TWatchdog Watchdog;
  TEditorForm form{300, 200};
};

TEST_F(WordsTest, TheWalkHandsOutWordsWithoutHiddenTextObjectsOrQuotes) {
  form.Load("Don't stop, {H:hid}den 'cat' dogs' a{O1}b/x-ray//end^");
  EXPECT_EQ(Walk(), "Don't stop den cat dogs a b x ray end");
  EXPECT_EQ(form.Edit().GetNextWord(), "");  // the walk stays at the end
  EXPECT_EQ(form.Edit().GetFinder().FoundLength(), 0);
  EXPECT_EQ(Walk(), "Don't stop den cat dogs a b x ray end");  // GetFinder started it again
}

TEST_F(WordsTest, ARestartedWalkBeginsAtTheCaret) {
  form.Load("one two ^three four");
  EXPECT_EQ(form.Edit().GetNextWord(), "one");
  form.Edit().RestartWordIteration();
  EXPECT_EQ(Walk(), "three four");
  form.Edit().SetCaretPosition(4);
  form.Edit().RestartWordIteration();
  EXPECT_EQ(Walk(), "two three four");
}

TEST_F(WordsTest, SelectingTheFoundWordPutsTheCaretAtItsEndAndGoesOnFromThere) {
  form.Load("one two three/four");
  TWPCustomRtfEdit& edit = form.Edit();
  const int windowTop = edit.ClientToScreen({0, 0}).Y;
  EXPECT_EQ(edit.GetSelectionScreenBottom(), windowTop);
  edit.GetNextWord();
  EXPECT_EQ(edit.GetNextWord(), "two");
  edit.SelectFoundWord();
  EXPECT_EQ(form.Dump(), "one [two]^ three/four");
  EXPECT_EQ(edit.GetCaretPosition(), 7);
  const int firstLineBottom = edit.GetSelectionScreenBottom();
  EXPECT_GT(firstLineBottom, windowTop);

  EXPECT_EQ(edit.GetNextWord(), "three");
  EXPECT_EQ(edit.GetNextWord(), "four");
  const TPoint screenPoint = edit.ClientToScreen({10, 10});
  int x = screenPoint.X;
  int y = screenPoint.Y;
  edit.SelectFoundWordAt(x, y);
  EXPECT_EQ(form.Dump(), "one two three/[four]^");
  EXPECT_EQ(y, edit.GetSelectionScreenBottom());
  EXPECT_GT(y, firstLineBottom);  // the bottom of the second line
}

TEST_F(WordsTest, ReplacedWordsAreWrittenInPlaceAndTheWalkGoesOnAfterThem) {
  struct TCase {
    const char* Start;
    const char* Word;
    const char* Replacement;
    bool Select;
    const char* Walked;
    const char* Text;
  };
  for (const TCase& c : {
           TCase{"teh cat teh/teh", "teh", "the", false, "teh cat teh teh", "the cat the/the"},
           TCase{"teh cat teh/teh", "teh", "the", true, "teh cat teh teh", "the cat the/the"},
           TCase{"a bb a", "bb", "c", true, "a bb a", "a c a"},
           TCase{"a b a", "b", "bbbb", true, "a b a", "a bbbb a"},
           TCase{"a b a", "b", "b b", false, "a b a", "a b b a"},  // the replacement is not walked
           TCase{"{B:teh} cat", "teh", "the", false, "teh cat", "{B:the} cat"},
       }) {
    form.Load(c.Start);
    form.Edit().GetFinder();
    form.Edit().Modified = false;
    EXPECT_EQ(Walk({c.Word, c.Replacement}, c.Select), c.Walked) << c.Start;
    EXPECT_EQ(Text(), c.Text) << c.Start;
    EXPECT_TRUE(form.Edit().Modified) << c.Start;
    EXPECT_EQ(CheckModelInvariants(form.Doc()), "") << c.Start;
  }
}

TEST_F(WordsTest, AReplacementIsUndoneAsOneStep) {
  form.Load("teh cat");
  form.Edit().GetNextWord();
  form.Edit().ReplaceFoundWord("the");
  EXPECT_EQ(Text(), "the cat");
  form.Edit().Undo();
  EXPECT_EQ(Text(), "teh cat");
}

TEST_F(WordsTest, AReadOnlyControlRefusesReplacementsButStillWalks) {
  form.Load("teh cat");
  form.Edit().SetReadOnly(true);
  form.Edit().Modified = false;
  EXPECT_EQ(Walk({"teh", "the"}, true), "teh cat");
  EXPECT_EQ(Text(), "teh cat");
  EXPECT_FALSE(form.Edit().Modified);
}

}  // namespace
