#include "apps/spelllib/setup_dialogs.h"

#include "apps/spelllib/data_spell.h"
#include "common/win/app_language.h"

namespace {

TWPKitVerbaSpell& PrepareSetup() {
  const bool existed = DataSpellExists();
  TDataSpell& data = DataSpell();
  if (existed) data.StatusText.clear();
  data.RestoreOwnSettings();
  InitLanguage(data.siLangDispatcher1, nullptr, nullptr, data.WPVerbaSpell, nullptr);
  return *data.WPVerbaSpell;
}

}  // namespace

void ShowSetupDialog() {
  TWPKitVerbaSpell& spell = PrepareSetup();
  spell.ConfigDialog();
  spell.ConfigData().Save();
}

void ShowCustomDictionariesDialog() {
  PrepareSetup().CustomDictionariesDialog();
}
