#include "spell/win/live_menu_popup.h"

#include <memory>

#include "win/application.h"
#include "win/popup_menu.h"

namespace {

// "&" doubled, so the menu shows it instead of marking the next letter.
std::string ShownLiterally(const std::string& caption) {
  std::string shown;
  for (char c : caption) {
    if (c == '&') shown += '&';
    shown += c;
  }
  return shown;
}

void AddItems(TMenuItem& parent, const std::vector<TLiveMenuItem>& items, int wordCodePage,
              const TLiveMenuItem*& chosen) {
  for (const TLiveMenuItem& entry : items) {
    auto* item = new TMenuItem(nullptr);
    item->Caption = entry.Literal ? ShownLiterally(entry.Caption) : entry.Caption;
    if (entry.Literal) item->TextCodePage = wordCodePage;
    item->Enabled = entry.Enabled;
    parent.Add(item);
    if (!entry.Items.empty()) {
      AddItems(*item, entry.Items, wordCodePage, chosen);
    } else if (!entry.IsLine()) {
      const TLiveMenuItem* target = &entry;
      item->OnClick = [&chosen, target](TObject*) { chosen = target; };
    }
  }
}

}  // namespace

const TLiveMenuItem* TWinLiveMenuPresenter::Popup(TComponent* Owner, const std::vector<TLiveMenuItem>& Items,
                                                  std::int32_t X, std::int32_t Y) {
  const TLiveMenuItem* chosen = nullptr;
  TPopupMenu menu(nullptr);
  menu.AutoHotkeys = maManual;
  menu.PopupComponent = Owner;
  menu.TextCodePage = TextCodePage;
  AddItems(*menu.Items(), Items, WordCodePage, chosen);
  menu.Popup(X, Y);
  // A click that reached the menu's own message loop is handled before the choice is read.
  Application.ProcessMessages();
  return chosen;
}
