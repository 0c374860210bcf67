#pragma once

#include <array>

// Which character codes (Windows code page) end a word. Filled once per process: every code below 65
// except the digits ends a word. The programs rewrite single entries after start-up (the apostrophe,
// the at sign); the engine only reads the table.
extern std::array<bool, 256> WordDelimiters;

// The table as it stands at start-up.
std::array<bool, 256> StartupWordDelimiters();

// A space or a tab: the blanks between words that stay blanks whatever the table says.
inline bool IsSpaceOrTab(char c) {
  return c == ' ' || c == '\t';
}
