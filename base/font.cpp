#include "base/font.h"

namespace {
int ScreenPixelsPerInch = 96;

// Points and pixels convert with rounding to the nearest, as the platform's multiply-divide does.
int RoundedMulDiv(int value, int numerator, int denominator) {
  const long long product = static_cast<long long>(value) * numerator;
  const long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}
}  // namespace

int TFont::PixelsPerInch() {
  return ScreenPixelsPerInch;
}
void TFont::SetPixelsPerInch(int ppi) {
  ScreenPixelsPerInch = ppi > 0 ? ppi : 96;
}

void TFont::Assign(const TFont& source) {
  if (&source == this) return;
  if (SameAs(source)) return;
  Name_ = source.Name_;
  Height_ = source.Height_;
  Style_ = source.Style_;
  Color_ = source.Color_;
  Charset_ = source.Charset_;
  Changed();
}

bool TFont::SameAs(const TFont& other) const {
  return Name_ == other.Name_ && Height_ == other.Height_ && Style_ == other.Style_ &&
         Color_ == other.Color_ && Charset_ == other.Charset_;
}

void TFont::SetName(const std::string& name) {
  if (name == Name_ || name.empty()) return;
  Name_ = name;
  Changed();
}

void TFont::SetHeight(int height) {
  if (height == Height_) return;
  Height_ = height;
  Changed();
}

int TFont::Size() const {
  return -RoundedMulDiv(Height_, 72, ScreenPixelsPerInch);
}

void TFont::SetSize(int points) {
  SetHeight(-RoundedMulDiv(points, ScreenPixelsPerInch, 72));
}

void TFont::SetStyle(TFontStyles style) {
  if (style == Style_) return;
  Style_ = style;
  Changed();
}

void TFont::SetColor(TColor color) {
  if (color == Color_) return;
  Color_ = color;
  Changed();
}

void TFont::SetCharset(int charset) {
  if (charset == Charset_) return;
  Charset_ = charset;
  Changed();
}

void TFont::Changed() {
  if (OnChange) OnChange(this);
}
