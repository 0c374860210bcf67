#include "win/modeless_dialogs.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<HWND>& Dialogs() {
  static std::vector<HWND> dialogs;
  return dialogs;
}

}  // namespace

void RegisterModelessDialog(HWND dialog) {
  if (dialog && std::find(Dialogs().begin(), Dialogs().end(), dialog) == Dialogs().end())
    Dialogs().push_back(dialog);
}

void UnregisterModelessDialog(HWND dialog) {
  std::erase(Dialogs(), dialog);
}

bool IsModelessDialogMessage(MSG& msg) {
  for (HWND dialog : Dialogs()) {
    if (msg.hwnd != dialog && !IsChild(dialog, msg.hwnd)) continue;
    return IsDialogMessageA(dialog, &msg) != FALSE;
  }
  return false;
}
