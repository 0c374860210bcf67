#include "richtext/editor/win/wp_spin_button.h"

#include <array>

#include "base/flag_scope.h"
#include "base/platform_services.h"
#include "win/timer.h"

namespace {

constexpr int kDefaultWidth = 20;
constexpr int kDefaultHeight = 25;

}  // namespace

TWPSpinButton::TWPSpinButton(TComponent* owner)
    : TCustomControl(owner), Timer_(new TTimer(this)), Schedule_([] { return MonotonicMs(); }) {
  FallbackClassName_ = "TWPSpinButton";
  SetBounds(0, 0, kDefaultWidth, kDefaultHeight);
  Timer_->SetEnabled(false);
  Timer_->SetOnTimer([this](TObject*) { Repeat(); });
}

TWPSpinButton::~TWPSpinButton() {
  Stop();
}

bool TWPSpinButton::Repeating() const {
  return Timer_->Enabled();
}

void TWPSpinButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TCustomControl::MouseDown(button, shift, x, y);
  if (!Enabled()) return;
  State_ = y > Height() / 2 ? sbDown : sbUp;
  Invalidate();
  Timer_->SetInterval(Schedule_.Press());
  Timer_->SetEnabled(true);
  Step();
}

void TWPSpinButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  Stop();
  TCustomControl::MouseUp(button, shift, x, y);
}

void TWPSpinButton::Repeat() {
  // A step still running means its handler waits in a loop of its own (a message box): the user
  // is no longer holding the button for this.
  if (State_ == sbNone || Stepping_ || !HandleAllocated() || GetCapture() != Handle_) {
    Stop();
    return;
  }
  Step();
  if (State_ != sbNone) Timer_->SetInterval(Schedule_.NextDelay());
}

void TWPSpinButton::Step() {
  const TFlagScope stepping(Stepping_);
  const TNotifyEvent& handler = State_ == sbDown ? OnDownClick : OnUpClick;
  if (handler) handler(this);
}

void TWPSpinButton::Stop() {
  Timer_->SetEnabled(false);
  if (State_ == sbNone) return;
  State_ = sbNone;
  Invalidate();
}

void TWPSpinButton::EnabledChanged() {
  if (!Enabled()) Stop();
  TCustomControl::EnabledChanged();
}

LRESULT TWPSpinButton::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if ((message == WM_CAPTURECHANGED && reinterpret_cast<HWND>(lParam) != Handle_) || message == WM_CANCELMODE)
    Stop();
  return TCustomControl::WndProc(message, wParam, lParam);
}

void TWPSpinButton::Paint(TCustomCanvas& canvas) {
  const TRect client = ClientRect();
  canvas.Brush.Color = clBtnFace;
  canvas.Brush.Style = bsSolid;
  canvas.FillRect(client);
  const int middle = client.Height() / 2;
  PaintHalf(canvas, {1, 0, client.Right, middle}, State_ == sbUp, true);
  PaintHalf(canvas, {1, middle, client.Right, client.Bottom}, State_ == sbDown, false);
}

void TWPSpinButton::PaintHalf(TCustomCanvas& canvas, const TRect& half, bool pressed, bool up) {
  const auto line = [&canvas](TColor color, int x1, int y1, int x2, int y2) {
    canvas.Pen.Color = color;
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
  };
  const int right = half.Right - 1;
  const int bottom = half.Bottom - 1;
  const TColor light = pressed ? clBtnShadow : clWhite;
  const TColor dark = pressed ? clWhite : clBtnShadow;
  line(light, half.Left, bottom, half.Left, half.Top);
  line(light, half.Left, half.Top, right, half.Top);
  line(dark, right - (pressed ? 0 : 1), half.Top + 1, right - (pressed ? 0 : 1), bottom);
  line(dark, half.Left + 1, bottom, right, bottom);
  if (!pressed) line(clBlack, right, half.Top, right, bottom + 1);

  // A solid triangle of rows 7, 5, 3 and 1 pixels wide.
  const int shift = pressed ? 1 : 0;
  const int centre = Width() / 2 + 1 + shift;
  const int middle = Height() / 2;
  const int base = (up ? middle - 4 : middle + 3) + shift;
  const TColor arrow = Enabled() ? clBlack : clBtnShadow;
  for (int k = 0; k < 4; ++k) {
    const int y = up ? base - k : base + k;
    line(arrow, centre - 3 + k, y, centre + 4 - k, y);
  }
}
