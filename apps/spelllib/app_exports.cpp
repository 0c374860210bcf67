// The functions that check the selection of the application in front.
#include "apps/spelllib/export_guard.h"
#include "apps/spelllib/lexivet.h"
#include "apps/spelllib/spell_app.h"

std::int32_t __stdcall SpellApp(const char* sOptions) {
  return GuardedExport(AppNothingDone, [&] { return SpellApplication(OptionsOf(sOptions), false); });
}

std::int32_t __stdcall SpellAppAll(const char* sOptions) {
  return GuardedExport(AppNothingDone, [&] { return SpellApplication(OptionsOf(sOptions), true); });
}
