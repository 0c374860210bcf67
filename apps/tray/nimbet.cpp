// Nimbet: lives in the notification area only. A start while a copy runs brings that copy's window forward
// and ends before it makes a window, registers a hot key or writes a setting.
#include <exception>
#include <memory>

#include "apps/tray/frm_vantry.h"
#include "apps/tray/single_instance.h"
#include "common/win/show_error_box.h"
#include "win/application.h"
#include "win/com/com_apartment.h"

namespace {

constexpr char DisplayName[] = "Kestoria";

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  try {
    TSingleInstance instance;
    if (instance.AlreadyRunning()) {
      if (HWND running = instance.PreviousWindow()) SetForegroundWindow(running);
      return 0;
    }
    // The spell library's objects live in the main thread's apartment, as long as the program runs.
    const TComApartment apartment;
    Application.Title = "Nimbet";
    Application.OnException = [](TObject*, const std::exception& error) { ShowErrorBox(error, DisplayName); };
    // The window goes before the program's globals do, with the loop that served it.
    const auto form = std::make_unique<TfrmVantry>(nullptr);
    Application.SetMainForm(form.get());
    instance.SetMainWindow(form->Handle());
    Application.ShowMainForm = false;
    Application.Run();
    return Application.ExitCode();
  } catch (const std::exception& error) {
    ShowErrorBox(error, DisplayName);
    return 1;
  }
}
