#pragma once

#include "base/color.h"
#include "base/geometry.h"

class TCustomCanvas;
class TWPRTFTextInput;
struct TParagraph;
struct TTextObj;

// What the object frame needs of the editing layer it serves. The frame's window code sees the
// layer only through this, so it needs none of the engine's headers.
class TWPFrameHost {
 public:
  virtual ~TWPFrameHost() = default;

  virtual int PixelsPerInch() const = 0;
  virtual int Zoom() const = 0;
  // Where the page's top-left corner stands in the window as the view is scrolled (pixels).
  virtual TPoint PageOrigin() const = 0;
  // The window's height (pixels), past which a dragged frame scrolls the view.
  virtual int WindowHeight() const = 0;
  // Whether the edit options let the user move objects, and whether frames are drawn thin.
  virtual bool MovingAllowed() const = 0;
  virtual bool ThinFrames() const = 0;
  virtual TColor PaperColor() const = 0;
  // Paints into `rect` of `canvas` what the window shows behind the text where that rectangle's
  // top-left corner stands at `windowPlace`; false when nothing shows there but the paper.
  virtual bool PaintBehind(TCustomCanvas& canvas, const TRect& rect, TPoint windowPlace) = 0;
  // Sets the layer's paint lock; answers its former state.
  virtual bool SetPaintLock(bool locked) = 0;
  // The control's change check, asked before a move or a new size is applied.
  virtual bool CanChange() = 0;
  // A new undo group and a snapshot of the document, before an object moves or changes size.
  virtual void RecordObjectChange() = 0;
  // The paragraph and the character position in it under a point of the window (pixels), which
  // the cursor moves to; for a floating object (`inLine` false) the paragraph's start. False when
  // no text lies there.
  virtual bool TextPositionAt(TPoint point, bool inLine, TParagraph*& par, int& position) = 0;
  // Scrolls the view up (negative) or down by `pixels` for a dragged frame, down only while text
  // lies below the window; the frame moves with the text. Answers how far the view moved (pixels,
  // positive when the text moved up), which may be less or more than asked.
  virtual int ScrollView(int pixels) = 0;
  // Shows the caret where the cursor now stands, or hides it when that is out of view.
  virtual void ShowCursor() = 0;
  virtual void ObjectMovedInText(TTextObj* record, TParagraph* par, int position) = 0;
  virtual void FloatingObjectMoved(TTextObj* record, TPoint place) = 0;
  virtual void Invalidate() = 0;
};

// The frame host over an editing layer: its resolution and zoom, options and hooks.
class TWPLayerFrameHost : public TWPFrameHost {
 public:
  explicit TWPLayerFrameHost(TWPRTFTextInput& layer) : Layer_(layer) {}

  int PixelsPerInch() const override;
  int Zoom() const override;
  TPoint PageOrigin() const override;
  int WindowHeight() const override;
  bool MovingAllowed() const override;
  bool ThinFrames() const override;
  TColor PaperColor() const override;
  bool PaintBehind(TCustomCanvas& canvas, const TRect& rect, TPoint windowPlace) override;
  bool SetPaintLock(bool locked) override;
  bool CanChange() override;
  void RecordObjectChange() override;
  bool TextPositionAt(TPoint point, bool inLine, TParagraph*& par, int& position) override;
  int ScrollView(int pixels) override;
  void ShowCursor() override;
  void ObjectMovedInText(TTextObj* record, TParagraph* par, int position) override;
  void FloatingObjectMoved(TTextObj* record, TPoint place) override;
  void Invalidate() override;

 private:
  TWPRTFTextInput& Layer_;
};
