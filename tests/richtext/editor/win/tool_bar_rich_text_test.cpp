// The tool bar bound to the rich-text component the way programs bind it: the component keeps the
// lists and buttons in step with the caret.
#include <gtest/gtest.h>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/win/wp_rich_text.h"
#include "richtext/editor/win/wp_tool_bar.h"
#include "richtext/formats/format_classes.h"
#include "tests/richtext/editor/win/tool_bar_button_named.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"
#include "win/form.h"

namespace {

TEST(ToolBarOnRichTextTest, TheListsAndButtonsFollowTheCaret) {
  const wintest::TWatchdog watchdog;
  RegisterFormatClasses();
  TForm form(nullptr);
  form.SetBounds(40, 40, 620, 260);
  auto* bar = new TWPToolBar(&form);
  bar->SetParent(&form);
  bar->SetAlign(alTop);
  auto* edit = new TWPRichText(&form);
  edit->SetParent(&form);
  edit->SetAlign(alClient);
  edit->Document().DefaultFont().SetName("DejaVu Sans");
  edit->SetWPToolBar(bar);
  form.Show();
  wintest::Pump();
  EXPECT_TRUE(bar->Enabled()) << "bound to the component";
  EXPECT_EQ(bar->Buttons(0)->RtfEdit, edit);

  TWPRTFTextInput& doc = edit->Document();
  BuildDocument(doc, "<align=1>Big/small");
  doc.FormatAll();
  edit->Reformat();
  edit->SetFocus();
  edit->SetSelection(0, 3);
  TAttr big;
  big.Size = 14;
  edit->SetCurrentAttr(big, TWPRTFTextInput::acSize);
  edit->SetSelection(1, 0);
  wintest::Pump();
  EXPECT_EQ(bar->List(ToolListTag::FontSize)->Text(), " 14");
  EXPECT_TRUE(ToolBarButton(*bar, "WPI_CENTER").Down());
  EXPECT_FALSE(ToolBarButton(*bar, "WPI_LEFT").Down());
  SaveWindowShot(form.Handle(), "ToolBar-on-rich-text");

  wintest::PressKey({VK_DOWN});
  EXPECT_NE(bar->List(ToolListTag::FontSize)->Text(), " 14");
  EXPECT_TRUE(ToolBarButton(*bar, "WPI_LEFT").Down());
}

}  // namespace
