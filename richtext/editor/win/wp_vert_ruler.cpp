#include "richtext/editor/win/wp_vert_ruler.h"

#include <array>
#include <string>

#include "richtext/editor/win/ruler_line.h"
#include "richtext/model/wp_defs.h"
#include "win/canvas.h"

namespace {

constexpr int kRotatedUpward = 900;  // tenths of a degree
constexpr const char* kReplacedFace = "MS Sans Serif";
constexpr const char* kRotatableFace = "Arial";

// A font turned to run upward, selected into a device context for a scope.
class TRotatedFont {
 public:
  TRotatedFont(HDC dc, int height, const std::string& face) : Dc_(dc) {
    LOGFONTA font{};
    font.lfHeight = -height;
    font.lfEscapement = kRotatedUpward;
    font.lfOrientation = kRotatedUpward;
    font.lfWeight = 1;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    font.lfClipPrecision = CLIP_LH_ANGLES;
    font.lfQuality = PROOF_QUALITY;
    font.lfPitchAndFamily = 4;
    const std::string name = face == kReplacedFace ? kRotatableFace : face;
    name.copy(font.lfFaceName, sizeof font.lfFaceName - 1);
    Font_ = CreateFontIndirectA(&font);
    Old_ = Font_ != nullptr ? SelectObject(dc, Font_) : nullptr;
  }
  ~TRotatedFont() {
    if (Font_ == nullptr) return;
    SelectObject(Dc_, Old_);
    DeleteObject(Font_);
  }
  TRotatedFont(const TRotatedFont&) = delete;
  TRotatedFont& operator=(const TRotatedFont&) = delete;

  bool Made() const { return Font_ != nullptr; }

 private:
  HDC Dc_;
  HFONT Font_ = nullptr;
  HGDIOBJ Old_ = nullptr;
};

}  // namespace

TWPVertRuler::TWPVertRuler(TComponent* owner) : TWPCustomRuler(owner) {
  Resolution_ = ScreenPixelsPerInch;
  Resized();
}

void TWPVertRuler::Resized() {
  BandRight = Width() - InnerBorder() + 1;
}

void TWPVertRuler::Paint(TCustomCanvas& canvas) {
  TWPCustomRuler::Paint(canvas);
  TextTop = PageTop;
  TextBottom = PageBottom;
  VertOffset = 0;
  const int band = BandRight;
  if (DrawOptions() & wrShow3DLines) {
    const std::array<TColor, 3> colors = {clWhite, clBtnFace, clBtnShadow};
    for (int i = 0; i < 3; ++i) {
      canvas.Pen.Color = colors[static_cast<std::size_t>(i)];
      RulerLine(canvas, 1 + i, 0, 1 + i, Height());
      RulerLine(canvas, band + i, 0, band + i, Height());
    }
  }
  canvas.Brush.Style = bsSolid;
  canvas.Brush.Color = ColorRuler();
  canvas.FillRect({4, 0, band, Height()});
  if (ColorTextArea() != ColorRuler()) {
    canvas.Brush.Color = ColorTextArea();
    canvas.FillRect({4, PageTop, band, PageBottom + 4});
  }
  const int unit = ScaleUnit();
  const int middle = (Width() - 2) / 2;
  if (DrawOptions() & wrShowLines) {
    canvas.Pen.Color = ColorLabel();
    const bool unitMarks = (DrawOptions() & wrShowNumbers) == 0;
    for (const TScaleMark& mark : ScaleMarks(PageTop, unit, 1, Height() - 1, unitMarks))
      RulerLine(canvas, middle - mark.HalfLength, mark.At, middle + mark.HalfLength, mark.At);
  }
  if ((DrawOptions() & wrShowNumbers) && Width() / 2 < unit) PaintNumbers(canvas, unit);
}

void TWPVertRuler::PaintNumbers(TCustomCanvas& canvas, int unit) {
  auto* screen = dynamic_cast<TCanvas*>(&canvas);
  if (screen == nullptr) return;
  const TRotatedFont font(screen->Handle(), Width() / 2, Font().Name());
  if (!font.Made()) return;
  SetBkMode(screen->Handle(), TRANSPARENT);
  SetTextColor(screen->Handle(), ColorToRGB(ColorLabel()));
  for (const TScaleNumber& number : ScaleNumbers(PageTop, unit, 0, Height())) {
    const std::string text = std::to_string(number.Number);
    TextOutA(screen->Handle(), 4, number.At, text.c_str(), static_cast<int>(text.size()));
  }
}
