#pragma once

#include <optional>
#include <string>

#include "richtext/editing/wprtf_text_input.h"
#include "tests/richtext/editing/undo_comparison.h"

// The control's change check before an edit, for a box whose height is limited: an edit that only
// deletes is always allowed (the one way back under the limit), any other is refused while the text
// overflows; an allowed insertion keeps the state before it, which the box brings back when the
// insertion makes the text overflow.
class TBoxChangeCheck {
 public:
  explicit TBoxChangeCheck(TWPRTFTextInput& doc) : Doc_(doc) {}

  // Whether the edit may run; the text is kept to compare with what the edit leaves.
  bool Allow(bool deletesOnly) {
    TakeBacks_ = Doc_.EditBoxTakeBacks();
    DeletesOnly_ = deletesOnly;
    if (!Doc_.EditBoxActive()) return true;
    if (!deletesOnly && Doc_.TextHeight > Doc_.HeightTW() + kSlackTW) return false;
    Before_.emplace(Doc_);
    if (deletesOnly)
      Doc_.ForgetEditBoxState();
    else
      Doc_.SaveEditBoxState();
    return true;
  }

  bool TookBack() const { return Doc_.EditBoxTakeBacks() != TakeBacks_; }

  // After the allowed edit: a deletion is never taken back, and an insertion taken back leaves the
  // text as it was.
  std::string Fault() {
    if (!TookBack()) return "";
    if (DeletesOnly_) return "the box took a deletion back";
    // The text brought back is a copy: its object records are numbered anew, its numbering counted
    // again, as a text undo brings back.
    if (std::string difference = Before_->Difference(Doc_); !difference.empty())
      return "the box took an insertion back to another text: " + difference;
    return "";
  }

 private:
  static constexpr int kSlackTW = 4;

  TWPRTFTextInput& Doc_;
  std::optional<TUndoStart> Before_;
  int TakeBacks_ = 0;
  bool DeletesOnly_ = false;
};
