#pragma once

#include <functional>

// Keyboard state as the controls ask for it (is Shift held, is the left button down). Tests replace
// the source so a key sequence does not depend on the real keyboard.

enum TShiftStateBits : unsigned {
  ssShift = 1,
  ssAlt = 2,
  ssCtrl = 4,
  ssLeft = 8,
  ssRight = 16,
  ssMiddle = 32,
  ssDouble = 64
};
using TShiftState = unsigned;

using TKeyStateSource = std::function<bool(int virtualKey)>;

bool IsKeyDown(int virtualKey);
// The modifier keys and mouse buttons held now.
TShiftState CurrentShiftState();

// Installs a source for the scope of the guard and puts the previous one back afterwards.
class TKeyStateOverride {
 public:
  explicit TKeyStateOverride(TKeyStateSource source);
  ~TKeyStateOverride();
  TKeyStateOverride(const TKeyStateOverride&) = delete;
  TKeyStateOverride& operator=(const TKeyStateOverride&) = delete;

 private:
  TKeyStateSource Saved_;
};
