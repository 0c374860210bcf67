#include "richtext/editor/key_dispatch.h"

#include <string>

#include "richtext/editor/editor_keys.h"
#include "richtext/editor/text_access.h"
#include "tests/richtext/editing/editing_fixture.h"
#include "tests/richtext/editor/recording_input_host.h"

namespace {

using namespace EditorKey;
using EditorShift::kCtrl;
using EditorShift::kShift;

// A key or a character as the control's KeyDown and KeyPress handlers pass it on.
struct TInput {
  bool IsKey;
  int Code;
  unsigned Shift;
};
TInput Key(int code, unsigned shift = 0) {
  return {true, code, shift};
}
TInput Char(char ch, unsigned shift = 0) {
  return {false, static_cast<unsigned char>(ch), shift};
}

class KeyDispatchTest : public EditingTest {
 protected:
  void Send(const TInput& input) {
    if (input.IsKey)
      RunKeyCommand(KeyCommand(input.Code, input.Shift, KeyContextOf(doc, false)), text_, host_);
    else
      RunCharCommand(CharCommand(static_cast<char>(input.Code), input.Shift, CharContextOf(doc)), text_,
                     host_);
  }

  struct TCase {
    const char* Start;
    std::initializer_list<TInput> Inputs;
    const char* Expected;
    const char* Calls;  // what the control was asked to do
  };
  // Each case: the document formatted, the inputs sent, then the dump, the control's calls and the
  // model's invariants.
  void Run(std::initializer_list<TCase> cases, bool readOnly = false, std::uint32_t options = 0) {
    for (const TCase& c : cases) {
      doc.Clear();
      doc.EditOptions |= options;
      Format(c.Start);
      doc.CursorX = doc.GetCharX(doc.Cursor.Par, doc.Cursor.Line, doc.Cursor.Pos);
      host_ = {};
      host_.ReadOnly = readOnly;
      for (const TInput& input : c.Inputs) Send(input);
      EXPECT_EQ(Dump(), c.Expected) << "from " << c.Start;
      EXPECT_EQ(host_.Log, c.Calls) << "from " << c.Start;
      EXPECT_EQ(CheckModelInvariants(doc), "") << "from " << c.Start;
    }
  }

  TRecordingInputHost host_;
  TTextAccess text_{doc};
};

TEST_F(KeyDispatchTest, KeysAndCharactersEditTheDocument) {
  Run({
      {"ab^", {Char('x'), Char('y')}, "abxy^", "changing change changing change "},
      {"ab^cd", {Char(13)}, "ab/^cd", "changing word change "},  // Enter ends a word
      {"ab^cd", {Char(13, kShift)}, "ab\n|^cd", "changing word change "},
      {"ab^cd", {Key(kReturn, kCtrl)}, "ab/<pb>^cd", "changing change "},
      {"ab^cd", {Key(kBack), Key(kDelete)}, "a^d", "changing change changing change "},
      {"abc def^", {Key(kBack, kCtrl)}, "abc ^", "changing change "},
      {"^abc def", {Key(kDelete, kCtrl)}, "^def", "changing change "},
      {"^", {Key(kBack, kCtrl)}, "^", "changing "},  // nothing to delete: no change follows
      {"ab^", {Key(kDelete, kCtrl)}, "ab^", "changing "},
      {"ab^", {Key(kDelete)}, "ab^", "changing "},  // nothing to delete: no change follows
      {"^ab", {Key(kBack)}, "^ab", "changing "},
      {"<cell,next,w=128,l=0>ab/<cell,prev,w=127,l=128>^cd",
       {Key(kBack)},
       "<cell,next,w=128,l=0>ab/<cell,prev,w=127,l=128>^cd",
       "changing "},
      {"<num=1>^", {Key(kBack)}, "^", "changing change "},        // the number goes
      {"[]^ab", {Key(kBack)}, "^ab", "changing "},                // a selection whose ends meet
      {"ab^//cd", {Key(kDelete)}, "ab^/cd", "changing change "},  // an empty paragraph joined
      {"a[bc]^d", {Key(kDelete, kShift), Key(kInsert, kShift)}, "a[bc]^d", "cut paste "},
  });
}

TEST_F(KeyDispatchTest, ARefusedChangeLeavesTheDocument) {
  Run(
      {
          {"ab^", {Char('x')}, "ab^", "refused "},
          {"ab^cd", {Key(kBack), Key(kDelete), Key(kReturn, kCtrl)}, "ab^cd", "refused refused refused "},
          {"abc def^", {Key(kBack, kCtrl)}, "abc def^", "refused "},
          {"ab^", {Char(1)}, "[ab]^", "repaint "},  // select all asks nothing
          {"ab^", {Key(kLeft, kShift)}, "a]^b[", ""},
      },
      true);
}

TEST_F(KeyDispatchTest, MovesSelectAndDropTheSelection) {
  Run({
      {"ab/c^d", {Char(1)}, "[ab/cd]^", "repaint "},  // every position, not a fixed large length
      {"ab/c^d",
       {Char(1), Char('x'), Char(13), Char(1)},
       "[x/]^",
       "repaint changing change changing word change repaint "},
      {"a[bc]^d", {Char(27)}, "abc^d", "repaint "},
      {"ab^c/def", {Key(kUp, kShift)}, "]^ab[c/def", ""},  // first line: to the text's start
      {"abc/d^ef", {Key(kDown, kShift)}, "abc/d[ef]^", "ypos "},
      {"abc/d^ef", {Key(kUp)}, "a^bc/def", "hide "},
      {"a[bc]^d", {Key(kRight)}, "abcd^", "hide "},
      {"ab^c", {Key(kHome, kShift)}, "]^ab[c", "scrollbar "},
      {"a^b/cd", {Key(kEnd, kCtrl)}, "ab/cd^", "scrollbar "},
      {"abc de^f", {Key(kLeft, kCtrl)}, "abc ^def", "hide "},
  });
}

TEST_F(KeyDispatchTest, TabMovesBetweenCellsInASpreadsheetTable) {
  const char* table = "x/<cell,next,w=128,l=0>a^b/<cell,prev,w=127,l=128>cd/y";
  Run(
      {
          {table, {Key(kTab)}, "x/<cell,next,w=128,l=0>ab/<cell,prev,w=127,l=128>^cd/y", ""},
          {table, {Key(kTab), Key(kTab)}, "x/<cell,next,w=128,l=0>ab/<cell,prev,w=127,l=128>cd/^y", ""},
          {table, {Key(kTab, kShift)}, "^x/<cell,next,w=128,l=0>ab/<cell,prev,w=127,l=128>cd/y", ""},
          {table,
           {Key(kTab, kCtrl)},
           "x/<cell,next,w=128,l=0>a\t^b/<cell,prev,w=127,l=128>cd/y",
           "changing change "},
          {"^x", {Key(kTab, kShift)}, "^x", "shifttab "},
      },
      false, wpSpreadsheetCursorMovement);
}

TEST_F(KeyDispatchTest, TheWordHandlerMayReplaceTheDelimiterAndTypedTextIsNeverHidden) {
  Format("ab^");
  host_.Replacement = '!';
  Send(Char(' '));
  Send(Char('c'));
  EXPECT_EQ(Dump(), "ab!c^");
  EXPECT_EQ(host_.Log, "changing word change changing change ");

  Format("ab^");
  doc.CurrentAttr.Style |= afsHidden;
  Send(Char('c'));
  EXPECT_EQ(Dump(), "abc^");
}

TEST_F(KeyDispatchTest, InsertTogglesTheModeUnlessItIsAlwaysOn) {
  Format("ab^");
  Send(Key(kInsert));
  EXPECT_FALSE(doc.InsertMode);
  Send(Key(kInsert));
  EXPECT_TRUE(doc.InsertMode);
  doc.EditOptions |= wpAlwaysInsert;
  Send(Key(kInsert));
  EXPECT_TRUE(doc.InsertMode);
}

}  // namespace
