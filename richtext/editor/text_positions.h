#pragma once

#include <cstdint>
#include <vector>

#include "richtext/model/text_position.h"

class TWPRTFTextIo;

// Absolute positions in the edited text (every character of every line, and one for each
// paragraph end, from 0), and the places they stand for, with the same answers as the document's
// GetPositionInfo and SetCursorPosition but without their walk from the start of the text: anchors
// at every kStep-th paragraph remember where it starts, and a question walks from the nearest one.
//
// The anchors are made as far as a question needs them. A new layout drops those after the paragraph
// it started at; a freed paragraph, another first paragraph or paragraphs that came or went before an
// anchor drop them by themselves. A change of characters must be told: after an edit at the cursor
// (typing, deleting, pasting, which change the paragraph the cursor ends in and insert or free the
// ones between it and where they began) ChangedFrom(the cursor's paragraph), after any other change
// (a load, undo, replacing all) Forget. The editor control tells it beside its change notification.
class TTextPositions {
 public:
  static constexpr int kStep = 32;

  explicit TTextPositions(TWPRTFTextIo& doc) : Doc_(doc) {}

  struct TInfo {
    int Absolute = 0;
    int LinesBefore = 0;  // lines of the text before the place's line
    int ParIndex = 0;
    int PosInPar = 0;
    bool operator==(const TInfo&) const = default;
  };
  // Where a place of this text stands; a null paragraph answers zeros.
  TInfo InfoOf(const TTextPosition& place);
  int PositionOf(const TTextPosition& place) { return InfoOf(place).Absolute; }
  // The place of an absolute position: a negative one is the text's start, one past the end the
  // end of the last line, and the end of a line that has a successor is the successor's start.
  // Null for an empty text.
  TTextPosition PlaceAt(int position);
  // The number of positions: the last one is the end of the text.
  int TextLength();
  // The characters of `par` (which is in the text) or of paragraphs after it changed; the anchors
  // before it stay.
  void ChangedFrom(TParagraph* par);
  void Forget();
  // Paragraphs whose characters and lines were counted so far: what the answers cost.
  std::uint64_t ParagraphsCounted() const { return Counted_; }

 private:
  struct TAnchor {
    TParagraph* Par = nullptr;
    int Start = 0;
    int LinesBefore = 0;
  };
  void DropWhenStale();
  // Drops the anchors after the one for paragraph index `parIndex`.
  void KeepBefore(int parIndex);
  // A layout places the lines from its start on: the anchors before the earliest start of the
  // layouts since the last look stay. False when those starts are no longer known.
  bool KeepBeforeLayouts();
  // Makes anchors until the one for paragraph index `parIndex` exists or the text ends.
  void ExtendTo(int parIndex);
  // Makes anchors until one starts beyond `position` or the text ends.
  void ExtendPast(int position);
  bool ExtendOnce();
  // The index of the last anchor that starts at or before `position`.
  std::size_t AnchorBefore(int position) const;
  // The anchor for paragraph index `parIndex`: the last one at or before it, standing where it
  // was counted.
  const TAnchor& AnchorFor(int parIndex);
  // Whether anchor k stands where it was counted; when not, it and those after it are dropped.
  bool InPlace(std::size_t k);

  TWPRTFTextIo& Doc_;
  std::vector<TAnchor> Anchors_;
  bool Complete_ = false;  // the anchors reach the last paragraph
  std::uint64_t LayoutStamp_ = 0;
  std::uint64_t Freed_ = 0;
  const TParagraph* First_ = nullptr;
  std::uint64_t Counted_ = 0;
};
