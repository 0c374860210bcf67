#include <gtest/gtest.h>

#include <string>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/win/indent_marker.h"
#include "richtext/editor/win/wp_custom_rtf_edit.h"
#include "richtext/editor/win/wp_ruler.h"
#include "richtext/editor/win/wp_vert_ruler.h"
#include "richtext/formats/format_classes.h"
#include "richtext/model/par_object_table.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"
#include "win/form.h"

namespace {

constexpr int kEditorTop = 30;
constexpr int kRulerWidth = 30;

// A horizontal ruler over an editor window and a vertical one beside it, bound the way the rich-text
// component binds them when its editor is activated.
class RulerTest : public ::testing::Test {
 protected:
  RulerTest() {
    RegisterFormatClasses();
    Form.SetBounds(40, 40, 640, 360);
    Ruler->SetParent(&Form);
    Ruler->SetBounds(kRulerWidth, 0, 560, 26);
    VertRuler->SetParent(&Form);
    VertRuler->SetBounds(0, kEditorTop, kRulerWidth - 4, 260);
    Edit->SetParent(&Form);
    Edit->SetBorderStyle(bsNoBorder);
    Edit->SetBounds(kRulerWidth, kEditorTop, 560, 260);
    Edit->Document().DefaultFont().SetName("DejaVu Sans");
    Edit->OnChange = [this](TObject*) { ++Changes; };
    Form.Show();
    wintest::Pump();
  }

  TWPRTFTextInput& Doc() { return Edit->Document(); }

  void Load(std::string_view notation) {
    Doc().Clear();
    BuildDocument(Doc(), notation);
    Doc().FormatAll();
    Edit->Reformat();
    wintest::Pump();
    Bind();
    Changes = 0;
  }

  // What the component tells its rulers about the caret's paragraph.
  void Bind() {
    TWPRTFTextInput& doc = Doc();
    TParagraph* par = doc.Cursor.Par;
    Ruler->AttachEditor(Edit);
    VertRuler->AttachEditor(Edit);
    int left = 0;
    int width = 0;
    doc.GetCellRange(par, left, width);
    Ruler->PageLeft = doc.LayoutToScreen(doc.Header.DevLeftMargin);
    Ruler->PageWidth = doc.LayoutToScreen(doc.TextWidth());
    Ruler->TextLeft = doc.LayoutToScreen(left);
    Ruler->TextWidth = doc.LayoutToScreen(width);
    Ruler->SetXOffset(Edit->Left() - Ruler->Left() + doc.LayoutToScreen(doc.PrintOffsetX - doc.XOffset));
    Ruler->SetResolution(doc.LayoutToScreen(doc.XResolution()));
    VertRuler->SetResolution(Ruler->Resolution());
    VertRuler->SetPageRange(10, 200);
    const TParObjectTable* cell = (par->Flags & parInTable) ? FindTableObject(par) : nullptr;
    Ruler->ShowIndents(par->FirstIndent, par->LeftIndent, par->RightIndent,
                       cell != nullptr ? cell->TableKey : 0);
    Ruler->Invalidate();
    wintest::Pump();
  }

  // The window x in the editor where the first character of the caret's paragraph's first line
  // starts.
  int FirstCharX() {
    TWPRTFTextInput& doc = Doc();
    TParagraph* par = doc.Cursor.Par;
    return doc.LayoutToScreen(doc.GetCharX(par, par->FirstLine, 0) - doc.XOffset + doc.PrintOffsetX);
  }

  // A real drag on the ruler: the pointer is put on the point, pressed, moved in steps and released.
  void Drag(int x, int y, int dx, TShiftState shift = 0) {
    HWND window = Ruler->Handle();
    const WPARAM keys = (shift & ssShift) ? MK_SHIFT : 0;
    wintest::MoveMouse(window, x, y);
    PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(x, y));
    wintest::Pump();
    const int steps = 3;
    for (int i = 1; i <= steps; ++i) {
      const int at = x + dx * i / steps;
      POINT screen{at, y};
      ClientToScreen(window, &screen);
      SetCursorPos(screen.x, screen.y);
      PostMessageA(window, WM_MOUSEMOVE, MK_LBUTTON | keys, MAKELPARAM(at, y));
      wintest::Pump();
    }
    PostMessageA(window, WM_LBUTTONUP, keys, MAKELPARAM(x + dx, y));
    wintest::Pump();
  }

  int Centre(const TIndentMarker& marker) const { return marker.Left() + marker.Width() / 2; }

  wintest::TWatchdog Watchdog;
  TForm Form{nullptr};
  TWPRuler* Ruler = new TWPRuler(&Form);
  TWPVertRuler* VertRuler = new TWPVertRuler(&Form);
  TWPCustomRtfEdit* Edit = new TWPCustomRtfEdit(&Form);
  int Changes = 0;
};

TEST_F(RulerTest, MarkersStandWhereTheEditorPaintsTheParagraph) {
  Load("<li=720,fi=360>A paragraph with indents^");
  // The first line starts at the first-line marker's centre, in window pixels of the editor.
  EXPECT_NEAR(Centre(*Ruler->FirstMarker) + Ruler->Left() - Edit->Left(), FirstCharX(), 1);
  EXPECT_EQ(Centre(*Ruler->LeftMarker) - Centre(*Ruler->FirstMarker), -24);  // 360 twips at 96 dpi
  EXPECT_FALSE(Ruler->LeftBorderMarker->Visible());
  EXPECT_FALSE(Ruler->RightBorderMarker->Visible());
  EXPECT_FALSE(SaveWindowShot(Form.Handle(), "rulers-bound").empty());
}

TEST_F(RulerTest, DraggingTheLeftMarkerChangesTheIndentAndKeepsTheFirstLine) {
  Load("<li=720>Some text of the paragraph^");
  Ruler->SetOptions(Ruler->Options() & ~wpUseIntervalls);
  const int firstLineX = FirstCharX();
  TIndentMarker& left = *Ruler->LeftMarker;
  // The pointed top of the marker moves the left indent alone.
  Drag(Centre(left), left.Top() + 2, 30);
  TParagraph* par = Doc().Cursor.Par;
  EXPECT_EQ(par->LeftIndent, 720 + 450);
  EXPECT_EQ(par->FirstIndent, -450);
  EXPECT_EQ(FirstCharX(), firstLineX);
  EXPECT_EQ(Changes, 1);
  EXPECT_TRUE(Edit->Modified);
  // Its box below moves the first line along.
  Drag(Centre(left), left.Top() + left.Height() - 2, -15);
  EXPECT_EQ(par->LeftIndent, 720 + 450 - 225);
  EXPECT_EQ(par->FirstIndent, -450);
  EXPECT_EQ(Changes, 2);
}

TEST_F(RulerTest, DraggedMarkersSnapToTheGridAndStopAtTheTextEdge) {
  Load("<li=720,ri=720>Some text^");
  Drag(Centre(*Ruler->LeftMarker), Ruler->LeftMarker->Top() + 2, 31);
  EXPECT_EQ(Centre(*Ruler->LeftMarker) % Ruler->SnapInterval, 0);
  EXPECT_EQ(Ruler->SnapInterval, 9);
  // The right indent dragged past the text area's right edge stops at 0.
  Drag(Centre(*Ruler->RightMarker), Ruler->RightMarker->Top() + 4, 200);
  EXPECT_EQ(Doc().Cursor.Par->RightIndent, 0);
}

TEST_F(RulerTest, APressWithoutMovementARefusalOrALostMouseChangesNothing) {
  Load("<li=720>Some text^");
  TIndentMarker& left = *Ruler->LeftMarker;
  Drag(Centre(left), left.Top() + 2, 0);
  EXPECT_EQ(Changes, 0);
  EXPECT_FALSE(Edit->Modified);

  Edit->SetReadOnly(true);
  Drag(Centre(left), left.Top() + 2, 40);
  EXPECT_EQ(Doc().Cursor.Par->LeftIndent, 720);
  EXPECT_EQ(Changes, 0);
  Edit->SetReadOnly(false);
  Bind();

  // The system cancels the drag halfway: the markers go back and the document keeps its indent.
  const int centre = Centre(left);
  HWND window = Ruler->Handle();
  PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre, left.Top() + 2));
  PostMessageA(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(centre + 40, left.Top() + 2));
  wintest::Pump();
  SendMessageA(window, WM_CANCELMODE, 0, 0);
  PostMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(centre + 40, left.Top() + 2));
  wintest::Pump();
  EXPECT_FALSE(left.Down);
  EXPECT_EQ(Centre(left), centre);
  EXPECT_EQ(Doc().Cursor.Par->LeftIndent, 720);
  EXPECT_EQ(Changes, 0);
}

TEST_F(RulerTest, AClickOnARulerOfAPlainEditorChangesNoTabStop) {
  // Tab stops change through the editor's ruler hook, which only the rich-text component fills.
  Load("Some\ttext^");
  wintest::ClickAt(Ruler->Handle(), Ruler->TextLeft + Ruler->XOffset() + 96, 8);
  EXPECT_EQ(Doc().Cursor.Par->Tabs, 0u);
  EXPECT_EQ(Changes, 0);
}

TEST_F(RulerTest, InATableTheRowOffsetMarkersShowTheRowsOffsets) {
  Load("<cell,next,w=128,l=0>In a ^cell/<cell,prev,w=127,l=128>next/after");
  const int key = AddTableDef(Doc(), "table", 720, 360, 0);
  GetTableObject(Doc().Cursor.Par)->TableKey = key;
  Bind();
  EXPECT_TRUE(Ruler->LeftBorderMarker->Visible());
  EXPECT_TRUE(Ruler->RightBorderMarker->Visible());
  EXPECT_EQ(Ruler->LeftBorderMarker->Value, 360);
  EXPECT_EQ(Ruler->RightBorderMarker->Value, 720);
  Ruler->ShowIndents(0, 0, 0, 0);
  EXPECT_FALSE(Ruler->LeftBorderMarker->Visible());
}

TEST_F(RulerTest, AnEditorThatGoesAwayLeavesTheRulerUnbound) {
  Load("Text^");
  delete Edit;
  Edit = nullptr;
  EXPECT_EQ(Ruler->Editor, nullptr);
  EXPECT_EQ(Ruler->RtfText, nullptr);
  EXPECT_EQ(Ruler->Header, nullptr);
  EXPECT_EQ(VertRuler->Editor, nullptr);
  // Clicks and drags on an unbound ruler change nothing and do not fail.
  wintest::ClickAt(Ruler->Handle(), 100, 8);
  Drag(Centre(*Ruler->LeftMarker), Ruler->LeftMarker->Top() + 2, 30);
}

TEST_F(RulerTest, SettersKeepTheirLimits) {
  Ruler->SetXOffset(40000);
  EXPECT_EQ(Ruler->XOffset(), 30000);
  Ruler->SetInnerBorder(1);
  EXPECT_EQ(Ruler->InnerBorder(), 3);
  Ruler->SetColorTextArea(clBlack);
  EXPECT_EQ(Ruler->ColorLabel(), clWhite);
  Ruler->SetUnits(wrInch);
  EXPECT_EQ(Ruler->SnapInterval, 24);
  // A resolution too small for a scale step paints nothing and does not hang.
  Ruler->SetResolution(1);
  VertRuler->SetResolution(0);
  Ruler->Repaint();
  VertRuler->Repaint();
  wintest::Pump();
}

}  // namespace
