#include <gtest/gtest.h>

#include <functional>

#include "richtext/editing/wprtf_text_input.h"
#include "tests/richtext/editor/win/editor_form.h"

namespace {

// Where the caret stands at the end of the text: how wide the shown text is.
int TextEnd(TEditorForm& form) {
  form.Doc().ShowCursor();
  return form.Doc().CaretX;
}

struct TPresetCase {
  const char* Name;
  std::function<void(TWPCustomRtfEdit&)> Change;
  bool Narrower;
};

const TPresetCase kPresetCases[] = {
    {"HidingInsertPoints", [](TWPCustomRtfEdit& e) { e.Document().InsertPointAttr.SetHidden(tsTRUE); }, true},
    {"HidingAutomaticText", [](TWPCustomRtfEdit& e) { e.Document().AutomaticTextAttr.SetHidden(tsTRUE); },
     true},
    {"NotShowingInsertPoints", [](TWPCustomRtfEdit& e) { e.SetShowInsertPoints(false); }, true},
    {"ColouringInsertPoints", [](TWPCustomRtfEdit& e) { e.Document().InsertPointAttr.SetTextColor(clRed); },
     false},
};

class SpecialTextTest : public ::testing::TestWithParam<TPresetCase> {
 protected:
  wintest::TWatchdog Watchdog;
};

TEST_P(SpecialTextTest, APresetChangeThatHidesTextLaysItOutAgain) {
  const TPresetCase& c = GetParam();
  TEditorForm form(400, 80);
  form.Load("ab{I7:point}{A8:auto}cd^");
  TWPCustomRtfEdit& edit = form.Edit();
  const int before = TextEnd(form);
  const std::string text = form.Dump();

  c.Change(edit);
  wintest::Pump();

  if (c.Narrower) {
    EXPECT_LT(TextEnd(form), before);
  } else {
    EXPECT_EQ(TextEnd(form), before);
  }
  // Only the looks change, never the text.
  EXPECT_EQ(form.Dump(), text);
  EXPECT_FALSE(edit.Modified);
}

INSTANTIATE_TEST_SUITE_P(Presets, SpecialTextTest, ::testing::ValuesIn(kPresetCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
