#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "richtext/editing/wprtf_text_input.h"
#include "tests/richtext/editor/win/editor_form.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/richtext/model_invariants.h"
#include "win/edit.h"
#include "win/key_state.h"

namespace {

// Drags the source's selection with the mouse to a point of `target`, as the user does: a press on
// the source's selected character `from`, moves with the button held, the release; mouse messages go
// to the source's window, which holds the capture.
void DragWithMouse(TWPCustomRtfEdit& source, int from, TWPCustomRtfEdit& target, TPoint to) {
  const auto post = [&](UINT message, WPARAM keys, TControl& control, TPoint p) {
    const TPoint client = source.ScreenToClient(control.ClientToScreen(p));
    PostMessageA(source.Handle(), message, keys, MAKELPARAM(client.X, client.Y));
    wintest::Pump();
  };
  post(WM_LBUTTONDOWN, MK_LBUTTON, source, PointOfChar(source, from));
  post(WM_MOUSEMOVE, MK_LBUTTON, target, to);
  post(WM_MOUSEMOVE, MK_LBUTTON, target, to);
  post(WM_LBUTTONUP, 0, target, to);
}

constexpr const char* kLine = "abcdefghijklmnopqrstuvwxyz0123456789";

struct TOwnDragCase {
  const char* Name;
  bool Ctrl;
  TWPScreenResMode ResMode;
  const char* Expected;
};

const TOwnDragCase kOwnDrags[] = {
    // The drop point lay after the selection: it shifts left by the moved length.
    {"MoveTwentyCharactersRight", false, rmNormal, "fghijklmnopqrstuvwxyabcdez0123456789"},
    {"CtrlCopies", true, rmNormal, "abcdefghijklmnopqrstuvwxyabcdez0123456789"},
    // Window points become layout units before they meet the text.
    {"MoveInTwipLayout", false, rm1440, "fghijklmnopqrstuvwxyabcdez0123456789"},
};

class OwnDragTest : public ::testing::TestWithParam<TOwnDragCase> {
 protected:
  wintest::TWatchdog Watchdog;
};

TEST_P(OwnDragTest, ASelectionDraggedWithinTheEditorMovesOrCopies) {
  const TOwnDragCase& c = GetParam();
  TEditorForm form(400, 120);
  TWPCustomRtfEdit& edit = form.Edit();
  edit.SetScreenResMode(c.ResMode);
  form.Load(std::string("[abcde]") + (kLine + 5));
  const TKeyStateOverride keys([&](int vk) { return c.Ctrl && (vk == VK_CONTROL || vk == VK_LCONTROL); });

  DragWithMouse(edit, 2, edit, PointOfChar(edit, 25));

  EXPECT_EQ(DumpChain(form.Doc().FirstPar), c.Expected);
  EXPECT_TRUE(edit.Modified);
  edit.Undo();
  EXPECT_EQ(DumpChain(form.Doc().FirstPar), kLine);
}

INSTANTIATE_TEST_SUITE_P(Drags, OwnDragTest, ::testing::ValuesIn(kOwnDrags),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(DragTransferTest, TextDraggedOutOfABorderedTableLeavesTheTablesBordersBehind) {
  wintest::TWatchdog watchdog;
  TEditorForm form(400, 160);
  form.Load("<cell,next,brd,bf=0x7D,w=128,l=0>a[bc]d/<cell,prev,brd,bf=0x7D,w=127,l=128>xy/plain text");
  TWPCustomRtfEdit& edit = form.Edit();

  const TPoint drop = PointOfChar(edit, 5, 2);
  edit.DragDrop(&edit, drop.X, drop.Y);

  const std::string text = PlainText(form.Doc());
  EXPECT_EQ(text.substr(0, 6), "ad/xy/");
  EXPECT_NE(text.find("bc", 6), std::string::npos) << text;
  for (const TParagraph* par = form.Doc().ParagraphByIndex(2); par != nullptr; par = par->Next)
    EXPECT_EQ(par->Border.Flag, 0) << form.Dump();
  EXPECT_FALSE(form.Doc().NoBorders) << "only while the text is read";
}

// Two cells of one row above a plain paragraph.
constexpr const char* kCellsAndText = "<cell,next,w=128,l=0>abc/<cell,prev,w=127,l=128>xyz/plain text";

// A drag of cells' text into the plain paragraph: the text of kCellsAndText selected with the mouse
// from the first cell's 'b' to a character, the drag started on a character of the first cell.
struct TCellDrag {
  int SelectTo;
  int SelectToParagraph;
  int PressAt;
  const char* Expected;

  void Select(TWPCustomRtfEdit& edit) const {
    SelectWithMouse(edit, PointOfChar(edit, 1, 0), PointOfChar(edit, SelectTo, SelectToParagraph));
  }
};

TEST(DragTransferTest, CellTextDraggedIntoPlainTextJoinsItsParagraphAndUndoesInOneStep) {
  wintest::TWatchdog watchdog;
  const TCellDrag cases[] = {
      // Within one cell: the characters go into the paragraph, which stays one.
      {3, 0, 2, "<cell,next,w=128,l=0>a/<cell,prev,w=127,l=128>xyz/plain tebcxt"},
      // Into the next cell: both cells are marked and their text arrives as two paragraphs, the
      // cells left empty in their row.
      {2, 1, 2, "<cell,next,w=128,l=0>/<cell,prev,w=127,l=128>/plain teabc/xyzxt"},
      // A marked cell is selected whole: a drag starts on its text before the selection's anchor.
      {2, 1, 0, "<cell,next,w=128,l=0>/<cell,prev,w=127,l=128>/plain teabc/xyzxt"},
  };
  for (const auto& c : cases) {
    TEditorForm form(400, 160);
    form.Load(kCellsAndText);
    TWPCustomRtfEdit& edit = form.Edit();
    c.Select(edit);
    ASSERT_TRUE(form.Doc().HasSelection()) << c.Expected;

    DragWithMouse(edit, c.PressAt, edit, PointOfChar(edit, 8, 2));

    EXPECT_EQ(WithoutTableKeys(DumpChain(form.Doc().FirstPar)), c.Expected);
    edit.Undo();
    EXPECT_EQ(WithoutTableKeys(DumpChain(form.Doc().FirstPar)),
              "<cell,next,w=128,l=0>abc/<cell,prev,w=127,l=128>xyz/plain text")
        << c.Expected;
  }
}

TEST(DragTransferTest, ADropOntoItselfOrARefusedCopyLeavesTheSelection) {
  wintest::TWatchdog watchdog;
  struct {
    int DropAt;
    bool RefuseCopy;
  } const cases[] = {{3, false}, {10, true}};
  for (const auto& c : cases) {
    TEditorForm form(400, 120);
    form.Load("[abcde]fghijkl");
    const std::string before = form.Dump();
    if (c.RefuseCopy) form.Edit().OnBeforeCopyEvent = [](TObject*, bool& doIt) { doIt = false; };
    const TPoint drop = PointOfChar(form.Edit(), c.DropAt);
    form.Edit().DragDrop(&form.Edit(), drop.X, drop.Y);
    EXPECT_EQ(form.Dump(), before) << c.DropAt;
    EXPECT_FALSE(form.Edit().Modified) << c.DropAt;
  }
}

TEST(DragTransferTest, OnlyPointsOnSelectedCharactersLieInTheSelection) {
  wintest::TWatchdog watchdog;
  TEditorForm form(400, 120);
  form.Load("ab[cde]fg");
  TWPCustomRtfEdit& edit = form.Edit();
  for (const auto& [index, inside] : {std::pair{1, false}, {2, true}, {4, true}, {5, false}}) {
    const TPoint p = PointOfChar(edit, index);
    EXPECT_EQ(edit.IsInSelection(p.X, p.Y), inside) << index;
  }
  edit.DragAndDropSupport = false;
  const TPoint p = PointOfChar(edit, 3);
  EXPECT_FALSE(edit.IsInSelection(p.X, p.Y));
}

TEST(DragTransferTest, AllTheTextOfMarkedCellsLiesInTheSelection) {
  wintest::TWatchdog watchdog;
  TEditorForm form(400, 160);
  form.Load(kCellsAndText);
  TWPCustomRtfEdit& edit = form.Edit();
  SelectWithMouse(edit, PointOfChar(edit, 1, 0), PointOfChar(edit, 2, 1));
  ASSERT_EQ(form.Doc().MarkedCellCount, 2);
  struct {
    int Index;
    int Paragraph;
    bool Inside;
  } const points[] = {{0, 0, true}, {2, 0, true}, {0, 1, true}, {2, 1, true}, {2, 2, false}};
  for (const auto& point : points) {
    const TPoint p = PointOfChar(edit, point.Index, point.Paragraph);
    EXPECT_EQ(edit.IsInSelection(p.X, p.Y), point.Inside) << point.Index << " of " << point.Paragraph;
  }
}

TEST(DragTransferTest, AnotherEditorsSelectionIsCopiedToTheDropPoint) {
  wintest::TWatchdog watchdog;
  TEditorForm source(300, 100);
  TEditorForm target(300, 100);
  target.Form().SetBounds(400, 40, 340, 160);
  source.Load("{B:[hello]} world");
  target.Load("12^");

  DragWithMouse(source.Edit(), 2, target.Edit(), PointOfChar(target.Edit(), 1));

  EXPECT_EQ(DumpChain(target.Doc().FirstPar), "1{B:hello}2");
  EXPECT_TRUE(target.Edit().Modified);
  EXPECT_EQ(DumpChain(source.Doc().FirstPar), "{B:hello} world");
  EXPECT_FALSE(source.Doc().HasSelection());
  EXPECT_FALSE(source.Edit().Modified);
}

TEST(DragTransferTest, AnotherEditorsCellsArriveInPlainTextAsItsParagraphs) {
  wintest::TWatchdog watchdog;
  const TCellDrag cases[] = {
      // Part of one cell's text joins the paragraph it is dropped in.
      {3, 0, 2, "plain tebcxt"},
      // Marked cells give all their text, as paragraphs; a press anywhere on them drags it.
      {2, 1, 0, "plain teabc/xyzxt"},
  };
  for (const auto& c : cases) {
    TEditorForm source(300, 100);
    TEditorForm target(300, 100);
    target.Form().SetBounds(400, 40, 340, 160);
    source.Load(kCellsAndText);
    target.Load("plain text");
    TWPCustomRtfEdit& edit = source.Edit();
    c.Select(edit);

    DragWithMouse(edit, c.PressAt, target.Edit(), PointOfChar(target.Edit(), 8));

    EXPECT_EQ(DumpChain(target.Doc().FirstPar), c.Expected);
    EXPECT_EQ(CheckModelInvariants(target.Doc()), "") << c.Expected;
    // A drag to another editor copies: the source keeps its text and loses its selection.
    EXPECT_EQ(WithoutTableKeys(DumpChain(source.Doc().FirstPar)), kCellsAndText) << c.Expected;
    EXPECT_FALSE(source.Doc().HasSelection()) << c.Expected;
    EXPECT_FALSE(source.Edit().Modified) << c.Expected;
  }
}

TEST(DragTransferTest, DraggingOverAnEditorChangesNothingAndAReadOnlyOneRefuses) {
  wintest::TWatchdog watchdog;
  TEditorForm form(300, 100);
  form.Load("ab^c");
  TWPCustomRtfEdit& edit = form.Edit();
  TEdit other(&form.Form());
  const TPoint over = PointOfChar(edit, 1);
  for (const bool readOnly : {false, true}) {
    edit.SetReadOnly(readOnly);
    bool accept = !readOnly;
    edit.DragOver(&other, over.X, over.Y, dsDragMove, accept);
    EXPECT_EQ(accept, !readOnly);
    EXPECT_EQ(form.Dump(), "ab^c");
    EXPECT_FALSE(edit.Modified);
  }
}

TEST(DragTransferTest, AnotherControlsTextIsReadAsPlainText) {
  wintest::TWatchdog watchdog;
  TEditorForm form(300, 100);
  TEdit* field = new TEdit(&form.Form());
  field->SetParent(&form.Form());
  field->SetBounds(0, 110, 100, 20);
  field->SetText("typed \\text");
  form.Load("ab^c");
  const TPoint drop = PointOfChar(form.Edit(), 1);
  form.Edit().DragDrop(field, drop.X, drop.Y);
  EXPECT_EQ(DumpChain(form.Doc().FirstPar), "atyped \\\\textbc");
  EXPECT_TRUE(form.Edit().Modified);
}

}  // namespace
