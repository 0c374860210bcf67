#include "tests/support/win/dialog_driver.h"

#include <map>

namespace wintest {

namespace {

std::map<UINT_PTR, TDialogDriver*>& Drivers() {
  static std::map<UINT_PTR, TDialogDriver*> drivers;
  return drivers;
}

BOOL CALLBACK CollectText(HWND window, LPARAM texts) {
  reinterpret_cast<std::vector<std::wstring>*>(texts)->push_back(WideWindowText(window));
  return TRUE;
}

BOOL CALLBACK FirstDialog(HWND window, LPARAM found) {
  char name[16] = {};
  GetClassNameA(window, name, sizeof(name));
  if (std::string(name) != "#32770" || !IsWindowVisible(window)) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

}  // namespace

HWND FindThreadDialog() {
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FirstDialog, reinterpret_cast<LPARAM>(&found));
  return found;
}

TDialogDriver::TDialogDriver(std::function<void(HWND)> action) : Action_(std::move(action)) {
  Timer_ = SetTimer(nullptr, 0, 50, Tick);
  Drivers()[Timer_] = this;
}

TDialogDriver::~TDialogDriver() {
  if (Timer_) KillTimer(nullptr, Timer_);
  Drivers().erase(Timer_);
}

void CALLBACK TDialogDriver::Tick(HWND, UINT, UINT_PTR id, DWORD) {
  auto entry = Drivers().find(id);
  if (entry == Drivers().end() || entry->second->Ran_) return;
  HWND dialog = FindThreadDialog();
  if (!dialog) return;
  TDialogDriver& driver = *entry->second;
  driver.Ran_ = true;
  KillTimer(nullptr, driver.Timer_);
  driver.Action_(dialog);
}

void SetControlText(HWND dialog, int id, const std::string& text) {
  HWND control = GetDlgItem(dialog, id);
  SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  // A dialog learns of typing through the edit's change notice, which setting the text of a
  // combo box's edit does not send to the dialog by itself.
  char name[16] = {};
  GetClassNameA(control, name, sizeof(name));
  const WORD notice = std::string(name) == "ComboBox" ? CBN_EDITCHANGE : EN_CHANGE;
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, notice), reinterpret_cast<LPARAM>(control));
}

std::string ControlText(HWND dialog, int id) {
  char text[512] = {};
  GetDlgItemTextA(dialog, id, text, sizeof(text));
  return text;
}

void PressButton(HWND dialog, int id) {
  SendMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

std::wstring WideWindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::vector<std::wstring> ShownTexts(HWND box) {
  std::vector<std::wstring> texts{WideWindowText(box)};
  EnumChildWindows(box, CollectText, reinterpret_cast<LPARAM>(&texts));
  return texts;
}

}  // namespace wintest
