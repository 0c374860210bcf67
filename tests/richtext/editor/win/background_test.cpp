#include <gtest/gtest.h>

#include <string_view>

#include "base/exception.h"
#include "base/memory_stream.h"
#include "richtext/editing/wprtf_text_input.h"
#include "tests/richtext/editor/win/editor_form.h"
#include "tests/support/richtext/format_io.h"
#include "tests/support/win/picture_probe.h"
#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"
#include "win/picture.h"

namespace {

constexpr COLORREF kGreen = RGB(0, 160, 0);

COLORREF WindowPixel(HWND window, int x, int y) {
  HDC dc = wintest::PixelDC(window);
  const COLORREF c = GetPixel(dc, x, y);
  ReleaseDC(window, dc);
  return c;
}

bool IsDark(COLORREF c) {
  return GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 100;
}

// How many pixels of a row of the window are green.
int GreenPixels(HWND window, int y, int width) {
  int green = 0;
  for (int x = 0; x < width; ++x) green += WindowPixel(window, x, y) == kGreen ? 1 : 0;
  return green;
}

void FillGreen(TPicture& picture) {
  TBitmap& bitmap = picture.Bitmap();
  bitmap.SetSize(8, 8);
  bitmap.Canvas().Brush.Color = static_cast<TColor>(kGreen);
  bitmap.Canvas().FillRect({0, 0, 8, 8});
}

TEST(BackgroundImageTest, ABitmapIsPaintedUnderTheTextAndClearingItBringsBackThePaper) {
  wintest::TWatchdog watchdog;
  TEditorForm form(240, 80);
  form.Load("Hello world");
  TWPCustomRtfEdit& edit = form.Edit();
  TPicture picture;
  FillGreen(picture);
  edit.SetBackgroundImage(&picture);
  edit.Repaint();
  wintest::Pump();
  EXPECT_FALSE(SaveWindowShot(edit.Handle(), "editor_control_background").empty());

  TWPRTFTextInput& doc = form.Doc();
  const TLine* line = doc.FirstPar->FirstLine;
  const int below = doc.LayoutToScreen(line->Y + line->Height) + 10;
  // Below the text the background shows all the way; on the line the glyphs stay dark over it.
  EXPECT_EQ(GreenPixels(edit.Handle(), below, 240), 240);
  const int middle = doc.LayoutToScreen(line->Y + line->Height / 2);
  int dark = 0;
  for (int x = 0; x < 120; ++x) dark += IsDark(WindowPixel(edit.Handle(), x, middle)) ? 1 : 0;
  EXPECT_GT(dark, 5);
  EXPECT_GT(GreenPixels(edit.Handle(), middle, 240), 100);

  edit.ClearBackgroundImage();
  edit.Repaint();
  wintest::Pump();
  EXPECT_EQ(edit.BackgroundImage().Graphic(), nullptr);
  EXPECT_EQ(GreenPixels(edit.Handle(), below, 240), 0);
}

TEST(BackgroundImageTest, AMetafileIsRefusedAndTheBackgroundStaysAsItWas) {
  wintest::TWatchdog watchdog;
  TEditorForm form(240, 80);
  form.Load("Hello world");
  TWPCustomRtfEdit& edit = form.Edit();
  TPicture bitmap;
  FillGreen(bitmap);
  edit.SetBackgroundImage(&bitmap);
  TPicture metafile;
  wintest::RecordHalfRed(metafile.Metafile(), 20, 20);
  try {
    edit.SetBackgroundImage(&metafile);
    ADD_FAILURE() << "a metafile background was taken";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Please use only bitmaps");
  }
  EXPECT_TRUE(edit.BackgroundImage().HasBitmap());
  edit.Repaint();
  wintest::Pump();
  EXPECT_EQ(GreenPixels(edit.Handle(), 70, 240), 240);

  // Null clears it.
  edit.SetBackgroundImage(nullptr);
  EXPECT_EQ(edit.BackgroundImage().Graphic(), nullptr);
  EXPECT_EQ(form.Doc().BackgroundImage, nullptr);
}

TEST(BackgroundImageTest, ALoadedDocumentsBackgroundIsPaintedAndTheNextDocumentsReplacesIt) {
  wintest::TWatchdog watchdog;
  TEditorForm form(240, 80);
  TWPCustomRtfEdit& edit = form.Edit();
  TPicture picture;
  FillGreen(picture);
  TMemoryStream bitmap;
  picture.SaveToStream(bitmap);
  auto below = [&form] {
    const TLine* line = form.Doc().FirstPar->FirstLine;
    return form.Doc().LayoutToScreen(line->Y + line->Height) + 10;
  };
  auto show = [&edit](const std::string& content) {
    edit.SetAsString(content);
    edit.Repaint();
    wintest::Pump();
  };
  show("{\\rtf1{\\*\\wpbackbmp{" + HexDigits(bitmap.View()) + "}}Hello world}");
  EXPECT_FALSE(SaveWindowShot(edit.Handle(), "editor_control_document_background").empty());
  EXPECT_EQ(GreenPixels(edit.Handle(), below(), 240), 240);
  // A page's colour is the paper; the page before's bitmap goes.
  show("<html><body bgcolor=\"#00A000\">Hello page</body></html>");
  EXPECT_FALSE(SaveWindowShot(edit.Handle(), "editor_control_page_colour").empty());
  EXPECT_EQ(edit.BackgroundImage().Graphic(), nullptr);
  EXPECT_EQ(GreenPixels(edit.Handle(), below(), 240), 240);
  show("{\\rtf1 Plain}");
  EXPECT_EQ(GreenPixels(edit.Handle(), below(), 240), 0);
  // A background the program set stays through loads of documents without one.
  edit.SetBackgroundImage(&picture);
  show("{\\rtf1 Plain again}");
  EXPECT_EQ(GreenPixels(edit.Handle(), below(), 240), 240);
}

// A background the program sets is saved with the document only when the program asks for it, then
// also with the documents loaded after it; one a document brought is saved without asking.
TEST(BackgroundImageTest, AProgramsBackgroundIsSavedWhenTheProgramAsks) {
  wintest::TWatchdog watchdog;
  TEditorForm form(240, 80);
  TWPCustomRtfEdit& edit = form.Edit();
  form.Doc().TextSaveFormat = "RTF";
  auto saves = [&edit] { return edit.GetAsString().find("wpbackbmp") != std::string::npos; };
  edit.SetAsString("{\\rtf1 Hello}");
  TPicture picture;
  FillGreen(picture);
  edit.SetBackgroundImage(&picture);
  EXPECT_FALSE(edit.BackgroundSaveToFile());
  EXPECT_FALSE(saves());
  edit.SetBackgroundSaveToFile(true);
  EXPECT_TRUE(saves());
  edit.SetAsString("{\\rtf1 Another}");
  const std::string saved = edit.GetAsString();
  EXPECT_NE(saved.find("wpbackbmp"), std::string::npos) << "the background goes with the next document";
  edit.SetBackgroundImage(nullptr);
  EXPECT_FALSE(saves());

  // Saved, it is the document's own: shown and saved again without asking.
  edit.SetBackgroundSaveToFile(false);
  edit.SetAsString(saved);
  edit.Repaint();
  wintest::Pump();
  const TLine* line = form.Doc().FirstPar->FirstLine;
  EXPECT_EQ(GreenPixels(edit.Handle(), form.Doc().LayoutToScreen(line->Y + line->Height) + 10, 240), 240);
  EXPECT_TRUE(saves());
}

// Clearing the text lets go of the page's background and colour the text brought, and keeps the
// background the program set.
TEST(BackgroundImageTest, ClearingTheTextLetsGoOfThePagesBackground) {
  wintest::TWatchdog watchdog;
  TEditorForm form(240, 80);
  TWPCustomRtfEdit& edit = form.Edit();
  form.Doc().TextSaveFormat = "RTF";
  TPicture picture;
  FillGreen(picture);
  TMemoryStream bitmap;
  picture.SaveToStream(bitmap);
  edit.SetAsString("{\\rtf1{\\*\\wpbackbmp{" + HexDigits(bitmap.View()) +
                   "}}{\\*\\background{\\shp{\\*\\shpinst{\\sp{\\sn fillColor}{\\sv 40960}}}}}Hello}");
  ASSERT_EQ(form.Doc().PageBackground.Color, static_cast<TColor>(kGreen));
  auto green = [&edit] {
    edit.Repaint();
    wintest::Pump();
    return GreenPixels(edit.Handle(), 40, 240);
  };
  EXPECT_EQ(green(), 240);
  edit.ClearText();
  EXPECT_EQ(green(), 0);
  EXPECT_EQ(edit.GetAsString().find("background"), std::string::npos);
  EXPECT_EQ(edit.GetAsString().find("wpbackbmp"), std::string::npos);
  edit.SetBackgroundImage(&picture);
  edit.SetBackgroundSaveToFile(true);
  edit.ClearText();
  EXPECT_EQ(green(), 240);
  EXPECT_TRUE(form.Doc().PageBackground.ProgramSet);
  EXPECT_FALSE(form.Doc().PageBackground.Bitmap.empty());
}

TEST(TransparentControlTest, TheWindowIsMadeAgainTransparentAndBackgroundScrollingComesBack) {
  wintest::TWatchdog watchdog;
  TEditorForm form(240, 80);
  form.Load("Hello world");
  TWPCustomRtfEdit& edit = form.Edit();
  edit.SetBackgroundScrolling(true);
  const HWND before = edit.Handle();
  edit.SetTransparent(true);
  EXPECT_NE(edit.Handle(), before);
  EXPECT_NE(GetWindowLongA(edit.Handle(), GWL_EXSTYLE) & WS_EX_TRANSPARENT, 0);
  // The parent's screen is the background; it does not scroll with the text.
  EXPECT_FALSE(form.Doc().BackgroundScrolling);
  wintest::Pump();

  edit.SetTransparent(false);
  EXPECT_EQ(GetWindowLongA(edit.Handle(), GWL_EXSTYLE) & WS_EX_TRANSPARENT, 0);
  EXPECT_TRUE(form.Doc().BackgroundScrolling);
  EXPECT_EQ(form.Doc().BackgroundImage, nullptr);
}

TEST(TransparentControlTest, RepaintingATransparentEditorRepaintsItsPartOfTheParent) {
  wintest::TWatchdog watchdog;
  TEditorForm form(240, 80);
  form.Load("Hello world");
  TWPCustomRtfEdit& edit = form.Edit();
  const HWND parent = form.Form().Handle();
  for (const bool transparent : {false, true}) {
    edit.SetTransparent(transparent);
    wintest::Pump();
    ValidateRect(parent, nullptr);

    edit.Invalidate();

    RECT update{};
    EXPECT_EQ(GetUpdateRect(parent, &update, FALSE) != FALSE, transparent);
    if (transparent) {
      const TRect bounds = edit.BoundsRect();
      EXPECT_EQ((TRect{update.left, update.top, update.right, update.bottom}), bounds);
    }
  }
}

TEST(BackgroundImageTest, ABandStandsOnPaperInTheMarginAndAboveItWhereOtherLinesShowTheImage) {
  wintest::TWatchdog watchdog;
  for (const char* text : {"<flags=0x10000>band/text", "text/more"}) {
    SCOPED_TRACE(text);
    const bool band = std::string_view(text).starts_with("<");
    TEditorForm form(360, 160);
    TWPCustomRtfEdit& edit = form.Edit();
    edit.SetLayoutMode(wplayLayout);
    form.Load(text);
    TWPRTFTextInput& doc = form.Doc();
    doc.Header.SetLeftMargin(720);
    doc.Header.SetTopMargin(720);
    edit.RecalcMetrics();
    edit.Reformat();
    TPicture picture;
    FillGreen(picture);
    edit.SetBackgroundImage(&picture);
    edit.Repaint();
    wintest::Pump();
    EXPECT_FALSE(
        SaveWindowShot(edit.Handle(), band ? "editor_control_band_page_top" : "editor_control_text_page_top")
            .empty());
    // Just above the first line, left of its text area: inside the page's top margin; then beside it.
    const TLine* line = doc.FirstPar->FirstLine;
    ASSERT_GT(line->SpaceAbove, doc.TwipsToY(doc.Header.PageGap / 2) + 4);
    const int x = doc.LayoutToScreen(doc.GetTextLeft(doc.FirstPar, true) - doc.XOffset) - 4;
    const int y = doc.LayoutToScreen(line->Y - doc.YOffset + doc.PrintOffsetY) - 3;
    ASSERT_GT(x, 0);
    const COLORREF paper = RGB(255, 255, 255);
    EXPECT_EQ(WindowPixel(edit.Handle(), x, y), band ? paper : kGreen) << x << "," << y;
    EXPECT_EQ(WindowPixel(edit.Handle(), x, y + 6), band ? paper : kGreen) << "beside the line itself";
  }
}

}  // namespace
