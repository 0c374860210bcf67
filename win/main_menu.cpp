#include "win/main_menu.h"

#include "win/menu_builder.h"
#include "win/popup_menu.h"

TMainMenu::TMainMenu(TComponent* owner) : TComponent(owner), Items_(new TMenuItem(this)) {}

TMainMenu::~TMainMenu() {
  // A window still showing the bar must not keep a menu that is about to go; a destroyed window
  // took its bar with it.
  if (Window_ != nullptr && IsWindow(Window_)) {
    SetMenu(Window_, nullptr);
  } else if (Builder_) {
    Builder_->Release();
  }
}

namespace {

std::unique_ptr<TMenuBuilder> NewBuilder() {
  return std::make_unique<TMenuBuilder>([](const TMenuItem& item) { return item.Caption; });
}

}  // namespace

void TMainMenu::Attach(HWND window) {
  auto builder = NewBuilder();
  HMENU bar = builder->BuildBar(*Items_);
  SetMenu(window, bar);
  DrawMenuBar(window);
  Replace(std::move(builder), window);
}

HMENU TMainMenu::BarForNewWindow() {
  ForNewWindow_ = NewBuilder();
  return ForNewWindow_->BuildBar(*Items_);
}

void TMainMenu::WindowMade(HWND window) {
  if (ForNewWindow_) Replace(std::move(ForNewWindow_), window);
}

void TMainMenu::Replace(std::unique_ptr<TMenuBuilder> builder, HWND window) {
  // The previous bar is destroyed with its builder once the window shows the new one; a destroyed
  // window took its bar with it.
  if (Builder_ && (Window_ == nullptr || !IsWindow(Window_))) Builder_->Release();
  Window_ = window;
  Builder_ = std::move(builder);
}

bool TMainMenu::Command(UINT id) {
  TMenuItem* item = Builder_ ? Builder_->ItemOf(id) : nullptr;
  if (item == nullptr) return false;
  if (item->Enabled) item->Click();
  return true;
}

void TMainMenu::InitPopup() {
  if (OnPopup) OnPopup(this);
  if (Builder_) Builder_->SyncStates();
}
