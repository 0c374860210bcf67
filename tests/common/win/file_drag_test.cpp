#include "common/win/file_drag.h"

#include <gtest/gtest.h>

#include "win/windows_shell_api.h"

#include <cstring>

#include "tests/support/win/shell_drop.h"
#include "tests/support/win/win_test_support.h"
#include "win/form.h"
#include "win/window_hook.h"

namespace {

using wintest::MakeDrop;

TEST(FileDragTest, ReportsEveryDroppedPathInOrderOnce) {
  TForm form(nullptr);
  auto* drag = new TFileDrag(&form);
  int drops = 0;
  drag->OnDrop = [&](TObject*) { ++drops; };
  const std::string longPath = "C:\\" + std::string(150, 'x') + "\\document.rtf";
  const std::vector<std::string> paths = {"C:\\a.txt", longPath, "D:\\folder\\b.rtf"};
  SendMessageA(form.Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(paths, {12, 34})), 0);
  EXPECT_EQ(drops, 1);
  ASSERT_EQ(drag->FileCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(drag->Files()[i], paths[static_cast<std::size_t>(i)]);
  EXPECT_EQ(drag->DropPoint(), (TPoint{12, 34}));
}

TEST(FileDragTest, EnableDropSwitchesWhetherTheWindowAcceptsFiles) {
  TForm form(nullptr);
  auto accepts = [&] { return (GetWindowLongPtrA(form.Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES) != 0; };
  // Drops that get past the drag component to the form's own procedure.
  int reachedForm = 0;
  TWindowHook formProcedure;
  formProcedure.Install(form.Handle(), [&](UINT message, WPARAM wParam, LPARAM, LRESULT&) {
    if (message != WM_DROPFILES) return false;
    ++reachedForm;
    DragFinish(reinterpret_cast<HDROP>(wParam));
    return true;
  });
  auto* drag = new TFileDrag(&form);
  EXPECT_TRUE(drag->EnableDrop());
  EXPECT_TRUE(accepts());
  drag->SetEnableDrop(false);
  EXPECT_FALSE(accepts());
  drag->SetEnableDrop(true);
  EXPECT_TRUE(accepts());
  SendMessageA(form.Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({"C:\\x"}, {})), 0);
  EXPECT_EQ(reachedForm, 0);
  delete drag;
  EXPECT_FALSE(accepts());
  // Once the component is gone, drops reach the form's own procedure again.
  SendMessageA(form.Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({"C:\\x"}, {})), 0);
  EXPECT_EQ(reachedForm, 1);
}

TEST(FileDragTest, OwnerWithoutWindowMakesItInert) {
  TComponent owner(nullptr);
  TFileDrag drag(&owner);
  drag.SetEnableDrop(false);
  EXPECT_EQ(drag.FileCount(), 0);
}

}  // namespace
