#pragma once

#include "richtext/layout/caret.h"

// The caret of the thread's focused window, through the platform's caret functions.
class TWinSystemCaret : public TSystemCaret {
 public:
  bool Create(std::uintptr_t window, int width, int height) override;
  void Destroy() override;
  void Show(std::uintptr_t window) override;
  void Hide(std::uintptr_t window) override;
  void SetPosition(int x, int y) override;
};
