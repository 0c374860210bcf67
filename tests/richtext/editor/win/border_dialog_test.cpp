// The borders and shading dialog on a real document: a side clicked and a width typed, OK, the
// dotted line's limit, and its form in every interface language.
#include <gtest/gtest.h>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/win/wp_combo_box.h"
#include "richtext/editor/win/wp_paragraph_bord.h"
#include "richtext/editor/win/wp_paragraph_border_dlg.h"
#include "richtext/editor/win/wp_tool_button.h"
#include "richtext/editor/win/wp_value_edit.h"
#include "richtext/model/paragraph_shading.h"
#include "tests/richtext/editor/win/attr_dialog_fixture.h"
#include "tests/support/win/window_shot.h"

namespace {

class BorderDialogTest : public AttrDialogTest {
 protected:
  BorderDialogTest() { Dialog.SetEditBox(Edit); }

  TWPParagraphBord& Shown() { return *Dialog.Form(); }
  // A real click on a tool button, which has no window of its own.
  void Click(TWPToolButton& button) {
    wintest::ClickAt(Shown().BorderGroup->Handle(), button.Left() + button.Width() / 2,
                     button.Top() + button.Height() / 2);
  }
  const TParagraph& Par(int index) { return *Edit->Document().ParagraphByIndex(index); }
  // The colour number of the shading list's chosen item; -1 with none chosen.
  int ListedShading() {
    const int index = Shown().cbxShading->ItemIndex();
    return index >= 0 ? static_cast<int>(Shown().cbxShading->Items().Data(index)) : -1;
  }
  // Whether a row through the preview's box shows the colour.
  bool PreviewShows(COLORREF color) {
    const TPaintBox& preview = *Shown().PaintBox1;
    HDC dc = wintest::PixelDC(Shown().Handle());
    int hits = 0;
    for (int x = preview.Left(); x < preview.Left() + preview.Width(); ++x)
      hits += GetPixel(dc, x, preview.Top() + preview.Height() / 2 - 6) == color ? 1 : 0;
    ReleaseDC(Shown().Handle(), dc);
    return hits > 0;
  }

  TWPParagraphBorderDlg Dialog{nullptr};
};

TEST_F(BorderDialogTest, AClickedSideAndATypedWidthReachEverySelectedParagraph) {
  Load("<shade=30>[one/<li=720>two]");
  WhileOpen(
      [&] {
        EXPECT_FALSE(Shown().btnBottom->Down());
        EXPECT_EQ(Shown().vePenWidth->Value(), 0);
        Click(*Shown().btnBottom);
        EXPECT_TRUE(Shown().btnBottom->Down());
        TypeInto(*Shown().vePenWidth, "1.5");
        TypeInto(*Shown().veSpace, "2");
        EXPECT_FALSE(SaveWindowShot(Shown().Handle(), "border-dialog-bottom").empty());
        wintest::PressKey({VK_RETURN});
      },
      [&] { EXPECT_TRUE(Dialog.Execute()); });
  for (int index : {0, 1}) {
    EXPECT_EQ(Par(index).Border.Flag & ~kBorderClose, kBorderSet | kBorderBottom) << index;
    EXPECT_EQ(Par(index).Border.Data[kBorderWidthByte], 30) << index;
    EXPECT_EQ(Par(index).Border.Data[kBorderSpaceByte], 2) << index;
  }
  EXPECT_EQ(Par(0).Shading, 30) << "the shading was not touched";
  EXPECT_EQ(Par(1).Shading, 0);
  EXPECT_EQ(Par(1).LeftIndent, 720);
  EXPECT_EQ(Changes, 1);

  // Opened again: an untouched OK changes nothing.
  WhileOpen([&] { wintest::PressKey({VK_RETURN}); }, [&] { Dialog.Execute(); });
  EXPECT_EQ(Changes, 1);
}

TEST_F(BorderDialogTest, ADottedLineIsAtMostOnePointWideAndAllFourSidesFollowTheirButton) {
  Load("Text^");
  WhileOpen(
      [&] {
        TypeInto(*Shown().vePenWidth, "3");
        Shown().vePenWidth->Validate();
        Shown().Dotted->SetFocus();
        wintest::PressKey({VK_SPACE});
        EXPECT_TRUE(Shown().Dotted->Checked());
        EXPECT_EQ(Shown().vePenWidth->Value(), 20);
        EXPECT_FALSE(Shown().vePenWidth->Enabled());
        Click(*Shown().cbxAll);
        for (TWPToolButton* side : {Shown().btnTop, Shown().btnLeft, Shown().btnRight, Shown().btnBottom})
          EXPECT_TRUE(side->Down());
        Shown().btnCancel->Click();
      },
      [&] { EXPECT_FALSE(Dialog.Execute()); });
  EXPECT_EQ(Par(0).Border.Flag, 0);
  EXPECT_EQ(Changes, 0);
}

// Two colours beyond the sixteen standard ones, which a file read in extended colour mode gives
// numbers from 16 on; the first paragraph is shaded in the second of them.
constexpr COLORREF kGreenish = RGB(10, 200, 30);
constexpr COLORREF kPurplish = RGB(200, 30, 170);
constexpr char kExtendedShading[] =
    "{\\rtf1\\ansi{\\colortbl;\\red10\\green200\\blue30;\\red200\\green30\\blue170;}"
    "\\pard\\cbpat2 Shaded\\par\\pard\\cbpat1 Green\\par}";

TEST_F(BorderDialogTest, AnExtendedShadingColourShowsAndIsKeptOrReplacedByThePickedColour) {
  struct TPickCase {
    const char* What;
    std::vector<wintest::TKey> Keys;  // in the shading list
    bool GreenWritten;
  };
  for (const TPickCase& c : {
           TPickCase{"untouched", {}, false},
           // The drop-down lists the document's colours; the one before the shown colour is green.
           TPickCase{"the colour before picked", {{VK_F4}, {VK_UP}, {VK_RETURN}}, true},
       }) {
    LoadRtf(kExtendedShading);
    const int purple = Par(0).ShadingColor;
    const int green = Par(1).ShadingColor;
    ASSERT_GE(purple, 16) << "read as a colour beyond the standard ones";
    ASSERT_GE(green, 16);
    WhileOpen(
        [&] {
          EXPECT_EQ(ListedShading(), purple) << c.What;
          EXPECT_TRUE(PreviewShows(kPurplish)) << c.What;
          Click(*Shown().btnBottom);
          Shown().cbxShading->SetFocus();
          for (const wintest::TKey& key : c.Keys) wintest::PressKey(key);
          wintest::Pump();
          if (c.GreenWritten) {
            EXPECT_EQ(ListedShading(), green) << c.What;
            EXPECT_TRUE(PreviewShows(kGreenish)) << c.What;
          }
          Shown().btnOk->Click();
        },
        [&] { EXPECT_TRUE(Dialog.Execute()); });
    EXPECT_EQ(Par(0).ShadingColor, c.GreenWritten ? green : purple) << c.What;
    EXPECT_EQ(Par(0).Shading, 100) << c.What;
    EXPECT_EQ(Par(0).Border.Flag & kBorderBottom, kBorderBottom) << c.What;
    EXPECT_EQ(Par(1).ShadingColor, green) << c.What;
  }
}

// The preview shows the shading at its percentage, as the page paints it: the colour laid over
// white, and nothing at 0 per cent.
TEST_F(BorderDialogTest, ThePreviewShowsTheShadingAtItsPercentage) {
  LoadRtf(kExtendedShading);
  const int purple = Par(0).ShadingColor;
  const auto tint = [&](int percent) {
    return static_cast<COLORREF>(ShadingFill(purple, Edit->Document().Header.ColorEntry(purple), percent));
  };
  WhileOpen(
      [&] {
        EXPECT_TRUE(PreviewShows(kPurplish));
        TypeInto(*Shown().cpxShadingValue, "50");
        wintest::Pump();
        EXPECT_TRUE(PreviewShows(tint(50)));
        EXPECT_FALSE(PreviewShows(kPurplish));
        TypeInto(*Shown().cpxShadingValue, "0");
        wintest::Pump();
        EXPECT_FALSE(PreviewShows(tint(50)));
        EXPECT_FALSE(PreviewShows(kPurplish));
        Shown().btnCancel->Click();
      },
      [&] { Dialog.Execute(); });
}

TEST_F(BorderDialogTest, AColourPickedForAnUnshadedParagraphIsPaintedAsThePreviewShowsIt) {
  Load("Plain^");
  WhileOpen(
      [&] {
        EXPECT_EQ(Shown().cpxShadingValue->Value(), 100);
        Shown().cbxShading->SetFocus();
        wintest::PressKey({VK_DOWN});
        wintest::PressKey({VK_DOWN});
        EXPECT_EQ(ListedShading(), 2);
        Shown().btnOk->Click();
      },
      [&] { EXPECT_TRUE(Dialog.Execute()); });
  EXPECT_EQ(Par(0).ShadingColor, 2);
  EXPECT_EQ(Par(0).Shading, 100);
}

TEST_F(BorderDialogTest, TheFormLooksRightInEveryLanguage) {
  Load("<bf=0x45>Boxed^");
  ExpectGoodLayoutInEveryLanguage(
      "Border dialog", [&] { Dialog.Execute(); }, [&] { return Dialog.Form(); });
  LoadRtf(kExtendedShading);
  ExpectGoodLayoutInEveryLanguage(
      "Border dialog extended colour", [&] { Dialog.Execute(); }, [&] { return Dialog.Form(); });
}

}  // namespace
