#pragma once

#include "richtext/editor/win/wp_custom_rtf_edit.h"

// Holds an editor's update lock (no painting, scroll offsets kept) for a scope.
class TUpdateLockScope {
 public:
  explicit TUpdateLockScope(TWPCustomRtfEdit& edit) : Edit_(edit) { Edit_.BeginUpdate(); }
  ~TUpdateLockScope() { Edit_.EndUpdate(false); }
  TUpdateLockScope(const TUpdateLockScope&) = delete;
  TUpdateLockScope& operator=(const TUpdateLockScope&) = delete;

 private:
  TWPCustomRtfEdit& Edit_;
};
