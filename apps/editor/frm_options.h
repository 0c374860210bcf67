#pragma once

#include <string>
#include <vector>

#include "apps/editor/options_dialog_form.h"
#include "win/button.h"
#include "win/combo_box.h"
#include "win/edit.h"
#include "win/form.h"
#include "win/group_box.h"
#include "win/label.h"
#include "win/lang/lang_translator.h"
#include "win/list_box.h"
#include "win/page_control.h"
#include "win/radio_group.h"
#include "win/up_down.h"

class TOptionsDialogCtrl;
class TWPComboBox;
class TWPValueEdit;

// The Options dialog: general settings, the shell's associations, the file dialogs' filters, the
// quote characters of spelling and the page of new documents, on five pages.
class TfrmOptions : public TForm, public TOptionsDialogForm {
 public:
  static constexpr int OptionsHelpContext = 5000;

  explicit TfrmOptions(TComponent* owner);

  // The controller the controls report to; set before the dialog shows.
  void Bind(TOptionsDialogCtrl& ctrl) { Ctrl_ = &ctrl; }

  void SetValues(const TOptionsValues& values) override;
  TOptionsValues Values() const override;
  std::vector<std::string> FontNames() const override;
  void SetLengthUnit(TWPEditUnit unit) override;
  int PaperSize() const override;
  void SetPaperSize(int index) override;
  void SetPageSize(int width, int height) override;
  void EnablePageSize(bool enabled) override;
  void SetFilterEntries(const std::vector<std::string>& entries, int selected) override;
  int SelectedFilter() const override;
  void EnableFilterButtons(const TFilterButtons& buttons) override;
  void SetAssociations(const std::vector<std::string>& extensions) override;
  std::string SelectedAssociation() const override;
  void EnableUnassociate(bool enabled) override;
  bool AskText(const std::string& caption, const std::string& prompt, std::string& text) override;
  void ShowRefusal(const std::string& text, const std::string& entered) override;
  // One of the dialog's questions or refusals in the interface language; a text the dialog does not
  // ask or refuse with stays as it is.
  std::string Wording(const std::string& english) const;
  bool ShowModalDialog() override;
  void Release() override;

  TPageControl* pgcOptions;
  TTabSheet* tsGeneral;
  TTabSheet* tsAssociations;
  TTabSheet* tsFilters;
  TTabSheet* tsSpelling;
  TTabSheet* tsPageSettings;
  // General
  TCheckBox* chkStatusBar;
  TCheckBox* chkMultiLine;
  TLabel* lblTabPos;
  TComboBox* cmbTabPos;
  TGroupBox* gbMRU;
  TLabel* lblMRULimit;
  TEdit* edMRULimit;
  TUpDown* udMRULimit;
  TLabel* lblMRUItems;
  TCheckBox* cbMaxWidth;
  TEdit* edMaxWidth;
  TUpDown* udMaxWidth;
  TLabel* lblPixels;
  TRadioGroup* rgMeasurementOptions;
  TGroupBox* gbTabStop;
  TWPValueEdit* wpveDefaultTabStop;
  TGroupBox* gbFont;
  TLabel* lblFontName;
  TWPComboBox* wpcbFontName;
  TLabel* lblFontSize;
  TWPValueEdit* wpveFontSize;
  TGroupBox* gbLanguage;
  TComboBox* LanguageComboBox;
  // File Associations
  TLabel* lblAssociations;
  TListBox* lbxAssociations;
  TButton* btnReg;
  TButton* btnUnReg;
  // Filters
  TLabel* lblFileTypes;
  TListBox* lbxFileTypes;
  TButton* btnAdd;
  TButton* btnRem;
  TButton* btnEdit;
  TButton* btnUp;
  TButton* btnDown;
  // Spelling
  TLabel* lblQuoteChar;
  TEdit* edtQuoteChar;
  // Page Settings
  TGroupBox* gbPaperSize;
  TComboBox* cbxPaperSize;
  TLabel* lblPSWidth;
  TWPValueEdit* wpvePSWidth;
  TLabel* lblPSHeight;
  TWPValueEdit* wpvePSHeight;
  TRadioGroup* rgOrientation;
  TGroupBox* gbMargins;
  TLabel* lblMarginLeft;
  TWPValueEdit* wpveMarginLeft;
  TLabel* lblMarginRight;
  TWPValueEdit* wpveMarginRight;
  TLabel* lblMarginTop;
  TWPValueEdit* wpveMarginTop;
  TLabel* lblMarginBottom;
  TWPValueEdit* wpveMarginBottom;
  TButton* btnOK;
  TButton* btnCancel;
  TButton* btnHelp;
  TLangTranslator* siLangOptions;

 private:
  TTabSheet* AddSheet(const char* name, const char* caption);
  void CreateGeneralPage();
  void CreateMruGroup();
  void CreateDefaultsGroups();
  void CreateListPages();
  void CreateSpellingPage();
  void CreatePageSettingsPage();
  void CreateButtons();
  void CreateTranslations();
  void BindEvents();
  // The seven length fields.
  std::vector<TWPValueEdit*> LengthFields() const;
  void FitFilterScrollWidth();

  TOptionsDialogCtrl* Ctrl_ = nullptr;
};
