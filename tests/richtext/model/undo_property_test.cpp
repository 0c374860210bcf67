// The undo property in both undo modes, with snapshots in the test notation.
#include <gtest/gtest.h>

#include "tests/richtext/model/undo_property.h"
#include "tests/support/richtext/notation_document.h"

namespace {

TEST(UndoPropertyTest, ParagraphStepsTakeEveryEditBackAndRedoBringsItAgain) {
  undo_property::UndoAndRedoEverything<TNotationDocument>(0);
}

TEST(UndoPropertyTest, SnapshotsTakeEveryEditBackAndRedoBringsItAgain) {
  undo_property::UndoAndRedoEverything<TNotationDocument>(wpStreamUndoOperation);
}

}  // namespace
