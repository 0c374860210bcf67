#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "base/exception.h"
#include "richtext/editing/wprtf_text_input.h"
#include "tests/richtext/editor/win/editor_form.h"
#include "tests/support/richtext/document_notation.h"

namespace {

class AppendTest : public ::testing::Test {
 protected:
  std::string Text() { return DumpChain(Form.Doc().FirstPar); }

  wintest::TWatchdog Watchdog;
  TEditorForm Form{300, 160};
};

TEST_F(AppendTest, ParagraphsOfAnotherEditorAreTakenOneByOne) {
  TWPCustomRtfEdit& source = *new TWPCustomRtfEdit(&Form.Form());
  source.SetParent(&Form.Form());
  BuildDocument(source.Document(), "one/two");
  Form.Load("start^");

  EXPECT_TRUE(Form.Edit().AppendParagraphFrom(source));
  EXPECT_EQ(Text(), "start/one");
  EXPECT_FALSE(Form.Edit().AppendParagraphFrom(source));
  EXPECT_EQ(Text(), "start/one/two");
  EXPECT_EQ(DumpChain(source.Document().FirstPar), "one/two");
  EXPECT_TRUE(Form.Edit().Modified);

  try {
    Form.Edit().AppendParagraphFrom(Form.Edit());
    ADD_FAILURE() << "appending an editor to itself must raise";
  } catch (const Exception& error) {
    EXPECT_STREQ(error.what(), "cannot append text to <self>");
  }
  EXPECT_EQ(Text(), "start/one/two");
}

// Each character's width as the layout holds it, for drawing and breaking the line.
std::vector<int> WidthsOf(const TParagraph& par) {
  std::vector<int> widths;
  for (const TLine* line = par.FirstLine; line != nullptr; line = line->Next)
    for (int i = 0; i < line->Length; ++i) widths.push_back(line->Attrs[i].Width);
  return widths;
}

TEST_F(AppendTest, TakenTextIsMeasuredAtTheZoomOfTheEditorItGoesTo) {
  TWPCustomRtfEdit& source = *new TWPCustomRtfEdit(&Form.Form());
  source.SetParent(&Form.Form());
  LoadNotation(source, "Spread out/Spread out");
  source.SetZooming(200);
  Form.Load("Spread out^");
  Form.Edit().AppendParagraphFrom(source);
  Form.Edit().AppendParagraphFrom(source);
  const TParagraph& own = *Form.Doc().FirstPar;
  ASSERT_EQ(Text(), "Spread out/Spread out/Spread out");
  EXPECT_EQ(WidthsOf(*own.Next), WidthsOf(own)) << "the first paragraph taken";
  EXPECT_EQ(WidthsOf(*own.Next->Next), WidthsOf(own)) << "the last paragraph taken";
}

TEST_F(AppendTest, DescribedParagraphsFollowTheCursorParagraph) {
  Form.Load("a^/b");
  std::vector<TParProps> one(1);
  one[0].Text = "new";
  Form.Edit().AppendParagraphs(one);
  EXPECT_EQ(Text(), "a/new/b");

  Form.Load("a^/b");
  std::vector<TParProps> row(2);
  row[0].Text = "left";
  row[1].Text = "right";
  Form.Edit().AppendParagraphs(row);
  const std::string text = Text();
  EXPECT_EQ(text.substr(0, 2), "a/");
  EXPECT_NE(text.find("<cell,next"), std::string::npos) << text;
  EXPECT_NE(text.find("left"), std::string::npos) << text;
  EXPECT_NE(text.find("right"), std::string::npos) << text;

  Form.Edit().Modified = false;
  Form.Edit().AppendParagraphs({});
  EXPECT_EQ(Text(), text);
  EXPECT_FALSE(Form.Edit().Modified);
}

TEST_F(AppendTest, TableDefinitionsTakeTheNextFreeKey) {
  TWPCustomRtfEdit& edit = Form.Edit();
  edit.AddTableDefinition("first", 0, 0, 0);
  edit.AddTableDefinition("second", 7, -8, 9);
  std::string name;
  std::array<std::uint8_t, 12> block{};
  ASSERT_TRUE(Form.Doc().TableDefs.GetItem(name, block, 2));
  std::array<std::int32_t, 3> numbers{};
  std::memcpy(numbers.data(), block.data(), block.size());
  EXPECT_EQ(name, "second");
  EXPECT_EQ(numbers, (std::array<std::int32_t, 3>{7, -8, 9}));
  EXPECT_EQ(Form.Doc().TableDefs.Count(), 2);
}

}  // namespace
