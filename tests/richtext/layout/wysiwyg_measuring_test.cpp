#include "tests/richtext/layout/layout_fixture.h"

namespace {

// A printer-like device: 600 dots per inch, every character 50 dots wide, which can be told to
// answer no widths table (then widths come one character at a time). It notes the font it was
// asked to measure.
class TReferenceDevice : public TRecordingCanvas {
 public:
  TReferenceDevice() {
    PixelsPerInch = 600;
    Widths.fill(50);
  }
  bool CharWidths(std::array<int, 256>& widths) override {
    Measured = Font;
    return !NoWidthsTable && TRecordingCanvas::CharWidths(widths);
  }
  bool NoWidthsTable = false;
  TFont Measured;
};

class WysiwygMeasuringTest : public LayoutTest {
 protected:
  WysiwygMeasuringTest() { doc.Header.Font(1).Name = "Courier New"; }
  TReferenceDevice printer;
};

TEST_F(WysiwygMeasuringTest, FontsAreMeasuredOnTheReferenceDeviceAndScaledToTheScreen) {
  struct TCase {
    bool Wysiwyg;
    bool Device;
    bool NoWidthsTable;
    int Width;  // of "a", screen pixels
    int Height;
    int Base;
  } cases[] = {
      {false, true, false, kCharWidth, kLineHeight, TRecordingCanvas::Ascent},  // the switch is off
      {true, false, false, kCharWidth, kLineHeight, TRecordingCanvas::Ascent},  // no device to ask
      // 50 dots at 600 per inch are 8 pixels at 96; the device's 13 and 10 dot line are 2 pixels.
      {true, true, false, 8, 2, 2},
      // One at a time: rounded down on the device, so one pixel more.
      {true, true, true, 9, 2, 2},
  };
  for (const TCase& c : cases) {
    printer.NoWidthsTable = c.NoWidthsTable;
    doc.SetReferenceDevice(c.Device ? &printer : nullptr);
    doc.SetWYSIWYG(c.Wysiwyg);
    doc.ResetFontCache();
    TAttr a;
    a.Font = 1;
    a.Size = 10;
    a.Style = afsBold;
    doc.SelectFont(a);
    const TCharWidthTable& entry = doc.CurrentFontEntry();
    EXPECT_EQ(entry.Widths['a'], c.Width) << c.Wysiwyg << c.Device << c.NoWidthsTable;
    EXPECT_EQ(entry.Widths[160], c.Width) << "a hard blank is a blank";
    EXPECT_EQ(entry.Height, c.Height);
    EXPECT_EQ(entry.Base, c.Base);
  }
  // The font asked for is the screen font at the device's resolution: 10 points are 13 pixels, 81
  // dots; the device gets its own font back afterwards.
  EXPECT_EQ(printer.Measured.Name(), "Courier New");
  EXPECT_EQ(printer.Measured.Height(), -81);
  EXPECT_EQ(printer.Measured.Style(), TFontStyles{fsBold});
  EXPECT_EQ(printer.Font.Name(), TFont::DefaultName);
}

TEST_F(WysiwygMeasuringTest, SwitchingToTheReferenceDeviceBreaksTheTextAnew) {
  SetTextWidth(10);  // 60 pixels: ten screen characters, seven device ones
  Format("abcdefghij");
  EXPECT_EQ(Dump(), "^abcdefghij");
  doc.SetReferenceDevice(&printer);
  doc.SetWYSIWYG(true);
  EXPECT_EQ(Dump(), "^abcdefg|hij");
  doc.SetWYSIWYG(false);
  EXPECT_EQ(Dump(), "^abcdefghij");
}

}  // namespace
