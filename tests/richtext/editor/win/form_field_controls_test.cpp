// Form fields of a loaded document under the user's eyes: their live controls stand over them in the
// editor's window wherever the editor shows them, without a double click; a selected field shows its
// picture, and a field scrolled out of the window takes its control with it.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/formats/wpo_form_fields.h"
#include "tests/richtext/editor/win/objects_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/win/window_shot.h"
#include "win/button.h"

namespace {

constexpr COLORREF kYellow = RGB(255, 255, 0);

// What the live control over a field shows: its text, or a check box's caption with its tick.
std::string Shown(TWinControl& control) {
  auto* check = dynamic_cast<TCheckBox*>(&control);
  return check == nullptr ? control.Text() : check->Caption() + (check->Checked() ? " [x]" : " [ ]");
}

struct TFieldCase {
  const char* Name;
  std::function<std::unique_ptr<TWPOFormField>()> Make;
  const char* Shown;
  bool OwnHeight;  // a combo box keeps its own height, at the bottom of the field
};

const TFieldCase kFields[] = {
    {"edit",
     [] {
       auto edit = std::make_unique<TWPOEdit>();
       edit->Text = "Smith";
       return edit;
     },
     "Smith", false},
    {"check box",
     [] {
       auto check = std::make_unique<TWPOCheckBox>();
       check->Text = "Member";
       check->Checked = true;
       return check;
     },
     "Member [x]", false},
    {"drop-down",
     [] {
       auto combo = std::make_unique<TWPOComboBox>();
       for (const char* item : {"red", "green", "blue"}) combo->Items.Add(item);
       combo->ItemIndex = 1;
       combo->Text = "green";
       return combo;
     },
     "green", true},
};

// A document with the three fields on its first lines and a long text after them, written as RTF by
// one editor and opened from its file in another.
class LoadedFormFieldsTest : public ::testing::Test {
 protected:
  LoadedFormFieldsTest() {
    const std::string file = Folder.File("form.rtf");
    {
      TObjectForm source;
      source.Load("Form ^/" + TEditorForm::Paragraphs(60));
      for (const TFieldCase& c : kFields) {
        std::unique_ptr<TWPOFormField> field = c.Make();
        field->Color = static_cast<TColor>(kYellow);
        source.Insert(std::move(field));
        source.Edit().InsertText(" ");
      }
      source.Doc().TextSaveFormat = "RTF";
      std::ofstream(file, std::ios::binary) << source.Edit().GetAsString();
    }
    Edit.LoadFromFile(file);
    // The caret ends a load at the text's end: the fields are at its top.
    Scroll(SB_TOP);
    for (const TTextObj* record = Form.Doc().FirstObject(); record != nullptr; record = record->Next)
      if (auto* field = dynamic_cast<TWPOFormField*>(record->Object)) Fields.push_back({field, record});
  }

  struct TLoaded {
    TWPOFormField* Field;
    const TTextObj* Record;
  };

  static TWinControl* ControlOf(TWPOFormField& field) {
    return dynamic_cast<TWinControl*>(field.GetControl());
  }
  static bool Up(TWPOFormField& field) {
    TWinControl* control = ControlOf(field);
    return control != nullptr && control->HandleAllocated() && IsWindowVisible(control->Handle());
  }

  // The control stands in the editor's window over the place the layout gives the field.
  void ExpectOverItsField(const TLoaded& loaded, bool ownHeight) {
    TWinControl* control = ControlOf(*loaded.Field);
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(Up(*loaded.Field));
    EXPECT_EQ(GetParent(control->Handle()), Edit.Handle());
    const TRect place = Form.ShownRect(loaded.Record);
    const TRect bounds = control->BoundsRect();
    if (ownHeight)
      EXPECT_EQ(bounds, (TRect{place.Left, place.Bottom - bounds.Height(), place.Right, place.Bottom}));
    else
      EXPECT_EQ(bounds, place);
  }

  void Scroll(int code) {
    SendMessageA(Edit.Handle(), WM_VSCROLL, static_cast<WPARAM>(code), 0);
    wintest::Pump();
  }

  wintest::TWatchdog Watchdog;
  TTempFolder Folder;
  TObjectForm Form;
  TWPCustomRtfEdit& Edit = Form.Edit();
  std::vector<TLoaded> Fields;
};

TEST_F(LoadedFormFieldsTest, EveryShownFieldHasItsLiveControlOverItWithoutADoubleClick) {
  ASSERT_EQ(Fields.size(), std::size(kFields));
  EXPECT_FALSE(SaveWindowShot(Edit.Handle(), "editor_control_loaded_form_fields").empty());
  for (std::size_t i = 0; i < Fields.size(); ++i) {
    SCOPED_TRACE(kFields[i].Name);
    ExpectOverItsField(Fields[i], kFields[i].OwnHeight);
    EXPECT_EQ(Shown(*ControlOf(*Fields[i].Field)), kFields[i].Shown);
  }
}

TEST_F(LoadedFormFieldsTest, ASelectedFieldShowsItsPictureAndItsControlComesBackWhenDeselected) {
  ASSERT_EQ(Fields.size(), std::size(kFields));
  std::uint64_t now = 1000;
  Edit.ObjectClickClock = [&] { return now; };
  for (std::size_t i = 0; i < Fields.size(); ++i) {
    SCOPED_TRACE(kFields[i].Name);
    const TRect place = Form.ShownRect(Fields[i].Record);
    ASSERT_TRUE(Edit.TextObjectClick(place.Left + 5, place.Top + 5, false));
    wintest::Pump();
    ASSERT_TRUE(Fields[i].Record->Selected);
    EXPECT_FALSE(Up(*Fields[i].Field));
    // What shows there is the editor's own painting of the field, on the field's colour, inside
    // the selection's frame.
    EXPECT_FALSE(Fields[i].Field->IsActivated());
    const HDC dc = GetDC(Edit.Handle());
    EXPECT_EQ(GetPixel(dc, place.Left + 10, place.Bottom - 10), kYellow);
    ReleaseDC(Edit.Handle(), dc);
    for (std::size_t other = 0; other < Fields.size(); ++other) {
      if (other != i) {
        EXPECT_TRUE(Up(*Fields[other].Field)) << kFields[other].Name;
      }
    }
    if (i == 0) {
      EXPECT_FALSE(SaveWindowShot(Edit.Handle(), "editor_control_selected_form_field").empty());
    }

    now += 5000;
    ASSERT_TRUE(Edit.TextObjectClick(place.Left + 5, place.Top + 5, false));
    wintest::Pump();
    ASSERT_FALSE(Fields[i].Record->Selected);
    ExpectOverItsField(Fields[i], kFields[i].OwnHeight);
    now += 5000;
  }
}

TEST_F(LoadedFormFieldsTest, ControlsFollowTheTextWhenItScrollsAndGoWithFieldsScrolledAway) {
  ASSERT_EQ(Fields.size(), std::size(kFields));
  Scroll(SB_LINEDOWN);
  ASSERT_GT(Form.Doc().YOffset, 0);
  for (std::size_t i = 0; i < Fields.size(); ++i) {
    SCOPED_TRACE(kFields[i].Name);
    ExpectOverItsField(Fields[i], kFields[i].OwnHeight);
  }

  Scroll(SB_BOTTOM);
  EXPECT_FALSE(SaveWindowShot(Edit.Handle(), "editor_control_form_fields_scrolled_away").empty());
  for (std::size_t i = 0; i < Fields.size(); ++i) EXPECT_FALSE(Up(*Fields[i].Field)) << kFields[i].Name;

  Scroll(SB_TOP);
  for (std::size_t i = 0; i < Fields.size(); ++i) {
    SCOPED_TRACE(kFields[i].Name);
    ExpectOverItsField(Fields[i], kFields[i].OwnHeight);
  }
}

}  // namespace
