// The layout check finds what a user would see wrong: each case spoils one thing of a good little form
// and the check must name it, while the good form passes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/win/layout_check.h"
#include "tests/support/win/win_test_support.h"
#include "win/button.h"
#include "win/form.h"
#include "win/label.h"
#include "win/list_view.h"
#include "win/radio_button.h"
#include "win/scroll_box.h"

namespace {

// A label naming an edit-less row of two buttons, a radio button, a report list and a scroll box
// holding one label: all well placed and keyed apart.
struct TLittleForm {
  TForm Form{nullptr};
  TLabel* Label = Place<TLabel>(&Form, "&Name:", 8, 8, 120, 16);
  TButton* First = Place<TButton>(&Form, "&Open", 8, 40, 80, 23);
  TButton* Second = Place<TButton>(&Form, "&Close", 96, 40, 80, 23);
  TRadioButton* Choice = Place<TRadioButton>(&Form, "&Wide", 8, 72, 120, 17);
  TListView* List = Place<TListView>(&Form, "", 8, 96, 200, 80);
  TScrollBox* Box = Place<TScrollBox>(&Form, "", 216, 8, 160, 80);
  TLabel* Inside = Place<TLabel>(Box, "Inside", 4, 4, 100, 16);

  TLittleForm() {
    Form.SetBounds(40, 40, 400, 240);
    Label->SetFocusControl(First);
    List->SetViewStyle(vsReport);
    List->AddColumn().SetWidth(180);
    List->AddItem()->SetCaption("short");
  }

  template <class TControlClass>
  TControlClass* Place(TWinControl* parent, const std::string& caption, int left, int top, int width,
                       int height) {
    auto* control = new TControlClass(&Form);
    control->SetParent(parent);
    control->SetBounds(left, top, width, height);
    if (!caption.empty()) control->SetCaption(caption);
    return control;
  }

  std::vector<std::string> Defects(const std::string& language = "English") {
    Form.Show();
    wintest::Pump();
    return wintest::LayoutDefects(Form, {"Little form", language, {}});
  }
};

std::string Joined(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += line + "\n";
  return joined;
}

TEST(LayoutCheckTest, AGoodFormPasses) {
  TLittleForm little;
  EXPECT_EQ(Joined(little.Defects()), "");
}

struct TSpoilCase {
  const char* What;
  std::function<void(TLittleForm&)> Spoil;
  const char* Expected;
};

TEST(LayoutCheckTest, EachSpoiledThingIsNamed) {
  const TSpoilCase cases[] = {
      {"a label too short for its text",
       [](TLittleForm& f) {
         f.Label->SetAutoSize(false);
         f.Label->SetCaption("&Name of the person to write to:");
       },
       "needs"},
      {"a radio button too narrow",
       [](TLittleForm& f) { f.Choice->SetCaption("&Wide enough for none of this"); }, "needs"},
      {"buttons overlapping", [](TLittleForm& f) { f.Second->SetLeft(60); }, "overlaps"},
      {"buttons one pixel apart", [](TLittleForm& f) { f.Second->SetLeft(89); }, "stands 1 px from"},
      {"buttons one above the other touching", [](TLittleForm& f) { f.Second->SetBounds(8, 64, 80, 23); },
       "stands 1 px from"},
      {"a control outside its parent", [](TLittleForm& f) { f.Second->SetLeft(380); }, "lies outside"},
      {"a scroll box's child cut at its right",
       [](TLittleForm& f) {
         f.Box->HorzScrollBar().SetVisible(false);
         f.Inside->SetWidth(300);
       },
       "runs past its scroll box's width"},
      {"a list item cut in its column",
       [](TLittleForm& f) {
         f.List->AddItem()->SetCaption("a text much too long for a narrow column of a list");
       },
       "in column 0"},
      {"two controls with one key", [](TLittleForm& f) { f.Second->SetCaption("&Over"); }, "is shared by"},
      {"a key under a descender", [](TLittleForm& f) { f.Second->SetCaption("Cl&ypeus"); },
       "sits under a descender"},
      {"a disabled radio button whose letters the platform draws wider than they measure",
       [](TLittleForm& f) {
         f.Choice->SetCaption("&Sostituisci");
         f.Choice->SetEnabled(false);
       },
       "its end is cut"},
  };
  for (const TSpoilCase& c : cases) {
    TLittleForm little;
    c.Spoil(little);
    EXPECT_NE(Joined(little.Defects()).find(c.Expected), std::string::npos) << c.What;
  }
}

TEST(LayoutCheckTest, AControlKeyedInOneLanguageIsKeyedInEvery) {
  {
    TLittleForm english;
    EXPECT_EQ(Joined(english.Defects("English")), "");
  }
  TLittleForm german;
  german.Second->SetCaption(
      "Schlie\xDF"
      "en");
  EXPECT_NE(Joined(german.Defects("German")).find("has an access key in English but none in German"),
            std::string::npos);
}

// A form of its own that a test program happens to check under the little form's name.
class TOtherForm : public TForm {
 public:
  using TForm::TForm;
};

TEST(LayoutCheckTest, AnotherFormUnderTheSameNameIsNotComparedWithIt) {
  {
    TLittleForm english;
    EXPECT_EQ(Joined(english.Defects("English")), "");
  }
  TOtherForm other(nullptr);
  other.SetBounds(40, 40, 400, 240);
  auto* unkeyed = new TLabel(&other);
  unkeyed->SetParent(&other);
  unkeyed->SetBounds(8, 8, 120, 16);
  unkeyed->SetCaption("Name:");
  other.Show();
  wintest::Pump();
  EXPECT_EQ(Joined(wintest::LayoutDefects(other, {"Little form", "German", {}})), "");
}

}  // namespace
