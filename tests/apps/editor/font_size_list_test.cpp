// The Format tool bar's size list of the real editor follows what Undo and Redo do to the text.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/apps/editor/desktop_session.h"
#include "tests/apps/editor/editor_process.h"
#include "tests/apps/editor/font_lists.h"
#include "tests/support/temp_folder.h"
#include "tests/support/win/win_test_support.h"

namespace {

class FontSizeListTest : public ::testing::Test {
 protected:
  FontSizeListTest() { TEditorProcess::ClearSettings(); }
  ~FontSizeListTest() override { TEditorProcess::ClearSettings(); }

  const wintest::TDisplayLock Display;
  TTempFolder Folder;
};

// However a size was applied to the text, Undo shows the size the text has again and Redo the size
// applied, wherever the caret ends.
TEST_F(FontSizeListTest, TheSizeListShowsTheSizeTheTextHasAfterUndoAndRedo) {
  struct TCase {
    const char* Name;
    std::function<void(TFontLists& lists, HWND sizes)> Apply;
    const char* Applied;
  };
  const TCase cases[] = {
      {"a pick", [](TFontLists& lists, HWND sizes) { lists.Pick(sizes, 4); }, "16"},  // 10, 11, 12, 14, 16
      {"typed with Enter",
       [](TFontLists& lists, HWND sizes) {
         lists.Type(sizes, {'2', '4', VK_RETURN});
       },
       "24"},
  };
  for (const TCase& c : cases) {
    desktop_session::TEditorOnDocument editor(
        Folder.File("sizes.rtf"), "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 one two three\\par}");
    TFontLists lists(editor);
    const HWND sizes = lists.WithText("10");
    ASSERT_NE(sizes, nullptr) << lists.Texts();
    editor.Keys({VK_CONTROL}, {'A'});
    c.Apply(lists, sizes);
    ASSERT_EQ(TFontLists::Text(sizes), c.Applied) << c.Name;
    editor.Keys({VK_CONTROL}, {'Z'});
    EXPECT_EQ(TFontLists::Text(sizes), "10") << c.Name << ", undone";
    editor.Keys({VK_CONTROL}, {'Y'});
    EXPECT_EQ(TFontLists::Text(sizes), c.Applied) << c.Name << ", redone";
  }
}

}  // namespace
