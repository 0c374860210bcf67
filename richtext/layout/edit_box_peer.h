#pragma once

class TStream;

// The editor that follows an edit box on its form, as the box sees it when text flows between
// them. The editor control implements it; tests fake it.
class TEditBoxPeer {
 public:
  virtual ~TEditBoxPeer() = default;
  // Writes the whole text into `stream` (the box's load format); with `emptyYourself` the editor
  // empties itself too. `freeHeight` and `width` (pixels) tell how much the box can take.
  virtual void HandOverText(int freeHeight, int width, TStream& stream, bool emptyYourself) = 0;
  // Empties the text after the box took it.
  virtual void EmptyText() = 0;
  // Takes the focus with the cursor at `offset` (or at the end).
  virtual void FocusAtPosition(bool atEnd, int offset, char ch) = 0;
  virtual void Invalidate() = 0;
};
