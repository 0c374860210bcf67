#pragma once

#include <cstdint>

// What a character (WM_CHAR) typed in the editor means, as data like the key table: control
// characters are commands, a few are refused, every other character is typed.

enum class TCharAction : std::uint8_t {
  kNone,  // refused: nothing happens
  kSelectAll,
  kCopy,
  kPaste,
  kCut,
  kRedo,
  kUndo,
  kDropSelection,
  kType,  // Char goes to the character processor
};

struct TCharContext {
  std::uint32_t EditOptions = 0;  // TWPEditOption bits
  bool InTable = false;           // the cursor paragraph is a table cell
  bool HasSelection = false;
};

struct TCharCommand {
  TCharAction Action = TCharAction::kNone;
  char Char = 0;            // what is typed (Shift+Enter becomes a line break)
  bool ConsumeKey = false;  // the character does not go on to the default handling

  bool operator==(const TCharCommand&) const = default;
};

// The command of a character with a shift state (EditorShift bits).
TCharCommand CharCommand(char ch, unsigned shift, const TCharContext& context);
