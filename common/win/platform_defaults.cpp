// The shared services' defaults on Windows: installed before main in every program that links the
// library (its build asks the linker for the anchor below), so a spelling, thesaurus or definitions
// component expands %AppDir%, %AppName%, %AppData% and %MyDocuments% without start-up calls.
#include "common/path_macros.h"
#include "common/win/win_macro_environment.h"

extern "C" {
// Referenced by the library's link options; it keeps this file, and so the defaults, in every program.
extern const int kesto_common_win_platform_defaults;
const int kesto_common_win_platform_defaults = 0;
}

namespace {

const TPlatformSeam<TMacroEnvironmentSeam>::TPlatformDefault Macros(&WinMacroEnvironment());

}  // namespace
