// Spelling in the main window: the spelling component with the suite's shared configuration, the
// dialog check of the active page, and a checker-while-typing for every page.
#include "apps/editor/editor_class.h"
#include "apps/editor/frm_kesto_editor.h"
#include "base/scoped_value.h"
#include "base/string_list.h"
#include "common/win/app_dir.h"
#include "richtext/engine_bridge/win/wp_kit_verba_spell.h"

namespace {

// The configuration the editor, the spell library and the tray program share.
constexpr char SpellingRegistryKey[] = "Software\\Quillmere\\ZephSpell";
constexpr char SpellingConfigID[] = "Default";
constexpr char SpellingConfigurationKey[] = "Software\\Quillmere\\ZephSpell\\Default";
// The page's selection is checked, and then the rest of the document when the user wants.
constexpr std::int32_t SelectionThenRest = 3;

void SetNames(TStringList& list, std::initializer_list<const char*> names) {
  list.Clear();
  for (const char* name : names) list.Add(name);
}

}  // namespace

void TfrmKestoEditor::SetUpSpelling() {
  using O = TSpellOption;
  WPVerbaSpell = new TWPKitVerbaSpell(this);
  TWPKitVerbaSpell& spell = *WPVerbaSpell;
  spell.SetConfigStorage(TConfigStorage::csRegistry);
  spell.SetConfigRegistryKey(SpellingRegistryKey);
  spell.SetConfigID(SpellingConfigID);
  spell.SetConfigFilename("%AppDir%\\Spell.cfg");
  TStringList names;
  SetNames(names, {"%AppDir%"});
  spell.SetConfigDictionaryDir(names);
  spell.ConfigAvailableOptions = {O::soLiveSpelling, O::soLiveCorrect,   O::soUpcase,
                                  O::soNumbers,      O::soHTML,          O::soInternet,
                                  O::soQuoted,       O::soAbbreviations, O::soRepeated};
  spell.ConfigUseMSWordCustom = true;
  SetNames(names, {"American.adm"});
  spell.SetConfigDefaultMain(names);
  SetNames(names, {"default.adu", "autocorrect.adu"});
  spell.SetConfigDefaultCustom(names);
  spell.ConfigDefaultActiveCustom = "default.adu";
  spell.ConfigDefaultOptions = {O::soLiveSpelling, O::soLiveCorrect, O::soUpcase,  O::soNumbers,
                                O::soHTML,         O::soInternet,    O::soRepeated};
  spell.ConfigDefaultUseMSWordCustom = false;
  spell.SetLiveSpelling(true);
  spell.SetLiveCorrect(true);
  spell.SetQuoteChars(Settings_.QuoteChars);
  spell.DialogShowModal = false;
  spell.EndMessageWordCount = true;
  spell.SetKeepDictionariesActive(false);
  spell.SetPhoneticMaxDistance(4);
  spell.SetPhoneticDivisor(2);
  spell.SetPhoneticDepth(2);
  spell.UIType = TSpellUI::suiDialog;
  spell.OnConfigSaved = [this](TObject*) { SpellingConfigSaved(); };
}

void TfrmKestoEditor::SpellCheck() {
  CheckMainDictionaries(SpellingConfigurationKey);
  TEditorClass& editor = *ActiveEditor();
  {
    const TScopedValue checking(SpellChecking_, true);
    WPVerbaSpell->CheckEditor(&editor, SelectionThenRest);
  }
  if (DeferredClose_ != 0) {
    PostMessageA(Handle(), std::exchange(DeferredClose_, 0u), 0, 0);
    return;
  }
  SetActiveControl(&editor);
}

void TfrmKestoEditor::SpellingOptions() {
  WPVerbaSpell->ConfigDialog();
  WPVerbaSpell->ConfigData().Save();
}

void TfrmKestoEditor::EditCustomDictionary() {
  WPVerbaSpell->CustomDictionariesDialog();
}

bool TfrmKestoEditor::DeferWhileChecking(UINT message) {
  if (!SpellChecking_) return false;
  DeferredClose_ = message;
  return true;
}

void TfrmKestoEditor::SpellingConfigSaved() {
  for (int index = 0; index < PageCount(); ++index) EditorOfPage(index)->SyncLiveSpell(*WPVerbaSpell);
}

void TfrmKestoEditor::CreateLiveSpellers() {
  if (!TEditorClass::AnyCreated()) return;
  for (int index = 0; index < PageCount(); ++index) {
    TEditorClass& editor = *EditorOfPage(index);
    if (editor.LiveSpell == nullptr) editor.CreateLiveSpell(*WPVerbaSpell);
  }
}
