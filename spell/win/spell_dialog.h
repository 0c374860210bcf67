#pragma once

#include <string>

#include "spell/spell_types.h"
#include "spell/spell_ui_text.h"
#include "win/button.h"
#include "win/edit.h"
#include "win/form.h"
#include "win/label.h"
#include "win/list_box.h"

class TConfigurationDialogCtrl;

// The spelling dialog: the doubtful word, the suggestions and a replacement field, and one button
// per command of the check. It talks only to its controller, which the spelling component binds
// when it shows the form; the component prompts it at every stop of the check.
class TSpellDialog : public TForm {
 public:
  static constexpr int FormWidth = 432;
  static constexpr int FormHeight = 165;
  static constexpr int ButtonWidth = 85;
  // Room between a label and its field.
  static constexpr int LabelGap = 6;
  // How far a field's border sets its text in from the field's top.
  static constexpr int FieldTextInset = 3;

  explicit TSpellDialog(TComponent* AOwner);

  TLabel* NotFoundText;
  TLabel* ReplaceWithText;
  TLabel* SuggestionsText;
  TEdit* NotFoundEdit;
  TEdit* ReplaceWithEdit;
  TListBox* SuggestionsListbox;
  TButton* IgnoreButton;
  TButton* IgnoreAllButton;
  TButton* ChangeButton;
  TButton* ChangeAllButton;
  TButton* AddButton;
  TButton* AutoCorrectButton;
  TButton* HelpButton;
  TButton* UndoButton;
  TButton* CancelButton;
  TButton* OptionsButton;
  TConfigurationDialogCtrl* DialogControl;

  // The word shown is a repeated word.
  bool ShowingRepeated = false;
  // The form lost activation: its commands wait until it is active again.
  bool Deactivated = false;

  void SetCommandsEnabled(bool Active);
  // The code page of the words it shows (the doubtful word, the suggestions, the replacement): that
  // of the dictionary they come from, which need not be the code page of the dialog's language.
  // 0 gives them the dialog's.
  void SetWordCodePage(int CodePage);

 private:
  void ConfigurationAvailable();
  // Makes room for captions longer than the English ones.
  void FitCaptions();
  void PromptWord(const std::string& Word, bool Repeated);
  void ReplacementChanged();
  bool Usable(TSpellDialogCommand Command) const;
  bool CustomUsable(TSpellDialogCommand Command) const;
  void Command(TSpellDialogCommand Command);
  void Caption(TControl& Control, TSpellText TextId);

  int WordCodePage_ = 0;
  // The control that had the keyboard when the form lost activation.
  TWinControl* FocusBeforeDeactivation_ = nullptr;
};
