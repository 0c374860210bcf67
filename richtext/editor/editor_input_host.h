#pragma once

// What the editor control itself does for the key, character and mouse commands: its change
// protocol, its clipboard and undo entry points (each asks the change check on its own), its
// events and its window. The portable input handling calls the control only through this, so it
// is tested with a recording host and wired to the window by the control's message handlers.
class TEditorInputHost {
 public:
  virtual ~TEditorInputHost() = default;

  // The change check before an edit the input handling makes itself; false refuses it.
  virtual bool Changing() = 0;
  // The same check before an edit that only deletes: a box whose text already overflows its height
  // limit still lets the user delete, the one way back under the limit.
  virtual bool ChangingToDelete() { return Changing(); }
  // After such an edit changed the document.
  virtual void Change() = 0;

  virtual void Undo() = 0;
  virtual void Redo() = 0;
  virtual void CopyToClipboard() = 0;
  virtual void PasteFromClipboard() = 0;
  virtual void CutToClipboard() = 0;
  // The control's (virtual) selection removal: the marks go, the text stays.
  virtual void HideSelection() = 0;
  virtual void Repaint() = 0;
  virtual void UpdateVertScrollBar() = 0;

  // The control's events; each does nothing when the program has not assigned it.
  virtual void CtrlTabPressed() = 0;
  virtual void ShiftTabPressed() = 0;
  virtual void YPosChanged() = 0;
  // A word delimiter is about to be typed after a word: the handler may replace the character.
  virtual void AfterCompleteWord(char& ch) = 0;
};
