#pragma once

#include <initializer_list>
#include <iterator>
#include <vector>

#include "base/win/windows_api.h"

// Presses keys with modifiers held as the keyboard does, through the system's input, so system-wide
// hot keys and whichever window has the keyboard see them: the held keys go down, each key is pressed
// and released in turn, the held keys come up.
inline void PressCombination(std::initializer_list<WORD> held, std::initializer_list<WORD> pressed) {
  std::vector<INPUT> inputs;
  const auto add = [&inputs](WORD code, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = code;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    inputs.push_back(input);
  };
  for (WORD code : held) add(code, false);
  for (WORD code : pressed) {
    add(code, false);
    add(code, true);
  }
  for (auto code = std::rbegin(held); code != std::rend(held); ++code) add(*code, true);
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}
