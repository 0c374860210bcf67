#include "win/find_dialog.h"

#include <algorithm>

// The dialogs' control numbers.
#include <dlgs.h>

#include "win/modeless_dialogs.h"

namespace {

// The text of a dialog buffer, ending at its terminator or the buffer's end.
std::string BufferText(const std::array<char, TFindDialog::MaxTextLength + 1>& buffer) {
  const auto end = std::find(buffer.begin(), buffer.end(), '\0');
  return std::string(buffer.begin(), end);
}

void CopyToBuffer(const std::string& text, std::array<char, TFindDialog::MaxTextLength + 1>& buffer) {
  buffer.fill('\0');
  std::copy_n(text.begin(), std::min(text.size(), TFindDialog::MaxTextLength), buffer.begin());
}

// The options a press reports but the dialog does not keep.
constexpr unsigned kPressFlags = FR_FINDNEXT | FR_REPLACE | FR_REPLACEALL | FR_DIALOGTERM;

}  // namespace

TFindDialog::TFindDialog(TComponent* owner) : TComponent(owner) {
  Owner_.OnMessage = [this](UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
    result = 0;
    return HandleMessage(message, lParam);
  };
}

TFindDialog::~TFindDialog() {
  CloseDialog();
}

bool TFindDialog::Execute(HWND owner) {
  if (owner == nullptr) owner = GetActiveWindow();
  if (Dialog_) {
    StayAbove(owner);
    BringToFront();
    return true;
  }
  CopyToBuffer(FindText, FindBuffer_);
  Data_ = {};
  Data_.lStructSize = sizeof(Data_);
  Data_.hwndOwner = Owner_.Handle();
  Data_.Flags = Options & ~kPressFlags;
  Data_.lpstrFindWhat = FindBuffer_.data();
  Data_.wFindWhatLen = static_cast<WORD>(FindBuffer_.size());
  Dialog_ = ShowSystemDialog(Data_);
  if (!Dialog_) return false;
  RegisterModelessDialog(Dialog_);
  StayAbove(owner);
  return true;
}

// The system's dialog reports to the window it was made for, a hidden one of ours; owned by the
// window it serves, it stays above that window (also where a window manager stacks the windows)
// instead of falling behind it at the first click there.
void TFindDialog::StayAbove(HWND owner) {
  if (owner == nullptr || owner == Dialog_ || GetWindow(Dialog_, GW_OWNER) == owner) return;
  // A window system that stacks the windows itself learns of the owner as the dialog shows.
  const bool shown = IsWindowVisible(Dialog_);
  if (shown) ShowWindow(Dialog_, SW_HIDE);
  SetWindowLongPtrA(Dialog_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
  if (shown) ShowWindow(Dialog_, SW_SHOW);
}

void TFindDialog::BringToFront() {
  // Shown anew, the dialog comes to the front with the keyboard as a window just opened does, also
  // where a window manager decides which window is in front and takes no program's word for it.
  ShowWindow(Dialog_, SW_HIDE);
  ShowWindow(Dialog_, SW_SHOW);
  SetForegroundWindow(Dialog_);
  // The text to find takes the keys, selected, so typing replaces it.
  if (HWND field = GetDlgItem(Dialog_, edt1)) {
    SetFocus(field);
    SendMessageA(field, EM_SETSEL, 0, -1);
  }
}

HWND TFindDialog::ShowSystemDialog(FINDREPLACEA& data) {
  return FindTextA(&data);
}

void TFindDialog::CloseDialog() {
  if (!Dialog_) return;
  HWND dialog = Dialog_;
  // The dialog tells of its end through its termination notice, which fires OnClose.
  SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  if (Dialog_ == dialog && IsWindow(dialog)) DestroyWindow(dialog);
  UnregisterModelessDialog(dialog);
  Dialog_ = nullptr;
}

bool TFindDialog::HandleMessage(UINT message, LPARAM lParam) {
  static const UINT findMessage = RegisterWindowMessageA(FINDMSGSTRINGA);
  if (message != findMessage || reinterpret_cast<FINDREPLACEA*>(lParam) != &Data_) return false;
  Notify(Data_.Flags);
  return true;
}

void TFindDialog::Notify(unsigned flags) {
  FindText = BufferText(FindBuffer_);
  Options = flags & ~(FR_FINDNEXT | FR_DIALOGTERM);
  if (flags & FR_DIALOGTERM) {
    UnregisterModelessDialog(Dialog_);
    Dialog_ = nullptr;
    if (OnClose) OnClose(this);
    return;
  }
  if ((flags & FR_FINDNEXT) && OnFind) OnFind(this);
}

HWND TReplaceDialog::ShowSystemDialog(FINDREPLACEA& data) {
  CopyToBuffer(ReplaceText, ReplaceBuffer_);
  data.lpstrReplaceWith = ReplaceBuffer_.data();
  data.wReplaceWithLen = static_cast<WORD>(ReplaceBuffer_.size());
  return ReplaceTextA(&data);
}

void TReplaceDialog::Notify(unsigned flags) {
  ReplaceText = BufferText(ReplaceBuffer_);
  TFindDialog::Notify(flags);
  if ((flags & (FR_REPLACE | FR_REPLACEALL)) && OnReplace) OnReplace(this);
}
