#pragma once

#include <climits>

struct TLine;

// Decides which properties the last paragraph of a file keeps when no paragraph mark ends it.
// It reads as if the mark stood just before the closing brace of the group that holds the
// paragraph's last text: the properties in force there are its own. Paragraph words after that
// count only in the groups around it that are still open, so a later group of words that is closed
// again (`{\qc {\b a}{\qr}}`) changes nothing, and the groups around a bordered paragraph closing
// after it do not take its border away. An empty paragraph has its paragraph words for text: each
// group of them counts, so numbering definitions in the head do not settle the first paragraph.
//
// The reader reports its position (line and place in it) and its group depth at every event; text
// shows as a moved position, so no character needs reporting one by one.
class TRtfUnmarkedEnd {
 public:
  // A new paragraph starts at this position: nothing of it is read yet.
  void Restart(const TLine* line, int pos);
  void GroupOpening(const TLine* line, int pos, int depth);
  // true: the paragraph takes the properties in force now, before the closing group's are undone.
  bool GroupClosing(const TLine* line, int pos, int depth);
  void ParagraphWord(const TLine* line, int pos, int depth);
  // true: the properties in force at the end of the file are the paragraph's; otherwise those of
  // the last group close that answered true, when there was one (Settled).
  bool FileEnding(const TLine* line, int pos, int depth);
  bool Settled() const;

 private:
  void NoteText(const TLine* line, int pos, int depth);

  const TLine* StartLine_ = nullptr;  // where the paragraph starts
  int StartPos_ = 0;
  const TLine* Line_ = nullptr;  // where the text stood at the last event
  int Pos_ = 0;
  // Text or counting words came that no group close has settled yet; at this depth.
  bool Pending_ = false;
  int PendingDepth_ = 0;
  // The depth the paragraph was settled at: words in deeper groups are undone before the file ends.
  int SettledDepth_ = kNotSettled;
  static constexpr int kNotSettled = INT_MAX;
};
