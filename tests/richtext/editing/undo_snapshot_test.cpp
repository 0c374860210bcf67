// Undo snapshots written and read back through the RTF writer and reader.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "richtext/formats/format_classes.h"
#include "richtext/model/undo_snapshot_scope.h"
#include "richtext/model/wp_list.h"
#include "tests/richtext/editing/editing_fixture.h"
#include "tests/richtext/editing/full_relayout_check.h"
#include "tests/richtext/editing/undo_comparison.h"

namespace {

class UndoSnapshotTest : public EditingTest {
 protected:
  // `check` for each start in each undo mode, the start formatted with no history before it; it
  // gets the start and mode to trace its expectations with.
  void ForEachStartAndMode(std::initializer_list<const char*> starts,
                           const std::function<void(const std::string& trace)>& check) {
    RegisterFormatClasses();
    for (const unsigned mode : {0u, static_cast<unsigned>(wpStreamUndoOperation)}) {
      doc.EditOptions = (doc.EditOptions & ~wpStreamUndoOperation) | wpActivateUndo | wpActivateRedo | mode;
      for (const char* start : starts) {
        doc.Clear();
        Format(start);
        doc.ClearUndo(nullptr);
        check(std::string(start) + " mode " + std::to_string(mode));
      }
    }
  }
};

// A text that ends with a table reads back with an empty paragraph after the table; the text an undo
// or a redo brings back has no such paragraph unless it had one.
TEST_F(UndoSnapshotTest, UndoAndRedoGiveBackExactlyTheParagraphsAroundATableAtTheEnd) {
  const auto starts = {
      "a^b/<cell,next,w=127,l=0>cd/<cell,prev,w=128,l=127>ef",
      "<cell,next,w=127,l=0>a^b/<cell,prev,w=128,l=127>cd",
      "a^b/<cell,next,w=127,l=0>cd/<cell,prev,w=128,l=127>ef/",
      "a^b/<cell,next,w=127,l=0>cd/<cell,prev,w=128,l=127>ef/gh",
  };
  ForEachStartAndMode(starts, [&](const std::string& trace) {
    const TUndoStart before(doc);
    const int paragraphs = doc.CountParagraphs();
    // As a drag-move does: one snapshot, then the change.
    {
      const TUndoSnapshotScope snapshot(doc);
      doc.InputText("x");
    }
    const TUndoStart edited(doc);
    doc.Undo();
    EXPECT_EQ(doc.CountParagraphs(), paragraphs) << trace;
    EXPECT_EQ(before.Difference(doc), "") << trace;
    EXPECT_EQ(CheckModelInvariants(doc), "") << trace;
    doc.Redo();
    EXPECT_EQ(edited.Difference(doc), "") << trace << " redone";
  });
}

// An undo group that changed a paragraph on a later page and then took a snapshot brings the
// paragraph back after the snapshot: the text is laid out from that page on, and must come out as a
// complete layout does, with no room left for the paragraph the snapshot read after a last table.
TEST_F(UndoSnapshotTest, UndoOfAChangeAndASnapshotLaysTheTextOutAsACompleteLayoutDoes) {
  const auto starts = {
      "a/<pb>b/c^d/e/<cell,next,w=127,l=0>cd/<cell,prev,w=128,l=127>ef",
      "a/<pb>b/c^d/e/<cell,next,w=127,l=0>cd/<cell,prev,w=128,l=127>ef/",
      "a/<pb>b/c^d/e/<cell,next,w=127,l=0>cd/<cell,prev,w=128,l=127>ef/g",
  };
  ForEachStartAndMode(starts, [&](const std::string& trace) {
    doc.InputText("x");
    {
      const TUndoSnapshotScope snapshot(doc);
      doc.InputText("y");
    }
    doc.Undo();
    EXPECT_EQ(FullRelayoutDifference(doc), "") << trace;
    doc.Redo();
    EXPECT_EQ(FullRelayoutDifference(doc), "") << trace << " redone";
  });
}

// A snapshot taken while no paragraph is numbered holds no numbering style; undoing past it to a
// step that numbered a paragraph must still find the paragraph's style, or its number is not shown.
TEST_F(UndoSnapshotTest, UndoingPastASnapshotKeepsTheNumberingStylesOfEarlierSteps) {
  doc.SaveForUNDO = [this](TObject*) { doc.NewUndoGroup(); };
  ForEachStartAndMode({"a/<num=1>^"}, [&](const std::string& trace) {
    TNumberLevel numbering;
    numbering.Style = wp_1;
    FindOrAddNumberStyle(doc.NumberStyles, numbering);
    doc.InputText("\b");  // the empty paragraph loses its number
    {
      const TUndoSnapshotScope snapshot(doc);
      doc.InputText("x");
    }
    doc.Undo();
    doc.Undo();
    ASSERT_EQ(DumpChain(doc.FirstPar), "a/<num=1>") << trace;
    EXPECT_NE(doc.NumberStyles.GetStyle(Par(1)->NumberStyle), nullptr) << trace;
  });
}

// An undo or a redo that reads a snapshot back lays the text out once, with the read: the step after
// it has nothing left to lay out.
TEST_F(UndoSnapshotTest, UndoAndRedoOfASnapshotLayTheTextOutOnce) {
  ForEachStartAndMode({"a/b^c/d", "a^b/<cell,next,w=127,l=0>cd/<cell,prev,w=128,l=127>ef"},
                      [&](const std::string& trace) {
                        {
                          const TUndoSnapshotScope snapshot(doc);
                          doc.InputText("x");
                        }
                        std::uint64_t before = doc.LayoutStamp();
                        doc.Undo();
                        EXPECT_EQ(doc.LayoutStamp() - before, 1u) << trace;
                        before = doc.LayoutStamp();
                        doc.Redo();
                        EXPECT_EQ(doc.LayoutStamp() - before, 1u) << trace << " redone";
                      });
}

}  // namespace
