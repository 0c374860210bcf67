// The function that opens the library's own editor window.
#include "apps/spelllib/check_text.h"
#include "apps/spelllib/export_guard.h"
#include "apps/spelllib/instant_spell_execute.h"
#include "apps/spelllib/lexivet.h"

std::int32_t __stdcall InstantSpellExecute() {
  return GuardedExport(CheckFailed, [] { return RunInstantSpell(); });
}
