#pragma once

#include <functional>

#include "base/component.h"

// A container without a window for the non-visual components a program shares between its
// windows (engine components, timers, translation dispatchers). A derived class's constructor is
// where it sets them up; the screen lists the modules alive. OnDestroy runs while every component
// of the module is still there, and then the module frees them.
class TDataModule : public TComponent {
 public:
  explicit TDataModule(TComponent* owner);
  ~TDataModule() override;

  std::function<void(TObject* sender)> OnDestroy;
};
