#include "richtext/editor/typing_attribute.h"

#include "tests/richtext/editing/editing_fixture.h"

namespace {

class TypingAttributeTest : public EditingTest {
 protected:
  // Adds style bits to the characters [from, to) of the cursor line.
  void Mark(int from, int to, WrtStyle style) {
    for (int i = from; i < to; ++i) doc.Cursor.Line->Attrs[i].Style |= style;
  }
  static constexpr WrtStyle kShown = afsHyperLink | afsBold | afsItalic | afsMisSpelled | afsWasChecked |
                                     afsIsInsertpoint | afsIsObject | afsBookmark;
};

TEST_F(TypingAttributeTest, TheTypingAttributeFollowsTheTextWithoutTheMarksOfSpecialCharacters) {
  struct TCase {
    const char* Name;
    const char* Text;
    int From, To;  // characters of the cursor line that get `Given`
    WrtStyle Given;
    bool KeepStyles;
    WrtStyle Expected;  // of the bits shown
  };
  for (const TCase& c : {
           TCase{"AfterBold", "ab^ cd", 0, 2, afsBold, false, afsBold},
           TCase{"AfterAHyperlink", "ab^ cd", 0, 2, afsHyperLink | afsBold, false, afsBold},
           TCase{"InsideAHyperlink", "a^b cd", 0, 2, afsHyperLink, false, afsHyperLink},
           TCase{"AfterAnInsertPoint", "{I7:ab}^ cd", 0, 0, 0, false, 0},
           TCase{"AnInsertionKeepingStyles", "{I7:ab}^ cd", 0, 0, 0, true, afsIsInsertpoint},
           TCase{"AfterAMisspelledWord", "ab^ cd", 0, 2, afsMisSpelled | afsWasChecked | afsItalic, false,
                 afsItalic},
           TCase{"AfterAnObjectPlaceholder", "a{O3}^ cd", 0, 0, 0, false, 0},
           TCase{"ABlankBeforeGivesWayToTheCharacterAfter", "x ^ab", 2, 4, afsBold, false, afsBold},
           TCase{"ABookmarkEndsWithTheParagraph", "ab^", 0, 2, afsBookmark, false, 0},
           TCase{"ABookmarkGoesOnInsideTheParagraph", "ab^c", 0, 3, afsBookmark, false, afsBookmark},
       }) {
    Format(c.Text);
    Mark(c.From, c.To, c.Given);
    doc.CurrentAttr = TAttr{};

    FollowTextAttr(doc, {.PreferPrevious = false, .KeepStyles = c.KeepStyles});

    EXPECT_EQ(doc.CurrentAttr.Style & kShown, c.Expected) << c.Name;
    if (!c.KeepStyles) {
      EXPECT_EQ(doc.CurrentAttr.Tag, 0) << c.Name;
    }
  }
}

TEST_F(TypingAttributeTest, EmptyLinesAndPlainTextHaveNoCharacterToFollow) {
  Format("ab/^");
  doc.Cursor.Par->EndAttr.Style = afsItalic;
  FollowTextAttr(doc, {});
  EXPECT_EQ(doc.CurrentAttr.Style & kShown, afsItalic);  // the paragraph end's attribute

  Format("ab^");
  Mark(0, 2, afsBold);
  doc.PlainText = true;
  doc.CurrentAttr.Style = afsMisSpelled | afsItalic;
  FollowTextAttr(doc, {});
  EXPECT_EQ(doc.CurrentAttr.Style & kShown, afsItalic);  // only the checker's mark goes
}

}  // namespace
