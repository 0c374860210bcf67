#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "base/platform_seam.h"
#include "richtext/editing/frame_drag.h"
#include "richtext/editing/frame_host.h"
#include "richtext/editing/wp_object_env.h"
#include "win/win_control.h"

class TWPFrameObject;
class TWPObject;
struct TTextObj;
struct TParagraph;

// Where the mouse pointer is put (screen pixels) when the view scrolled under a dragged frame. Built
// in: the platform's pointer; tests record the places instead.
struct TPointerPlaceSeam {
  using TValue = std::function<void(TPoint screen)>;
  static TValue BuiltIn();
};
using TPointerPlaceOverride = TPlatformSeam<TPointerPlaceSeam>::TOverride;

// One of the eight handles of the object frame; its mouse events go to the frame.
class TWPFrameObjectIcon : public TGraphicControl {
 public:
  TWPFrameObjectIcon(TWPFrameObject& frame, int index);
  int Index() const { return Index_; }

 protected:
  void Paint(TCustomCanvas& canvas) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  TWPFrameObject& Frame_;
  int Index_;
};

// The window drawn round the selected in-text object: a hatched border with eight handles.
// Dragging the frame moves the object, dragging a handle resizes it (corners keep its aspect
// ratio), and a double click activates it. The geometry is the portable drag model's; this window
// turns mouse messages into it and reports the results to the editing layer through its host and to
// the object environment through the events below. Mouse events it does not use go to the control.
class TWPFrameObject : public TCustomControl, public TWPObjectFrameView {
 public:
  explicit TWPFrameObject(TComponent* owner);
  ~TWPFrameObject() override;

  // The framed object and its record; both null for none.
  void SetObject(TWPObject* object, TTextObj* record);
  TWPObject* Object() const { return Object_; }
  TTextObj* Record() const { return Record_; }
  TWPFrameObjectIcon& Icon(int index) { return *Icons_.at(static_cast<std::size_t>(index)); }
  void ArrangeIcons();

  // ---- The object environment's view of the frame ----
  void SetFramedObject(TWPObject* object, TTextObj* record) override { SetObject(object, record); }
  bool Dragging() const override { return Move_.has_value() || Resize_.has_value(); }
  void ShowHandles(bool sides, bool topAndBottom, bool corners) override;
  void ShowAt(const TRect& bounds) override;
  void Hide() override { SetVisible(false); }
  bool Showing() const override { return TCustomControl::Showing(); }
  void MoveBy(int dx, int dy) override { SetBounds(Left() + dx, Top() + dy, Width(), Height()); }

  TWPFrameHost* Host = nullptr;    // the editing layer; without one nothing is applied
  TWinControl* Control = nullptr;  // the editor control that receives unused mouse events
  int BorderWidth = kFrameBorderWidth;
  // The object got a new size: the environment updates its records and places the frame again.
  std::function<void(TWPObject* object)> OnObjectResized;
  // The frame should stand on its object again (after a move).
  std::function<void()> OnPlaceAgain;
  // The object was activated by a double click: the environment deselects it.
  std::function<void()> OnDeselect;
  // The control's OnTextObjectEdit: the record and whether the object is now activated.
  std::function<void(TTextObj* record, bool activated)> OnTextObjectEdit;

  void IconMouseDown(TWPFrameObjectIcon& icon, int x, int y);
  void IconMouseMove(TWPFrameObjectIcon& icon, int x, int y);
  void IconMouseUp(TWPFrameObjectIcon& icon);

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Paint(TCustomCanvas& canvas) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void DblClick() override;

 private:
  void PaintBorder(TCanvas& canvas);
  void PaintInside(TCanvas& canvas, const TRect& inside);
  void ApplyResize(const TFrameResize& drag);
  // Where a floating object stands with the frame where it is now.
  TPoint FloatingPlace() const;
  // Scrolls the view when the moved frame reaches past the window's top or bottom, and puts the
  // pointer back on the frame, which moved with the text.
  void ScrollAfterMove();

  std::array<TWPFrameObjectIcon*, kFrameHandleCount> Icons_{};
  TWPObject* Object_ = nullptr;
  TTextObj* Record_ = nullptr;
  std::optional<TFrameResize> Resize_;
  std::optional<TFrameMove> Move_;
  bool Arranging_ = false;
  TParagraph* MoveParagraph_ = nullptr;
  int MovePosition_ = 0;
  std::uint64_t DoubleClickGuardEnd_ = 0;
};
