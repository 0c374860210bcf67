#include "apps/tray/selected_word.h"

#include "base/ansi_string.h"

std::string TSelectedWord::Around(std::string_view chosen) const {
  std::string text = Before;
  text += chosen;
  text += After;
  return text;
}

TSelectedWord SplitSelection(std::string_view selection) {
  const std::string_view word = Trim(selection);
  if (word.empty()) return {std::string(selection), {}, {}};
  const std::size_t start = static_cast<std::size_t>(word.data() - selection.data());
  return {std::string(selection.substr(0, start)), std::string(word),
          std::string(selection.substr(start + word.size()))};
}
