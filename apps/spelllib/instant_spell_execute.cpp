#include "apps/spelllib/instant_spell_execute.h"

#include <memory>

#include "apps/spelllib/frm_instant_spell.h"
#include "win/application.h"

namespace {

// A quit that an earlier loop of the library saw and handed on leaves the library's application
// marked as ending, which would end this window's loop before it starts. The mark goes; a quit
// message still waiting for the caller stays in its queue.
void ForgetEndedLoops() {
  if (!Application.Terminated()) return;
  MSG quit{};
  const bool waiting = PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE) != FALSE;
  Application.ResetTerminated();
  if (waiting) PostQuitMessage(static_cast<int>(quit.wParam));
}

}  // namespace

std::int32_t RunInstantSpell() {
  ForgetEndedLoops();
  auto window = std::make_unique<TfrmInstantSpell>(nullptr);
  window->Show();
  {
    // Counted as a loop inside the caller's, so a quit message that ends it is posted again.
    const TApplication::TLoopScope loop(Application);
    while (window->IsOpen && !Application.Terminated()) Application.HandleMessage();
  }
  window.reset();
  return InstantSpellClosed;
}
