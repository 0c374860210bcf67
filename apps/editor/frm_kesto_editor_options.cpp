// The Options menu's General Options: the Options dialog on the main window's settings; what the
// user confirms applies to the window at once and is stored without waiting for the window to
// close.
#include "apps/editor/file_type_registration.h"
#include "apps/editor/frm_kesto_editor.h"
#include "apps/editor/frm_options.h"
#include "apps/editor/options_dialog_ctrl.h"
#include "common/win/app_language.h"
#include "richtext/editor/win/wp_value_edit.h"
#include "richtext/engine_bridge/win/wp_kit_verba_spell.h"
#include "richtext/model/wp_defs.h"
#include "win/file_dialog.h"
#include "win/page_control.h"
#include "win/status_bar.h"

void TfrmKestoEditor::GeneralOptions() {
  auto* form = new TfrmOptions(nullptr);
  form->siLangOptions->SetDispatcher(LangDispatcher);
  TEditorFileAssociations associations;
  TOptionsDialogCtrl ctrl(*form, associations, DialogEditUnit);
  form->Bind(ctrl);
  // A language picked in the list applies at once, to the dialog too, and stays after Cancel.
  InitLanguage(LangDispatcher, form->LanguageComboBox, &StringOffset, WPVerbaSpell, nullptr);
  TakeWindowSettings();
  TEditorSettings settings = Settings_;
  if (!ctrl.Run(settings)) return;
  Settings_ = settings;
  ApplyWindowSettings();
  WPVerbaSpell->SetQuoteChars(Settings_.QuoteChars);
  SpellingConfigSaved();
  SaveSettings();
  ApplyMeasurementUnits();
  UpdateControls();
}

void TfrmKestoEditor::ApplyWindowSettings() {
  OpenDialog1->Filter = Settings_.OpenFilter;
  SaveDialog1->Filter = Settings_.SaveFilter;
  StatusBar->SetVisible(Settings_.StatusBarVisible);
  pgcEditTab->SetMultiLine(Settings_.MultilineTabs);
  // The settings keep the side within 0 (top) to 3 (right), as the control names them.
  pgcEditTab->SetTabPosition(static_cast<TTabPosition>(Settings_.TabPosition));
  RecentFiles_.SetLimit(Settings_.MruLimit);
}

void TfrmKestoEditor::ApplyMeasurementUnits() {
  // The formatting dialogs open their lengths in the user's units, as the rulers show them.
  DialogEditUnit = Settings_.EnglishUnits ? euInch : euCm;
  UpdateRulers();
}
