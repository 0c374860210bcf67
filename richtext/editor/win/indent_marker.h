#pragma once

#include "richtext/editor/ruler_markers.h"
#include "win/control.h"

class TWPRuler;

// One draggable marker of a horizontal ruler: an indent of the caret's paragraph or an offset of
// its table row. The ruler places it from its value (UpdatePosition) and the marker reports what the
// mouse does to the ruler, which works out the new values and hands them to the editor.
class TIndentMarker : public TGraphicControl {
 public:
  TIndentMarker(TWPRuler& ruler, TRulerMarkerKind kind);

  TRulerMarkerKind Kind;
  // Twips, from the marker's origin (see TRulerMarkerKind).
  int Value = 0;
  bool Down = false;
  // The pointer's screen x at the last drag step.
  int LastX = 0;
  // The left indent's box (or Shift) drags the first line along.
  bool MoveBoth = false;
  bool Clamped = false;
  TWPRuler& Ruler;

  // Stores the value and takes the place it gives.
  virtual void SetValue(int V);
  void UpdatePosition();

 protected:
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void Paint(TCustomCanvas& canvas) override;
};

// A table-row offset marker: it moves as an indent marker does and only looks different.
class TBorderMarker : public TIndentMarker {
 public:
  static constexpr int kWidth = 8;
  static constexpr int kHeight = 17;

  TBorderMarker(TWPRuler& ruler, TRulerMarkerKind kind);

 protected:
  void Paint(TCustomCanvas& canvas) override;
};
