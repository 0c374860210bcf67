#pragma once

#include <functional>

#include "win/win_control.h"

enum TScrollCode {
  scLineUp,
  scLineDown,
  scPageUp,
  scPageDown,
  scPosition,
  scTrack,
  scTop,
  scBottom,
  scEndScroll
};

// A stand-alone scroll bar: a position between Min and Max that the user moves by lines, pages or
// the thumb. OnScroll sees every move and may change the new position; OnChange follows when the
// position changed.
class TScrollBar : public TWinControl {
 public:
  explicit TScrollBar(TComponent* owner);

  TScrollBarKind Kind() const { return Kind_; }
  void SetKind(TScrollBarKind value);
  int Min() const { return Min_; }
  int Max() const { return Max_; }
  int Position() const { return Position_; }
  // Clamped to Min..Max (less the page); Max below Min is taken as Min.
  void SetParams(int position, int min, int max);
  void SetPosition(int value) { SetParams(value, Min_, Max_); }
  void SetMin(int value) { SetParams(Position_, value, Max_); }
  void SetMax(int value) { SetParams(Position_, Min_, value); }
  int PageSize() const { return PageSize_; }
  void SetPageSize(int value);
  int SmallChange = 1;
  int LargeChange = 1;

  std::function<void(TObject* sender, TScrollCode code, int& position)> OnScroll;
  TNotifyEvent OnChange;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void ScrollNotify(WORD code) override;

 private:
  void ShowParams();
  int Highest() const;

  TScrollBarKind Kind_ = sbHorizontal;
  int Min_ = 0;
  int Max_ = 100;
  int Position_ = 0;
  int PageSize_ = 0;
};
