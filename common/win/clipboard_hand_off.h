#pragma once

#include <functional>
#include <optional>
#include <string>

#include "win/clipboard.h"

// Borrows the clipboard to carry text out of another program's control and back: "copy from the
// other program, check, paste back". Every format the clipboard held (pictures, rich text, files)
// is saved when the hand-off begins and put back when it ends, but only when the clipboard changed
// meanwhile, so an untouched clipboard keeps even what could not be saved. Whether the copy took
// anything is judged by the clipboard's sequence number, so a control with nothing selected gives
// nothing to check and the text the clipboard held before is never taken for the selection.
class TClipboardHandOff {
 public:
  explicit TClipboardHandOff(TClipboard& clipboard = Clipboard());
  // Puts the saved clipboard back when it changed; a failure to do so is swallowed, as the
  // hand-off's result has been decided by then.
  ~TClipboardHandOff();
  TClipboardHandOff(const TClipboardHandOff&) = delete;
  TClipboardHandOff& operator=(const TClipboardHandOff&) = delete;

  // Runs `copy` (which has the other program copy its selection) and answers the text it put on
  // the clipboard; nothing when it put nothing there or nothing that is text.
  std::optional<std::string> Copy(const std::function<void()>& copy);
  // Puts `checked` on the clipboard and runs `paste` (which has the other program paste), but only
  // when it differs from what Copy took; whether it pasted.
  bool PasteBack(const std::string& checked, const std::function<void()>& paste);

 private:
  TClipboard& Clipboard_;
  TClipboardSnapshot Saved_;
  std::string Copied_;
};
