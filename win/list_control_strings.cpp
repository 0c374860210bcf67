#include "win/list_control_strings.h"

#include <algorithm>

#include "win/interface_text.h"
#include "win/win_control.h"

const TListMessages ListBoxMessages{LB_GETCOUNT,     LB_GETTEXT,      LB_GETTEXTLEN,
                                    LB_ADDSTRING,    LB_INSERTSTRING, LB_DELETESTRING,
                                    LB_RESETCONTENT, LB_GETITEMDATA,  LB_SETITEMDATA};
const TListMessages ComboBoxMessages{CB_GETCOUNT,     CB_GETLBTEXT,    CB_GETLBTEXTLEN,
                                     CB_ADDSTRING,    CB_INSERTSTRING, CB_DELETESTRING,
                                     CB_RESETCONTENT, CB_GETITEMDATA,  CB_SETITEMDATA};

LRESULT TListControlStrings::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
  return const_cast<TWinControl&>(Control_).Perform(message, wParam, lParam);
}

LRESULT TListControlStrings::SendWide(UINT message, WPARAM wParam, LPARAM lParam) const {
  return SendMessageW(const_cast<TWinControl&>(Control_).Handle(), message, wParam, lParam);
}

void TListControlStrings::Check(int index) const {
  if (index < 0 || index >= Count()) Error(index);
}

int TListControlStrings::Count() const {
  return static_cast<int>(std::max<LRESULT>(Send(Msg_.GetCount, 0, 0), 0));
}

std::string TListControlStrings::Get(int index) const {
  Check(index);
  const LRESULT length = SendWide(Msg_.GetTextLen, static_cast<WPARAM>(index), 0);
  if (length <= 0) return {};
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT copied =
      SendWide(Msg_.GetText, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(std::clamp<LRESULT>(copied, 0, length)));
  return Control_.FromWideText(text);
}

std::intptr_t TListControlStrings::Data(int index) const {
  Check(index);
  return static_cast<std::intptr_t>(Send(Msg_.GetItemData, static_cast<WPARAM>(index), 0));
}

void TListControlStrings::SetData(int index, std::intptr_t data) {
  Check(index);
  Send(Msg_.SetItemData, static_cast<WPARAM>(index), static_cast<LPARAM>(data));
}

TObject* TListControlStrings::GetObject(int index) const {
  return reinterpret_cast<TObject*>(Data(index));
}

void TListControlStrings::PutObject(int index, TObject* object) {
  SetData(index, reinterpret_cast<std::intptr_t>(object));
}

void TListControlStrings::Insert(int index, std::string s) {
  if (index < 0 || index > Count()) Error(index);
  const std::wstring wide = Control_.ToWideText(s);
  SendWide(Msg_.InsertString, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(wide.c_str()));
}

int TListControlStrings::Add(std::string s) {
  const std::wstring wide = Control_.ToWideText(s);
  return static_cast<int>(SendWide(Msg_.AddString, 0, reinterpret_cast<LPARAM>(wide.c_str())));
}

void TListControlStrings::Delete(int index) {
  Check(index);
  Send(Msg_.DeleteString, static_cast<WPARAM>(index), 0);
}

void TListControlStrings::Clear() {
  Send(Msg_.ResetContent, 0, 0);
}
