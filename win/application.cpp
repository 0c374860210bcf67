#include "win/application.h"

#include "base/file_name.h"
#include "win/code_module.h"
#include "win/form.h"
#include "win/hint_window.h"
#include "win/message_box.h"
#include "win/os_error.h"
#include "win/screen.h"
#include "win/win_control.h"

// Both live here so the screen, which forms use while they go, outlives the application.
TScreen Screen;
TApplication Application;

namespace {

constexpr char ApplicationClass[] = "TApplication";
constexpr char ParkingClass[] = "TKestoParkingWindow";

HWND MakeHiddenWindow(const char* className, const char* title, DWORD style) {
  const std::string registered = RegisterOwnWindowClass(className, DefWindowProcA);
  return Win32Check(CreateWindowExA(0, registered.c_str(), title, style, 0, 0, 0, 0, nullptr, nullptr,
                                    CodeModule(), nullptr),
                    "CreateWindowEx " + registered);
}

bool IsKeyMessage(UINT message) {
  return message == WM_KEYDOWN || message == WM_SYSKEYDOWN || message == WM_CHAR || message == WM_SYSCHAR;
}

}  // namespace

TApplication::TApplication() : TComponent(nullptr) {
  char path[MAX_PATH + 1] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  Title = ChangeFileExt(ExtractFileName(std::string(path, length)), "");
}

TApplication::~TApplication() {
  // Forms and other components go first; they may still use the windows below.
  DestroyComponents();
  DestroyHandles();
}

void TApplication::DestroyHandles() {
  if (Parking_) DestroyWindow(Parking_);
  if (Handle_) DestroyWindow(Handle_);
  Parking_ = nullptr;
  Handle_ = nullptr;
}

HWND TApplication::Handle() {
  if (!Handle_) Handle_ = MakeHiddenWindow(ApplicationClass, Title.c_str(), WS_POPUP);
  return Handle_;
}

HWND TApplication::ParkingWindow() {
  if (!Parking_) Parking_ = MakeHiddenWindow(ParkingClass, "", WS_POPUP);
  return Parking_;
}

void TApplication::Run() {
  if (MainForm_ != nullptr) MainForm_->Show();
  while (!Terminated_) HandleMessage();
}

void TApplication::Terminate() {
  PostQuitMessage(0);
}

void TApplication::ResetTerminated() {
  Terminated_ = false;
  MSG msg;
  while (PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
}

void TApplication::ProcessMessages() {
  while (ProcessMessage()) {
  }
}

void TApplication::HandleMessage() {
  if (!ProcessMessage() && !Terminated_) Idle();
}

bool TApplication::ProcessMessage() {
  MSG msg;
  if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
  if (msg.message == WM_QUIT) {
    Terminated_ = true;
    ExitCode_ = static_cast<int>(msg.wParam);
    // An inner loop hands the quit on, so every loop around it ends too.
    if (ModalLevel_ > 0) PostQuitMessage(ExitCode_);
    return false;
  }
  if (!PreTranslateMessage(msg)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return true;
}

// Dialog keys (Tab, Enter, Escape) and accelerators are the form's before the control sees them.
bool TApplication::PreTranslateMessage(MSG& msg) {
  if (!IsKeyMessage(msg.message)) return false;
  TWinControl* control = TWinControl::FindControl(msg.hwnd);
  if (control == nullptr) return false;
  TCustomForm* form = control->ParentForm();
  if (form == nullptr) return false;
  bool handled = false;
  Guard([&] { handled = form->IsKeyMessage(control, msg); });
  return handled;
}

void TApplication::Idle() {
  bool done = true;
  if (OnIdle) {
    // The handler may replace itself while it runs.
    auto handler = OnIdle;
    Guard([&] { handler(this, done); });
  }
  if (done) WaitMessage();
}

void TApplication::HandleException(const std::exception& error) {
  try {
    if (OnException) {
      OnException(this, error);
      return;
    }
    MessageBox(error.what(), Title, MB_OK | MB_ICONERROR);
  } catch (...) {
    // A failing handler must not take the message loop down.
  }
}

void TApplication::HandleUnknownException() noexcept {
  HandleException(Exception("Unknown exception"));
}

void TApplication::SetMouseControl(TControl* control) {
  if (control == MouseControl_) return;
  THintWindow::Instance().MouseOver(control);
  TControl* old = MouseControl_;
  MouseControl_ = control;
  if (old != nullptr) old->MouseLeave();
  if (control != nullptr) control->MouseEnter();
}

void TApplication::ForgetControl(TControl* control) {
  if (MouseControl_ == control) MouseControl_ = nullptr;
  THintWindow::Instance().Forget(control);
}

bool TApplication::HelpContext(int context) {
  if (OnHelp) return OnHelp(context);
  if (HelpFile.empty()) return false;
  return WinHelpA(Handle(), HelpFile.c_str(), HELP_CONTEXT, static_cast<ULONG_PTR>(context)) != FALSE;
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  HWND owner = GetActiveWindow();
  if (owner == nullptr) owner = Handle();
  return ShowMessageBox(owner, text, caption, flags);
}
