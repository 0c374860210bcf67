#pragma once

#include "base/string_list.h"
#include "spell/verba_spell3_base.h"
#include "tests/support/temp_folder.h"

// Points a spelling component at a test folder: its configuration in "Spell.cfg" there (section
// "Test") and its dictionaries looked up there.
inline void UseTestFolder(TVerbaSpell3Base& spell, const TTempFolder& folder) {
  spell.SetConfigStorage(TConfigStorage::csFile);
  spell.SetConfigFilename(folder.File("Spell.cfg"));
  spell.SetConfigID("Test");
  TStringList folders;
  folders.Add(folder.Path());
  spell.SetConfigDictionaryDir(folders);
}
