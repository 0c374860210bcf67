#pragma once

#include "richtext/editor/win/wp_custom_rtf_edit.h"

// Holds an editor's format lock for a scope. Unlocking reformats, so the normal path unlocks with
// Unlock, where what the reformatting raises still reaches the caller; a scope left by an exception
// unlocks quietly on its way out.
class TFormatLockScope {
 public:
  explicit TFormatLockScope(TWPCustomRtfEdit& edit) : Edit_(edit) { Edit_.LockFormat(); }
  ~TFormatLockScope() {
    if (!Locked_) return;
    try {
      Edit_.UnlockFormat();
    } catch (...) {
    }
  }
  TFormatLockScope(const TFormatLockScope&) = delete;
  TFormatLockScope& operator=(const TFormatLockScope&) = delete;

  void Unlock() {
    Locked_ = false;
    Edit_.UnlockFormat();
  }

 private:
  TWPCustomRtfEdit& Edit_;
  bool Locked_ = true;
};
