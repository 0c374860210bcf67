#include "win/edit.h"

#include <algorithm>

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner) {
  FallbackClassName_ = "EDIT";
  SetColor(clWindow);
  SetTabStop(true);
  SetBounds(0, 0, 121, 21);
}

void TCustomEdit::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.WinClassName = "EDIT";
  params.SystemClass = true;
  params.Style |= ES_AUTOHSCROLL | ES_LEFT;
  if (ReadOnly_) params.Style |= ES_READONLY;
  if (!HideSelection_) params.Style |= ES_NOHIDESEL;
  if (BorderStyle_ == bsSingleBorder) params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomEdit::CreateWnd() {
  TWinControl::CreateWnd();
  SendMessageA(Handle_, EM_LIMITTEXT, static_cast<WPARAM>(MaxLength_), 0);
  SendMessageA(Handle_, EM_SETMODIFY, FALSE, 0);
}

void TCustomEdit::SetReadOnly(bool value) {
  ReadOnly_ = value;
  if (HandleAllocated()) SendMessageA(Handle_, EM_SETREADONLY, value, 0);
}

void TCustomEdit::SetMaxLength(int value) {
  MaxLength_ = std::max(value, 0);
  if (HandleAllocated()) SendMessageA(Handle_, EM_LIMITTEXT, static_cast<WPARAM>(MaxLength_), 0);
}

void TCustomEdit::SetBorderStyle(TBorderStyle value) {
  if (value == BorderStyle_) return;
  BorderStyle_ = value;
  RecreateWnd();
}

void TCustomEdit::SetHideSelection(bool value) {
  if (value == HideSelection_) return;
  HideSelection_ = value;
  RecreateWnd();
}

int TCustomEdit::SelStart() {
  DWORD start = 0;
  Perform(EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
  return static_cast<int>(start);
}

int TCustomEdit::SelLength() {
  DWORD start = 0, end = 0;
  Perform(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return static_cast<int>(end - start);
}

void TCustomEdit::SetSelStart(int value) {
  Perform(EM_SETSEL, static_cast<WPARAM>(value), value);
}

void TCustomEdit::SetSelLength(int value) {
  const int start = SelStart();
  Perform(EM_SETSEL, static_cast<WPARAM>(start), start + value);
}

std::string TCustomEdit::SelText() {
  const std::string text = Text();
  const auto start = std::min(static_cast<std::size_t>(SelStart()), text.size());
  return text.substr(start, static_cast<std::size_t>(SelLength()));
}

void TCustomEdit::SetSelText(const std::string& value) {
  Perform(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(value.c_str()));
}

namespace {

constexpr char CtrlA = 1;

}  // namespace

bool TCustomEdit::DoKeyDown(unsigned short& key, TShiftState shift) {
  if (TWinControl::DoKeyDown(key, shift)) return true;
  if (key == 'A' && (shift & (ssCtrl | ssAlt | ssShift)) == ssCtrl) {
    SelectAll();
    return true;
  }
  return false;
}

bool TCustomEdit::DoKeyPress(char& key) {
  if (TWinControl::DoKeyPress(key)) return true;
  // The character Ctrl+A makes has done its work as a key: the field would only sound the bell.
  if (key != CtrlA) return false;
  key = 0;
  return true;
}

void TCustomEdit::SelectAll() {
  Perform(EM_SETSEL, 0, -1);
}

bool TCustomEdit::Modified() {
  return Perform(EM_GETMODIFY, 0, 0) != 0;
}

void TCustomEdit::SetModified(bool value) {
  Perform(EM_SETMODIFY, value, 0);
}

void TCustomEdit::CommandNotify(WORD code) {
  if (code == EN_CHANGE) Change();
}

void TCustomEdit::Change() {
  if (OnChange) OnChange(this);
}
