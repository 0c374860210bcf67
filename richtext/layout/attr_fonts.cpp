#include <algorithm>
#include <array>

#include "base/ansi_string.h"
#include "richtext/layout/wprtf_text_paint.h"
#include "richtext/model/mul_div.h"

namespace {

// Style bits that change a font or its widths; colours, underline, marks and the like share an
// entry.
constexpr std::uint32_t kCacheStyleMask = 0xE7F081FF;
// Bits a repaired attribute keeps: what it is, not how it looks.
constexpr WrtStyle kRepairKeeps = afsIsObject | afsProtected | afsHidden;
constexpr int kFontSlotLimit = 100;
constexpr TColor kMisspelledPen = clRed;

const TCharacterAttr* PresetFor(const TWPRTFTextPaint& doc, WrtStyle style) {
  if (style & afsHidden) return &doc.HiddenTextAttr;
  if (style & afsIsInsertpoint) return &doc.InsertPointAttr;
  if (style & afsHyperLink) return &doc.HyperlinkTextAttr;
  if (style & afsAutomatic) return &doc.AutomaticTextAttr;
  if (style & afsProtected) return &doc.ProtectedTextAttr;
  if (style & afsBookmark) return &doc.BookmarkTextAttr;
  if (doc.FieldText) return &doc.FieldObjectTextAttr;
  return nullptr;
}

void Apply(TThreeState state, bool& value) {
  if (state == tsTRUE) value = true;
  if (state == tsFALSE) value = false;
}

TColor TableColor(TTextHeader& header, int index) {
  TColorEntry& entry = header.ColorEntry(index);
  entry.Used = true;
  return RGBColor(entry.Red, entry.Green, entry.Blue);
}

}  // namespace

int TWPRTFTextPaint::PointResolution() const {
  return ScreenResMode == rm1440 ? kLayoutResolution : YResolution();
}

int TWPRTFTextPaint::FontHeightFor(const TAttr& attr, bool superOrSub) const {
  const int size = attr.Size != 0 ? attr.Size : kDefaultFontSize;
  int height = WPMulDiv(size, PointResolution(), kPointsPerInch);
  if (superOrSub && height > 1) height = WPMulDiv(height, 2, 3);
  if (Resizing != 100) height = WPMulDiv(height, Resizing, 100);
  return height;
}

void TWPRTFTextPaint::SelectAttrFont(TAttr* attr, const TParagraph* par) {
  if (NoCanvas()) return;
  TAttr& a = attr != nullptr ? *attr : CurrentAttr;
  TCustomCanvas& canvas = *Canvas_;
  const TCharacterAttr* preset = NumberingText ? nullptr : PresetFor(*this, a.Style);

  const int colorIndex = ExtendedColorMode ? a.Color : (a.Color & 0x0F);
  const int backIndex = ExtendedColorMode ? a.BGColor : (a.Color >> 4);
  TColor textColor = TableColor(Header, colorIndex);
  if (colorIndex == 0 && textColor == clBlack && !Printing) textColor = clWindowText;
  if (preset != nullptr && preset->UseTextColor()) textColor = preset->TextColor();
  RunPresetBackground = false;
  if (backIndex != 0) {
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = TableColor(Header, backIndex);
  } else if ((PaintMode & (PaintModeBit::ClearTextBackground | PaintModeBit::Printing)) != 0) {
    canvas.Brush.Style = bsClear;
  } else {
    canvas.Brush.Color = (PaintMode & PaintModeBit::WhitePaper) ? clWhite : ScreenPaperColor();
  }
  if (preset != nullptr && preset->UseBackgroundColor()) {
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = preset->BackgroundColor();
    RunPresetBackground = true;
  }

  if (a.Font >= kFontSlotLimit) {
    const TAttr broken = a;
    a = TAttr{};
    a.Size = kDefaultFontSize;
    a.Style = broken.Style & kRepairKeeps;
    a.Color = broken.Color;
    a.BGColor = broken.BGColor;
    a.Tag = broken.Tag;
    return;
  }
  const TFontEntry& entry = Header.Font(a.Font);
  if ((!entry.Name.empty() && !SameText(entry.Name, canvas.Font.Name())) ||
      (entry.Charset >= 0 && entry.Charset != canvas.Font.Charset()))
    canvas.Font.SetName(entry.Name.empty() ? canvas.Font.Name() : entry.Name);
  canvas.Font.SetCharset(entry.Charset >= 0 ? entry.Charset : TFont::DefaultCharset);

  const bool band = par != nullptr && (par->Flags & (parMergeStart | parMergeEnd)) != 0;
  bool bold = !band && (a.Style & afsBold);
  bool italic = !band && (a.Style & afsItalic);
  bool strike = !band && (a.Style & afsStrikeOut);
  RunUnderline = !band && (a.Style & afsUnderline);
  RunDoubleUnderline = false;
  RunSuper = !band && (a.Style & (afsSuper | afsIsFootnote));
  RunSub = !band && !RunSuper && (a.Style & afsSub);
  RunMisspelled = !band && (a.Style & afsMisSpelled) && !Printing;
  canvas.Pen.Color = RunMisspelled ? kMisspelledPen : textColor;
  if (preset != nullptr && !band) {
    Apply(preset->Bold(), bold);
    Apply(preset->Italic(), italic);
    Apply(preset->StrikeOut(), strike);
    if (preset->Underline() == tsFALSE) RunUnderline = false;
    if (preset->Underline() == tsTRUE) {
      RunUnderline = true;
      RunDoubleUnderline = preset->DoubleUnderline() == tsTRUE;
    }
    Apply(preset->SuperScript(), RunSuper);
    Apply(preset->SubScript(), RunSub);
    if (RunSuper && RunSub) RunSub = false;
    if (preset->UseUnderlineColor()) canvas.Pen.Color = preset->UnderlineColor();
  }
  canvas.Font.SetColor(textColor);
  canvas.Font.SetStyle((bold ? TFontStyles{fsBold} : 0u) | (italic ? TFontStyles{fsItalic} : 0u) |
                       (strike ? TFontStyles{fsStrikeOut} : 0u));
  TAttr sized = a;
  if (band) sized.Size = kBandFontSize;
  LastFontHeight = FontHeightFor(sized, RunSuper || RunSub);
  canvas.Font.SetHeight(-LastFontHeight);
}

void TWPRTFTextPaint::SelectFont(TAttr& attr) {
  if (NoCanvas()) return;
  if (attr.Font >= kFontSlotLimit) SelectAttrFont(&attr);
  const std::uint32_t key = attr.Style & kCacheStyleMask;
  const int used = FontCacheUsed();
  int oldest = -1;
  for (int i = 1; i < used; ++i) {
    TCharWidthTable& entry = FontEntry(i);
    if (entry.Font == attr.Font && entry.Size == attr.Size && entry.StyleKey == key) {
      SetCurrentFontEntry(i);
      return;
    }
    if (oldest < 0 || entry.Fill < FontEntry(oldest).Fill) oldest = i;
  }
  ++FontCacheMisses_;
  int slot = 0;
  if (FontCacheSize() > 1) {
    if (used < FontCacheSize()) {
      slot = used;
      SetFontCacheUsed(used + 1);
    } else {
      slot = oldest;
    }
  }
  TCharWidthTable& entry = FontEntry(slot);
  entry.Font = attr.Font;
  entry.Size = attr.Size;
  entry.StyleKey = key;
  entry.Fill = ++FillCounter_;
  entry.Charset = Header.Font(attr.Font).Charset;
  SetCurrentFontEntry(slot);
  SelectAttrFont(&attr);
  FillFontEntry(entry, attr);
}

bool TWPRTFTextPaint::EndAttrMetrics(const TParagraph* par, int& height, int& base) {
  if (NoCanvas()) return TWPRTFTextIo::EndAttrMetrics(par, height, base);
  TAttr end = par->EndAttr;
  SelectFont(end);
  height = CurrentFontEntry().Height;
  base = CurrentFontEntry().Base;
  return true;
}
