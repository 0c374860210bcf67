// The undo property again, with every snapshot and redo stream written and read through the format
// choice: the stand-in RTF writer and reader are found by name, as the real pair is.
#include <gtest/gtest.h>

#include "richtext/model/wprtf_text_io.h"
#include "tests/richtext/model/io/notation_io.h"
#include "tests/richtext/model/undo_property.h"

namespace {

// Every read ends with a layout, which turns a lone cell into a plain paragraph; the edits here are
// not laid out, so the comparison leaves the layout out too.
class TUnlaidDocument : public TWPRTFTextIo {
 public:
  TUnlaidDocument() { LayoutSuppressed = true; }
};

TEST(UndoThroughFormatsTest, ParagraphStepsTakeEveryEditBackAndRedoBringsItAgain) {
  RegisterNotationIo();
  undo_property::UndoAndRedoEverything<TUnlaidDocument>(0);
}

TEST(UndoThroughFormatsTest, SnapshotsTakeEveryEditBackAndRedoBringsItAgain) {
  RegisterNotationIo();
  undo_property::UndoAndRedoEverything<TUnlaidDocument>(wpStreamUndoOperation);
  EXPECT_GT(TNotationIoScript::Current().InitCalls, 0);  // the snapshots went through the writer
}

}  // namespace
