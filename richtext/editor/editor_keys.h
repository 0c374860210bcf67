#pragma once

// The inputs the editor control passes from its key and mouse messages to the portable input
// handling, with the values the class library gives them: Windows virtual-key codes and the bits of
// its shift state. Keeping them here lets the tables be read and tested without the platform.

namespace EditorKey {
constexpr int kBack = 8;
constexpr int kTab = 9;
constexpr int kReturn = 13;
constexpr int kPageUp = 33;
constexpr int kPageDown = 34;
constexpr int kEnd = 35;
constexpr int kHome = 36;
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;
constexpr int kInsert = 45;
constexpr int kDelete = 46;
}  // namespace EditorKey

namespace EditorShift {
constexpr unsigned kShift = 1;
constexpr unsigned kAlt = 2;
constexpr unsigned kCtrl = 4;
constexpr unsigned kDouble = 64;  // the mouse press is the second of a double click
constexpr unsigned kModifiers = kShift | kAlt | kCtrl;
}  // namespace EditorShift
