#pragma once

#include "richtext/model/wprtf_text.h"

// Records the whole text once for undo, before a change of many steps, and no step inside it.
class TUndoSnapshotScope {
 public:
  // The undo kind reported for a whole-text snapshot of a table change.
  static constexpr TWPUndoKind kTableChange = 16;

  explicit TUndoSnapshotScope(TWPRTFText& doc, TWPUndoKind reported = kTableChange) : Doc_(doc) {
    Doc_.BeginUndoSnapshot(reported);
  }
  ~TUndoSnapshotScope() { Doc_.EndUndoSnapshot(); }
  TUndoSnapshotScope(const TUndoSnapshotScope&) = delete;
  TUndoSnapshotScope& operator=(const TUndoSnapshotScope&) = delete;

 private:
  TWPRTFText& Doc_;
};
