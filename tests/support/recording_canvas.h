#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/custom_canvas.h"

// A canvas that records what is drawn, with fixed metrics: every character is CharWidth pixels
// wide and a line is LineHeight high. Portable, so painting code is tested natively as well as
// under the Windows build.
class TRecordingCanvas : public TCustomCanvas {
 public:
  static constexpr int CharWidth = 6;
  static constexpr int LineHeight = 13;

  struct TLine {
    int X1, Y, X2;
    TColor Color;
  };
  struct TText {
    std::string Text;
    TRect Rect;
    TColor Color;
    unsigned Format;
    bool Underline;
  };

  void FillRect(const TRect& rect) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void TextOut(int x, int y, std::string_view text) override;
  TSize TextExtent(std::string_view text) override;
  int DrawText(std::string_view text, TRect& rect, unsigned format) override;

  std::vector<TLine> Lines;
  std::vector<TText> Texts;
  std::vector<TRect> Fills;

 private:
  TPoint Pen_;
};
