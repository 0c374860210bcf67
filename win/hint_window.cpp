#include "win/hint_window.h"

#include "win/application.h"
#include "win/code_module.h"
#include "win/timer.h"

std::string GetShortHint(const std::string& hint) {
  const std::size_t bar = hint.find('|');
  return bar == std::string::npos ? hint : hint.substr(0, bar);
}

std::string GetLongHint(const std::string& hint) {
  const std::size_t bar = hint.find('|');
  return bar == std::string::npos ? hint : hint.substr(bar + 1);
}

THintWindowSeam::TValue THintWindowSeam::BuiltIn() {
  // Kept for the whole run: forms freed while the program ends still tell it they go.
  static auto* window = new THintWindow();
  return window;
}

THintWindow& THintWindow::Instance() {
  return *TPlatformSeam<THintWindowSeam>::Current();
}

THintWindow::THintWindow() : Pause_(std::make_unique<TTimer>(nullptr)) {
  Pause_->SetEnabled(false);
  Pause_->SetInterval(PauseMs);
  Pause_->SetOnTimer([this](TObject*) {
    Pause_->SetEnabled(false);
    ShowFor(Pending_);
  });
}

THintWindow::~THintWindow() {
  if (Window_ && IsWindow(Window_)) DestroyWindow(Window_);
}

HWND THintWindow::Window() {
  if (!Window_) {
    Window_ =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0,
                        0, 0, 0, Application.Handle(), nullptr, CodeModule(), nullptr);
    Tool_.cbSize = sizeof(Tool_);
    Tool_.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    Tool_.hwnd = Application.Handle();
    Tool_.uId = 1;
    Tool_.lpszText = const_cast<wchar_t*>(L"");
    SendMessageW(Window_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&Tool_));
  }
  return Window_;
}

void THintWindow::MouseOver(TControl* control) {
  if (control == Pending_) return;
  Cancel();
  Pending_ = control;
  if (control != nullptr && Application.ShowHint && control->ShowHint && !GetShortHint(control->Hint).empty())
    Pause_->SetEnabled(true);
}

void THintWindow::Cancel() {
  Pause_->SetEnabled(false);
  Pending_ = nullptr;
  if (Shown_ != nullptr && Window_)
    SendMessageA(Window_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&Tool_));
  Shown_ = nullptr;
  Text_.clear();
}

void THintWindow::ShowFor(TControl* control) {
  if (control == nullptr) return;
  Text_ = GetShortHint(control->Hint);
  if (Text_.empty()) return;
  Shown_ = control;
  HWND window = Window();
  WideText_ = control->ToWideText(Text_);
  Tool_.lpszText = WideText_.data();
  SendMessageW(window, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&Tool_));
  POINT cursor{};
  GetCursorPos(&cursor);
  SendMessageA(window, TTM_TRACKPOSITION, 0, MAKELPARAM(cursor.x + 8, cursor.y + 20));
  SendMessageA(window, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&Tool_));
}
