#include "richtext/editor/selection_attr_mode.h"

#include <gtest/gtest.h>

#include "richtext/editing/wprtf_text_input.h"
#include "tests/support/richtext/document_notation.h"

namespace {

TEST(SelectionAttrModeTest, OptionsSelectThePartsAndOneStyleChange) {
  using I = TWPRTFTextInput;
  namespace O = SelectionAttrOption;
  struct TCase {
    std::uint8_t Options;
    std::uint32_t Mode;
  };
  for (const TCase& c : {
           TCase{0, 0},
           TCase{O::Font | O::Size | O::Color | O::Background,
                 I::acFont | I::acSize | I::acColor | I::acBackground},
           TCase{O::ReplaceStyles, I::acReplaceStyles},
           TCase{O::RemoveStyles | O::ReplaceStyles, I::acRemoveStyles},
           TCase{O::AddStyles | O::RemoveStyles | O::ReplaceStyles | O::Font, I::acAddStyles | I::acFont},
           TCase{0x80, 0},  // bits without a meaning change nothing
       }) {
    EXPECT_EQ(SelectionAttrMode(c.Options), c.Mode) << int{c.Options};
  }
}

TEST(SelectionAttrModeTest, ChangingTheSelectionsAttributeTouchesTheSelectionOnly) {
  TWPRTFTextInput document;
  TAttr bold;
  bold.Style = afsBold;
  struct TCase {
    const char* Start;
    std::uint8_t Options;
    const char* Expected;
  };
  for (const TCase& c : {
           TCase{"a[bc]d", SelectionAttrOption::AddStyles, "^a[{B:bc}]d"},
           TCase{"{B:a[bc]d}", SelectionAttrOption::RemoveStyles, "^{B:a}[bc]{B:d}"},
       }) {
    BuildDocument(document, c.Start);
    document.SetCurrentAttr(bold, SelectionAttrMode(c.Options));
    EXPECT_EQ(DumpDocument(document), c.Expected) << c.Start;
  }
}

}  // namespace
