#include <gtest/gtest.h>

#include "tests/support/win/win_test_support.h"
#include "win/edit.h"
#include "win/form.h"
#include "win/notebook.h"

namespace {

TEST(NotebookTest, OnePageShowsAtATimeChosenByIndexOrCaption) {
  wintest::TWatchdog watchdog;
  TForm form(nullptr);
  auto* notebook = new TNotebook(&form);
  notebook->SetParent(&form);
  notebook->SetBounds(0, 0, 300, 200);
  TEdit* edits[3] = {};
  const char* captions[] = {"General", "Hotkeys", "Mouse"};
  for (int i = 0; i < 3; ++i) {
    TPage* page = notebook->AddPage(captions[i]);
    edits[i] = new TEdit(&form);
    edits[i]->SetParent(page);
  }
  int changes = 0;
  notebook->OnPageChanged = [&](TObject*) { ++changes; };
  form.Show();
  EXPECT_EQ(notebook->PageIndex(), 0);
  EXPECT_EQ(notebook->Pages(0)->BoundsRect(), notebook->ClientRect()) << "a page fills the notebook";
  EXPECT_TRUE(edits[0]->CanFocus());
  EXPECT_FALSE(edits[1]->CanFocus());

  notebook->SetActivePage("HOTKEYS");
  EXPECT_EQ(notebook->PageIndex(), 1);
  EXPECT_EQ(notebook->ActivePage(), "Hotkeys");
  EXPECT_TRUE(IsWindowVisible(edits[1]->Handle()));
  EXPECT_EQ(notebook->Pages(1)->BoundsRect(), notebook->ClientRect());
  EXPECT_FALSE(IsWindowVisible(edits[0]->Handle()));
  notebook->SetActivePage("Missing");
  notebook->SetPageIndex(9);
  notebook->SetPageIndex(1);
  EXPECT_EQ(changes, 1) << "only a real change of page is reported";
  EXPECT_THROW(notebook->Pages(3), EListError);

  delete notebook->Pages(1);
  EXPECT_EQ(notebook->PageCount(), 2);
  EXPECT_EQ(notebook->ActivePage(), "Mouse") << "the next page shows in place of a deleted one";
  EXPECT_TRUE(notebook->Pages(1)->Visible());
}

}  // namespace
