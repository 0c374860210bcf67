// Form fields under the editor's hands: the class library's control shows over the field, shows the
// field's state, font and colour, and hands what the user types, clicks or picks back to the field.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "richtext/formats/win/wpo_embedded_combo_box.h"
#include "richtext/formats/wpo_form_fields.h"
#include "richtext/model/wp_defs.h"
#include "tests/support/win/interface_languages.h"
#include "tests/support/win/layout_check.h"
#include "tests/support/win/win_test_support.h"
#include "win/button.h"
#include "win/edit.h"
#include "win/form.h"
#include "win/interface_text.h"
#include "win/memo.h"

namespace {

// A plain window standing in for the editor the fields are shown in.
class FieldControlsTest : public ::testing::Test {
 protected:
  FieldControlsTest() {
    Host.SetBounds(40, 40, 420, 260);
    Host.SetCaption("Form fields");
    Host.SetColor(clWindow);
  }

  // Shows the field's control over the rectangle of the host window.
  template <class TField>
  TWinControl& ShowOver(TField& field, const TRect& rect) {
    field.SetParentWindow(&Host);
    field.ScreenLeft = rect.Left;
    field.ScreenTop = rect.Top;
    field.ScreenRight = rect.Right;
    field.ScreenBottom = rect.Bottom;
    field.OnPropertyChanged = [this](TWPObject*, int) { ++Changes; };
    field.ShowControl();
    auto* control = dynamic_cast<TWinControl*>(field.GetControl());
    EXPECT_NE(control, nullptr);
    return *control;
  }

  wintest::TWatchdog Watchdog;
  TForm Host{nullptr};
  int Changes = 0;
};

std::unique_ptr<TWPOEdit> EditWith(const std::string& text) {
  auto edit = std::make_unique<TWPOEdit>();
  edit->Text = text;
  return edit;
}

std::unique_ptr<TWPOComboBox> ComboWith(const std::vector<std::string>& items, int index) {
  auto combo = std::make_unique<TWPOComboBox>();
  for (const std::string& item : items) combo->Items.Add(item);
  combo->ItemIndex = index;
  combo->Text = combo->Items[index];
  return combo;
}

std::unique_ptr<TWPOCheckBox> CheckWith(const std::string& text, bool checked) {
  auto check = std::make_unique<TWPOCheckBox>();
  check->Text = text;
  check->Checked = checked;
  return check;
}

std::unique_ptr<TWPOMemo> MemoWith(const std::string& text) {
  auto memo = std::make_unique<TWPOMemo>();
  memo->Lines.SetText(text);
  return memo;
}

// What a shown control holds, in a form a row can state.
std::string Shown(TWinControl& control) {
  if (auto* check = dynamic_cast<TCheckBox*>(&control))
    return check->Caption() + (check->Checked() ? " [x]" : " [ ]");
  if (auto* combo = dynamic_cast<TComboBox*>(&control))
    return combo->Text() + " #" + std::to_string(combo->ItemIndex());
  return control.Text();
}

struct TShowCase {
  const char* Name;
  std::function<std::unique_ptr<TWPOFormField>()> Make;
  const char* Expected;
  bool OwnHeight;  // a combo box keeps its own height, at the bottom of the rectangle
};

TEST_F(FieldControlsTest, ControlsShowTheFieldsStateFontAndColourOverTheField) {
  const TShowCase cases[] = {
      {"edit", [] { return EditWith("Smith"); }, "Smith", false},
      {"combo",
       [] {
         return ComboWith({"red", "green", "blue"}, 2);
       },
       "blue #2", true},
      {"check", [] { return CheckWith("Member", true); }, "Member [x]", false},
      {"memo", [] { return MemoWith("one\r\ntwo\r\n"); }, "one\r\ntwo", false},
  };
  Host.Show();
  for (const TShowCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::unique_ptr<TWPOFormField> field = c.Make();
    field->Font.SetName("Courier New");
    field->Font.SetSize(12);
    field->Color = clYellow;
    const TRect rect{10, 10, 210, 60};
    TWinControl& control = ShowOver(*field, rect);
    EXPECT_EQ(Shown(control), c.Expected);
    EXPECT_TRUE(control.Visible());
    EXPECT_EQ(control.Parent(), &Host);
    EXPECT_EQ(control.Tag, reinterpret_cast<std::intptr_t>(field.get()));
    const TRect bounds = control.BoundsRect();
    if (c.OwnHeight)
      EXPECT_EQ(bounds, (TRect{rect.Left, rect.Bottom - bounds.Height(), rect.Right, rect.Bottom}));
    else
      EXPECT_EQ(bounds, rect);
    EXPECT_EQ(control.Font().Name(), "Courier New");
    EXPECT_EQ(control.Font().Size(), 12);
    EXPECT_EQ(control.Color(), clYellow);
    EXPECT_TRUE(field->IsActivated());
    // Loading the control is the program's doing, not a change of the field.
    EXPECT_EQ(Changes, 0);
    field->HideControl();
    EXPECT_FALSE(control.Visible());
  }
}

// What a user does to a shown control, and what the field holds afterwards.
struct TUserCase {
  const char* Name;
  std::function<std::unique_ptr<TWPOFormField>()> Make;
  std::function<void()> Act;
  std::function<std::string(TWPOFormField&)> Held;
  const char* Expected;
};

TEST_F(FieldControlsTest, TheUsersEditsReachTheField) {
  const TUserCase cases[] = {
      {"typing in an edit", [] { return EditWith(""); }, [] { wintest::TypeText("Jones"); },
       [](TWPOFormField& f) { return f.GetText(); }, "Jones"},
      {"typing lines in a memo", [] { return MemoWith(""); },
       [] {
         wintest::TypeText("ab");
         wintest::PressKey({VK_RETURN});
         wintest::TypeText("c");
       },
       [](TWPOFormField& f) { return dynamic_cast<TWPOMemo&>(f).Lines.CommaText(); }, "ab,c"},
      {"checking a check box", [] { return CheckWith("Member", false); },
       [] { wintest::PressKey({VK_SPACE}); },
       [](TWPOFormField& f) {
         return std::string(dynamic_cast<TWPOCheckBox&>(f).Checked ? "checked" : "not");
       },
       "checked"},
      {"picking the next item",
       [] {
         return ComboWith({"red", "green", "blue"}, 0);
       },
       [] { wintest::PressKey({VK_DOWN}); },
       [](TWPOFormField& f) {
         auto& combo = dynamic_cast<TWPOComboBox&>(f);
         return combo.Text + " #" + std::to_string(combo.ItemIndex);
       },
       "green #1"},
  };
  Host.Show();
  for (const TUserCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Changes = 0;
    std::unique_ptr<TWPOFormField> field = c.Make();
    ShowOver(*field, {10, 10, 210, 90}).SetFocus();
    c.Act();
    EXPECT_EQ(c.Held(*field), c.Expected);
    EXPECT_GT(Changes, 0);
  }
}

TEST_F(FieldControlsTest, TheProgramsChangesShowInTheShownControl) {
  Host.Show();
  auto combo = ComboWith({"red", "green", "blue"}, 2);
  TWinControl& comboControl = ShowOver(*combo, {10, 10, 210, 34});
  combo->AssignText("green");
  EXPECT_EQ(Shown(comboControl), "green #1");
  // A drop-down field given its first item keeps its index; the control shows the text.
  combo->AssignText("red");
  EXPECT_EQ(combo->ItemIndex, 1);
  EXPECT_EQ(comboControl.Text(), "red");

  auto check = CheckWith("Member", false);
  TWinControl& checkControl = ShowOver(*check, {10, 40, 210, 60});
  check->AssignText("yes");
  EXPECT_EQ(Shown(checkControl), "yes [x]");
  check->AssignText("no");
  EXPECT_EQ(Shown(checkControl), "no [ ]");
  // A form's label shows as the caption; the value stays the field's text.
  check->AssignText("Member", "x");
  EXPECT_EQ(Shown(checkControl), "Member [x]");
  EXPECT_EQ(check->Text, "x");

  auto edit = EditWith("old");
  TWinControl& editControl = ShowOver(*edit, {10, 70, 210, 94});
  edit->SetText("new");
  EXPECT_EQ(editControl.Text(), "new");
  EXPECT_EQ(Changes, 0);
}

TEST_F(FieldControlsTest, LeavingTheControlEndsTheEdit) {
  Host.Show();
  auto edit = EditWith("a");
  auto other = EditWith("b");
  TWinControl& editControl = ShowOver(*edit, {10, 10, 210, 34});
  TWinControl& otherControl = ShowOver(*other, {10, 40, 210, 64});
  editControl.SetFocus();
  ASSERT_TRUE(edit->IsActivated());
  otherControl.SetFocus();
  wintest::Pump();
  EXPECT_FALSE(edit->IsActivated());
  EXPECT_TRUE(other->IsActivated());
}

TEST_F(FieldControlsTest, AComboBoxKeepsItsHeightAtTheBottomOfATallerRectangle) {
  TWPEmbeddedComboBox combo(nullptr);
  combo.SetParent(&Host);
  const int own = combo.Height();
  ASSERT_GT(own, 0);
  combo.SetBounds(10, 10, 150, own + 40);
  EXPECT_EQ(combo.BoundsRect(), Bounds(10, 50, 150, own));
  combo.SetBounds(10, 10, 150, own - 5);
  EXPECT_EQ(combo.Height(), own - 5);
}

// A new combo box or check box takes the size of the control the class library makes for it.
TEST_F(FieldControlsTest, NewFieldsTakeTheirControlsSize) {
  TWPOComboBox combo;
  TWPOCheckBox check;
  auto* comboControl = dynamic_cast<TControl*>(combo.GetControl());
  auto* checkControl = dynamic_cast<TControl*>(check.GetControl());
  ASSERT_NE(comboControl, nullptr);
  ASSERT_NE(checkControl, nullptr);
  ASSERT_GT(comboControl->Width(), 0);
  ASSERT_GT(checkControl->Height(), 0);
  EXPECT_EQ(combo.GetDefaultWidthTW(), comboControl->Width() * 1440 / ScreenPixelsPerInch);
  EXPECT_EQ(combo.GetDefaultHeightTW(), comboControl->Height() * 1440 / ScreenPixelsPerInch);
  EXPECT_EQ(check.GetDefaultHeightTW(), checkControl->Height() * 1440 / ScreenPixelsPerInch);
}

TEST_F(FieldControlsTest, TheCheckBoxStandsWhereTheFieldPaintsIt) {
  Host.Show();
  auto check = CheckWith("Member", true);
  TWinControl& control = ShowOver(*check, {10, 10, 210, 30});
  const auto boxRight = [&control] {
    return (GetWindowLongA(control.Handle(), GWL_STYLE) & BS_LEFTTEXT) != 0;
  };
  EXPECT_TRUE(boxRight());
  check->Alignment = TWPOCheckBox::taRightJustify;
  check->ShowControl();
  EXPECT_FALSE(boxRight());
  EXPECT_EQ(Shown(control), "Member [x]");
}

TEST_F(FieldControlsTest, WithoutAWindowToShowInNothingShows) {
  auto edit = EditWith("lonely");
  edit->ShowControl();
  auto* control = dynamic_cast<TWinControl*>(edit->GetControl());
  ASSERT_NE(control, nullptr);
  EXPECT_FALSE(control->Visible());
  EXPECT_EQ(control->Parent(), nullptr);
}

TEST_F(FieldControlsTest, AFreedOrReparentedControlLeavesTheWindow) {
  Host.Show();
  auto edit = EditWith("a");
  TWinControl& control = ShowOver(*edit, {10, 10, 210, 34});
  const int before = Host.ControlCount();
  TForm other(nullptr);
  edit->SetParentWindow(&other);
  EXPECT_FALSE(control.Visible());
  edit->ShowControl();
  EXPECT_EQ(control.Parent(), &other);
  EXPECT_EQ(Host.ControlCount(), before - 1);
  edit->FreeControl();
  EXPECT_EQ(other.ControlCount(), 0);
}

// Fields as a user of each interface language fills them in: the texts are bytes of the language's
// interface code page, so Russian fields hold code page 1251 text.
struct TLanguageFields {
  const char* Name;
  std::vector<std::string> Titles;
  const char* Membership;
  const char* Lines;
};

TEST_F(FieldControlsTest, FieldsShownTogetherPassTheLayoutCheckInEveryLanguage) {
  const std::array<TLanguageFields, wintest::kInterfaceLanguageCount> languages = {{
      {"\xD1\xEC\xE8\xF0\xED\xEE\xE2",
       {"\xC3-\xED", "\xC3-\xE6\xE0", "\xC4-\xF0"},
       "\xD7\xEB\xE5\xED \xEE\xE1\xF9\xE5\xF1\xF2\xE2\xE0",
       "\xCF\xE5\xF0\xE2\xE0\xFF \xF1\xF2\xF0\xEE\xEA\xE0\r\n\xC2\xF2\xEE\xF0\xE0\xFF "
       "\xF1\xF2\xF0\xEE\xEA\xE0\r\n"},
      {"Smith", {"Mr", "Mrs", "Ms"}, "Member of the society", "Line one\r\nLine two\r\n"},
      {"M\xFCller", {"Herr", "Frau", "Dr."}, "Mitglied des Vereins", "Erste Zeile\r\nZweite Zeile\r\n"},
      {"J\xF8rgensen", {"Hr.", "Fru", "Frk."}, "Medlem af foreningen", "F\xF8rste linje\r\nAnden linje\r\n"},
      {"De Vries", {"Dhr.", "Mevr.", "Dr."}, "Lid van de vereniging", "Eerste regel\r\nTweede regel\r\n"},
      {"Lef\xE8vre",
       {"M.", "Mme", "Mlle"},
       "Adh\xE9rent de l'association",
       "Premi\xE8re ligne\r\nDeuxi\xE8me ligne\r\n"},
      {"Rossi", {"Sig.", "Sig.ra", "Dott."}, "Socio dell'associazione", "Prima riga\r\nSeconda riga\r\n"},
      {"Gon\xE7"
       "alves",
       {"Sr.", "Sra.", "Srta."},
       "S\xF3"
       "cio da associa\xE7\xE3o",
       "Primeira linha\r\nSegunda linha\r\n"},
      {"Concei\xE7\xE3o",
       {"Sr.", "Sra.", "Dr."},
       "S\xF3"
       "cio da associa\xE7\xE3o",
       "Primeira linha\r\nSegunda linha\r\n"},
      {"Mu\xF1oz",
       {"Sr.", "Sra.", "Srta."},
       "Socio de la asociaci\xF3n",
       "Primera l\xEDnea\r\nSegunda l\xEDnea\r\n"},
      {"\xC5str\xF6m",
       {"Herr", "Fru", "Fr\xF6ken"},
       "Medlem i f\xF6reningen",
       "F\xF6rsta raden\r\nAndra raden\r\n"},
  }};
  const int systemCodePage = InterfaceCodePage();
  for (std::size_t language = 0; language < languages.size(); ++language) {
    const TLanguageFields& l = languages[language];
    const char* name = wintest::kInterfaceLanguageNames[language];
    SCOPED_TRACE(name);
    SetInterfaceCodePage(wintest::InterfaceCodePageOf(language));
    auto edit = EditWith(l.Name);
    auto combo = ComboWith(l.Titles, 1);
    auto check = CheckWith(l.Membership, true);
    auto memo = MemoWith(l.Lines);
    const TWinControl& editControl = ShowOver(*edit, {10, 10, 210, 34});
    ShowOver(*combo, {10, 44, 210, 68});
    ShowOver(*check, {10, 78, 260, 98});
    ShowOver(*memo, {10, 108, 300, 200});
    Host.Show();
    wintest::Pump();
    EXPECT_EQ(editControl.Text(), l.Name);
    wintest::ExpectGoodLayout(Host, {"Form fields", name, {}});
    Host.Hide();
  }
  SetInterfaceCodePage(systemCodePage);
}

}  // namespace
