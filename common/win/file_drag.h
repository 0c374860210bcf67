#pragma once

#include <memory>

#include "base/component.h"
#include "base/geometry.h"
#include "base/string_list.h"
#include "win/control.h"
#include "win/window_hook.h"

// Lets its owner window accept files dropped from the shell and reports each drop through
// OnDrop. An owner that is not a windowed control makes it inert.
class TFileDrag : public TComponent {
 public:
  explicit TFileDrag(TComponent* owner);
  ~TFileDrag() override;

  const TStringList& Files() const { return Files_; }
  int FileCount() const { return FileCount_; }
  bool EnableDrop() const { return EnableDrop_; }
  void SetEnableDrop(bool value);
  TPoint DropPoint() const { return DropPoint_; }

  TNotifyEvent OnDrop;

 private:
  void HookOwnerWindow();
  void HandleDrop(HDROP drop);

  TStringList Files_;
  int FileCount_ = 0;
  bool EnableDrop_ = false;
  TPoint DropPoint_;
  HWND OwnerWindow_ = nullptr;
  TWindowHook Hook_;
};
