#include "win/application.h"

#include <utility>

#include "base/file_name.h"
#include "win/code_module.h"
#include "win/form.h"
#include "win/help_window.h"
#include "win/hint_window.h"
#include "win/message_box.h"
#include "win/modeless_dialogs.h"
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
  Icon_.OnChange = [this] { ApplyIcon(); };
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
  if (!Handle_) {
    Handle_ = MakeHiddenWindow(ApplicationClass, Title.c_str(), WS_POPUP);
    ApplyIcon();
  }
  return Handle_;
}

void TApplication::ApplyIconTo(HWND window) {
  const auto icon = reinterpret_cast<LPARAM>(Icon_.Handle());
  SendMessageA(window, WM_SETICON, ICON_BIG, icon);
  SendMessageA(window, WM_SETICON, ICON_SMALL, icon);
}

void TApplication::ApplyIcon() {
  if (Handle_) ApplyIconTo(Handle_);
  for (int index = 0; index < Screen.FormCount(); ++index)
    if (Screen.Forms(index)->HandleAllocated()) ApplyIconTo(Screen.Forms(index)->Handle());
}

HWND TApplication::ParkingWindow() {
  if (!Parking_) Parking_ = MakeHiddenWindow(ParkingClass, "", WS_POPUP);
  return Parking_;
}

void TApplication::SetMainForm(TCustomForm* form) {
  TCustomForm* previous = std::exchange(MainForm_, form);
  if (previous != nullptr && previous != form) previous->ApplyOwnerWindow();
  if (form != nullptr) form->ApplyOwnerWindow();
}

void TApplication::Run() {
  if (MainForm_ != nullptr && ShowMainForm) MainForm_->Show();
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
  if (!PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) return false;
  // A control that takes typed characters as Unicode gets its messages through the W functions:
  // the A ones would have turned its characters into bytes of the system's code page ("?" for a
  // letter that page lacks) before it sees them.
  const TWinControl* target = msg.hwnd != nullptr ? TWinControl::FromHandle(msg.hwnd) : nullptr;
  const bool unicode = target != nullptr && target->TakesTypedUnicode();
  if (unicode ? !PeekMessageW(&msg, msg.hwnd, msg.message, msg.message, PM_REMOVE)
              : !PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    return false;
  if (msg.message == WM_QUIT) {
    Terminated_ = true;
    ExitCode_ = static_cast<int>(msg.wParam);
    // An inner loop hands the quit on, so every loop around it ends too.
    if (ModalLevel_ > 0) PostQuitMessage(ExitCode_);
    return false;
  }
  if (!PreTranslateMessage(msg)) {
    TranslateMessage(&msg);
    if (unicode) {
      DispatchMessageW(&msg);
    } else {
      DispatchMessageA(&msg);
    }
  }
  return true;
}

// Dialog keys (Tab, Enter, Escape) and accelerators are the form's before the control sees them.
bool TApplication::PreTranslateMessage(MSG& msg) {
  if (!IsKeyMessage(msg.message)) return false;
  if (IsModelessDialogMessage(msg)) return true;
  TWinControl* control = TWinControl::FindControl(msg.hwnd);
  if (control == nullptr) return false;
  TCustomForm* form = control->ParentForm();
  if (form == nullptr) return false;
  bool handled = false;
  Guard([&] { handled = form->IsKeyMessage(control, msg); });
  return handled;
}

void TApplication::Idle() {
  MouseIdle();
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

void TApplication::SetHint(const std::string& value) {
  if (value == Hint_) return;
  Hint_ = value;
  if (OnHint) {
    auto handler = OnHint;
    Guard([&] { handler(this); });
  }
}

void TApplication::SetMouseControl(TControl* control) {
  if (control == MouseControl_) return;
  // The hint of the nearest control that has one, as a status line shows it.
  TControl* hinted = control;
  while (hinted != nullptr && hinted->Hint.empty()) hinted = hinted->Parent();
  SetHint(hinted != nullptr ? GetLongHint(hinted->Hint) : std::string());
  THintWindow::Instance().MouseOver(control);
  TControl* old = MouseControl_;
  MouseControl_ = control;
  if (old != nullptr) old->MouseLeave();
  if (control != nullptr) control->MouseEnter();
}

// A control that appears under a mouse at rest (the page of a document just opened, where the page
// the user clicked was) gets no mouse move, yet the hint is that of what the mouse points at now.
// Only our own controls count: the mouse leaving them is told by the leave message, and over a
// window of ours that is no control (a tip, a menu) the control below it keeps the hint.
void TApplication::MouseIdle() {
  POINT cursor{};
  if (GetCapture() != nullptr || !GetCursorPos(&cursor)) return;
  const HWND window = WindowFromPoint(cursor);
  if (window == nullptr || GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) return;
  TWinControl* under = TWinControl::FindControl(window);
  if (under == nullptr) return;
  POINT local = cursor;
  ScreenToClient(under->Handle(), &local);
  // As a mouse move finds it: a control drawn on the window's own surface, or the window.
  TControl* child = under->ControlAtPos({static_cast<int>(local.x), static_cast<int>(local.y)});
  SetMouseControl(child != nullptr && dynamic_cast<TWinControl*>(child) == nullptr ? child : under);
}

void TApplication::ForgetControl(TControl* control) {
  if (MouseControl_ == control) MouseControl_ = nullptr;
  THintWindow::Instance().Forget(control);
}

bool TApplication::HelpContext(int context) {
  if (OnHelp) return OnHelp(context);
  return HelpCommand(HELP_CONTEXT, static_cast<ULONG_PTR>(context));
}

bool TApplication::HelpCommand(unsigned command, ULONG_PTR data) {
  if (HelpFile.empty()) return false;
  return TPlatformSeam<THelpSystemSeam>::Current()(Handle(), HelpFile, command, data);
}

THelpSystemSeam::TValue THelpSystemSeam::BuiltIn() {
  // The platform's help viewer reads only files of a compiler we do not have; our help files are
  // plain text shown by a window of our own.
  return [](HWND, const std::string& helpFile, unsigned command, ULONG_PTR data) {
    return RunHelpCommand(helpFile, command, data);
  };
}

void TApplication::Minimize() {
  if (MainForm_ != nullptr && MainForm_->HandleAllocated() && IsWindowVisible(MainForm_->Handle()))
    ShowWindow(MainForm_->Handle(), SW_MINIMIZE);  // the window reports the change back
  else
    MainFormSized(true);
}

void TApplication::Restore() {
  if (MainForm_ != nullptr && MainForm_->HandleAllocated() && IsIconic(MainForm_->Handle()))
    ShowWindow(MainForm_->Handle(), SW_RESTORE);
  else
    MainFormSized(false);
}

void TApplication::MainFormSized(bool minimized) {
  if (minimized == Minimized_) return;
  Minimized_ = minimized;
  auto handler = minimized ? OnMinimize : OnRestore;
  if (handler) Guard([&] { handler(this); });
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, unsigned flags,
                             int codePage) {
  HWND owner = GetActiveWindow();
  if (owner == nullptr) owner = Handle();
  return ShowMessageBox(owner, text, caption, flags, codePage);
}
