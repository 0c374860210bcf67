#include "win/status_bar.h"

#include <algorithm>

#include "base/ansi_string.h"
#include "base/exception.h"
#include "base/list_index_error.h"
#include "base/scoped_value.h"
#include "win/interface_text.h"

namespace {
// The system bar takes at most this many parts.
constexpr int MaxParts = 255;
// The part index that stands for the simple text.
constexpr WPARAM SimplePart = 255;
}  // namespace

void TStatusPanel::SetWidth(int value) {
  value = std::max(value, 0);
  if (value == Width_) return;
  Width_ = value;
  Bar_.UpdatePanels();
}

void TStatusPanel::SetText(const std::string& value) {
  if (value == Text_) return;
  Text_ = value;
  Bar_.UpdatePanel(Index());
}

int TStatusPanel::Index() const {
  const auto& items = Bar_.Panels_.Items_;
  const auto it =
      std::find_if(items.begin(), items.end(), [this](const auto& item) { return item.get() == this; });
  return static_cast<int>(it - items.begin());
}

TStatusPanel& TStatusPanels::Items(int index) const {
  if (index < 0 || index >= Count()) RaiseListIndexError(index);
  return *Items_[static_cast<std::size_t>(index)];
}

TStatusPanel& TStatusPanels::Add() {
  if (Count() >= MaxParts) throw EListError("A status bar holds at most " + IntToStr(MaxParts) + " panels");
  Items_.push_back(std::make_unique<TStatusPanel>(Bar_));
  Bar_.UpdatePanels();
  return *Items_.back();
}

void TStatusPanels::Delete(int index) {
  Items(index);
  Items_.erase(Items_.begin() + index);
  Bar_.UpdatePanels();
}

void TStatusPanels::Clear() {
  Items_.clear();
  Bar_.UpdatePanels();
}

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner) {
  FallbackClassName_ = "msctls_statusbar32";
  SetBounds(0, 0, 100, 19);
  SetAlign(alBottom);
}

void TStatusBar::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.WinClassName = STATUSCLASSNAMEA;
  params.SystemClass = true;
  // The bar keeps the bounds our layout gives it instead of placing itself at the parent's bottom.
  params.Style |= CCS_NOPARENTALIGN | CCS_NORESIZE;
}

void TStatusBar::CreateWnd() {
  TWinControl::CreateWnd();
  UpdatePanels();
}

void TStatusBar::SetSimplePanel(bool value) {
  if (value == SimplePanel_) return;
  SimplePanel_ = value;
  if (HandleAllocated()) Perform(SB_SIMPLE, value ? TRUE : FALSE, 0);
  UpdatePanels();
}

void TStatusBar::SetSimpleText(const std::string& value) {
  SimpleText_ = value;
  if (HandleAllocated() && SimplePanel_) ShowPartText(SimplePart, SimpleText_);
}

void TStatusBar::ShowPartText(WPARAM part, const std::string& text) {
  const std::wstring wide = ToWideText(text);
  // The system's bar paints itself at once for every text it is given, and a keystroke sets the
  // caret's line, column and position in turn: a paint each. The paint it asks for is let wait, so
  // every text set before the next paint of the queue shows in that one.
  const TScopedValue<bool> held(PaintHeld_, true);
  Perform(SB_SETTEXTW, part, reinterpret_cast<LPARAM>(wide.c_str()));
}

LRESULT TStatusBar::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Left unpainted, the part stays marked, and the queue brings its paint once it is handled.
  if (message == WM_PAINT && wParam == 0 && PaintHeld_) return 0;
  return TWinControl::WndProc(message, wParam, lParam);
}

void TStatusBar::UpdatePanels() {
  if (!HandleAllocated()) return;
  Perform(SB_SIMPLE, SimplePanel_ ? TRUE : FALSE, 0);
  if (SimplePanel_) {
    SetSimpleText(SimpleText_);
    return;
  }
  std::vector<int> edges;
  int right = 0;
  for (int i = 0; i < Panels_.Count(); ++i) {
    right += Panels_[i].Width();
    edges.push_back(right);
  }
  if (!edges.empty()) edges.back() = -1;
  if (edges.empty()) edges.push_back(-1);
  Perform(SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
  for (int i = 0; i < Panels_.Count(); ++i) UpdatePanel(i);
}

void TStatusBar::UpdatePanel(int index) {
  if (!HandleAllocated() || SimplePanel_) return;
  ShowPartText(static_cast<WPARAM>(index), Panels_[index].Text());
}

std::string TStatusBar::PanelText(int index) {
  // In simple mode every part reads as the simple text.
  const auto part = static_cast<WPARAM>(index);
  const auto length = LOWORD(Perform(SB_GETTEXTLENGTHW, part, 0));
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  Perform(SB_GETTEXTW, part, reinterpret_cast<LPARAM>(text.data()));
  text.resize(std::min<std::size_t>(length, std::char_traits<wchar_t>::length(text.c_str())));
  return FromWideText(text);
}
