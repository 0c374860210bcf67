#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "apps/tray/ts_build.h"

// The word-tool actions a hot key can start; the numbers are the ones the settings are written
// against.
enum TVantryAction : std::uint8_t {
  vaSpellApp = 2,       // spell-check the selection of the program in front
  vaSpellAppAll = 3,    // spell-check the whole text of its focused control
  vaThesApp = 4,        // thesaurus on the selection in front
  vaEditor = 5,         // start the editor program
  vaSpellClip = 6,      // spell-check the clipboard
  vaThesClip = 7,       // thesaurus on the clipboard
  vaDefClip = 8,        // definitions of the clipboard text
  vaDefApp = 9,         // definitions of the selection in front
  vaInstantSpell = 10,  // open the Divudur Ezeri window
};
inline constexpr int FirstVantryAction = vaSpellApp;
inline constexpr int VantryActionCount = 9;

struct TVantryActionEntry {
  TVantryAction Action;
  // Names the action's settings value (Name + " HotKey") and its options-window controls.
  std::string_view Name;
  // Pressed with Alt+Ctrl until the user chooses another.
  std::string_view DefaultKey;
  TVantryFeature Feature;
};

// In action order.
const std::array<TVantryActionEntry, VantryActionCount>& VantryActions();
const TVantryActionEntry& VantryActionEntry(TVantryAction action);
// Position of an action in the table (0 for action 2).
inline constexpr std::size_t ActionSlot(TVantryAction action) {
  return static_cast<std::size_t>(action - FirstVantryAction);
}
