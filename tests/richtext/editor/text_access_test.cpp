#include "richtext/editor/text_access.h"

#include <algorithm>
#include <string>

#include "tests/richtext/editing/editing_fixture.h"
#include "tests/richtext/editor/recording_input_host.h"

namespace {

class TextAccessTest : public EditingTest {
 protected:
  TTextAccess access{doc};
};

TEST_F(TextAccessTest, TheCurrentWordEndsAtDelimitersAndAtTheLineEnd) {
  struct TCase {
    const char* Text;
    bool EndsAtCaret;
    const char* Word;
    int Start;
    bool DelimiterBefore;
  };
  for (const TCase& c : {
           TCase{"say hello^, world", false, "hello", 4, true},  // one step back from the comma
           TCase{"say hello, ^world", false, "world", 11, true},
           TCase{"say hello,^ world", false, "", 10, true},  // on the space after the comma
           TCase{"say hel^lo, world", false, "hello", 4, true},
           TCase{"say hel^lo, world", true, "hel", 4, true},  // the word being completed
           TCase{"hello^", false, "hello", 0, false},         // the line end ends the word
           TCase{"^hello", false, "hello", 0, false}, TCase{"^", false, "", 0, false},
           TCase{"a {I:x}bc^", false, "bc", 3, true},  // an insert point before the word is no part of it
       }) {
    Format(c.Text);
    EXPECT_EQ(access.GetCurrentWord(c.EndsAtCaret), c.Word) << c.Text;
    EXPECT_EQ(access.WordStart(), c.Start) << c.Text;
    EXPECT_EQ(access.DelimiterBeforeWord(), c.DelimiterBefore) << c.Text;
  }
}

TEST_F(TextAccessTest, TheCurrentWordIsReplacedWhenTheControlAllowsIt) {
  struct TCase {
    const char* Start;
    const char* Text;
    bool ReadOnly;
    const char* Expected;
    const char* Calls;
  };
  for (const TCase& c : {
           TCase{"say hel^lo/next", "world", false, "say world^/next", "changing change "},
           TCase{"say hel^lo, you", "", false, "say^, you", "changing change "},  // and the space before
           TCase{"say hel^lo/next", "", false, "say^/next", "changing change "},  // the paragraph stays
           TCase{"hel^lo", "", false, "^", "changing change "},
           TCase{"say hel^lo", "hello", false, "say hel^lo", ""},  // the same word: nothing to do
           TCase{"say hel^lo", "world", true, "say hel^lo", "refused "},
       }) {
    Format(c.Start);
    TRecordingInputHost host;
    host.ReadOnly = c.ReadOnly;
    access.ReplaceCurrentWord(c.Text, host);
    EXPECT_EQ(Dump(), c.Expected) << "from " << c.Start;
    EXPECT_EQ(host.Log, c.Calls) << "from " << c.Start;
    EXPECT_EQ(CheckModelInvariants(doc), "") << "from " << c.Start;
  }
  // A long text goes in whole, not cut at 255 characters.
  Format("say ^");
  TRecordingInputHost host;
  access.ReplaceCurrentWord(std::string(300, 'x'), host);
  const std::string dump = Dump();
  EXPECT_EQ(std::count(dump.begin(), dump.end(), 'x'), 300);
}

TEST_F(TextAccessTest, TheCursorLineIsReadWithoutWritingIntoIt) {
  // The first line is full (40 characters): the cursor stands in the second.
  Format(std::string(38, 'a') + " xy^z/ef");
  TLine* line = doc.Cursor.Line;
  ASSERT_GT(line->Capacity, line->Length + 1);
  line->Text[line->Length] = 'Z';  // what lies past the line's characters stays as it is
  EXPECT_EQ(access.GetCursorLineText(), "xyz");
  EXPECT_EQ(line->Text[line->Length], 'Z');
  line->Text[line->Length] = 0;
  EXPECT_EQ(access.GetCaretLine(), 1);
  EXPECT_EQ(access.GetCaretPosInLine(), 2);
  EXPECT_EQ(access.GetCaretPosition(), 41);
  EXPECT_EQ(access.GetCursorChar(), 'z');
  Format("ab^");
  EXPECT_EQ(access.GetCursorChar(), '\r');
}

TEST_F(TextAccessTest, RangesAndCaretPositionsAreClampedToTheText) {
  using Op = std::function<void(TTextAccess&)>;
  struct TCase {
    const char* Start;
    Op Operation;
    const char* Expected;
  };
  for (const TCase& c : {
           TCase{"ab/cd^", [](TTextAccess& a) { a.SelectRange(1, 3); }, "a[b/c]^d"},
           TCase{"ab/cd^", [](TTextAccess& a) { a.SelectRange(-2, 2); }, "[ab]^/cd"},  // from 0
           TCase{"ab/cd^", [](TTextAccess& a) { a.SelectRange(3, 99); }, "ab/[cd]^"},  // to the end
           TCase{"a[b]^c", [](TTextAccess& a) { a.SelectRange(0, -1); }, "ab^c"},      // nothing selected
           TCase{"a[b]^c", [](TTextAccess& a) { a.SelectRange(1, 0); }, "ab^c"},
           TCase{"a^b/cd", [](TTextAccess& a) { a.SelectAll(); }, "[ab/cd]^"},
           TCase{"ab/c^d", [](TTextAccess& a) { a.SetCaretPosition(-3); }, "^ab/cd"},
           TCase{"^ab/cd", [](TTextAccess& a) { a.SetCaretPosition(3); }, "ab/^cd"},
           TCase{"^ab/cd", [](TTextAccess& a) { a.SetCaretPosition(50); }, "ab/cd^"},
           // A start and a length given one by one select once both are known.
           TCase{"^abcd", [](TTextAccess& a) { a.SetSelLength(2); }, "^abcd"},
           TCase{"^abcd", [](TTextAccess& a) { a.SetSelLength(2), a.SetSelStart(1); }, "a[bc]^d"},
           TCase{"^abcd", [](TTextAccess& a) { a.SetSelStart(1), a.SetSelLength(2), a.SetSelLength(0); },
                 "abc^d"},
           TCase{"^abcd",
                 [](TTextAccess& a) { a.SetSelStart(1), a.ForgetPendingSelection(), a.SetSelLength(2); },
                 "^abcd"},
           // A move of the user's in between forgets the pair: nothing hidden is selected.
           TCase{"^abcd",
                 [](TTextAccess& a) {
                   a.SetSelStart(1);
                   a.Doc().CursorRight(1, false, false);
                   a.SetSelLength(2);
                 },
                 "a^bcd"},
           TCase{"^abcd",
                 [](TTextAccess& a) {
                   a.SetSelStart(1), a.SetSelLength(2);
                   a.Doc().CursorLeft(1, false, false);
                   a.SetSelStart(2);
                 },
                 "ab^cd"},
       }) {
    Format(c.Start);
    c.Operation(access);
    EXPECT_EQ(Dump(), c.Expected) << "from " << c.Start;
    EXPECT_EQ(CheckModelInvariants(doc), "") << "from " << c.Start;
  }
}

TEST_F(TextAccessTest, TheSelectionIsReadInPositionsAndText) {
  for (const char* text : {"a[b/c]^d", "a]^b/c[d"}) {
    Format(text);
    EXPECT_EQ(access.GetSelStart(), 1) << text;
    EXPECT_EQ(access.GetSelLength(), 3) << text;
    EXPECT_EQ(access.GetSelText(), "b\rc") << text;
  }
  Format("ab^");
  EXPECT_EQ(access.GetSelStart(), 0);
  EXPECT_EQ(access.GetSelLength(), 0);
  EXPECT_EQ(access.GetSelText(), "");
}

}  // namespace
