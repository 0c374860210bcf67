#pragma once

#include <cstdint>
#include <string>

#include "win/key_state.h"

// A key combination as items store it: the virtual key in the low byte, the modifiers above.
using TShortCut = std::uint16_t;

constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
constexpr TShortCut scNone = 0;

TShortCut ShortCut(unsigned short key, TShiftState shift);

// The text menus show for a shortcut ("Ctrl+Shift+F7", "Del", "Alt+F4"); empty for none.
std::string ShortCutToText(TShortCut shortCut);
