// Rulers bound to the rich-text component the way programs bind them: the component tells them the
// caret paragraph's place and indents, and real mouse drags and clicks on the ruler change the text.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/win/indent_marker.h"
#include "richtext/editor/win/wp_rich_text.h"
#include "richtext/editor/win/wp_ruler.h"
#include "richtext/editor/win/wp_value_edit.h"
#include "richtext/editor/win/wp_vert_ruler.h"
#include "richtext/formats/format_classes.h"
#include "tests/richtext/editor/win/editor_form.h"
#include "tests/support/win/interface_languages.h"
#include "tests/support/win/layout_check.h"
#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"
#include "win/form.h"
#include "win/interface_text.h"
#include "win/label.h"

namespace {

class RulerOnRichTextTest : public ::testing::Test {
 protected:
  RulerOnRichTextTest() {
    RegisterFormatClasses();
    Form.SetBounds(40, 40, 640, 360);
    Ruler->SetParent(&Form);
    Ruler->SetBounds(30, 0, 560, 26);
    VertRuler->SetParent(&Form);
    VertRuler->SetBounds(0, 30, 26, 260);
    Edit->SetParent(&Form);
    Edit->SetBorderStyle(bsNoBorder);
    Edit->SetBounds(30, 30, 560, 260);
    Edit->Document().DefaultFont().SetName(TEditorForm::kFont);
    Edit->SetWPRuler(Ruler);
    Edit->SetWPVertRuler(VertRuler);
    Edit->OnChange = [this](TObject*) { ++Changes; };
    Form.Show();
    wintest::Pump();
  }

  void Load(std::string_view notation) {
    LoadNotation(*Edit, notation);
    Edit->SetFocus();
    wintest::Pump();
    Changes = 0;
  }

  int FirstCharX() {
    TWPRTFTextInput& doc = Edit->Document();
    TParagraph* par = doc.Cursor.Par;
    return doc.LayoutToScreen(doc.GetCharX(par, par->FirstLine, 0) - doc.XOffset + doc.PrintOffsetX);
  }

  static int Centre(const TIndentMarker& marker) { return marker.Left() + marker.Width() / 2; }

  // The pointer put on a ruler point, pressed, moved there in steps and released; `whileHeld` runs
  // before the release.
  void Drag(int x, int y, int dx, const std::function<void()>& whileHeld = nullptr) {
    HWND window = Ruler->Handle();
    wintest::MoveMouse(window, x, y);
    PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    wintest::Pump();
    for (int i = 1; i <= 3; ++i) {
      const int at = x + dx * i / 3;
      POINT screen{at, y};
      ClientToScreen(window, &screen);
      SetCursorPos(screen.x, screen.y);
      PostMessageA(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(at, y));
      wintest::Pump();
    }
    if (whileHeld) whileHeld();
    PostMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(x + dx, y));
    wintest::Pump();
  }

  wintest::TWatchdog Watchdog;
  TForm Form{nullptr};
  TWPRuler* Ruler = new TWPRuler(&Form);
  TWPVertRuler* VertRuler = new TWPVertRuler(&Form);
  TWPRichText* Edit = new TWPRichText(&Form);
  int Changes = 0;
};

TEST_F(RulerOnRichTextTest, TheMarkersFollowTheCaretParagraphAndDraggingOneChangesItsIndent) {
  Load("<li=720,fi=360>First paragraph^/<li=1440>Second");
  ASSERT_EQ(Ruler->Editor, Edit);
  EXPECT_EQ(Ruler->FirstMarker->Value, 360);
  EXPECT_EQ(Ruler->LeftMarker->Value, 720);
  EXPECT_NEAR(Centre(*Ruler->FirstMarker) + Ruler->Left() - Edit->Left(), FirstCharX(), 1);
  EXPECT_FALSE(SaveWindowShot(Form.Handle(), "rulers-rich-text").empty());

  Ruler->SetOptions(Ruler->Options() & ~wpUseIntervalls);
  TIndentMarker& left = *Ruler->LeftMarker;
  Drag(Centre(left), left.Top() + 2, 30);
  TParagraph* par = Edit->Document().Cursor.Par;
  EXPECT_EQ(par->LeftIndent, 720 + 450);
  EXPECT_EQ(par->FirstIndent, 360 - 450);
  EXPECT_EQ(Changes, 1);
  EXPECT_EQ(Edit->Document().ParagraphByIndex(1)->LeftIndent, 1440) << "only the caret's paragraph";
}

TEST_F(RulerOnRichTextTest, AClickAddsATabStopOfTheChosenKindAndASecondClickRemovesIt) {
  Load("Some\ttext^");
  Ruler->SetOptions(Ruler->Options() | wrShowTabSelector);
  for (int i = 0; i < 2; ++i) {
    PostMessageA(Ruler->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    PostMessageA(Ruler->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    wintest::Pump();
  }
  EXPECT_EQ(Ruler->TabKind, 2);
  // One inch right of the text area's left edge.
  const int x = Ruler->TextLeft + Ruler->XOffset() + 96;
  wintest::ClickAt(Ruler->Handle(), x, 8);
  const TParagraph* par = Edit->Document().Cursor.Par;
  ASSERT_NE(par->Tabs, 0u);
  const TTabEntry& tab = Edit->Document().Header.Tab(__builtin_ctzll(par->Tabs));
  EXPECT_EQ(tab.Position, 1440);
  EXPECT_EQ(tab.Kind, 2);
  EXPECT_EQ(Changes, 1);
  EXPECT_TRUE(Edit->Focused());
  EXPECT_FALSE(SaveWindowShot(Form.Handle(), "rulers-tab-stop").empty());
  wintest::ClickAt(Ruler->Handle(), x, 8);
  EXPECT_EQ(par->Tabs, 0u);
  EXPECT_EQ(Changes, 2);
  // Left of the text area nothing is added, and nothing is announced.
  wintest::ClickAt(Ruler->Handle(), Ruler->TextLeft + Ruler->XOffset() - 10, 8);
  EXPECT_EQ(par->Tabs, 0u);
  EXPECT_EQ(Changes, 2);
  // A text that may not change keeps its stops.
  Edit->SetReadOnly(true);
  wintest::ClickAt(Ruler->Handle(), x, 8);
  EXPECT_EQ(par->Tabs, 0u);
  EXPECT_EQ(Changes, 2);
}

// At every zoom, and scrolled sideways, the scale and the markers stand over the text: the left
// marker over the start of the paragraph's text, a drag of some pixels changes the indent by what
// those pixels show of the page, and a click half an inch right of the indent adds the stop there.
// While a marker is held the editor shows a guide line at its centre.
TEST_F(RulerOnRichTextTest, MarkersDragsAndClicksFollowTheZoomAndTheScroll) {
  struct TCase {
    const char* Name;
    int Zoom;  // 0: the page's width fits the window
    int ScrollSteps;
  };
  Edit->SetWordWrap(false);
  Ruler->SetOptions((Ruler->Options() & ~wpUseIntervalls) | wpDrawIndentLine);
  for (const TCase& c : {TCase{"50 %", 50, 0}, TCase{"100 %", 100, 0}, TCase{"200 %", 200, 0},
                         TCase{"200 % scrolled", 200, 6}, TCase{"page width", 0, 0}}) {
    SCOPED_TRACE(c.Name);
    Load("<li=1440>Indented text^");
    if (c.Zoom == 0) {
      Edit->SetAutoZoom(wpAutoZoomWidth);
    } else {
      Edit->SetAutoZoom(wpAutoZoomOff);
      Edit->SetZooming(c.Zoom);
    }
    for (int i = 0; i < c.ScrollSteps; ++i) SendMessageA(Edit->Handle(), WM_HSCROLL, SB_LINERIGHT, 0);
    wintest::Pump();
    Edit->SetCaretPosition(0);
    wintest::Pump();
    const int zoom = Edit->Zooming();
    // Twips one screen pixel stands for at this zoom, and a pixel more for rounding.
    const int pixelTwips = 1440 * 100 / (96 * zoom) + 1;
    TIndentMarker& left = *Ruler->LeftMarker;
    ASSERT_EQ(left.Value, 1440);
    EXPECT_NEAR(Centre(left) + Ruler->Left() - Edit->Left(), FirstCharX(), 2) << "the marker over the text";

    // The box below the marker moves the whole paragraph.
    HWND ruler = Ruler->Handle();
    const int x = Centre(left);
    const int y = left.Top() + left.Height() - 2;
    TWPRTFTextInput& doc = Edit->Document();
    Drag(x, y, 30, [&] {
      EXPECT_TRUE(doc.RulerGuideVisible) << "the guide line shows while the marker is held";
      EXPECT_NEAR(doc.RulerGuideX, left.ClientToScreen({left.Width() / 2, 0}).X, 1) << "at its centre";
    });
    EXPECT_FALSE(doc.RulerGuideVisible) << "and goes with the release";
    TParagraph* par = doc.Cursor.Par;
    EXPECT_NEAR(par->LeftIndent, 1440 + 30 * 1440 * 100 / (96 * zoom), pixelTwips) << "30 pixels dragged";
    EXPECT_NEAR(Centre(left) + Ruler->Left() - Edit->Left(), FirstCharX(), 2)
        << "the marker over the moved text";

    // Half an inch of the zoomed page right of the text's start.
    const int tabX = FirstCharX() + Edit->Left() - Ruler->Left() + 48 * zoom / 100;
    wintest::ClickAt(ruler, tabX, 8);
    ASSERT_NE(par->Tabs, 0u);
    const TTabEntry& tab = doc.Header.Tab(__builtin_ctzll(par->Tabs));
    // The stop lands on the document's tab grid, at the grid point nearest the click.
    EXPECT_NEAR(tab.Position, doc.Header.RoundTabPosition(par->LeftIndent + 720), 2 * pixelTwips)
        << "the stop where the click was";
  }
  Edit->SetAutoZoom(wpAutoZoomOff);
  Edit->SetZooming(200);
  wintest::Pump();
  EXPECT_FALSE(SaveWindowShot(Form.Handle(), "rulers-zoom-200").empty());
}

TEST_F(RulerOnRichTextTest, ARulerLetGoByTheComponentStillTellsItWhenItGoes) {
  // A ruler of another owner than the component's (the owner tells its own components anyway).
  auto* ruler = new TWPRuler(nullptr);
  ruler->SetParent(&Form);
  Edit->SetWPRuler(ruler);
  Load("Text^");
  // As a deactivation does.
  ruler->AttachEditor(nullptr);
  delete ruler;
  EXPECT_EQ(Edit->WPRuler(), nullptr);
  Load("More text^");
}

TEST_F(RulerOnRichTextTest, InPrintLayoutTheVerticalRulerCountsFromTheTopOfTheCaretsPage) {
  std::string text;
  for (int i = 1; i <= 120; ++i) text += (i == 1 ? "^Line " : "/Line ") + std::to_string(i);
  Load(text);
  TWPRTFTextInput& doc = Edit->Document();
  // Letter paper lying, an inch of margin all round.
  doc.Header.SetPageWidth(12240);
  doc.Header.SetPageHeight(15840);
  doc.Header.SetLandscape(true);
  for (auto set : {&TTextHeader::SetLeftMargin, &TTextHeader::SetRightMargin, &TTextHeader::SetTopMargin,
                   &TTextHeader::SetBottomMargin})
    (doc.Header.*set)(1440);
  Edit->SetLayoutMode(wplayLayout);
  Edit->Reformat();
  wintest::Pump();
  const int pageHeight = doc.LayoutToScreen(doc.TwipsToY(12240));
  auto caretY = [&] { return doc.LayoutToScreen(doc.Cursor.Line->Y + doc.PrintOffsetY - doc.YOffset); };
  for (int page : {0, 1}) {
    SCOPED_TRACE("page " + std::to_string(page + 1));
    while (doc.Cursor.Line->PageNumber < page) wintest::PressKey({VK_NEXT});
    ASSERT_EQ(doc.Cursor.Line->PageNumber, page);
    EXPECT_EQ(VertRuler->PageBottom - VertRuler->PageTop, pageHeight);
    // The page's top stands above the caret's line, its top margin (an inch) at most above it.
    EXPECT_LE(VertRuler->PageTop, caretY());
    EXPECT_GT(VertRuler->PageTop + pageHeight, caretY());
  }
  // On the first page the window shows the paper's top edge: the scale starts right there.
  wintest::PressKey({VK_PRIOR});
  wintest::PressKey({VK_PRIOR});
  wintest::PressKey({VK_PRIOR});
  EXPECT_EQ(doc.Cursor.Line->PageNumber, 0);
  EXPECT_GE(VertRuler->PageTop, 0);
  EXPECT_LT(VertRuler->PageTop, doc.LayoutToScreen(doc.TwipsToY(1440)));
  EXPECT_FALSE(SaveWindowShot(Form.Handle(), "rulers-print-layout-landscape").empty());
}

// ---- The rulers and a value edit in the interface languages ----

struct TLanguageCase {
  const char* Language;
  int CodePage;
  TWPRulerUnit Units;
  TWPEditUnit EditUnit;
  char Separator;
  const char* Text;  // the document's text is in its own fonts' code page, Latin here
  const char* Caption;
};

TEST_F(RulerOnRichTextTest, RulersAndAValueEditFitTheirFormInEveryInterfaceLanguage) {
  Form.SetBounds(40, 40, 640, 400);
  auto* label = new TLabel(&Form);
  label->SetParent(&Form);
  label->SetBounds(30, 304, 150, 16);
  auto* value = new TWPValueEdit(&Form);
  value->SetParent(&Form);
  value->SetBounds(190, 300, 110, 22);
  label->SetFocusControl(value);
  // The page is wider than the window: its right indent marker waits at the ruler's edge.
  Ruler->SetOptions(Ruler->Options() | wrShowTabSelector | wpKeepMarksVisible);
  // The scale and the markers of a zoomed text: the shots show them over the text at 200 %.
  Edit->SetZooming(200);
  // One case per interface language, in the order of the suite's language table: English in
  // inches with a decimal point, the others in centimetres with a decimal comma.
  const std::array<TLanguageCase, wintest::kInterfaceLanguageCount> cases = {{
      {"Russian", 1251, wrCentimeter, euCm, ',', "<li=720,fi=-360>Abzac s\ttabuljaciej^",
       "\xCE\xF2\xF1\xF2\xF3\xEF \xF1\xEB\xE5&\xE2\xE0:"},
      {"English", 1252, wrInch, euInch, '.', "<li=720,fi=-360>Indented\tparagraph^", "&Left indent:"},
      {"German", 1252, wrCentimeter, euCm, ',',
       "<li=720,fi=-360>Einger\xFC"
       "ckter\tAbsatz^",
       "Einzug &links:"},
      {"Danish", 1252, wrCentimeter, euCm, ',', "<li=720,fi=-360>Indrykket\tafsnit^", "Indryk &venstre:"},
      {"Dutch", 1252, wrCentimeter, euCm, ',', "<li=720,fi=-360>Ingesprongen\talinea^",
       "Inspringing &links:"},
      {"French", 1252, wrCentimeter, euCm, ',', "<li=720,fi=-360>Paragraphe\tindent\xE9^",
       "&Retrait \xE0 gauche :"},
      {"Italian", 1252, wrCentimeter, euCm, ',', "<li=720,fi=-360>Paragrafo\trientrato^",
       "Rientro &sinistro:"},
      {"Brazilian Portuguese", 1252, wrCentimeter, euCm, ',', "<li=720,fi=-360>Par\xE1grafo\trecuado^",
       "Recuo \xE0 &esquerda:"},
      {"Portuguese", 1252, wrCentimeter, euCm, ',',
       "<li=720,fi=-360>Par\xE1grafo\tavan\xE7"
       "ado^",
       "Avan\xE7o \xE0 &esquerda:"},
      {"Spanish", 1252, wrCentimeter, euCm, ',', "<li=720,fi=-360>P\xE1rrafo\tsangrado^",
       "Sangr\xED"
       "a &izquierda:"},
      {"Swedish", 1252, wrCentimeter, euCm, ',', "<li=720,fi=-360>Indraget\tstycke^", "Indrag &v\xE4nster:"},
  }};
  for (std::size_t language = 0; language < cases.size(); ++language) {
    const TLanguageCase& c = cases[language];
    ASSERT_STREQ(c.Language, wintest::kInterfaceLanguageNames[language]);
    SetInterfaceCodePage(c.CodePage);
    Ruler->SetUnits(c.Units);
    VertRuler->SetUnits(c.Units);
    value->DecimalSeparator = c.Separator;
    value->SetUnitType(c.EditUnit);
    value->SetValue(720);
    label->SetCaption(c.Caption);
    Load(c.Text);
    wintest::ClickAt(Ruler->Handle(), Ruler->TextLeft + Ruler->XOffset() + 150, 8);
    wintest::ExpectGoodLayout(Form, {"Rulers", c.Language, {}});
  }
  SetInterfaceCodePage(1252);
}

}  // namespace
