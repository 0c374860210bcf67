#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "richtext/model/wp_object_base.h"
#include "tests/richtext/model/model_fixture.h"

namespace {

// Operations at the cursor of the document they run on.
auto InsertAtCursor(char c) {
  return [c](TWPRTFText& d) { d.InsertChar(d.Cursor.Par, d.Cursor.Line, c, d.Cursor.Pos); };
}
auto DeleteAtCursor() {
  return [](TWPRTFText& d) { d.DeleteChar(d.Cursor.Par, d.Cursor.Line, d.Cursor.Pos); };
}
auto SplitAtCursor() {
  return [](TWPRTFText& d) { d.SplitParagraph(d.Cursor.Par, d.Cursor.Line, d.Cursor.Pos); };
}
// Deletes the selected range and forgets the selection.
auto DeleteSelected() {
  return [](TWPRTFText& d) {
    TTextPosition a = d.SelAnchor, b = d.SelEnd;
    d.ClearSelection();
    d.DeleteRange(a.Par, a.Line, a.Pos, b.Par, b.Line, b.Pos);
  };
}
auto PasteAtCursor(const char* chain, bool* asParagraphs = nullptr) {
  return [chain, asParagraphs](TWPRTFText& d) {
    TTextPosition at = d.Cursor;
    const bool result = d.InsertParagraphs(at.Par, at.Line, at.Pos, TakeChain(d, chain));
    if (asParagraphs != nullptr) *asParagraphs = result;
    d.Cursor = at;
  };
}

std::string Repeat(char c, int n) {
  return std::string(static_cast<std::size_t>(n), c);
}

TEST(InsertCharTest, InsertsOverwritesAndAppends) {
  RunModelCases({
      {"ab^c", InsertAtCursor('X'), "ab^Xc"},
      {"^", InsertAtCursor('X'), "^X"},
      {"abc^", InsertAtCursor('X'), "abc^X"},
      {"ab^|cd", InsertAtCursor('X'), "ab^X|cd"},
      {"a{B:b}^c", InsertAtCursor('X'), "a{B:b}^Xc"},  // the typing attribute, not the neighbour's
      {"abc", [](TWPRTFText& d) { d.InsertChar(d.FirstPar, d.FirstPar->FirstLine, 'X', -7); }, "^Xabc"},
      {"abc", [](TWPRTFText& d) { d.InsertChar(d.FirstPar, d.FirstPar->FirstLine, 'X', 99); }, "^abcX"},
  });
  RunModelCases(
      {
          {"ab^c", InsertAtCursor('X'), "ab^X"},     // overwrite keeps the length
          {"abc^", InsertAtCursor('X'), "abc^X"},    // but appends at the end
          {"a^{O1}b", InsertAtCursor('X'), "a^Xb"},  // an overwritten placeholder leaves the text
      },
      [](TWPRTFText& d) { d.InsertMode = false; });
}

TEST(InsertCharTest, ProtectedTextRefuses) {
  TWPRTFText doc;
  doc.ProtectedProp = ppProtected;
  BuildDocument(doc, "a{P:bc}d");
  EXPECT_FALSE(doc.InsertChar(doc.FirstPar, doc.FirstPar->FirstLine, 'X', 1));
  EXPECT_FALSE(doc.InsertChar(doc.FirstPar, doc.FirstPar->FirstLine, 'X', 2));
  EXPECT_TRUE(doc.InsertChar(doc.FirstPar, doc.FirstPar->FirstLine, 'X', 3));
  EXPECT_EQ(DumpDocument(doc), "^a{P:bc}Xd");
}

TEST(InsertCharTest, AFullLineContinuesInTheNextLine) {
  const std::string full = Repeat('x', kMaxLineLength);
  TWPRTFText doc;
  BuildDocument(doc, full + "^");
  EXPECT_TRUE(doc.InsertChar(doc.Cursor.Par, doc.Cursor.Line, 'Y', doc.Cursor.Pos));
  EXPECT_EQ(Squeezed(DumpDocument(doc)), "x*32000|^Y");
  EXPECT_EQ(CheckModelInvariants(doc), "");
  BuildDocument(doc, "ab^" + full.substr(2));
  EXPECT_TRUE(doc.InsertChar(doc.Cursor.Par, doc.Cursor.Line, 'Y', doc.Cursor.Pos));
  EXPECT_EQ(Squeezed(DumpDocument(doc)), "ab^Y|x*31998");
  EXPECT_EQ(CheckModelInvariants(doc), "");
}

TEST(DeleteCharTest, RemovesJoinsAndDropsParagraphs) {
  RunModelCases({
      {"a^bc", DeleteAtCursor(), "a^c"},
      {"ab^|cd", DeleteAtCursor(), "ab^d"},  // the end of a line is the next line's first character
      {"ab^|", DeleteAtCursor(), "ab^"},
      {"ab^/cd", DeleteAtCursor(), "ab^|cd"},  // the next paragraph's lines follow
      {"ab^", DeleteAtCursor(), "ab^"},
      {"a/^/b", DeleteAtCursor(), "a/^b"},                 // an empty paragraph between two goes
      {"^/<li=100>b", DeleteAtCursor(), "<li=100>^|b"},    // the first stays, taking the next one's looks
      {"a/^", DeleteAtCursor(), "a/^"},                    // the last stays
      {"<cell>ab^/cd", DeleteAtCursor(), "<cell>ab^/cd"},  // a cell is not joined
      {"ab^/<cell,li=5,num=2>cd", DeleteAtCursor(), "<cell,num=2>ab^|cd"},
      // Taking a cell's place, a paragraph leaves the cell data of an earlier table behind.
      {"<w=255,span=1>ab^/<cell,next,w=100,l=0>cd/<cell,prev,w=155,l=100>e", DeleteAtCursor(),
       "<cell,next,w=100,l=0>ab^|cd/<cell,prev,w=155,l=100>e"},
      {"<w=255,span=1>ab^/<cell>cd", DeleteAtCursor(), "<cell>ab^|cd"},
      {"a^{D:x}{E:y}b", DeleteAtCursor(), "a^b"},  // both bytes of a double-byte character
      {"a^{O1}b", DeleteAtCursor(), "a^b"},
  });
  RunModelCases(
      {
          {"ab^|{P:c}d", DeleteAtCursor(), "ab^{P:c}d"},  // a protected start is joined, not dropped
          {"{P:a^b}", DeleteAtCursor(), "{P:a^b}"},
      },
      [](TWPRTFText& d) { d.ProtectedProp = ppProtected; });
}

TEST(DeleteCharTest, InsertPointsCountAsProtectedWhileDeleting) {
  TWPRTFText doc;
  doc.ProtectedProp = ppIsInsertpoint;
  BuildDocument(doc, "a^{I3:p}b");
  doc.DeleteChar(doc.Cursor.Par, doc.Cursor.Line, doc.Cursor.Pos);
  EXPECT_EQ(DumpDocument(doc), "a^{I3:p}b");
  EXPECT_TRUE(doc.InsertMode);
  EXPECT_TRUE(doc.InsertChar(doc.Cursor.Par, doc.Cursor.Line, 'X', 1));
}

TEST(DeleteCharTest, LinesTooLongToJoinStayApart) {
  const std::string half = Repeat('x', kMaxLineLength / 2 + 10);
  TWPRTFText doc;
  BuildDocument(doc, half + "^|y" + half);
  doc.DeleteChar(doc.Cursor.Par, doc.Cursor.Line, doc.Cursor.Pos);
  EXPECT_EQ(Squeezed(DumpDocument(doc)), "x*16010^|x*16010");
  EXPECT_EQ(CheckModelInvariants(doc), "");
}

class ObjectSpy : public TWPObjectBase {
 public:
  void HideControl() override { ++Hidden; }
  int Hidden = 0;
};

TEST(DeleteCharTest, DeletedPlaceholderDetachesItsObject) {
  TWPRTFText doc;
  auto* object = new ObjectSpy;
  TTextObj* record = doc.AddObject(object);
  record->InTextMark = true;
  record->ControlShown = true;
  BuildDocument(doc, "a^{O1}b");
  doc.DeleteChar(doc.Cursor.Par, doc.Cursor.Line, doc.Cursor.Pos);
  EXPECT_FALSE(record->InTextMark);
  EXPECT_FALSE(record->ControlShown);
  EXPECT_EQ(object->Hidden, 1);
}

TEST(SplitParagraphTest, SplitsAndInherits) {
  RunModelCases({
      {"ab^cd", SplitAtCursor(), "ab^/cd"},
      {"a^b|cd", SplitAtCursor(), "a^/b|cd"},
      {"<brd>ab^", SplitAtCursor(), "<brd>ab^/"},       // a split at the end leaves borders behind
      {"<brd>a^b", SplitAtCursor(), "<brd>a^/<brd>b"},  // in the middle they carry on
      {"<brd>ab^/<pb>c", SplitAtCursor(), "<brd>ab^/<brd>/<pb>c"},
      {"<brdx>a^b", SplitAtCursor(), "<brd>a^/<brdx>b"},  // the new paragraph closes the group
      {"<num=3,ctr=4,li=9>a^b", SplitAtCursor(), "<li=9,num=3,ctr=4>a^/<li=9,num=3,ctr=5>b"},
      // The first item of a list that starts again stays its only start.
      {"<restart,lvl=1>a^b", SplitAtCursor(), "<restart,lvl=1>a^/<lvl=1>b"},
      {"<pb,keep,flags=4352>a^b", SplitAtCursor(), "<pb,keep,flags=4352>a^/<keep>b"},
      {"<cell,tabs=6>a^b", SplitAtCursor(), "<cell,tabs=6>a^/<cell>b"},  // cells keep no tab set
      {"<flags=65536,shade=5>a^b", SplitAtCursor(), "<shade=5,flags=65536>a^/b"},
      {"{W:ab^cd}", SplitAtCursor(), "{W:a}b^/c{W:d}"},  // both words are checked again
  });
  RunModelCases({{"{P:ab^c}", SplitAtCursor(), "{P:ab^c}"}},
                [](TWPRTFText& d) { d.ProtectedProp = ppProtected; });
}

TEST(InsertParagraphsTest, PastesAChainAtThePosition) {
  bool asParagraphs = false;
  RunModelCases({
      {"ab^cd", PasteAtCursor("XY", &asParagraphs), "ab|XY|^cd"},
      {"ab^cd", PasteAtCursor("X/Y/Z"), "ab|X/Y/Z|^cd"},
      {"^ab", PasteAtCursor("<li=200>X/Y"), "<li=200>|X/Y|^ab"},  // the first paragraph takes its looks
      {"^ab", PasteAtCursor("<li=200>X/<li=7>Y"), "<li=200>|X/Y|^ab"},
      {"a^b", PasteAtCursor("<cell>X"), "a/<cell>|X|^b"},  // a table goes into a paragraph of its own
      {"<cell>ab^cd", PasteAtCursor("X/Y/Z"), "<cell>ab|X\n|Y\n|Z|^cd"},
      {"<cell>ab^cd", PasteAtCursor("X//Z"), "<cell>ab|X||Z|^cd"},
      {"<cell>^", PasteAtCursor("<li=30>X"), "<cell,li=30>|X|^"},
  });
  EXPECT_TRUE(asParagraphs);
  RunModelCases(
      {{"{P:a^b}", PasteAtCursor("<cell>X"), "{P:a}|X|^{P:b}"}},  // no split: the text joins the paragraph
      [](TWPRTFText& d) { d.ProtectedProp = ppProtected; });
  TWPRTFText doc;
  BuildDocument(doc, "<cell>ab^");
  TTextPosition at = doc.Cursor;
  EXPECT_FALSE(doc.InsertParagraphs(at.Par, at.Line, at.Pos, TakeChain(doc, "X")));
  EXPECT_FALSE(doc.InsertParagraphs(at.Par, at.Line, at.Pos, TParagraphChain{}));
}

TEST(InsertParagraphsTest, WithoutPositionAppendsAndKeepsTheText) {
  TWPRTFText doc;
  BuildDocument(doc, "ab");
  TParagraph* par = nullptr;
  TLine* line = nullptr;
  int pos = 0;
  EXPECT_TRUE(doc.InsertParagraphs(par, line, pos, TakeChain(doc, "X/Y")));
  EXPECT_EQ(DumpChain(doc.FirstPar), "ab|X/Y|");
  EXPECT_EQ(CheckModelInvariants(doc), "");
}

TEST(DeleteRangeTest, DeletesBetweenTwoPositions) {
  RunModelCases({
      {"a[bc]d", DeleteSelected(), "^ad"},
      {"a]bc[d", DeleteSelected(), "^ad"},
      {"a[b/cd/e]f", DeleteSelected(), "^a|f"},
      {"a[b/c]d^e", DeleteSelected(), "a|d^e"},   // the cursor stays on its text
      {"a[b/c^d/e]f", DeleteSelected(), "a^|f"},  // or goes to the start when its text went
      {"a[b|cd|e]f", DeleteSelected(), "^a||f"},  // lines of one paragraph: no paragraph joins itself
      {"a[b|c^d|e]f/g", DeleteSelected(), "a^||f/g"},
      {"x/a[b{O1}/{O2}c]d", DeleteSelected(), "^x/a|d"},
      {"ab/cd", [](TWPRTFText& d) { d.DeleteRange(nullptr, nullptr, 0, nullptr, nullptr, 0); }, "^|"},
  });
  RunModelCases({{"<hid>a[b]c", DeleteSelected(), "<hid>^abc"}});
}

TEST(DeleteRangeTest, AHookDecidesCharacterByCharacter) {
  TWPRTFText doc;
  BuildDocument(doc, "a[bcde]f");
  doc.ProtectionHook = [](TParagraph*, TLine* line, int pos) {
    return pos < line->Length && line->Text[pos] == 'd';
  };
  DeleteSelected()(doc);
  EXPECT_EQ(DumpDocument(doc), "^adef");
}

TEST(ParagraphsByNumberTest, DeleteSetAndInsertParagraphText) {
  RunModelCases({
      {"a/b^/c", [](TWPRTFText& d) { d.DeleteParagraphByIndex(1); }, "a/^c"},
      {"a/b^", [](TWPRTFText& d) { d.DeleteParagraphByIndex(1); }, "^a"},
      {"^a/b", [](TWPRTFText& d) { d.DeleteParagraphByIndex(0); }, "^b"},
      {"a^b|c{O1}", [](TWPRTFText& d) { d.DeleteParagraphByIndex(0); }, "^|"},
      {"a/b", [](TWPRTFText& d) { d.DeleteParagraphByIndex(5); }, "^a/b"},
      {"ab|cd/ef", [](TWPRTFText& d) { d.SetParagraphText(0, "XYZ", nullptr); }, "^XYZ/ef"},
      {"ab/ef", [](TWPRTFText& d) { d.SetParagraphText(9, "XYZ", nullptr); }, "^ab/XYZ"},
      {"^ab", [](TWPRTFText& d) { d.InsertParagraphText(0, "X", nullptr); }, "X/^ab"},
      {"", [](TWPRTFText& d) { d.InsertParagraphText(0, "X", nullptr); }, "^X"},
      {"a/b", [](TWPRTFText& d) { d.InsertParagraphText(0 + 1, "X", nullptr); }, "^a/b/X"},
      {"a/b", [](TWPRTFText& d) { d.InsertParagraphText(7, "X", nullptr); }, "^a/b/X"},
  });
}

TEST(ParagraphsByNumberTest, TextLongerThanALineContinuesInFurtherLines) {
  TWPRTFText doc;
  const std::string text = Repeat('q', kMaxLineLength + 5);
  doc.SetParagraphText(0, text, nullptr);
  EXPECT_EQ(Squeezed(DumpDocument(doc)), "^q*32000|qqqqq");
  EXPECT_EQ(CheckModelInvariants(doc), "");
}

TEST(TextInParagraphTest, InsertsAndDeletesByCharacterIndex) {
  auto insert = [](int index, const char* text) {
    return [=](TWPRTFText& d) { d.InsertTextInParagraph(d.FirstPar, index, nullptr, text); };
  };
  auto remove = [](int start, int count) {
    return [=](TWPRTFText& d) { d.DeleteTextInParagraph(d.FirstPar, start, count); };
  };
  RunModelCases({
      {"abcd", insert(2, "XY"), "^ab|XY|cd"},
      {"abcd", insert(0, "XY"), "XY|^abcd"},
      {"abcd", insert(-3, "XY"), "XY|^abcd"},
      {"ab|cd", insert(2, "X"), "^ab|X|cd"},
      {"ab|cd", insert(99, "X"), "^ab|cd|X"},
      {"ab", insert(1, ""), "^ab"},
      {"abcdef", remove(1, 3), "^a||ef"},
      {"ab|cd|ef", remove(1, 4), "^a||||f"},
      {"abcdef", remove(4, 99), "^abcd|"},
      {"abcdef", remove(0, 6), "^"},
      {"abcdef", remove(6, 1), "^abcdef"},
      {"abcdef", remove(2, 0), "^abcdef"},
      {"ab^cdef", remove(1, 4), "a|^|f"},
  });
}

TEST(ReplaceInLineTest, ReplacesCountsOfCharacters) {
  auto replace = [](int index, int oldCount, const char* text) {
    return [=](TWPRTFText& d) {
      const int expected =
          static_cast<int>(std::string(text).size()) -
          std::min(std::max(oldCount, 0), d.FirstPar->FirstLine->Length - std::max(index, 0));
      EXPECT_EQ(d.ReplaceLineText(d.FirstPar, d.FirstPar->FirstLine, text, oldCount, index), expected);
    };
  };
  RunModelCases({
      {"abcdef", replace(1, 2, "XY"), "^aXYdef"},
      {"abcdef", replace(1, 2, "XYZ"), "^aXYZdef"},
      {"abcdef", replace(1, 3, "X"), "^aXef"},
      {"abcdef", replace(4, 10, ""), "^abcd"},
      {"abcdef", replace(-2, 1, "X"), "^Xbcdef"},
      {"abcdef^", replace(2, 4, ""), "ab^"},
      {"a{B:bc}d", replace(1, 1, "X"), "^a{B:Xc}d"},  // the replaced character's attribute
  });
  TWPRTFText doc;
  BuildDocument(doc, "ab");
  EXPECT_EQ(doc.ReplaceLineText(doc.FirstPar, doc.FirstPar->FirstLine, "", 0, 1), 0);
  EXPECT_EQ(doc.ReplaceLineText(doc.FirstPar, nullptr, "X", 0, 1), 0);
}

TEST(ReplaceInLineTest, TextBeyondTheLineLimitGoesIntoNewLines) {
  TWPRTFText doc;
  BuildDocument(doc, "ab^cd");
  const std::string text = Repeat('z', kMaxLineLength);
  EXPECT_EQ(doc.ReplaceLineText(doc.FirstPar, doc.FirstPar->FirstLine, text, 1, 1), kMaxLineLength - 1);
  EXPECT_EQ(Squeezed(DumpDocument(doc)), "a^z*31999|z|cd");
  EXPECT_EQ(CheckModelInvariants(doc), "");
  // Text that fits a line of its own once the old text has moved aside.
  BuildDocument(doc, std::string(100, 'x'));
  EXPECT_EQ(doc.ReplaceLineText(doc.FirstPar, doc.FirstPar->FirstLine, Repeat('z', 31950), 0, 0), 31950);
  EXPECT_EQ(Squeezed(DumpDocument(doc)), "^z*31950|x*100");
  EXPECT_EQ(CheckModelInvariants(doc), "");
}

TEST(InsertTextLineTest, InsertsALineOfItsOwnAtTheCursor) {
  TAttr bold;
  bold.Style = afsBold;
  RunModelCases({
      {"ab^cd", [&](TWPRTFText& d) { d.InsertTextLine("XY", bold); }, "ab|{B:XY}^|cd"},
      {"ab^", [&](TWPRTFText& d) { d.InsertTextLine("XY", bold); }, "ab|{B:XY}^"},
      {"ab^|c", [&](TWPRTFText& d) { d.InsertTextLine("XY", bold); }, "ab|{B:XY}^||c"},
      {"ab^", [&](TWPRTFText& d) { d.InsertTextLine("", bold); }, "ab^"},
  });
}

TEST(LinesTest, DeleteLineInEveryPlace) {
  RunModelCases({
      {"ab|c^d", [](TWPRTFText& d) { d.DeleteLine(d.FirstPar, d.FirstPar->FirstLine->Next); }, "ab^"},
      {"a/b^|c", [](TWPRTFText& d) { d.DeleteLine(d.FirstPar->Next, d.FirstPar->Next->FirstLine); }, "a^|c"},
      {"a^b|c/d", [](TWPRTFText& d) { d.DeleteLine(d.FirstPar, d.FirstPar->FirstLine); }, "^c/d"},
      {"a^b/c", [](TWPRTFText& d) { d.DeleteLine(d.FirstPar, d.FirstPar->FirstLine); }, "^c"},
      {"a^b", [](TWPRTFText& d) { d.DeleteLine(d.FirstPar, d.FirstPar->FirstLine); }, "^"},
      {"a/^b",
       [](TWPRTFText& d) {
         TParagraph* p = d.FirstPar;
         d.DeleteParagraph(p);
         EXPECT_EQ(p, d.FirstPar);
       },
       "^b"},
      {"a/b^",
       [](TWPRTFText& d) {
         TParagraph* p = d.FirstPar->Next;
         d.DeleteParagraph(p);
         EXPECT_EQ(p, nullptr);
       },
       "a^"},
  });
}

TEST(LinesTest, ResizeLineKeepsTextAndCutsToTheNewCapacity) {
  TWPRTFText doc;
  BuildDocument(doc, "abcdef^");
  TLine* line = doc.FirstPar->FirstLine;
  EXPECT_TRUE(doc.ResizeLine(line, 101));
  EXPECT_EQ(line->Capacity, 102);
  EXPECT_TRUE(doc.ResizeLine(line, 4));
  EXPECT_EQ(line->Capacity, 4);
  EXPECT_EQ(DumpDocument(doc), "abc^");
  EXPECT_FALSE(doc.ResizeLine(nullptr, 10));
  EXPECT_FALSE(doc.ResizeLine(line, kMaxLineCapacity + 2));
  EXPECT_EQ(CheckModelInvariants(doc), "");
  TLine* created = nullptr;
  doc.InsertLine(created, 3);
  EXPECT_EQ(created->Capacity, 8);
  EXPECT_EQ(created->Height, 16);
  EXPECT_EQ(created->Attrs[0], doc.CurrentAttr);
  doc.FreeLine(created);
  EXPECT_EQ(created->Capacity, 0);
  delete created;
}

TEST(ProtectionTest, WhatCountsAsProtected) {
  struct Case {
    const char* text;
    TProtectProp props;
    int paragraph, position;
    bool protectedAt;
  } cases[] = {
      {"ab", ppProtected, 0, 2, false},                            // the end of the document
      {"ab", ppProtected | ppNoEditAfterProtection, 0, 2, false},  // its last character is not protected
      {"a{P:b}", ppProtected | ppNoEditAfterProtection, 0, 2, true},
      {"a{P:b}c", ppProtected, 0, 1, true},
      {"a{P:b}c", 0, 0, 1, false},
      {"<prot>ab/c", ppParProtected, 0, 0, true},
      {"<prot>ab/c", 0, 0, 0, false},
      {"<hid>ab/c", 0, 0, 1, true},
      {"a{H:b}c", ppHidden, 0, 1, true},
      {"a{A:b}c", ppAutomatic, 0, 1, true},
      {"a{I:b}c", ppIsInsertpoint, 0, 1, false},  // only in overwrite mode
      {"a{O1}c", ppIsInsertpoint, 0, 1, false},
      {"a{P:b}/{P:c}", ppProtected, 0, 2, false},  // the end slot is plain
      {"a{P:b}/{P:c}", ppProtected | ppInsertBetweenProtectedPar, 0, 1, true},
  };
  for (const Case& c : cases) {
    TWPRTFText doc;
    doc.ProtectedProp = c.props;
    BuildDocument(doc, c.text);
    TParagraph* par = doc.ParagraphByIndex(c.paragraph);
    EXPECT_EQ(doc.IsProtectedAt(par, par->FirstLine, c.position), c.protectedAt)
        << c.text << " @" << c.position;
  }
}

TEST(ProtectionTest, SwitchesHooksAndTheEndOfALine) {
  TWPRTFText doc;
  doc.ProtectedProp = ppProtected;
  BuildDocument(doc, "{P:ab}|{P:c}d/e");
  TLine* first = doc.FirstPar->FirstLine;
  first->Attrs[2].Style = afsProtected;                    // the slot after the last character
  EXPECT_TRUE(doc.IsProtectedAt(doc.FirstPar, first, 2));  // decided by the next line's start
  first->Next->Attrs[0].Style = 0;
  EXPECT_FALSE(doc.IsProtectedAt(doc.FirstPar, first, 2));
  EXPECT_TRUE(doc.IsProtectedAt(doc.FirstPar, first, 0));
  doc.ProtectionOverride = true;
  EXPECT_FALSE(doc.IsProtectedAt(doc.FirstPar, first, 0));
  doc.ProtectionOverride = false;
  doc.ProtectionSuspended = true;
  EXPECT_FALSE(doc.IsProtectedAt(doc.FirstPar, first, 0));
  doc.ProtectionSuspended = false;
  doc.ProtectionHook = [](TParagraph*, TLine*, int pos) { return pos == 5; };
  EXPECT_FALSE(doc.IsProtectedAt(doc.FirstPar, first, 0));
  EXPECT_TRUE(doc.IsProtectedAt(nullptr, nullptr, 5));
  doc.ProtectionHook = nullptr;
  doc.EditOptions = 0;
  BuildDocument(doc, "a{O1}");
  EXPECT_TRUE(doc.IsProtectedAt(doc.FirstPar, doc.FirstPar->FirstLine, 1));
  EXPECT_FALSE(doc.IsProtectedAt(nullptr, doc.FirstPar->FirstLine, 1));
}

TEST(ProtectionTest, ProtectedChangeReportsTheRunAndItsTag) {
  struct Case {
    const char* text;
    int position;
    const char* reported;
    int tag, end;
  } cases[] = {
      {"ab{P:cde}f", 3, "cde", 0, 5},
      {"ab{P:c}{BP:de}f", 2, "cde", 0, 5},      // bold does not split a run
      {"x{I7:<}{A7:auto}y", 3, "<auto", 7, 6},  // automatic text belongs to its insert point
      {"{PH:ab}c", 0, "ab", 0, 2},
  };
  for (const Case& c : cases) {
    TWPRTFText doc;
    BuildDocument(doc, c.text);
    std::string text;
    int tag = -1;
    doc.OnProtectedChange = [&](TObject* sender, const std::string& t, std::uint16_t g) {
      EXPECT_EQ(sender, &doc);
      text = t;
      tag = g;
    };
    int position = c.position;
    doc.DoProtectedChange(doc.FirstPar, doc.FirstPar->FirstLine, false, position);
    EXPECT_EQ(text, c.reported) << c.text;
    EXPECT_EQ(tag, c.tag) << c.text;
    EXPECT_EQ(position, c.end) << c.text;
  }
  TWPRTFText doc;
  BuildDocument(doc, "<prot>whole|rest");
  doc.ProtectedProp = ppParProtected;
  std::vector<std::string> seen;
  doc.OnProtectedChange = [&](TObject*, const std::string& t, std::uint16_t) { seen.push_back(t); };
  EXPECT_TRUE(doc.IsProtectedAt(doc.FirstPar, doc.FirstPar->FirstLine, 1));
  doc.ProtectedChangeSuspended = true;
  EXPECT_TRUE(doc.IsProtectedAt(doc.FirstPar, doc.FirstPar->FirstLine, 1));
  EXPECT_EQ(seen, std::vector<std::string>{"whole"});
}

TEST(TabsTest, SingleDecimalTabAndCollectingUnusedEntries) {
  TWPRTFText doc;
  doc.Header.XPixelsPerInch = 96;
  const int left = doc.Header.AddTabStop(720, kTabLeft);
  const int decimal = doc.Header.AddTabStop(1440, kTabDecimal);
  const int other = doc.Header.AddTabStop(2160, kTabDecimal);
  BuildDocument(doc, "<tabs=" + std::to_string((1 << left) | (1 << decimal)) +
                         ">a|b/<tabs=" + std::to_string((1 << decimal) | (1 << other)) + ">c");
  EXPECT_TRUE(doc.HasSingleDecimalTab(doc.FirstPar, doc.FirstPar->FirstLine));
  EXPECT_FALSE(doc.HasSingleDecimalTab(doc.FirstPar, doc.FirstPar->FirstLine->Next));
  EXPECT_FALSE(doc.HasSingleDecimalTab(doc.FirstPar->Next, doc.FirstPar->Next->FirstLine));

  // The pool is full; only entries no layer uses may go. The header text uses one of them.
  for (int i = 0; i < kTabPoolSize; ++i)
    if (doc.Header.Tab(i).Position == 0) doc.Header.Tab(i) = {3000 + i, 0, 0};
  doc.GetSpecialText(srAllPages, kHeaderText)->SetParagraphs(TakeChain(doc, "<tabs=8>h"));
  std::vector<int> notices;
  doc.OnNotice = [&](int code) { notices.push_back(code); };
  EXPECT_EQ(doc.Header.AddTabStop(5000, 0), 4);  // entries 0-2 are in the body, 3 in the header
  EXPECT_EQ(doc.Header.Tab(3).Position, 3003);
  EXPECT_EQ(doc.Header.Tab(5).Position, 0);
  EXPECT_TRUE(notices.empty());
  for (int i = 0; i < kTabPoolSize; ++i)
    if (doc.Header.Tab(i).Position == 0) doc.Header.Tab(i) = {6000 + i, 0, 0};
  BuildDocument(doc, "<tabs=-1>all");
  EXPECT_EQ(doc.Header.AddTabStop(7000, 0), -1);
  EXPECT_EQ(notices, std::vector<int>{kNoticeNoFreeTab});
}

TEST(ParagraphNumbersTest, StayRightAcrossStructuralChanges) {
  TWPRTFText doc;
  BuildDocument(doc, "a/b/c/d/e/f");
  EXPECT_EQ(CheckModelInvariants(doc), "");
  TParagraph* third = doc.ParagraphByIndex(2);
  doc.SplitParagraph(doc.FirstPar, doc.FirstPar->FirstLine, 0);
  EXPECT_EQ(doc.ParagraphNumber(third), 3);
  TParagraph* second = doc.ParagraphByIndex(1);
  doc.DeleteParagraph(second);
  EXPECT_EQ(doc.ParagraphNumber(third), 2);
  doc.DeleteRange(doc.FirstPar, doc.FirstPar->FirstLine, 0, third, third->FirstLine, 0);
  EXPECT_EQ(doc.ParagraphNumber(doc.FirstPar->Next), 1);
  EXPECT_EQ(CheckModelInvariants(doc), "");
}

}  // namespace
