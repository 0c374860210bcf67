#include "apps/editor/clipboard_text_watch.h"

#include "win/clipboard.h"

bool TClipboardTextWatch::HasText() {
  const DWORD sequence = TClipboard::SequenceNumber();
  if (sequence != 0 && Sequence_ == sequence) return HasText_;
  HasText_ = Clipboard().HasText();
  Sequence_ = sequence;
  return HasText_;
}
