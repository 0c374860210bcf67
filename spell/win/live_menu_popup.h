#pragma once

#include <cstdint>
#include <vector>

#include "spell/live_popup_menu.h"

// Shows the menu of suggestions as a pop-up menu of the class library, built for each showing.
// The menu marks no accelerators of its own, and a suggestion shows its "&" as a character, so the
// entry the user picks is exactly the suggestion that was offered.
class TWinLiveMenuPresenter : public TLiveMenuPresenter {
 public:
  const TLiveMenuItem* Popup(TComponent* Owner, const std::vector<TLiveMenuItem>& Items, std::int32_t X,
                             std::int32_t Y) override;
};
