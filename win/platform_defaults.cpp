// The class library's services for the portable core: installed before main in every program that
// links the library (its build asks the linker for the anchor below), so no program has to remember
// a start-up call.
#include "base/platform_services.h"
#include "win/application.h"
#include "win/key_state.h"
#include "win/shell.h"
#include "win/system_timers.h"

extern "C" {
// Referenced by the library's link options; it keeps this file, and so the defaults, in every program.
extern const int kesto_win_platform_defaults;
const int kesto_win_platform_defaults = 0;
}

namespace {

const TPlatformSeam<TTimerSeam>::TPlatformDefault Timers(&SystemTimers());
const TPlatformSeam<TKeyStateSeam>::TPlatformDefault KeyState(SystemKeyDown);
const TPlatformSeam<TShellOpenSeam>::TPlatformDefault Shell(SystemShellOpen);
// The application's context help honours its OnHelp and its help file.
const TPlatformSeam<THelpSeam>::TPlatformDefault Help([](int context) {
  return Application.HelpContext(context);
});

}  // namespace
