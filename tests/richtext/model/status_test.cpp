#include <gtest/gtest.h>

#include <vector>

#include "base/component.h"
#include "richtext/model/document_platform.h"
#include "tests/richtext/model/model_fixture.h"

namespace {

class GaugeTest : public ModelTest {
 protected:
  void SetUp() override {
    doc.EditorControl = &editor;
    doc.OnSetGaugeValue = [this](TObject*, int value) { reported.push_back(value); };
  }
  TComponent editor{nullptr};
  std::vector<int> reported;
};

TEST_F(GaugeTest, StepsAddUpUntilTheyAreWorthAReport) {
  EXPECT_EQ(doc.BeginGauge(200), 2);
  doc.StepGauge(1);
  EXPECT_TRUE(reported.empty());
  doc.StepGauge(2);
  doc.StepGauge(3);
  doc.StepGauge(4);
  doc.StepGauge(1000);  // never past the level's end
  EXPECT_EQ(reported, (std::vector<int>{1, 2, 100}));
  doc.EndGauge();
  EXPECT_EQ(reported, (std::vector<int>{1, 2, 100, 100, 0}));
}

TEST_F(GaugeTest, InnerLevelsTakeTheirShareOfTheRemainingRange) {
  doc.BeginGauge(5);
  doc.StepGauge(1);  // 20
  doc.SetGaugeShare(50);
  doc.BeginGauge(4);  // 20..60, 10 per step
  doc.StepGauge(2);
  doc.EndGauge();
  EXPECT_EQ(reported, (std::vector<int>{20, 40, 60}));
  doc.SetGaugeShare(0);
  EXPECT_EQ(doc.BeginGauge(10), INT_MAX);  // no room: nothing to report
  EXPECT_EQ(doc.BeginGauge(0), -1);
  doc.ClearGauges();
  EXPECT_EQ(reported.back(), 0);
}

TEST_F(GaugeTest, NothingWithoutAListenerOrWhileSwitchedOff) {
  doc.GaugesOff = true;
  EXPECT_EQ(doc.BeginGauge(200), 1);
  doc.GaugesOff = false;
  editor.ComponentState = csLoading;
  EXPECT_EQ(doc.BeginGauge(200), 1);
  doc.StepGauge(100);
  doc.EndGauge();
  EXPECT_TRUE(reported.empty());
}

TEST_F(ModelTest, PagesAreCountedByTheirMarksOnce) {
  struct TCase {
    const char* Text;
    int Pages;
  } cases[] = {
      {"", 0}, {"a", 1}, {"a/b", 1}, {"a/<pb>b", 2}, {"<pb>a/b", 1},  // no page before the first
  };
  for (const TCase& c : cases) {
    Build(c.Text);
    EXPECT_EQ(doc.CountPages(), c.Pages) << c.Text;
  }
  Build("a|b/<pb>c|d");
  doc.FirstPar->FirstLine->Next->Flags |= lfPageStart;
  doc.FirstPar->Next->FirstLine->Flags |= lfPageStart;  // both marks: one page
  doc.FirstPar->FirstLine->Flags |= lfPageStart;        // the first line starts the first page
  EXPECT_EQ(doc.CountPages(), 3);
  EXPECT_TRUE(doc.IsLastPage(2));
  doc.FirstPar->Next->FirstLine->Next->Flags |= lfPageStart;
  EXPECT_TRUE(doc.IsLastPage(2));  // cached until the layout says otherwise
  doc.LastPageIndexValid = false;
  EXPECT_TRUE(doc.IsLastPage(3));
}

TEST_F(ModelTest, UniformAttributesIgnoreUnsetSizesAndCompareBackgroundsInTheExtendedMode) {
  Build("ab/cd");
  EXPECT_TRUE(doc.HasUniformAttributes());
  Line(1, 0)->Attrs[1].Size = 0;
  EXPECT_TRUE(doc.HasUniformAttributes());
  Line(1, 0)->Attrs[1].BGColor = 3;
  EXPECT_TRUE(doc.HasUniformAttributes());
  doc.ExtendedColorMode = true;
  EXPECT_FALSE(doc.HasUniformAttributes());
  Build("ab/c{B:d}");
  EXPECT_FALSE(doc.HasUniformAttributes());
}

TEST_F(ModelTest, SpecialTextMarksOnlyTheParagraphsOfTheAskedKinds) {
  Build("a{I1:b}/cd/{O2}/{H:e}");
  for (TParagraph* p = doc.FirstPar; p != nullptr; p = p->Next) p->Flags &= ~parNeedsReformat;
  auto marked = [&] {
    std::vector<int> pars;
    for (int n = 0; Par(n) != nullptr; ++n)
      if (Par(n)->Flags & parNeedsReformat) pars.push_back(n);
    for (TParagraph* p = doc.FirstPar; p != nullptr; p = p->Next) p->Flags &= ~parNeedsReformat;
    return pars;
  };
  EXPECT_FALSE(doc.InvalidateSpecialText(0x8000));  // bookmarks are not a kind here
  EXPECT_TRUE(doc.InvalidateSpecialText(0x80 | 0x800));
  EXPECT_EQ(marked(), (std::vector<int>{0, 3}));
  doc.InvalidateObjectId = 5;
  EXPECT_FALSE(doc.InvalidateSpecialText(0x20000));
  doc.InvalidateObjectId = 2;
  EXPECT_TRUE(doc.InvalidateSpecialText(0x20000));
  EXPECT_EQ(marked(), (std::vector<int>{2}));
  doc.Busy = true;
  EXPECT_FALSE(doc.InvalidateSpecialText(0x80));
  doc.Busy = false;
}

TEST_F(ModelTest, SelectionSummaryCollectsStylesAndDifferences) {
  Build("<li=10>a[b{B:c}/<li=20>d]e");
  TSelAttrSummary summary;
  GetSelectionAttributes(doc, summary, true);
  EXPECT_TRUE(+summary.StylesSet & afsBold);  // packed fields are read by value
  EXPECT_FALSE(+summary.StylesAbsent & afsBold);
  EXPECT_TRUE(+summary.StylesAbsent & afsItalic);
  EXPECT_EQ(+summary.StyleDiffers, 1);
  EXPECT_EQ(+summary.LeftIndent, 10);
  EXPECT_EQ(+summary.LeftIndentDiffers, 1);
  EXPECT_EQ(+summary.FontDiffers, 0);
  Build("a^bc");
  GetSelectionAttributes(doc, summary, true);
  EXPECT_EQ(+summary.StyleDiffers, 0);
  EXPECT_EQ(+summary.StylesSet, 0);
  // A selection that ends at the very start of the next paragraph holds nothing of it.
  Build("<li=10>[ab/]<li=20>cd");
  GetSelectionAttributes(doc, summary, true);
  EXPECT_EQ(+summary.LeftIndent, 10);
  EXPECT_EQ(+summary.LeftIndentDiffers, 0);
}

TEST(ColorModeTest, TextAndBackgroundColoursByMode) {
  TAttr attr;
  attr.Color = 0x35;
  attr.BGColor = 0x07;
  EXPECT_EQ(TextColorOf(attr, false), 0x05);  // low four bits in the 16-colour mode
  EXPECT_EQ(BackgroundColorOf(attr, false), 0x03);
  EXPECT_EQ(TextColorOf(attr, true), 0x35);
  EXPECT_EQ(BackgroundColorOf(attr, true), 0x07);
}

}  // namespace

namespace {

class TFixedPlatform : public TDocumentPlatform {
 public:
  std::string ShortDate() override { return "12/12/2026"; }
  std::string LongTime() override { return "20:40:00"; }
  std::string ShortTime() override { return "20:40"; }
};

TEST_F(GaugeTest, StatusItemsShowTheirTexts) {
  TFixedPlatform platform;
  TScopedDocumentPlatform scoped(platform);
  std::vector<std::string> texts;
  doc.OnSetStatusString = [&](TObject* sender, TWPStatusItemCont, const std::string& text,
                              const std::string& value) {
    EXPECT_EQ(sender, &editor);
    EXPECT_EQ(value, "");
    texts.push_back(text);
  };
  Build("ab/c^d");
  doc.Header.AddFontName("Arial");
  doc.FileName = "C:\\Docs\\letter.rtf";
  doc.CurrentPage = 2;
  doc.PageCount = 7;
  doc.Cursor.Line->Number = 4;
  doc.BeginGauge(4);
  doc.StepGauge(1);
  for (TWPStatusItemCont code : {0, 5, 8, 9, 10, 11, 12, 13, 15, 20, 21, 3}) doc.UpdateStatus(code);
  EXPECT_EQ(texts, (std::vector<std::string>{"25%", "INS", "2", "7", "12/12/2026", "20:40:00", "5", "2",
                                             "Arial", "C:\\Docs\\letter.rtf", "C:\\Docs\\", ""}));
  texts.clear();
  doc.InsertMode = false;
  doc.UpdateStatus(5);
  EXPECT_EQ(texts, (std::vector<std::string>{""}));
}

}  // namespace
