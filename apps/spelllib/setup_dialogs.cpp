#include "apps/spelllib/setup_dialogs.h"

#include "apps/spelllib/data_spell.h"
#include "apps/spelllib/library_ini.h"
#include "common/win/app_language.h"

namespace {

// The dialogs edit the configuration the host's checks use, so the host's ini file (its dictionary
// folder, a configuration kept in a file) applies to them as to every check.
TWPKitVerbaSpell& PrepareSetup() {
  const bool existed = DataSpellExists();
  TDataSpell& data = DataSpell();
  if (existed) data.StatusText.clear();
  data.RestoreOwnSettings();
  LoadIniOptions(data);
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
