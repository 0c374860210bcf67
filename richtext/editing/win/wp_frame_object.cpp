#include "richtext/editing/win/wp_frame_object.h"

#include <algorithm>

#include "base/platform_services.h"
#include "base/scoped_value.h"
#include "richtext/layout/canvas_painted_object.h"
#include "richtext/model/mul_div.h"
#include "richtext/model/text_obj.h"
#include "richtext/model/wp_object.h"
#include "win/bitmap.h"
#include "win/canvas.h"
#include "win/key_state.h"

namespace {

// The mouse-up of a double click comes this long after it and must not move the object.
constexpr std::uint64_t kDoubleClickGuardMs = 300;
// The engine's frame colour.
constexpr TColor kFrameColor = clBlack;

TCursor HandleCursor(TFrameHandleCursor cursor) {
  switch (cursor) {
    case TFrameHandleCursor::SizeNWSE:
      return crSizeNWSE;
    case TFrameHandleCursor::SizeNESW:
      return crSizeNESW;
    case TFrameHandleCursor::SizeNS:
      return crSizeNS;
    case TFrameHandleCursor::SizeWE:
      return crSizeWE;
  }
  return crDefault;
}

TRect InsideOf(const TRect& client, int border) {
  TRect inside = client;
  inside.Inflate(-border, -border);
  return inside;
}

}  // namespace

TPointerPlaceSeam::TValue TPointerPlaceSeam::BuiltIn() {
  return [](TPoint screen) { SetCursorPos(screen.X, screen.Y); };
}

TWPFrameObjectIcon::TWPFrameObjectIcon(TWPFrameObject& frame, int index)
    : TGraphicControl(&frame), Frame_(frame), Index_(index) {
  SetCursor(HandleCursor(FrameHandles().at(static_cast<std::size_t>(index)).Cursor));
  SetBounds(0, 0, kFrameHandleSize, kFrameHandleSize);
  SetParent(&frame);
}

void TWPFrameObjectIcon::Paint(TCustomCanvas& canvas) {
  canvas.Pen.Color = kFrameColor;
  canvas.Pen.Style = psSolid;
  canvas.Brush.Color = clWindow;
  canvas.Brush.Style = bsSolid;
  canvas.FillRect(ClientRect());
  const TPoint corners[] = {{0, 0}, {Width() - 1, 0}, {Width() - 1, Height() - 1}, {0, Height() - 1}, {0, 0}};
  canvas.Polyline(corners);
}

void TWPFrameObjectIcon::MouseDown(TMouseButton, TShiftState, int x, int y) {
  Frame_.IconMouseDown(*this, x, y);
}
void TWPFrameObjectIcon::MouseMove(TShiftState, int x, int y) {
  Frame_.IconMouseMove(*this, x, y);
}
void TWPFrameObjectIcon::MouseUp(TMouseButton, TShiftState, int, int) {
  Frame_.IconMouseUp(*this);
}

TWPFrameObject::TWPFrameObject(TComponent* owner) : TCustomControl(owner) {
  SetVisibleFlag(false);
  for (int i = 0; i < kFrameHandleCount; ++i)
    Icons_.at(static_cast<std::size_t>(i)) = new TWPFrameObjectIcon(*this, i);
}

TWPFrameObject::~TWPFrameObject() = default;

void TWPFrameObject::SetObject(TWPObject* object, TTextObj* record) {
  Object_ = object;
  Record_ = record;
  // Every keystroke takes the object away from a frame that mostly shows none; a hidden frame
  // paints as it shows.
  if (Visible()) Invalidate();
}

void TWPFrameObject::ArrangeIcons() {
  TScopedValue<bool> arranging(Arranging_, true);
  for (TWPFrameObjectIcon* icon : Icons_) {
    const TPoint place = FrameHandlePlace(icon->Index(), Width(), Height());
    icon->SetBounds(place.X, place.Y, kFrameHandleSize, kFrameHandleSize);
  }
}

void TWPFrameObject::ShowHandles(bool sides, bool topAndBottom, bool corners) {
  for (TWPFrameObjectIcon* icon : Icons_) {
    const TFrameHandle& handle = FrameHandles()[static_cast<std::size_t>(icon->Index())];
    icon->SetVisible(handle.IsCorner() ? corners : handle.XFactor != 0 ? sides : topAndBottom);
  }
}

void TWPFrameObject::ShowAt(const TRect& bounds) {
  SetBoundsRect(bounds);
  ArrangeIcons();
  SetVisible(true);
}

LRESULT TWPFrameObject::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) return 1;
  const LRESULT result = TCustomControl::WndProc(message, wParam, lParam);
  if (message == WM_SIZE) {
    const int least = 2 * BorderWidth;
    if (Width() < least || Height() < least)
      SetBounds(Left(), Top(), std::max(Width(), least), std::max(Height(), least));
    if (!Resize_) ArrangeIcons();
  }
  return result;
}

// ---- Resizing with a handle ----

void TWPFrameObject::IconMouseDown(TWPFrameObjectIcon& icon, int x, int y) {
  if (Resize_) return;
  const double ratio = Object_ != nullptr ? ObjectRatio(Object_->WidthTW, Object_->HeightTW) : 0.0;
  Resize_.emplace(icon.Index(), BoundsRect(), icon.ClientToScreen({x, y}), ratio, BorderWidth);
}

void TWPFrameObject::IconMouseMove(TWPFrameObjectIcon& icon, int x, int y) {
  if (Arranging_ || !Resize_) return;
  if (!Resize_->MoveTo(icon.ClientToScreen({x, y}))) return;
  SetBoundsRect(Resize_->Frame());
  ArrangeIcons();
  Invalidate();
}

void TWPFrameObject::IconMouseUp(TWPFrameObjectIcon&) {
  if (!Resize_) return;
  const TFrameResize drag = *Resize_;
  Resize_.reset();
  if (Host == nullptr) return;
  // A read-only control keeps its object's size; the frame goes back round it.
  if (Host->CanChange()) {
    // The object's new size is applied before anything is painted again.
    const bool locked = Host->SetPaintLock(true);
    struct TRestore {
      TWPFrameHost& Host;
      bool Locked;
      ~TRestore() { Host.SetPaintLock(Locked); }
    } restore{*Host, locked};
    ApplyResize(drag);
    if (OnObjectResized) OnObjectResized(Object_);
  }
  if (OnPlaceAgain) OnPlaceAgain();
  Host->ShowCursor();
  Host->Invalidate();
}

void TWPFrameObject::ApplyResize(const TFrameResize& drag) {
  Host->RecordObjectChange();
  if (Object_ == nullptr || Record_ == nullptr) return;
  const double ratio = drag.KeepRatio() ? ObjectRatio(Object_->WidthTW, Object_->HeightTW) : 0.0;
  const TObjectSizeTW size =
      FrameObjectSize(Width(), Height(), Host->PixelsPerInch(), Host->Zoom(), ratio, BorderWidth);
  Object_->SetWidthTW(size.WidthTW);
  Object_->SetHeightTW(size.HeightTW);
  // A floating object dragged by its left or top edge moves as well.
  if (drag.EdgeMoved() && IsFloating(*Record_)) Host->FloatingObjectMoved(Record_, FloatingPlace());
}

TPoint TWPFrameObject::FloatingPlace() const {
  return FloatingObjectPlace(BoundsRect(), Host->PageOrigin(), Host->Zoom(), BorderWidth);
}

// ---- Moving the frame ----

void TWPFrameObject::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbRight) {
    if (Control != nullptr) Control->MouseDown(button, shift, x + Left(), y + Top());
    return;
  }
  if (Move_ || Host == nullptr || !Host->MovingAllowed()) return;
  Move_.emplace(BoundsRect(), ClientToScreen({x, y}));
  MoveParagraph_ = nullptr;
  MovePosition_ = 0;
}

void TWPFrameObject::MouseMove(TShiftState shift, int x, int y) {
  if (!Move_) {
    if (Control != nullptr) Control->MouseMove(shift, x + Left(), y + Top());
    return;
  }
  if (!Visible() || !Move_->MoveTo(ClientToScreen({x, y}))) return;
  SetBoundsRect(Move_->Frame());
  const bool inLine = Record_ != nullptr && !IsFloating(*Record_);
  if (!Host->TextPositionAt({Left() + BorderWidth, Top() + BorderWidth}, inLine, MoveParagraph_,
                            MovePosition_))
    MoveParagraph_ = nullptr;
  ScrollAfterMove();
  Host->ShowCursor();
}

void TWPFrameObject::ScrollAfterMove() {
  const int asked = Move_->ScrollAsked(Host->WindowHeight());
  if (asked == 0) return;
  const std::optional<TPoint> pointer = Move_->FollowScroll(Host->ScrollView(asked));
  if (!pointer) return;
  // The layer moves a shown frame with the text already; placing it again keeps it on the drag's
  // own record of where it stands.
  SetBoundsRect(Move_->Frame());
  TPlatformSeam<TPointerPlaceSeam>::Current()(*pointer);
}

void TWPFrameObject::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (!Move_) {
    if (button == mbRight && Control != nullptr) Control->MouseUp(button, shift, x + Left(), y + Top());
    return;
  }
  Move_.reset();
  // The button of a double click comes up after the object was activated and the frame hidden.
  if (MonotonicMs() < DoubleClickGuardEnd_) return;
  // A refused move leaves the object where it is; the frame goes back round it all the same.
  if (Host->CanChange()) {
    Host->RecordObjectChange();
    if (Record_ != nullptr && IsFloating(*Record_))
      Host->FloatingObjectMoved(Record_, FloatingPlace());
    else if (Record_ != nullptr && MoveParagraph_ != nullptr)
      Host->ObjectMovedInText(Record_, MoveParagraph_, MovePosition_);
  }
  Host->Invalidate();
  if (OnPlaceAgain) OnPlaceAgain();
}

void TWPFrameObject::DblClick() {
  if (Object_ == nullptr || Record_ == nullptr) return;
  Object_->AfterPlace();
  if (OnTextObjectEdit) OnTextObjectEdit(Record_, Object_->IsActivated());
  Move_.reset();
  Hide();
  TWPObject* const object = Object_;
  if (OnDeselect) OnDeselect();
  if (object->IsActivated()) {
    object->Activate();
    if (auto* control = dynamic_cast<TWinControl*>(object->GetControl())) {
      object->ShowControl();
      try {
        control->SetFocus();
      } catch (const std::exception&) {
        // A control that cannot take the focus is still shown and activated.
      }
    }
  }
  DoubleClickGuardEnd_ = MonotonicMs() + kDoubleClickGuardMs;
}

// ---- Painting ----

void TWPFrameObject::Paint(TCustomCanvas& canvas) {
  auto* gdi = dynamic_cast<TCanvas*>(&canvas);
  if (gdi == nullptr) return;
  PaintBorder(*gdi);
  PaintInside(*gdi, InsideOf(ClientRect(), BorderWidth));
}

void TWPFrameObject::PaintBorder(TCanvas& canvas) {
  const bool thin = Host != nullptr && Host->ThinFrames();
  const TColor paper = Host != nullptr ? Host->PaperColor() : clWindow;
  const TRect inside = InsideOf(ClientRect(), BorderWidth);
  const TRect bands[] = {{0, 0, Width(), inside.Top},
                         {0, inside.Bottom, Width(), Height()},
                         {0, inside.Top, inside.Left, inside.Bottom},
                         {inside.Right, inside.Top, Width(), inside.Bottom}};
  canvas.Brush.Style = bsSolid;
  canvas.Brush.Color = paper;
  for (const TRect& band : bands) canvas.FillRect(band);
  if (thin) return;
  HBRUSH hatch = CreateHatchBrush(HS_BDIAGONAL, static_cast<COLORREF>(kFrameColor));
  const int mode = SetBkMode(canvas.Handle(), TRANSPARENT);
  for (const TRect& band : bands) {
    const RECT r{band.Left, band.Top, band.Right, band.Bottom};
    FillRect(canvas.Handle(), &r, hatch);
  }
  SetBkMode(canvas.Handle(), mode);
  DeleteObject(hatch);
}

void TWPFrameObject::PaintInside(TCanvas& canvas, const TRect& inside) {
  const bool thin = Host != nullptr && Host->ThinFrames();
  if (inside.IsEmpty()) return;
  auto* painted = dynamic_cast<TCanvasPaintedObject*>(Object_);
  if (painted != nullptr) {
    TBitmap picture(inside.Width(), inside.Height());
    const TRect whole{0, 0, inside.Width(), inside.Height()};
    // The object is composed over what the window shows behind it, so gaps in it show the page.
    const TPoint windowPlace{Left() + inside.Left, Top() + inside.Top};
    if (Host == nullptr || !Host->PaintBehind(picture.Canvas(), whole, windowPlace)) {
      picture.Canvas().Brush.Color = Host != nullptr ? Host->PaperColor() : clWindow;
      picture.Canvas().FillRect(whole);
    }
    // The object's text as large as the window shows the text around it.
    const int perInch =
        Host != nullptr ? WPMulDiv(Host->PixelsPerInch(), Host->Zoom(), 100) : TFont::PixelsPerInch();
    picture.Canvas().Font = Object_->ScaledFont(perInch);
    painted->PaintTo(picture.Canvas(), whole);
    canvas.CopyRect(inside, picture.Canvas(), {0, 0, inside.Width(), inside.Height()});
  } else {
    canvas.Brush.Color = clWindow;
    canvas.FillRect(inside);
  }
  canvas.Pen.Color = kFrameColor;
  canvas.Pen.Style = thin ? psDot : psSolid;
  const TPoint outline[] = {{inside.Left - 1, inside.Top - 1},
                            {inside.Right, inside.Top - 1},
                            {inside.Right, inside.Bottom},
                            {inside.Left - 1, inside.Bottom},
                            {inside.Left - 1, inside.Top - 1}};
  canvas.Polyline(outline);
}
