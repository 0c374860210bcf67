#pragma once

#include "win/button.h"
#include "win/edit.h"
#include "win/form.h"
#include "win/label.h"

class TConfigurationDialogCtrl;

// Asks for the name of a new custom dictionary.
class TNewCustomDictionary : public TForm {
 public:
  explicit TNewCustomDictionary(TComponent* AOwner);

  static constexpr int ButtonWidth = 75;
  static constexpr int ButtonGap = 5;
  // Room between the prompt and the name field.
  static constexpr int PromptGap = 11;

  TLabel* EditLabel;
  TEdit* NameEdit;
  TButton* OKButton;
  TButton* CancelButton;
  TConfigurationDialogCtrl* DialogControl;

 private:
  // Makes room for captions longer than the English ones.
  void FitCaptions();
};
