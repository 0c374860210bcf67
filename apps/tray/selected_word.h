#pragma once

#include <string>
#include <string_view>

// A selection taken from another program to look up. Programs select a word with what stands around
// it (a double click or Ctrl+Shift+Right takes the blank after it), so the word looked up is the
// selection without the blanks and control characters at its ends, and those stay where they were
// when the word the user chose takes the selected word's place.
struct TSelectedWord {
  std::string Before;
  std::string Word;
  std::string After;

  // The text that replaces the selection: `chosen` between what stood around the word.
  std::string Around(std::string_view chosen) const;
};

TSelectedWord SplitSelection(std::string_view selection);
