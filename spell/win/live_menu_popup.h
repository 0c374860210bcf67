#pragma once

#include <cstdint>
#include <vector>

#include "spell/live_popup_menu.h"

// Shows the menu of suggestions as a pop-up menu of the class library, built for each showing.
// The menu marks no accelerators of its own, and a suggestion shows its "&" as a character, so the
// entry the user picks is exactly the suggestion that was offered.
class TWinLiveMenuPresenter : public TLiveMenuPresenter {
 public:
  // The code pages of the menu's own texts (the component's language) and of the suggestions (the
  // dictionary's words), each 0 for the program's interface code page. A component speaking Russian
  // in an English program, or offering Russian words in an English menu, shows them as Cyrillic.
  int TextCodePage = 0;
  int WordCodePage = 0;

  const TLiveMenuItem* Popup(TComponent* Owner, const std::vector<TLiveMenuItem>& Items, std::int32_t X,
                             std::int32_t Y) override;
};
