#pragma once

#include "win/win_control.h"

class TScrollBox;

// One scroll bar of a scroll box. The range is the extent of the box's children unless set.
class TControlScrollBar {
 public:
  TControlScrollBar(TScrollBox& box, TScrollBarKind kind) : Box_(box), Kind_(kind) {}

  int Position() const { return Position_; }
  void SetPosition(int value);
  // The scrolled extent: the set range, or the children's extent when none is set.
  int Range() const;
  void SetRange(int value);
  bool Visible() const { return Visible_; }
  void SetVisible(bool value);
  int Increment = 8;

  // Whether the bar shows now (visible and the content larger than the box).
  bool IsScrollBarVisible() const;

 private:
  friend class TScrollBox;
  int PageSize() const;

  TScrollBox& Box_;
  TScrollBarKind Kind_;
  int Position_ = 0;
  int Range_ = 0;
  bool Visible_ = true;
};

// A container whose children may extend beyond it; they scroll with its scroll bars.
class TScrollBox : public TCustomControl {
 public:
  explicit TScrollBox(TComponent* owner);

  TControlScrollBar& VertScrollBar() { return Vert_; }
  TControlScrollBar& HorzScrollBar() { return Horz_; }
  // Moves the children by (dx, dy) pixels.
  void ScrollBy(int dx, int dy);
  // Brings the scroll bars up to date with the children.
  void UpdateScrollBars();

 protected:
  void CreateParams(TCreateParams& params) override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  friend class TControlScrollBar;
  void Scroll(TControlScrollBar& bar, int code, int track);
  // The extent of the children along one axis, in unscrolled coordinates.
  int ContentExtent(TScrollBarKind kind) const;

  TControlScrollBar Horz_;
  TControlScrollBar Vert_;
  bool Updating_ = false;
};
