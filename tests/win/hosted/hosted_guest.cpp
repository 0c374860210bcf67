// A DLL built on the class library, as the spell library is: the host program loads it, lets it
// show a dialog, and frees it while some of its windows, a timer and a hook on the host's window
// are still alive. It has no entry point of its own: the class library cleans up after itself.
#include <algorithm>
#include <cstring>

#include "win/button.h"
#include "win/code_module.h"
#include "win/form.h"
#include "win/module_release.h"
#include "win/timer.h"
#include "win/utility_window.h"
#include "win/window_hook.h"

namespace {

// Left alive on purpose when the host frees the DLL.
TForm* LeftOpen = nullptr;
TTimer* LeftRunning = nullptr;
TWindowHook* LeftHooked = nullptr;
TUtilityWindow* LeftUtility = nullptr;

}  // namespace

extern "C" __declspec(dllexport) int GuestShowDialog(HWND hostWindow) {
  TForm dialog(nullptr);
  dialog.SetBounds(40, 40, 240, 120);
  auto* ok = new TButton(&dialog);
  ok->SetParent(&dialog);
  ok->ModalResult = mrOk;
  TTimer closer(nullptr);
  closer.SetInterval(50);
  closer.SetOnTimer([ok](TObject*) { ok->Click(); });

  LeftOpen = new TForm(nullptr);
  LeftOpen->Show();
  LeftRunning = new TTimer(nullptr);
  LeftRunning->SetInterval(10);
  LeftRunning->SetOnTimer([](TObject*) {});
  LeftHooked = new TWindowHook();
  LeftHooked->Install(hostWindow, [](UINT, WPARAM, LPARAM, LRESULT&) { return false; });
  LeftUtility = new TUtilityWindow();
  LeftUtility->Handle();
  return dialog.ShowModal();
}

extern "C" __declspec(dllexport) int GuestInUse() {
  return CodeModuleInUse() ? 1 : 0;
}

extern "C" __declspec(dllexport) void GuestFormClassName(char* buffer, int size) {
  const std::string name = OwnWindowClassName("TForm");
  if (size <= 0) return;
  const std::size_t count = std::min(name.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, name.data(), count);
  buffer[count] = '\0';
}
