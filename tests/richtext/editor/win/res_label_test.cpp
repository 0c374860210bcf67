#include "richtext/editor/win/wp_res_label.h"

#include <gtest/gtest.h>

#include <string>

#include "richtext/model/wp_defs.h"

namespace {

// The component's captions as a language with string offset 400 has them.
class ResLabelTest : public ::testing::Test {
 protected:
  ResLabelTest() {
    StringOffset = 400;
    StringResources = [](int id, std::string& text) {
      if (id != 52000 + 12 + 3 + 400) return false;
      text = "Einzug links:";
      return true;
    };
  }
  ~ResLabelTest() override {
    StringResources = Saved;
    StringOffset = 0;
  }

  decltype(StringResources) Saved = StringResources;
};

TEST_F(ResLabelTest, TakesItsCaptionFromTheComponentsTextsInTheInterfaceLanguage) {
  struct TCase {
    int Base;
    int Index;
    const char* Caption;
  };
  for (const TCase& c :
       {TCase{12, 3, "Einzug links:"}, TCase{0, 15, "Left indent:"}, TCase{12, 4, "Left indent:"}}) {
    TWPResLabel label(nullptr);
    label.SetCaption("Left indent:");
    label.ResourceBase = c.Base;
    label.ResourceIndex = c.Index;
    label.Loaded();
    EXPECT_EQ(label.Caption(), c.Caption) << c.Base << "+" << c.Index;
  }
}

}  // namespace
