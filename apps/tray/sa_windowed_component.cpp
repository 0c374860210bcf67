#include "apps/tray/sa_windowed_component.h"

TSaWindowedComponent::TSaWindowedComponent(TComponent* owner) : TComponent(owner) {
  Window_.OnMessage = [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    return WndProc(message, wParam, lParam, result);
  };
}

bool TSaWindowedComponent::WndProc(UINT, WPARAM, LPARAM, LRESULT&) {
  return false;
}
