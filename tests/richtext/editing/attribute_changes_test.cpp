#include <string>

#include "base/font.h"
#include "tests/richtext/editing/editing_fixture.h"

namespace {

using AttributeChangesTest = CommandTest;

TAttr WithStyle(WrtStyle style) {
  TAttr attr;
  attr.Style = style;
  return attr;
}

TEST_F(AttributeChangesTest, StylesChangeOnTheSelectionOrTheMarkedCells) {
  auto bold = [](TWPRTFTextInput& d) { d.ChangeStyle(afsBold, 1); };
  auto notBold = [](TWPRTFTextInput& d) { d.ChangeStyle(afsBold, 0); };
  auto plain = [](TWPRTFTextInput& d) { d.ChangeStyle(0, 0); };
  RunCases({
      {"a[bc]d", bold, "^a[{B:bc}]d"},
      {"a]bc[d", bold, "^a]{B:bc}[d"},
      {"{B:a[bc]d}", notBold, "^{B:a}[bc]{B:d}"},
      {"a[b/c]d", bold, "^a[{B:b}/{B:c}]d"},
      // Clearing the character styles keeps protection.
      {"{BP:a[bc]d}", plain, "^{BP:a}[{P:bc}]{BP:d}"},
      // A paragraph that refuses attribute changes keeps its characters.
      {"a[b/<flags=4194304>cc/d]d", bold, "^a[{B:b}/<flags=4194304>cc/{B:d}]d"},
      // Without a selection only the typing attribute changes.
      {"ab^c", bold, "ab^c"},
      // Marked cells win over the selection, and nothing outside them changes.
      {"<cell,next,mark>ab/<cell,prev>cd/x[y]z", bold,
       "<cell,next,mark,w=0,l=0>^{B:ab}/<cell,prev,w=0,l=0>cd/x[y]z"},
  });
}

TEST_F(AttributeChangesTest, TheTypingAttributeChangesOnceWithOrWithoutSelection) {
  for (const char* start : {"ab^c", "a[bc]d"}) {
    Start(start);
    doc.CurrentAttr.Size = 10;
    doc.CurrentAttr.Style = 0;
    TAttr grow;
    grow.Size = 3;
    doc.SetCurrentAttr(grow, TWPRTFTextInput::acGrowSize);
    EXPECT_EQ(doc.CurrentAttr.Size, 13) << start;
    // Superscript added to subscript text replaces it.
    doc.SetCurrentAttr(WithStyle(afsSub), TWPRTFTextInput::acAddStyles);
    EXPECT_EQ(doc.CurrentAttr.Style & (afsSuper | afsSub), afsSub) << start;
    doc.SetCurrentAttr(WithStyle(afsSuper), TWPRTFTextInput::acAddStyles);
    EXPECT_EQ(doc.CurrentAttr.Style & (afsSuper | afsSub), afsSuper) << start;
  }
  // The selected characters grew with it.
  EXPECT_EQ(Line(0, 0)->Attrs[1].Size, Line(0, 0)->Attrs[0].Size + 3);
}

TEST_F(AttributeChangesTest, AnEmptyCursorParagraphTakesTheTypingAttributeAsItsEnd) {
  Start("a/^/b");
  doc.ChangeStyle(afsBold, 1);
  EXPECT_TRUE(Par(1)->EndAttr.Style & afsBold);
  EXPECT_FALSE(Par(0)->EndAttr.Style & afsBold);
}

TEST_F(AttributeChangesTest, ReadOnlyLayersIgnoreStyleChanges) {
  Start("a[bc]d");
  doc.ReadOnly = true;
  doc.ChangeStyle(afsBold, 1);
  EXPECT_EQ(Dump(), "^a[bc]d");
  EXPECT_FALSE(doc.CurrentAttr.Style & afsBold);
}

TEST_F(AttributeChangesTest, StyleChangesAreUndoneAndAnnounced) {
  Start("a[bc]d");
  doc.EditOptions |= wpActivateUndo;
  int saves = 0;
  doc.SaveForUNDO = [&](TObject*) { ++saves; };
  const int posts = host.Posts;
  doc.ChangeStyle(afsBold, 1);
  EXPECT_EQ(Dump(), "^a[{B:bc}]d");
  EXPECT_GT(host.Posts, posts);
  doc.Undo();
  EXPECT_EQ(Dump(), "^abcd");
  doc.ChangeStyle(afsItalic, 1);
  EXPECT_EQ(saves, 1);  // once per cursor paragraph
}

// Undoing a style change over several paragraphs gives their ends back as well, the empty last one's
// included, so what is typed there afterwards is not in the undone style.
TEST_F(AttributeChangesTest, UndoingAStyleChangeGivesTheParagraphEndsBack) {
  Start("[ab/^]");
  doc.EditOptions |= wpActivateUndo;
  doc.ChangeStyle(afsBold, 1);
  ASSERT_TRUE(Par(0)->EndAttr.Style & afsBold);
  ASSERT_TRUE(Par(1)->EndAttr.Style & afsBold);
  doc.Undo();
  EXPECT_FALSE(Par(0)->EndAttr.Style & afsBold);
  EXPECT_FALSE(Par(1)->EndAttr.Style & afsBold);
}

TEST_F(AttributeChangesTest, TableColorsAnswerEveryEntryAndZeroOutside) {
  Start("a^");
  int index = 0;
  ASSERT_TRUE(doc.Header.FindOrAddColor(RGBColor(10, 20, 30), true, index));
  EXPECT_EQ(doc.GetTableColor(index), RGBColor(10, 20, 30));
  doc.Header.ColorEntry(255) = {1, 2, 3, true};
  EXPECT_EQ(doc.GetTableColor(255), RGBColor(1, 2, 3));
  EXPECT_EQ(doc.GetTableColor(256), 0);
  EXPECT_EQ(doc.GetTableColor(-1), 0);
}

TEST_F(AttributeChangesTest, TheLinkedFontChangesTheSelection) {
  Start("a[bc]d");
  doc.ExtendedColorMode = true;
  TWPFont& font = doc.AttrFont();
  const TColor teal = RGBColor(17, 200, 99);
  font.SetColor(teal);
  int index = 0;
  ASSERT_TRUE(doc.Header.FindOrAddColor(teal, true, index, false));
  EXPECT_EQ(Line(0, 0)->Attrs[1].Color, index);
  EXPECT_EQ(Line(0, 0)->Attrs[3].Color, 0);
  EXPECT_EQ(font.Color(), teal);

  font.SetColor(clNone);
  EXPECT_EQ(Line(0, 0)->Attrs[1].Color, index);

  font.SetName("Courier New");
  EXPECT_EQ(doc.Header.Font(Line(0, 0)->Attrs[2].Font).Name, "Courier New");
  EXPECT_EQ(font.Name(), "Courier New");
  font.SetSize(0);
  font.SetSize(20);
  EXPECT_EQ(Line(0, 0)->Attrs[2].Size, 20);
  EXPECT_EQ(font.Size(), 20);
  font.SetStyle(afsBold);
  EXPECT_EQ(Dump(), "^a[{B:bc}]d");

  font.SetBKColor(RGBColor(200, 0, 0));
  EXPECT_NE(Line(0, 0)->Attrs[1].BGColor, 0);
  EXPECT_EQ(font.BKColor(), clNone);  // UseBKColor is off
  font.UseBKColor = true;
  EXPECT_EQ(font.BKColor(), RGBColor(200, 0, 0));
}

TEST_F(AttributeChangesTest, FontsCopyToEachOtherAndToTheLibraryFont) {
  Start("a[bc]d");
  TWPFont source;
  source.SetName("Courier New");
  source.SetSize(16);
  source.SetStyle(afsBold | afsUnderline);
  doc.AttrFont().Assign(source);
  EXPECT_EQ(Dump(), "^a[{B:bc}]d");
  EXPECT_EQ(Line(0, 0)->Attrs[1].Size, 16);

  TFont libraryFont;
  doc.AttrFont().AssignToFont(libraryFont);
  EXPECT_EQ(libraryFont.Name(), "Courier New");
  EXPECT_EQ(libraryFont.Style(), static_cast<TFontStyles>(fsBold | fsUnderline));

  libraryFont.SetStyle(fsItalic);
  TWPFont copy;
  copy.AssignFont(libraryFont);
  EXPECT_EQ(copy.Style(), static_cast<WrtStyle>(afsItalic));
  EXPECT_EQ(copy.BKColor(), clNone);
}

}  // namespace
