#include "common/win/clipboard_hand_off.h"

TClipboardHandOff::TClipboardHandOff(TClipboard& clipboard)
    : Clipboard_(clipboard), Saved_(clipboard.Snapshot()) {}

TClipboardHandOff::~TClipboardHandOff() {
  if (TClipboard::SequenceNumber() == Saved_.SequenceNumber) return;
  try {
    Clipboard_.Restore(Saved_);
  } catch (...) {
    // Another program holds the clipboard; what it holds now stays.
  }
}

std::optional<std::string> TClipboardHandOff::Copy(const std::function<void()>& copy) {
  const DWORD before = TClipboard::SequenceNumber();
  copy();
  if (TClipboard::SequenceNumber() == before || !Clipboard_.HasText()) return std::nullopt;
  Copied_ = Clipboard_.AsText();
  return Copied_;
}

bool TClipboardHandOff::PasteBack(const std::string& checked, const std::function<void()>& paste) {
  if (checked == Copied_) return false;
  Clipboard_.SetAsText(checked);
  paste();
  return true;
}
