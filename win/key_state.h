#pragma once

#include "base/platform_services.h"

// Keyboard state as the controls ask for it (is Shift held, is the left button down). It comes from
// the key-state seam, so tests hold keys with a TKeyStateOverride instead of the real keyboard.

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

bool IsKeyDown(int virtualKey);
// The modifier keys and mouse buttons held now.
TShiftState CurrentShiftState();

// The real keyboard, which the class library installs as the key-state service.
bool SystemKeyDown(int virtualKey);
