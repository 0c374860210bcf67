#include "richtext/formats/rtf_unmarked_end.h"

void TRtfUnmarkedEnd::Restart(const TLine* line, int pos) {
  Line_ = StartLine_ = line;
  Pos_ = StartPos_ = pos;
  Pending_ = false;
  SettledDepth_ = kNotSettled;
}

void TRtfUnmarkedEnd::NoteText(const TLine* line, int pos, int depth) {
  if (line == Line_ && pos == Pos_) return;
  // Depth changes only at the events reported, so the text since the last one stands at this depth.
  Line_ = line;
  Pos_ = pos;
  Pending_ = true;
  PendingDepth_ = depth;
}

void TRtfUnmarkedEnd::GroupOpening(const TLine* line, int pos, int depth) {
  NoteText(line, pos, depth);
}

bool TRtfUnmarkedEnd::GroupClosing(const TLine* line, int pos, int depth) {
  NoteText(line, pos, depth);
  if (!Pending_ || depth > PendingDepth_) return false;
  Pending_ = false;
  SettledDepth_ = depth - 1;
  return true;
}

void TRtfUnmarkedEnd::ParagraphWord(const TLine* line, int pos, int depth) {
  NoteText(line, pos, depth);
  const bool empty = line == StartLine_ && pos == StartPos_;
  if (!empty && depth > (Pending_ ? PendingDepth_ : SettledDepth_)) return;
  Pending_ = true;
  PendingDepth_ = depth;
}

bool TRtfUnmarkedEnd::FileEnding(const TLine* line, int pos, int depth) {
  NoteText(line, pos, depth);
  return Pending_;
}

bool TRtfUnmarkedEnd::Settled() const {
  return SettledDepth_ != kNotSettled;
}
