#include <stdexcept>
#include <string>

#include "base/platform_services.h"
#include "tests/richtext/editing/editing_fixture.h"
#include "tests/richtext/editing/full_relayout_check.h"

namespace {

using TypingTest = EditingTest;
const std::string kBack = "\b";
const std::string kDel = "\x7f";
const std::string kEnter = "\r";

TEST_F(TypingTest, CharactersEnterAndDeletionsChangeTheText) {
  RunCases({
      {"ab^c", Keys("X"), "abX^c"},
      {"^", Keys("abc"), "abc^"},
      {"ab^c", Keys(kBack), "a^c"},
      {"ab/^cd", Keys(kBack), "ab^cd"},  // joins the paragraphs
      {"a^b", Keys(kDel), "a^"},
      {"ab^/cd", Keys(kDel), "ab^cd"},
      {"ab/^/cd", Keys(kDel), "ab/^cd"},  // an empty paragraph goes as a whole
      {"a[bc]^d", Keys("X"), "aX^d"},     // typing replaces the selection
      {"a]^bc[d", Keys("X"), "aX^d"},
      {"a[bc]^d", Keys(kBack), "a^d"},
      {"a[b/c]^d", Keys(kEnter), "a/^d"},
      {"ab^cd", Keys(kEnter), "ab/^cd"},
      {"^ab", Keys(kEnter), "/^ab"},  // an empty paragraph before the first
      {"<cell,next,w=128,l=0>a^b/<cell,prev,w=127,l=128>c", Keys(kEnter),
       "<cell,next,w=128,l=0>a\n|^b/<cell,prev,sa=195,w=127,l=128>c"},  // a line break inside a cell
      {"<cell,next,w=128,l=0>ab^/<cell,prev,w=127,l=128>c", Keys("\n\n\f"),
       "<cell,next,w=128,l=0>ab\n|\n^/<cell,prev,sa=195,w=127,l=128>c"},  // typing before a page break in a
                                                                          // cell is wrapped
      // a plain paragraph before the table, with no cell record; the cell keeps its own
      {"<cell,next,w=128,l=0>^ab/<cell,prev,w=127,l=128>c", Keys(kEnter),
       "/<cell,next,w=128,l=0>^ab/<cell,prev,w=127,l=128>c"},
      // an empty paragraph before the first: it takes the indents, the first keeps its own flags
      {"<li=100,flags=256>^ab", Keys(kEnter), "<li=100>/<li=100,flags=256>^ab"},
      // an empty document, or one empty numbered paragraph, still gets its new paragraph
      {"^", Keys(kEnter), "/^"},
      {"<num=1>^", Keys(kEnter), "/<num=1>^"},
      {"<cell,next,w=128,l=0>ab/<cell,prev,w=127,l=128>^cd", Keys(kBack),
       "<cell,next,w=128,l=0>ab/<cell,prev,w=127,l=128>^cd"},  // cells are not joined
      {"a/<num=1>^", Keys(kBack), "a/^"},                      // an empty numbered paragraph loses its number
      {"^ab", Keys("\f"), " /<pb>^ab"},  // a page break at the start needs a blank before it
      {"ab^cd", Keys("XY" + kBack + "Z"), "abXZ^cd"},
  });
}

TEST_F(TypingTest, EnterAtTheVeryStartTakesTheFirstParagraphsEndAttributeForTyping) {
  // Only at the very start: elsewhere Enter keeps the typing attribute the user chose.
  struct TCase {
    const char* Start;
    WrtStyle Expected;
  } cases[] = {{"^ab", afsBold}, {"^", afsBold}, {"a^b", afsItalic}, {"x/^ab", afsItalic}};
  for (const TCase& c : cases) {
    BuildDocument(doc, c.Start);
    for (TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) par->EndAttr.Style = afsBold;
    doc.CurrentAttr.Style = afsItalic;
    Keys(kEnter)(doc);
    EXPECT_EQ(doc.CurrentAttr.Style, c.Expected) << c.Start;
  }
}

TEST_F(TypingTest, BackspaceTakesADoubleBytePairAsOneCharacter) {
  TLocaleOverride japanese([] {
    TLocaleValues values;
    values.AnsiCodePage = 932;
    return values;
  });
  doc.DBCSMode = wpdb_Enabled;
  // The lines as the user sees them, not laid out again before the key.
  const TEditCase cases[] = {
      {"a{D:\x81}{E:x}^", Keys(kBack), "a^"},
      // The pair ends the line before the cursor's: only the pair goes, not the cursor line's text.
      {"a{D:\x81}{E:x}|^cd", Keys(kBack), "a^cd"},
      {"a{D:\x81}{E:x}|^cd", Keys(kBack + kBack), "^cd"},
  };
  for (const TEditCase& c : cases) {
    BuildDocument(doc, c.Start);
    c.Operation(doc);
    EXPECT_EQ(Dump(), c.Expected) << "from " << c.Start;
    EXPECT_EQ(CheckModelInvariants(doc), "") << "from " << c.Start;
  }
}

// A run of typed characters is wrapped once, after its last one: also when the last one is refused.
// Here the first lands after a line break at its line record's end, and the cursor then stands
// before protected text, which refuses the rest.
TEST_F(TypingTest, TypedTextIsWrappedWhenTheRunsLastCharacterIsRefused) {
  doc.ProtectedProp = ppProtected;
  for (const char* keys : {"ax", "ax\n", "ax\b"}) {
    Format("\\\n{P:p}");
    doc.Cursor = {doc.FirstPar, doc.FirstPar->FirstLine, doc.FirstPar->FirstLine->Length};
    doc.InputText(keys);
    EXPECT_EQ(FullRelayoutDifference(doc), "") << keys;
    EXPECT_EQ(CheckModelInvariants(doc), "") << keys;
  }
}

TEST_F(TypingTest, AHiddenTypingAttributeTypesNothingAndKeepsTheSelection) {
  RunCases({{"a[bc]^d", Keys("X"), "a[bc]^d"}, {"ab^", Keys("X"), "ab^"}},
           [&] { doc.CurrentAttr.Style |= afsHidden; });
  doc.ProgrammaticInsertion = true;
  Format("ab^");
  doc.CurrentAttr.Style |= afsHidden;
  doc.InputText("X");
  EXPECT_EQ(Dump(), "ab{H:X}^");
}

TEST_F(TypingTest, EditFieldsAloneTakeText) {
  RunCases(
      {
          {"x\\[a^b\\]y", Keys("Q"), "x\\[aQ^b\\]y"},
          {"x\\[a^b\\]y", Keys("["), "x\\[a^b\\]y"},  // markers are never typed
          {"x^y\\[ab\\]", Keys("Q"), "x^y\\[ab\\]"},  // outside any field
          {"x\\[^ab\\]", Keys(kBack), "x\\[^ab\\]"},  // right after the opening marker
          {"x\\[ab^\\]", Keys(kDel), "x\\[ab^\\]"},   // on the closing marker
          {"x\\[ab^\\]", Keys(kBack), "x\\[a^\\]"},
          {"x\\[[a]^b\\]y", Keys(kDel), "x\\[^b\\]y"},
          // A selection reaching out of the field stays; Delete goes on at the cursor.
          {"x[\\[a]^b\\]y", Keys(kDel), "x[\\[a]^\\]y"},
      },
      [&] { doc.ProtectedProp = ppAllExceptForEditFields; });
}

TEST_F(TypingTest, DeletionsRecordUndoBeforeTheyChangeAParagraph) {
  doc.EditOptions |= wpActivateUndo;
  // The document's only, empty line loses its numbering, which undo brings back.
  Format("<li=100,num=1>^");
  doc.InputText(kDel);
  EXPECT_EQ(Dump(), "<li=100>^");
  EXPECT_EQ(GetUndoKind(doc), TWPRTFTextInput::kReportDeleting);
  doc.Undo();
  EXPECT_EQ(Dump(), "<li=100,num=1>^");

  // Backspace at the start of a wrapped line cuts the previous line's last character.
  SetTextWidth(4);
  Format("ab cd");
  doc.Cursor = {Par(0), Line(0, 1), 0};
  ASSERT_EQ(Dump(), "ab |^cd");
  doc.InputText(kBack);
  EXPECT_EQ(Dump(), "ab^cd");
  EXPECT_EQ(GetUndoKind(doc), TWPRTFTextInput::kReportDeleting);
  doc.Undo();
  EXPECT_EQ(DumpChain(doc.FirstPar), "ab |cd");
}

TEST_F(TypingTest, DeletionsAtCellEdgesUndoToTheSameTable) {
  RunUndoCases({
      // Nothing joins at a cell's end or after a table, so there is nothing for undo to re-create.
      {"<cell,next,w=128,l=0>ab^/<cell,prev,w=127,l=128>cd", Keys(kDel),
       "<cell,next,w=128,l=0>ab^/<cell,prev,w=127,l=128>cd"},
      {"<cell,next,w=128,l=0>^/<cell,prev,w=127,l=128>", Keys(kDel),
       "<cell,next,w=128,l=0>^/<cell,prev,w=127,l=128>"},
      {"<cell,next,w=128,l=0>ab/<cell,prev,w=127,l=128>cd/^x", Keys(kBack),
       "<cell,next,w=128,l=0>ab/<cell,prev,w=127,l=128>cd^/x"},
      // A paragraph joining a row's first cell becomes that cell; undo makes it plain again.
      {"<li=100>x^/<cell,next,w=128,l=0>ab/<cell,prev,w=127,l=128>cd", Keys(kDel),
       "<cell,next,li=100,w=128,l=0>x^ab/<cell,prev,w=127,l=128>cd"},
      {"<li=100>^/<cell,next,w=128,l=0>ab/<cell,prev,w=127,l=128>cd", Keys(kDel),
       "<cell,next,w=128,l=0>^ab/<cell,prev,w=127,l=128>cd"},
  });
}

TEST_F(TypingTest, ARefusedCharacterLeavesTheCursorWhereItWas) {
  RunCases({{"{P:ab}^{P:c}", Keys("XY"), "{P:ab^c}"}, {"{P:ab}^{P:c}", Keys("X"), "{P:ab^c}"}},
           [&] { doc.ProtectedProp = ppProtected; });
}

TEST_F(TypingTest, AFailingEditReachesTheCallerAndLeavesTheLayerUsable) {
  Format("ab^c");
  doc.SaveForUNDO = [](TObject*) { throw std::runtime_error("undo store failed"); };
  EXPECT_THROW(doc.InputText("X"), std::runtime_error);
  EXPECT_EQ(Dump(), "ab^c");  // the cursor stays where the edit stood
  doc.SaveForUNDO = nullptr;
  doc.InputText("X");
  EXPECT_EQ(Dump(), "abX^c");
}

TEST_F(TypingTest, OneCharacterRepaintsItsLineAndMoreLeaveThePaintToTheCaller) {
  int notices = 0;
  doc.CursorChangedHook = [&] { ++notices; };
  Format("ab^c/de");
  canvas.Order.clear();
  doc.InputText("X");
  EXPECT_NE(canvas.Order.find('T'), std::string::npos);
  EXPECT_EQ(notices, 1);
  canvas.Order.clear();
  doc.InputText("YZ");
  EXPECT_EQ(canvas.Order.find('T'), std::string::npos);
  EXPECT_EQ(Dump(), "abXYZ^c/de");
  EXPECT_EQ(notices, 2);
}

TEST_F(TypingTest, ADeletionThatMovesTheTextBelowRepaintsTheWindow) {
  const std::string wrapped = std::string(30, 'x') + " " + std::string(12, 'y');
  Format(wrapped);
  ASSERT_NE(Dump().find('|'), std::string::npos);  // two lines of 40 characters
  struct TCase {
    std::string Start;
    std::string Keys;
    TWPRTFTextInput::TRepaintScope Scope;
  };
  for (const TCase& c : {
           TCase{"ab^c/de", kDel, TWPRTFTextInput::rsChangedLines},
           TCase{"a^bc/de", kBack, TWPRTFTextInput::rsChangedLines},
           TCase{"ab^/de", kDel, TWPRTFTextInput::rsWindow},   // the next paragraph joins this one
           TCase{"ab/^de", kBack, TWPRTFTextInput::rsWindow},  // this paragraph joins the one before
           TCase{"^" + wrapped + "/z", kDel + kDel + kDel + kDel, TWPRTFTextInput::rsWindow},  // one line
       }) {
    Format(c.Start);
    EXPECT_EQ(static_cast<int>(doc.ProcessChars(c.Keys)), static_cast<int>(c.Scope)) << c.Start;
    EXPECT_EQ(Dump().find('|'), std::string::npos) << Dump();
  }
}

}  // namespace
