#include <gtest/gtest.h>

#include <string>

#include "richtext/model/document_platform.h"
#include "richtext/model/text_fields.h"
#include "richtext/model/wprtf_text_io.h"
#include "tests/support/richtext/document_notation.h"

namespace {

class TFixedClock : public TDocumentPlatform {
 public:
  std::string ShortDate() override { return "12.12.2026"; }
  std::string LongTime() override { return "23:59:01"; }
  std::string ShortTime() override { return "23:59"; }
};

class TextFieldTest : public ::testing::Test {
 protected:
  void SetUp() override { field.Document = &doc; }
  void TearDown() override { field.Document = nullptr; }
  std::string Text(const char* name, bool measuring = false) {
    field.FieldName = name;
    return field.GetFieldText(measuring);
  }
  TWPRTFTextIo doc;
  TWPObjectField field;
};

TEST_F(TextFieldTest, BuiltInNamesShowPagesDateTimeAndParagraph) {
  TFixedClock clock;
  TScopedDocumentPlatform platform(clock);
  doc.CurrentPage = 1;
  doc.PageCount = 120;
  field.ParagraphIndex = 4;
  struct TCase {
    const char* Name;
    bool Measuring;
    const char* Text;
    bool PageDependent;
  } cases[] = {
      {"page", false, "1", true},           {"PAGE", true, "999", true},      {"NextPage", false, "2", true},
      {"PRIORPAGE", false, " ", true},      {"PRIORPAGE", true, "999", true}, {"NUMPAGES", true, "120", true},
      {"DATE", false, "12.12.2026", false}, {"TIME", false, "23:59", false},  {"PARNUM", false, "5", false},
      {"Custom", false, "<Custom>", false},
  };
  for (const TCase& c : cases) {
    field.PageDependent = false;
    EXPECT_EQ(Text(c.Name, c.Measuring), c.Text) << c.Name;
    EXPECT_EQ(field.PageDependent, c.PageDependent) << c.Name;
    EXPECT_FALSE(field.Measuring);
  }
}

TEST_F(TextFieldTest, PrintingUsesThePrintedPageAndTheOffset) {
  doc.Printing = true;
  doc.PrintPageNumber = 3;
  doc.PrintPageCount = 7;
  doc.PageNumberOffset = 10;
  doc.PageCount = 99;
  EXPECT_EQ(Text("PAGE"), "13");
  EXPECT_EQ(Text("PRIORPAGE"), "12");
  EXPECT_EQ(Text("NUMPAGES"), "7");
}

TEST_F(TextFieldTest, TheApplicationsHandlerWinsWhenItReportsDone) {
  bool done = true;
  doc.OnTextFieldGetText = [&done](TObject*, TObject*, bool& isDone) {
    isDone = done;
    return std::string();
  };
  EXPECT_EQ(Text("Custom"), "");
  done = false;
  EXPECT_EQ(Text("Custom"), "<Custom>");
  EXPECT_FALSE(field.MouseHits);
}

TEST_F(TextFieldTest, BoundsComeFromTheApplicationOrAreUnknown) {
  EXPECT_EQ(field.GetDefaultWidthTW(), -1);
  doc.OnTextFieldGetBounds = [](TObject*, TObject*, int& width, int& height, int& base) {
    width = 300;
    height = 200;
    base = 150;
  };
  EXPECT_EQ(field.GetDefaultWidthTW(), 300);
  EXPECT_EQ(field.GetDefaultHeightTW(), 200);
  EXPECT_EQ(field.BoundsBase, 150);
}

TEST(TagFieldTest, ShowsItsTagAndWritesItsCodeUnchanged) {
  TWPTagField field;
  EXPECT_EQ(field.GetFieldText(false), "<>");
  field.SetTag("div");
  field.SetCode("<div class=\"a&b\">");
  EXPECT_EQ(field.GetFieldText(false), " div ");
  EXPECT_EQ(field.HTMLText(), "<div class=\"a&b\">");
  EXPECT_EQ(field.BoxOpt, wpfoCornersLeft | wpfoCornersRight | wpfoBackColor | wpfoFrameColor);
  EXPECT_EQ(field.BackColor, clBtnFace);
}

TEST(NumberingFieldTest, NumbersItsParagraphOrNothing) {
  TWPRTFTextIo doc;
  BuildDocument(doc, "<num=1,ctr=2>a");
  TNumberLevel style;
  style.Style = wp_1;
  style.SetAfter(")");
  style.Indent = 360;
  doc.NumberStyles.AddItemWithKey(1, "list", AsBytes(style));
  TWPNumberingField& field = doc.NumberingField();
  field.Paragraph = nullptr;
  EXPECT_EQ(field.GetFieldText(false), "");
  EXPECT_EQ(field.GetDefaultWidthTW(), 0);
  field.Paragraph = doc.FirstPar;
  EXPECT_EQ(field.GetFieldText(false), "2)");
  EXPECT_EQ(field.GetDefaultWidthTW(), 360);
}

}  // namespace
