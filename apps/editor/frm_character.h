#pragma once

#include <string>

#include "apps/editor/character_dialog_form.h"
#include "win/button.h"
#include "win/edit.h"
#include "win/form.h"
#include "win/label.h"
#include "win/lang/lang_translator.h"
#include "win/panel.h"
#include "win/string_grid.h"

class TCharacterDialogCtrl;

// The Insert Character dialog: the table of the characters 32 to 255, the font it shows them in,
// the keystroke and code of the current one, and the characters collected for insertion.
class TfrmCharacter : public TForm, public TCharacterDialogForm {
 public:
  static constexpr int CharacterHelpContext = 400;
  static constexpr int InsertHelpContext = 405;
  static constexpr int CancelHelpContext = 406;

  explicit TfrmCharacter(TComponent* owner);

  // The controller the grid and the Select button report to; set before the dialog shows.
  void Bind(TCharacterDialogCtrl& ctrl) { Ctrl_ = &ctrl; }

  void SetCell(int column, int row, const std::string& text) override;
  void UseFont(const std::string& name) override;
  void SetKeystroke(const std::string& keys) override;
  void SetCode(const std::string& caption) override;
  std::string SelectedCharacters() const override;
  void SetSelectedCharacters(const std::string& text) override;
  bool ShowModalDialog() override;
  void Release() override;

  TLabel* lblFont;
  TPanel* pnlFontName;
  TStringGrid* sgCharacters;
  TLabel* lblSelected;
  TEdit* edSelect;
  TPanel* pnlKeystroke;
  TPanel* pnlASCII;
  TButton* btnSelect;
  TButton* btnInsert;
  TButton* btnCancel;
  TLangTranslator* siLangCharacter;

 private:
  void CreateControls();
  void CreateGrid();
  void CreateButtons();
  void CreateTranslations();
  void ShowKeystroke();

  TCharacterDialogCtrl* Ctrl_ = nullptr;
  // The keystroke panel's label in the interface language, and the keys it shows after it.
  std::string KeystrokeLabel_ = "Keystroke:";
  std::string Keys_;
};
