#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/support/win/win_test_support.h"
#include "win/canvas.h"
#include "win/combo_box.h"
#include "win/form.h"
#include "win/invalid_operation.h"
#include "win/list_box.h"

namespace {

// What the program's drawing was last asked for, item by item.
struct TDrawLog {
  std::map<int, TOwnerDrawState> States;
  std::map<int, TRect> Rects;
  int FieldDraws = 0;

  TDrawItemEvent Handler(TCanvas& (*canvas)(TWinControl*)) {
    return [this, canvas](TWinControl* control, int index, TRect rect, TOwnerDrawState state) {
      if (state & odComboBoxEdit)
        ++FieldDraws;
      else {
        States[index] = state;
        Rects[index] = rect;
      }
      canvas(control).FillRect(rect);
    };
  }
};

TCanvas& ListCanvas(TWinControl* control) {
  return static_cast<TListBox*>(control)->Canvas();
}
TCanvas& ComboCanvas(TWinControl* control) {
  return static_cast<TComboBox*>(control)->Canvas();
}

class OwnerDrawTest : public ::testing::Test {
 protected:
  wintest::TWatchdog Watchdog;
  TForm Form{nullptr};
};

TEST_F(OwnerDrawTest, ListBoxItemsAreDrawnAndMeasuredByTheProgram) {
  struct TCase {
    TListBoxStyle Style;
    int FirstHeight;
    int SecondHeight;
  };
  for (const TCase& c : {TCase{lbOwnerDrawFixed, 13, 13}, TCase{lbOwnerDrawVariable, 10, 15}}) {
    SCOPED_TRACE(static_cast<int>(c.Style));
    auto* list = new TListBox(&Form);
    list->SetParent(&Form);
    list->SetBounds(8, 8, 120, 100);
    list->SetStyle(c.Style);
    list->SetItemHeight(13);
    TDrawLog log;
    list->OnDrawItem = log.Handler(&ListCanvas);
    list->OnMeasureItem = [](TWinControl*, int index, int& height) { height = 10 + 5 * index; };
    Form.Show();
    for (const char* item : {"Left 1.00", "Right 2.50", "Decimal 4.25"}) list->Items().Add(item);
    list->SetItemIndex(1);
    list->Repaint();
    ASSERT_EQ(log.States.size(), 3u);
    EXPECT_EQ(log.States[0] & odSelected, 0u);
    EXPECT_NE(log.States[1] & odSelected, 0u);
    EXPECT_EQ(log.Rects[0].Height(), c.FirstHeight);
    EXPECT_EQ(log.Rects[1].Height(), c.SecondHeight);
    EXPECT_EQ(log.Rects[1].Top, log.Rects[0].Bottom);
    EXPECT_THROW(list->Canvas(), EInvalidOperation) << "the canvas lives only while an item is drawn";
    delete list;
  }
}

TEST_F(OwnerDrawTest, ListBoxScrollsAcrossItsScrollWidth) {
  auto* list = new TListBox(&Form);
  list->SetParent(&Form);
  list->SetBounds(8, 8, 120, 100);
  list->Items().Add("a long entry that does not fit into the list box");
  Form.Show();
  auto scrolledBy = [&] {
    list->Perform(WM_HSCROLL, SB_PAGERIGHT, 0);
    SCROLLINFO position{};
    position.cbSize = sizeof(position);
    position.fMask = SIF_POS;
    GetScrollInfo(list->Handle(), SB_HORZ, &position);
    return position.nPos;
  };
  EXPECT_EQ(scrolledBy(), 0) << "no horizontal scrolling before a scroll width is set";
  list->SetScrollWidth(400);
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_RANGE;
  ASSERT_TRUE(GetScrollInfo(list->Handle(), SB_HORZ, &info));
  EXPECT_EQ(info.nMax + 1, 400);
  EXPECT_GT(scrolledBy(), 0);
}

TEST_F(OwnerDrawTest, ComboBoxDrawsItsFieldAndItsListItems) {
  auto* combo = new TComboBox(&Form);
  combo->SetParent(&Form);
  combo->SetBounds(8, 8, 120, 21);
  combo->SetStyle(csOwnerDrawFixed);
  combo->SetItemHeight(16);
  TDrawLog log;
  combo->OnDrawItem = log.Handler(&ComboCanvas);
  for (const char* item : {"Black", "Maroon", "Green"}) combo->Items().Add(item);
  combo->SetItemIndex(2);
  Form.Show();
  combo->Repaint();
  EXPECT_GT(log.FieldDraws, 0);
  combo->SetDroppedDown(true);
  wintest::Pump();
  combo->SetDroppedDown(false);
  ASSERT_EQ(log.States.size(), 3u);
  EXPECT_NE(log.States[2] & odSelected, 0u);
  EXPECT_EQ(log.Rects[0].Height(), 16);
  combo->SetText("Maroon");
  EXPECT_EQ(combo->ItemIndex(), 1) << "an owner-drawn combo box shows only its items";
}

}  // namespace
