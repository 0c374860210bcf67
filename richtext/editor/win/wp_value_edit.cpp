#include "richtext/editor/win/wp_value_edit.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/flag_scope.h"
#include "richtext/editor/unit_value_text.h"
#include "richtext/editor/win/wp_spin_button.h"
#include "richtext/model/wp_defs.h"
#include "win/gdi_cache.h"
#include "win/key_state.h"
#include "win/popup_menu.h"

TWPEditUnit DialogEditUnit = euInch;

namespace {

constexpr char kBackspace = 8;
constexpr char kEscape = 27;
// Select all, copy, paste, cut and undo typed with Ctrl: the edit turns them into its messages, and
// paste and cut are checked there.
constexpr std::array<char, 5> kEditingControls = {1, 3, 22, 24, 26};
constexpr int kWheelNotch = WHEEL_DELTA;

struct TUnitItem {
  TWPEditUnit Unit;
  const char* Caption;
};
constexpr std::array<TUnitItem, 4> kUnitItems = {
    {{euInch, "Inch"}, {euCm, "Cm"}, {euPt, "Pt"}, {euTwips, "Twips"}}};

bool IsRelative(TWPEditUnit unit) {
  return unit == euPercent || unit == euMultiple;
}

}  // namespace

TWPValueEdit::TWPValueEdit(TComponent* owner)
    : TCustomEdit(owner), DecimalSeparator(DecimalChar), Spin_(new TWPSpinButton(this)) {
  SetText(Shown_);
  Spin_->SetBounds(0, 0, kSpinWidth, kSpinHeight);
  Spin_->SetParent(this);
  Spin_->OnUpClick = [this](TObject*) { UpClick(); };
  Spin_->OnDownClick = [this](TObject*) { DownClick(); };
}

TWPValueEdit::~TWPValueEdit() = default;

// ---- value and unit ----

bool TWPValueEdit::InRange(int twips) const {
  return twips == Limited(twips);
}

int TWPValueEdit::Limited(int twips) const {
  int low = AllowNegative ? MinValue : std::max(MinValue, 0);
  if (Unit_ == euMultiple) low = std::max(low, kMinMultiple);
  return std::clamp(twips, low, std::max(low, MaxValue));
}

int TWPValueEdit::Value() {
  const std::string text = Text();
  if (text == Shown_) return Value_;
  const std::optional<int> typed = ParseUnitValue(text, Unit_, DecimalSeparator, AllowNegative);
  return typed && InRange(*typed) ? *typed : Value_;
}

void TWPValueEdit::ShowValue(int twips) {
  Value_ = twips;
  Shown_ = FormatUnitValue(twips, Unit_, DecimalSeparator);
  const TFlagScope quiet(Quiet_);
  SetText(Shown_);
}

void TWPValueEdit::SetValue(int twips) {
  ShowValue(Limited(twips));
  Change();
}

void TWPValueEdit::SetUnitType(TWPEditUnit unit) {
  if (unit == Unit_) return;
  const int value = Value();
  const TWPEditUnit old = std::exchange(Unit_, unit);
  if (IsRelative(old) || IsRelative(unit)) {
    // Per cent and multiples are no lengths: the number stays and only its meaning changes.
    if (unit == euPercent) {
      SetValue(100);
    } else {
      Shown_ = Text();
      Value_ = ParseUnitValue(Shown_, unit, DecimalSeparator, AllowNegative).value_or(Value_);
    }
  } else {
    ShowValue(value);
  }
  Increment_ = EditUnitStep(unit);
  if (OnUnitChange) OnUnitChange(this);
}

bool TWPValueEdit::Validate() {
  const std::string text = Text();
  if (text == Shown_) return true;
  const std::optional<int> typed = ParseUnitValue(text, Unit_, DecimalSeparator, AllowNegative);
  const bool valid = typed && InRange(*typed);
  if (!valid) Beep();
  SetValue(valid ? *typed : Value_);
  return valid;
}

void TWPValueEdit::Change() {
  if (!Quiet_) TCustomEdit::Change();
}

// ---- stepping ----

void TWPValueEdit::StepBy(int twips) {
  if (ReadOnly()) {
    Beep();
    return;
  }
  SetValue(Value() + twips);
}

void TWPValueEdit::UpClick() {
  StepBy(Increment_);
  if (!ReadOnly() && OnUpClick) OnUpClick(this);
}

void TWPValueEdit::DownClick() {
  StepBy(-Increment_);
  if (!ReadOnly() && OnDownClick) OnDownClick(this);
}

void TWPValueEdit::Beep() {
  MessageBeep(MB_OK);
}

// ---- keys, wheel, clipboard and focus ----

bool TWPValueEdit::IsValidChar(char key) {
  if (key == kBackspace || key == kEscape || (key >= '0' && key <= '9') || key == DecimalSeparator)
    return true;
  if (std::find(kEditingControls.begin(), kEditingControls.end(), key) != kEditingControls.end()) return true;
  // A minus sign only first, and only once.
  if (key == '-' && AllowNegative) {
    const std::string text = Text();
    const int start = SelStart();
    return start == 0 && (text.find('-') == std::string::npos || (SelLength() > 0 && text.front() == '-'));
  }
  return false;
}

bool TWPValueEdit::DoKeyDown(unsigned short& key, TShiftState shift) {
  if (TCustomEdit::DoKeyDown(key, shift)) return true;
  if (key == VK_UP) UpClick();
  if (key == VK_DOWN) DownClick();
  return false;
}

bool TWPValueEdit::DoKeyPress(char& key) {
  if (TCustomEdit::DoKeyPress(key)) return true;
  if (IsValidChar(key)) return false;
  Beep();
  key = 0;
  return true;
}

unsigned TWPValueEdit::DialogCode(MSG& msg) {
  return TCustomEdit::DialogCode(msg) & ~static_cast<unsigned>(DLGC_WANTALLKEYS | DLGC_WANTTAB);
}

void TWPValueEdit::DoEnter() {
  if (AutoSelect && !IsKeyDown(VK_LBUTTON)) SelectAll();
  TCustomEdit::DoEnter();
}

void TWPValueEdit::DoExit() {
  Validate();
  TCustomEdit::DoExit();
}

void TWPValueEdit::TakePastedText() {
  const std::string text = Text();
  const std::optional<int> pasted = ParseUnitValue(text, Unit_, DecimalSeparator, AllowNegative);
  const bool valid = pasted && InRange(*pasted);
  if (!valid) Beep();
  SetValue(valid ? *pasted : Value_);
}

LRESULT TWPValueEdit::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PASTE:
    case WM_CUT: {
      if (!EditorEnabled || ReadOnly()) return 0;
      const LRESULT result = TCustomEdit::WndProc(message, wParam, lParam);
      TakePastedText();
      return result;
    }
    case WM_MOUSEWHEEL: {
      const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
      bool handled = false;
      if (OnMouseWheel)
        OnMouseWheel(this, CurrentShiftState(), delta,
                     TPoint{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}, handled);
      if (!handled) {
        for (int notch = 0; notch < std::abs(delta) / kWheelNotch; ++notch)
          delta > 0 ? UpClick() : DownClick();
      }
      return 0;
    }
    case WM_CONTEXTMENU:
      // The edit's own menu would paste past EditorEnabled; a right click offers the units instead.
      if (PopupMenu == nullptr) return 0;
      break;
    case WM_SIZE: {
      const LRESULT result = TCustomEdit::WndProc(message, wParam, lParam);
      LayOut();
      return result;
    }
    default:
      break;
  }
  return TCustomEdit::WndProc(message, wParam, lParam);
}

// ---- unit menu ----

void TWPValueEdit::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TCustomEdit::MouseDown(button, shift, x, y);
  if (button == mbRight && PopupMenu == nullptr && AvailableUnits != 0 && !IsRelative(Unit_))
    ShowUnitMenu(x, y);
}

void TWPValueEdit::ShowUnitMenu(int x, int y) {
  // Made anew for each click, so it offers the units available now.
  UnitMenu_ = std::make_unique<TPopupMenu>(nullptr);
  for (const TUnitItem& entry : kUnitItems) {
    if ((AvailableUnits & EditUnitBit(entry.Unit)) == 0) continue;
    auto* item = new TMenuItem(UnitMenu_.get());
    item->Caption = entry.Caption;
    item->Checked = entry.Unit == Unit_;
    item->OnClick = [this, unit = entry.Unit](TObject*) { SetUnitType(unit); };
    UnitMenu_->Items()->Add(item);
  }
  const TPoint screen = ClientToScreen({x, y});
  UnitMenu_->Popup(screen.X, screen.Y);
}

// ---- window and layout ----

void TWPValueEdit::CreateParams(TCreateParams& params) {
  TCustomEdit::CreateParams(params);
  // Multi-line, so the text can be kept out of the spin button's way with a formatting rectangle.
  params.Style |= ES_MULTILINE | WS_CLIPCHILDREN;
}

void TWPValueEdit::CreateWnd() {
  TCustomEdit::CreateWnd();
  LayOut();
}

void TWPValueEdit::EnabledChanged() {
  TCustomEdit::EnabledChanged();
  Spin_->SetEnabled(Enabled());
  Spin_->Invalidate();
}

int TWPValueEdit::MinimumHeight() {
  HDC dc = GetDC(nullptr);
  TEXTMETRICA system{};
  GetTextMetricsA(dc, &system);
  HGDIOBJ old = SelectObject(dc, TGdiCache::Instance().Font(Font()));
  TEXTMETRICA own{};
  GetTextMetricsA(dc, &own);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  const int border = GetSystemMetrics(SM_CYBORDER);
  return 4 * border + own.tmHeight + std::min(own.tmHeight, system.tmHeight) / 4 + 2;
}

void TWPValueEdit::LayOut() {
  if (!HandleAllocated()) return;
  // Raising the height sends a size message of its own, which lays the edit out.
  if (const int minimum = MinimumHeight(); Height() < minimum) {
    SetHeight(minimum);
    return;
  }
  Spin_->SetBounds(ClientWidth() - Spin_->Width(), 0, Spin_->Width(), ClientHeight());
  SetFormattingRect();
}

void TWPValueEdit::SetFormattingRect() {
  RECT rect{0, 0, ClientWidth() - Spin_->Width() - 2, ClientHeight()};
  Perform(EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&rect));
}
