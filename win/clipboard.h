#pragma once

#include <string>

// The system clipboard's text. Reading is bounded: text beyond MaxTextBytes, or without a
// terminator inside its memory block, is cut at the block's end.
class TClipboard {
 public:
  static constexpr std::size_t MaxTextBytes = 16 * 1024 * 1024;

  bool HasText();
  // The empty string when the clipboard holds no text.
  std::string AsText();
  // Raises Exception when the clipboard cannot be opened or filled.
  void SetAsText(const std::string& text);
  void Clear();
};

TClipboard& Clipboard();
