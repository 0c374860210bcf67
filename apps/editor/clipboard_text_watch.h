#pragma once

#include <optional>

#include "base/win/windows_api.h"

// Whether the clipboard holds text, asked of the system only once its contents have changed since
// the last answer: each question is a round trip to the clipboard's owner (under Wine to the X
// selection's), and the commands are refreshed after every keystroke. The clipboard's sequence
// number tells a change; a system that gives none (0) is asked every time.
class TClipboardTextWatch {
 public:
  bool HasText();

 private:
  std::optional<DWORD> Sequence_;
  bool HasText_ = false;
};
