// The functions that open the spelling engine's setup dialogs.
#include "apps/spelllib/export_guard.h"
#include "apps/spelllib/lexivet.h"
#include "apps/spelllib/setup_dialogs.h"

std::int32_t __stdcall LexivetSetup() {
  return GuardedExport(SetupFailed, [] {
    ShowSetupDialog();
    return SetupDone;
  });
}

std::int32_t __stdcall LexivetSetupCustomDictionaries() {
  return GuardedExport(SetupFailed, [] {
    ShowCustomDictionariesDialog();
    return SetupDone;
  });
}
