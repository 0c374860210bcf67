// The spelling library's services on Windows: installed before main in every program that links it
// (its build asks the linker for the anchor below), so a spelling component waits, asks and tells
// through the program's message loop and keeps its configuration in the registry without start-up
// calls.
#include "spell/spell_platform.h"
#include "spell/win/win_spell_platform.h"

extern "C" {
// Referenced by the library's link options; it keeps this file, and so the defaults, in every program.
extern const int kesto_spell_win_platform_defaults;
const int kesto_spell_win_platform_defaults = 0;
}

namespace {

const TPlatformSeam<TSpellPlatformSeam>::TPlatformDefault Platform(&WinSpellPlatform());

}  // namespace
