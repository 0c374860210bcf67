#include "richtext/editor/win/tool_list_drawing.h"

#include "win/canvas.h"
#include "win/printer.h"
#include "win/screen.h"

namespace {

// The height in pixels of the font that tells whether a face is TrueType.
constexpr int kTrueTypeProbeHeight = 10;

}  // namespace

std::vector<std::string> ToolFontNames(bool printerFonts) {
  if (printerFonts) {
    try {
      if (!Printer().Printers().empty()) return Printer().Fonts();
    } catch (const std::exception&) {
      // A printer that cannot tell its faces: the screen's serve.
    }
  }
  const TStringList& screen = Screen.Fonts();
  std::vector<std::string> names;
  for (int i = 0; i < screen.Count(); ++i) names.push_back(screen[i]);
  return names;
}

bool FaceIsTrueType(const std::string& name) {
  HFONT font = CreateFontA(-kTrueTypeProbeHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                           name.c_str());
  if (font == nullptr) return false;
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICA metrics{};
  const bool trueType = GetTextMetricsA(dc, &metrics) && (metrics.tmPitchAndFamily & TMPF_TRUETYPE) != 0;
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  DeleteObject(font);
  return trueType;
}

void DrawTrueTypeMark(TCanvas& canvas, int left, int top) {
  const auto letterT = [&](int x, int y, TColor color) {
    canvas.Brush.Color = color;
    canvas.FillRect({x, y, x + 8, y + 2});
    canvas.FillRect({x + 3, y, x + 5, y + 9});
  };
  letterT(left, top, clGray);
  letterT(left + 3, top + 3, clBlack);
}

void DrawColorSwatch(TCanvas& canvas, const TRect& item, TColor color, bool shadingLines) {
  TRect swatch = item;
  swatch.Inflate(-2, -1);
  canvas.Brush.Style = bsSolid;
  canvas.Brush.Color = color;
  canvas.FillRect(swatch);
  canvas.Brush.Color = clBlack;
  canvas.FillRect({swatch.Left, swatch.Top, swatch.Right, swatch.Top + 1});
  canvas.FillRect({swatch.Left, swatch.Bottom - 1, swatch.Right, swatch.Bottom});
  canvas.FillRect({swatch.Left, swatch.Top, swatch.Left + 1, swatch.Bottom});
  canvas.FillRect({swatch.Right - 1, swatch.Top, swatch.Right, swatch.Bottom});
  if (!shadingLines) return;
  for (const int third : {1, 2}) {
    const int y = swatch.Top + swatch.Height() * third / 3;
    canvas.FillRect({swatch.Left, y, swatch.Right, y + 1});
  }
}
