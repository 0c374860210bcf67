#include "richtext/model/no_break_chars.h"
#include "tests/richtext/layout/layout_fixture.h"

namespace {

class AttrFontsTest : public LayoutTest {
 protected:
  TAttr Attr(std::uint8_t font, std::uint8_t size, WrtStyle style = 0, std::uint8_t color = 0) {
    TAttr a;
    a.Font = font;
    a.Size = size;
    a.Style = style;
    a.Color = color;
    return a;
  }
};

TEST_F(AttrFontsTest, LooksThatKeepWidthsShareOneEntry) {
  TAttr plain = Attr(1, 12);
  doc.SelectFont(plain);
  const int queries = canvas.MetricsQueries;
  const int entry = doc.CurrentFontEntryIndex();
  for (TAttr same :
       {Attr(1, 12, afsUnderline), Attr(1, 12, afsMisSpelled), Attr(1, 12, 0, 3), Attr(1, 12, afsHidden)}) {
    doc.SelectFont(same);
    EXPECT_EQ(doc.CurrentFontEntryIndex(), entry);
  }
  EXPECT_EQ(canvas.MetricsQueries, queries);
  for (TAttr other : {Attr(1, 12, afsBold), Attr(1, 14), Attr(2, 12)}) {
    doc.SelectFont(other);
    EXPECT_NE(doc.CurrentFontEntryIndex(), entry);
  }
  EXPECT_EQ(canvas.MetricsQueries, queries + 3);
}

TEST_F(AttrFontsTest, AFullCacheRefillsTheOldestFillEvenWhenItWasJustHit) {
  doc.SetFontCacheSize(4);  // three keyed entries
  TAttr a = Attr(1, 10), b = Attr(1, 11), c = Attr(1, 12), d = Attr(1, 13);
  doc.SelectFont(a);
  const int slotOfA = doc.CurrentFontEntryIndex();
  doc.SelectFont(b);
  doc.SelectFont(c);
  doc.SelectFont(a);  // a hit does not renew the entry
  doc.SelectFont(d);
  EXPECT_EQ(doc.CurrentFontEntryIndex(), slotOfA);
  const int misses = doc.FontCacheMisses();
  doc.SelectFont(b);
  doc.SelectFont(c);
  doc.SelectFont(d);
  EXPECT_EQ(doc.FontCacheMisses(), misses) << "b, c and d stay cached";
}

TEST_F(AttrFontsTest, SpecialCodesTakeTheWidthsOfTheirLookalikes) {
  canvas.Widths[' '] = 4;
  canvas.Widths['C'] = 9;
  canvas.Widths['\''] = 8;
  canvas.Widths['-'] = 3;
  TAttr italic = Attr(1, 10, afsItalic);
  doc.SelectFont(italic);
  const TCharWidthTable& entry = doc.CurrentFontEntry();
  EXPECT_EQ(entry.Widths[160], 4);
  EXPECT_EQ(entry.Widths[128], 9);
  // The document's own no-break characters measure as the hyphen and the no-break space.
  EXPECT_EQ(entry.Widths[static_cast<unsigned char>(kNoBreakHyphen)], 3);
  EXPECT_EQ(entry.Widths[static_cast<unsigned char>(kNarrowNoBreakSpace)], 4);
  EXPECT_EQ(entry.Widths['\''], 10) << "an italic apostrophe is a quarter wider";
  EXPECT_EQ(entry.Height, kLineHeight);
  EXPECT_EQ(entry.Base, TRecordingCanvas::Ascent);
}

TEST_F(AttrFontsTest, AFailingDeviceStillFillsEveryValue) {
  canvas.MetricsFail = true;
  TAttr a = Attr(1, 10);
  doc.SelectFont(a);
  const TCharWidthTable& entry = doc.CurrentFontEntry();
  EXPECT_GE(entry.Height, 1);
  EXPECT_GE(entry.Base, 0);
  EXPECT_EQ(entry.Widths['a'], 0);
}

TEST_F(AttrFontsTest, FontHeightFollowsSizeScriptAndResizing) {
  struct TCase {
    WrtStyle Style;
    int Resizing;
    int Height;
  } cases[] = {
      {0, 100, 16},         // 12 points at 96 pixels per inch
      {afsSuper, 100, 11},  // two thirds
      {afsSub, 100, 11},
      {0, 50, 8},
  };
  for (const TCase& c : cases) {
    doc.Resizing = c.Resizing;
    TAttr a = Attr(1, 12, c.Style);
    doc.SelectAttrFont(&a);
    EXPECT_EQ(canvas.Font.Height(), -c.Height);
    EXPECT_EQ(doc.LastFontHeight, c.Height);
  }
}

TEST_F(AttrFontsTest, AFontNumberPastTheTableIsRepairedKeepingWhatTheCharacterIs) {
  TAttr broken = Attr(120, 30, afsBold | afsProtected | afsIsObject | afsHidden, 0x25);
  broken.Tag = 7;
  doc.SelectAttrFont(&broken);
  EXPECT_EQ(broken.Font, 0);
  EXPECT_EQ(broken.Size, 10);
  EXPECT_EQ(broken.Style, afsProtected | afsIsObject | afsHidden);
  EXPECT_EQ(broken.Color, 0x25);
  EXPECT_EQ(broken.Tag, 7);
}

TEST_F(AttrFontsTest, PresetsOverrideTheLooksOfTheirText) {
  doc.HyperlinkTextAttr.SetUseTextColor(true);
  doc.HyperlinkTextAttr.SetTextColor(clGreen);
  doc.HyperlinkTextAttr.SetUnderline(tsTRUE);
  doc.HyperlinkTextAttr.SetBold(tsTRUE);
  TAttr link = Attr(1, 10, afsHyperLink, 2);
  doc.SelectAttrFont(&link);
  EXPECT_EQ(canvas.Font.Color(), clGreen);
  EXPECT_TRUE(doc.RunUnderline);
  EXPECT_TRUE(canvas.Font.Style() & fsBold);
}

}  // namespace
