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

  TLabel* EditLabel;
  TEdit* NameEdit;
  TButton* OKButton;
  TButton* CancelButton;
  TConfigurationDialogCtrl* DialogControl;
};
