#pragma once

#include <array>
#include <string>

#include "win/button.h"
#include "win/combo_box.h"
#include "win/form.h"
#include "win/group_box.h"
#include "win/label.h"
#include "win/list_view.h"

class TConfigurationDialogCtrl;

// The spelling options: the option check boxes, the main dictionaries with check boxes, the active
// custom dictionary and the way to the custom dictionaries dialog. Every change is written into
// the configuration at once, so the dialog has only OK.
class TLexivetConfigDialog : public TForm {
 public:
  static constexpr int OptionBoxes = 10;
  // Vertical distance between two option boxes: a hidden box takes this much off the form.
  static constexpr int OptionPitch = 16;
  // The least room between the custom dictionary box and the button beside it.
  static constexpr int ComboButtonGap = 8;

  explicit TLexivetConfigDialog(TComponent* AOwner);

  TGroupBox* OptionsGroup;
  std::array<TCheckBox*, OptionBoxes> Options;
  TGroupBox* DictionariesGroup;
  TListView* MainDictionaries;
  TLabel* CustomLabel;
  TComboBox* CustomCombo;
  TButton* DictionariesButton;
  TButton* HelpButton;
  TButton* OK;
  TConfigurationDialogCtrl* DialogControl;

  // Fills the main dictionary list and the custom dictionary combo from the component.
  void FillMainDictionaries();
  void FillCustomCombo();

 protected:
  LRESULT WndProc(UINT Message, WPARAM wParam, LPARAM lParam) override;

 private:
  void ConfigurationAvailable();
  void FillOptions();
  // Makes room for captions longer than the English ones.
  void FitCaptions();
  void SizeColumns();
  bool IsLocateItem(const TListItem& Item);
  void MainItemChanged(TListItem& Item);
  void ToggleClickedLabel();
  void OptionClicked(TCheckBox& Box);

  bool Filling_ = false;
};
