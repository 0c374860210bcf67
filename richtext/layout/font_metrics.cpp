#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "base/code_page.h"
#include "richtext/layout/wprtf_text_paint.h"
#include "richtext/model/mul_div.h"
#include "richtext/model/no_break_chars.h"

namespace {

constexpr int kItalicApostrophe = 5;  // an italic apostrophe leans into its neighbour: 5/4 wide
constexpr int kItalicApostropheOf = 4;
constexpr int kHebrewCodePage = 1255;
constexpr int kArabicCodePage = 1256;

}  // namespace

// From the measuring device's units to the document's, per axis.
struct TWPRTFTextPaint::TDeviceScale {
  int X = 1;
  int XDevice = 1;
  int Y = 1;
  int YDevice = 1;
  int FallbackExtra = 0;  // added to widths measured one character at a time
};

void TWPRTFTextPaint::SetWYSIWYG(bool on) {
  if (on == WYSIWYG_) return;
  WYSIWYG_ = on;
  ReferenceChanged();
}

void TWPRTFTextPaint::SetReferenceDevice(TCustomCanvas* device) {
  if (device == ReferenceDevice_) return;
  ReferenceDevice_ = device;
  ReferenceChanged();
}

void TWPRTFTextPaint::ReferenceChanged() {
  ResetFontCache();
  if (!NoCanvas()) Remeasure();
}

// Puts the canvas font, at the reference device's resolution, on the reference device for the
// time of a measurement, and gives the device its own font back afterwards.
class TWPRTFTextPaint::TReferenceFont {
 public:
  TReferenceFont(TCustomCanvas& device, const TFont& font, const TFontEntry& entry, int yResolution)
      : Device_(device), Saved_(device.Font) {
    TFont& target = device.Font;
    target.SetName(entry.Name.empty() ? font.Name() : entry.Name);
    target.SetCharset(entry.Charset < 0 ? TFont::DefaultCharset : entry.Charset);
    target.SetStyle(font.Style() & (TFontStyles{fsBold} | TFontStyles{fsItalic}));
    target.SetHeight(WPMulDiv(font.Height(), device.DeviceCaps(dcLogPixelsY), std::max(1, yResolution)));
  }
  ~TReferenceFont() { Device_.Font = Saved_; }
  TReferenceFont(const TReferenceFont&) = delete;
  TReferenceFont& operator=(const TReferenceFont&) = delete;

 private:
  TCustomCanvas& Device_;
  TFont Saved_;
};

// Layout units are measured on the canvas mapped as at 100 per cent, whatever the zoom maps them to
// meanwhile: a font realized at another zoom rounds to other whole pixels, and its widths and
// heights, read back in layout units, would break lines and pages otherwise at every zoom (and
// otherwise than the page a preview or a print lays out). The canvas gets its mapping back.
class TWPRTFTextPaint::TUnzoomedUnits {
 public:
  explicit TUnzoomedUnits(TCustomCanvas& canvas) : Canvas_(canvas), Saved_(canvas.UnitsPerInch()) {
    if (Saved_ != kLayoutResolution) canvas.SetLogicalUnits(kLayoutResolution);
  }
  ~TUnzoomedUnits() {
    if (Saved_ != kLayoutResolution) Canvas_.SetLogicalUnits(Saved_);
  }
  TUnzoomedUnits(const TUnzoomedUnits&) = delete;
  TUnzoomedUnits& operator=(const TUnzoomedUnits&) = delete;

 private:
  TCustomCanvas& Canvas_;
  int Saved_;
};

// Where text is measured: on the reference device in WYSIWYG mode, which holds the canvas font at its
// own resolution meanwhile, else on the canvas (unzoomed in layout units).
struct TWPRTFTextPaint::TMeasuringDevice {
  TMeasuringDevice(TWPRTFTextPaint& doc, const TAttr& attr)
      : Reference(doc.WYSIWYG_ ? doc.ReferenceDevice_ : nullptr),
        Device(Reference != nullptr ? *Reference : *doc.Canvas_) {
    if (Reference == nullptr) {
      if (doc.ScreenResMode == rm1440) Unzoomed.emplace(Device);
      return;
    }
    Font.emplace(*Reference, doc.Canvas_->Font, doc.Header.Font(attr.Font), doc.YResolution());
    // Widths measured one by one are rounded down on the device; one unit more keeps text from
    // running past where the device will put it.
    Scale = {doc.XResolution(), std::max(1, Reference->DeviceCaps(dcLogPixelsX)), doc.YResolution(),
             std::max(1, Reference->DeviceCaps(dcLogPixelsY)), 1};
  }

  TCustomCanvas* Reference;
  TCustomCanvas& Device;
  TDeviceScale Scale;
  std::optional<TReferenceFont> Font;
  std::optional<TUnzoomedUnits> Unzoomed;
};

void TWPRTFTextPaint::FillFontEntry(TCharWidthTable& entry, const TAttr& attr) {
  const TMeasuringDevice measuring(*this, attr);
  MeasureFontEntry(measuring.Device, measuring.Scale, entry, attr);
}

// The canvas may hold another font than the pair's: the font cache answers a known font without
// selecting it.
bool TWPRTFTextPaint::MeasurePair(TAttr attr, std::string_view pair, int& width) {
  SelectAttrFont(&attr);
  const TMeasuringDevice measuring(*this, attr);
  TSize size;
  if (!measuring.Device.TryTextExtent(pair, size)) return false;
  width = WPMulDiv(size.cx, measuring.Scale.X, measuring.Scale.XDevice);
  return true;
}

void TWPRTFTextPaint::MeasureFontEntry(TCustomCanvas& device, const TDeviceScale& scale,
                                       TCharWidthTable& entry, const TAttr& attr) {
  std::array<int, 256> widths{};
  if (device.CharWidths(widths)) {
    for (int& w : widths) w = WPMulDiv(w, scale.X, scale.XDevice);
  } else {
    widths[0] = 0;
    for (int c = 1; c < 256; ++c) {
      const char ch = static_cast<char>(c);
      TSize size;
      widths[static_cast<std::size_t>(c)] =
          device.TryTextExtent(std::string_view(&ch, 1), size)
              ? WPMulDiv(size.cx, scale.X, scale.XDevice) + scale.FallbackExtra
              : 0;
    }
  }
  std::copy(widths.begin(), widths.end(), entry.Widths.begin());
  TTextMetrics tm;
  int height = 0;
  int base = 0;
  if (device.TextMetrics(tm)) {
    height = WPMulDiv(tm.Height + tm.ExternalLeading, scale.Y, scale.YDevice);
    if (ViewOptions & wpUseAbsoluteFontHeight)
      height = WPMulDiv((attr.Size != 0 ? attr.Size : kDefaultFontSize) * 24, YResolution(), kTwipsPerInch);
    base = WPMulDiv(tm.Ascent + tm.ExternalLeading, scale.Y, scale.YDevice);
    // A font whose character set the table does not know yet learns it from the device.
    TFontEntry& font = Header.Font(attr.Font);
    if (font.Charset < 0 && !font.Name.empty()) font.Charset = tm.Charset;
    entry.Charset = font.Charset;
  } else {
    // A device that tells no metrics (a metafile) gets them from the width of "A".
    TSize size;
    height = device.TryTextExtent("A", size) ? WPMulDiv(size.cx, scale.Y, scale.YDevice) : LastFontHeight;
    base = WPMulDiv(height, 2, 5);
  }
  if (attr.Style & afsItalic)
    entry.Widths['\''] = WPMulDiv(entry.Widths['\''], kItalicApostrophe, kItalicApostropheOf);
  entry.Widths[160] = entry.Widths[' '];
  // The document's own no-break characters are as wide as what they are drawn as.
  entry.Widths[static_cast<unsigned char>(kNoBreakHyphen)] = entry.Widths['-'];
  entry.Widths[static_cast<unsigned char>(kNarrowNoBreakSpace)] = entry.Widths[160];
  entry.Widths[128] = entry.Widths['C'];
  entry.Height = static_cast<std::int16_t>(std::clamp(height, 1, 32767));
  entry.Base = static_cast<std::int16_t>(std::clamp(base, 0, 32767));
}

// Joined Arabic letters are narrower or wider than the same letters alone: a run of a right-to-left
// script takes the widths the platform's layout gives the run as it will be drawn, so line breaks and
// the caret agree with the drawing.
void TWPRTFTextPaint::MeasureShapedRun(TParagraph* par, TLine* line, int from, int to) {
  const TAttr& first = line->Attrs[from];
  const int page = CodePageOfCharset(Header.Font(first.Font).Charset);
  if (page != kHebrewCodePage && page != kArabicCodePage) return;
  const std::string_view text(line->Text.get() + from, static_cast<std::size_t>(to - from));
  if (std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
    return;
  TAttr look = first;
  if (look.Size == 0) look.Size = kDefaultFontSize;
  SelectAttrFont(&look, par);
  const TMeasuringDevice measuring(*this, look);
  std::vector<int> shaped(text.size());
  if (!measuring.Device.ShapedAdvances(text, shaped)) return;
  for (int k = from; k < to; ++k) {
    TAttr& a = line->Attrs[k];
    if ((a.Style & HiddenMask_) || ((a.Style & afsIsObject) && line->Text[k] == kObjectChar)) continue;
    a.Width = static_cast<std::int16_t>(std::clamp(
        WPMulDiv(shaped[static_cast<std::size_t>(k - from)], measuring.Scale.X, measuring.Scale.XDevice), 0,
        32767));
  }
}
