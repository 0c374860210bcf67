#include "apps/spelllib/instant_spell_execute.h"

#include <memory>

#include "apps/spelllib/frm_instant_spell.h"
#include "win/application.h"

std::int32_t RunInstantSpell() {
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
