// The class library's controls shown over form fields while the user edits them: an edit, a
// combo box, a check box and a memo. Installed before main in every program that links this
// library (its build asks the linker for the anchor below).
#include <array>
#include <memory>

#include "richtext/formats/win/wpo_control_host.h"
#include "richtext/formats/win/wpo_embedded_combo_box.h"
#include "richtext/formats/win/wpo_field_check_box.h"
#include "richtext/formats/wpo_form_fields.h"
#include "win/edit.h"
#include "win/memo.h"

extern "C" {
extern const int kesto_richtext_formats_win_fields;
const int kesto_richtext_formats_win_fields = 0;
}

namespace {

class TEditControl : public TWPOControlHost {
 public:
  explicit TEditControl(TWPOEdit& field) : TWPOControlHost(field, std::make_unique<TEdit>(nullptr), false) {
    Edit().OnChange = [this](TObject*) { UserChanged(); };
  }

 protected:
  void LoadState() override { Edit().SetText(Field_.Text); }
  void StoreState() override { Field_.Text = Edit().Text(); }

 private:
  TEdit& Edit() { return static_cast<TEdit&>(Component()); }
};

// The class library's style for each of the field's styles, in the field's order. The system's
// combo box keeps no list open under its edit field here, so a simple one drops down.
constexpr std::array<TComboBoxStyle, 5> kComboStyles = {csDropDown, csDropDown, csDropDownList,
                                                        csOwnerDrawFixed, csOwnerDrawVariable};

class TComboBoxControl : public TWPOControlHost {
 public:
  explicit TComboBoxControl(TWPOComboBox& field)
      : TWPOControlHost(field, std::make_unique<TWPEmbeddedComboBox>(nullptr), false), ComboField_(field) {
    Combo().OnChange = [this](TObject*) { UserChanged(); };
  }

 protected:
  // The control shows the field's text, with its item selected when the field's index points at it.
  void LoadState() override {
    TWPEmbeddedComboBox& combo = Combo();
    combo.SetStyle(kComboStyles.at(ComboField_.ComboboxStyle));
    combo.Items().Assign(ComboField_.Items);
    const int index = ComboField_.ItemIndex;
    if (index >= 0 && index < ComboField_.Items.Count() && ComboField_.Items[index] == ComboField_.Text)
      combo.SetItemIndex(index);
    else
      combo.SetText(ComboField_.Text);
  }
  void StoreState() override {
    ComboField_.Text = Combo().Text();
    ComboField_.ItemIndex = Combo().ItemIndex();
  }

 private:
  TWPEmbeddedComboBox& Combo() { return static_cast<TWPEmbeddedComboBox&>(Component()); }

  TWPOComboBox& ComboField_;
};

class TCheckBoxControl : public TWPOControlHost {
 public:
  explicit TCheckBoxControl(TWPOCheckBox& field)
      : TWPOControlHost(field, std::make_unique<TWPOFieldCheckBox>(nullptr), true), CheckField_(field) {
    Check().OnClick = [this](TObject*) { UserChanged(); };
  }

 protected:
  void LoadState() override {
    Check().SetBoxRight(CheckField_.Alignment != TWPOCheckBox::taRightJustify);
    Check().SetCaption(CheckField_.Caption());
    Check().SetChecked(CheckField_.Checked);
  }
  void StoreState() override { CheckField_.Checked = Check().Checked(); }

 private:
  TWPOFieldCheckBox& Check() { return static_cast<TWPOFieldCheckBox&>(Component()); }

  TWPOCheckBox& CheckField_;
};

class TMemoControl : public TWPOControlHost {
 public:
  explicit TMemoControl(TWPOMemo& field)
      : TWPOControlHost(field, std::make_unique<TMemo>(nullptr), true), MemoField_(field) {
    Memo().OnChange = [this](TObject*) { UserChanged(); };
  }

 protected:
  void LoadState() override { Memo().Lines().Assign(MemoField_.Lines); }
  void StoreState() override { MemoField_.Lines.Assign(Memo().Lines()); }

 private:
  TMemo& Memo() { return static_cast<TMemo&>(Component()); }

  TWPOMemo& MemoField_;
};

std::unique_ptr<TWPOFieldControl> MakeFieldControl(TWPOFormField& field) {
  if (auto* edit = dynamic_cast<TWPOEdit*>(&field)) return std::make_unique<TEditControl>(*edit);
  if (auto* check = dynamic_cast<TWPOCheckBox*>(&field)) return std::make_unique<TCheckBoxControl>(*check);
  if (auto* memo = dynamic_cast<TWPOMemo*>(&field)) return std::make_unique<TMemoControl>(*memo);
  if (auto* combo = dynamic_cast<TWPOComboBox*>(&field)) return std::make_unique<TComboBoxControl>(*combo);
  return nullptr;
}

const TPlatformSeam<TWPOFieldControlSeam>::TPlatformDefault Controls(MakeFieldControl);

}  // namespace
