#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Modifier bits of a hot key, as the settings and the system hot-key list keep them.
enum TSaHotKeyFlag : std::uint8_t { hkShift = 1, hkCtrl = 2, hkAlt = 4, hkWin = 8 };

// One action's key combination as the options window edits it and the settings store it as text:
// a key name of the key list ("" for none) and the modifier bits.
struct THotKeyRec {
  std::string KeyName;
  std::uint8_t Modifiers = 0;

  bool operator==(const THotKeyRec&) const = default;
};

// The stored text: the modifiers in front of the key name, Win, Shift, Alt, Ctrl in that order
// ("Alt+Ctrl+F7").
std::string HotKeyToText(const THotKeyRec& rec);

// Reads stored text: modifier pieces ("Ctrl+", "Alt+", "Shift+", "Win+" in any case) set their
// bits, other pieces in front of the key are dropped, and the rest is the key name. A key whose name
// holds "+" ("Num +") is kept whole, so every key of the list reads back as it was written.
THotKeyRec TextToHotKey(std::string_view text);
