#pragma once

#include <cstdint>
#include <functional>

#include "base/geometry.h"

class TCustomCanvas;
class TWPRTFTextInput;

// The document's view as the screen shows it, kept while a print job or a page painting puts the
// document on another canvas, in another paint mode or at other offsets. Restore (or the end of the
// guard, also by an exception) brings back the canvas, paint mode, printing mark, word wrap,
// offsets and window box and, when the text was laid out for another device or box meanwhile,
// lays it out for the screen again and has the editor re-apply its window size.
class TWPPrintViewState {
 public:
  TWPPrintViewState(TWPRTFTextInput& doc, std::function<void()> adjustToWindow);
  ~TWPPrintViewState();
  TWPPrintViewState(const TWPPrintViewState&) = delete;
  TWPPrintViewState& operator=(const TWPPrintViewState&) = delete;

  // Puts the document on `canvas` in `paintMode`, laying the text out anew when the zoom stops (or
  // starts) counting, or when the canvas changes to one on which the lines could break elsewhere:
  // another kind of device or resolution, lines not yet broken for the text as it reads, or
  // wrapping or printing switched since the view was kept. No caret, repaint or change notice runs
  // meanwhile.
  void UseCanvas(TCustomCanvas& canvas, std::uint32_t paintMode);
  // The same with a box of the canvas standing for the window: the text fills the box's width,
  // laid out anew on every other canvas and when that width changes.
  void UseCanvas(TCustomCanvas& canvas, std::uint32_t paintMode, const TRect& box);
  // Puts everything back; raises what laying the text out raises.
  void Restore();

 private:
  // True when the text was laid out anew.
  bool PutOnCanvas(TCustomCanvas& canvas, std::uint32_t paintMode, bool mayKeepLines);
  bool KeepsLinesOn(TCustomCanvas& canvas, std::uint32_t paintMode) const;

  TWPRTFTextInput& Doc_;
  std::function<void()> AdjustToWindow_;
  TCustomCanvas* Canvas_;
  std::uint32_t PaintMode_;
  bool Printing_;
  bool WordWrap_;
  bool LayoutLock_;
  int XOffset_;
  int YOffset_;
  int PrintOffsetX_;
  int PrintOffsetY_;
  TRect WindowBox_;
  bool LaidOutAgain_ = false;
  bool Restored_ = false;
};
