#pragma once

#include <cstdint>

class TWPRTFTextInput;
struct TTextObj;

// What the editor control does for the mouse: its capture, its focus, the class library's drag and
// the activation of its own in-text objects.
class TEditorMouseHost {
 public:
  virtual ~TEditorMouseHost() = default;
  virtual void CaptureMouse(bool capture) = 0;
  virtual void TakeFocus() = 0;
  virtual void BeginDrag() = 0;
  // A double click on an object the control shows through a window of its own.
  virtual void ActivateObject(TTextObj* record) = 0;
};

// The editor's mouse selection as a state machine over the document, fed with the points of the
// control's mouse messages in layout units of the window (the control converts in rm1440):
//
//   idle --left press--> selecting --moves extend the selection--> --release--> idle
//   idle --left press on the selection (drag and drop on, not read-only)--> drag pending
//   drag pending --a move of more than kDragDistance pixels (|dx| + |dy|)--> dragging (BeginDrag)
//   drag pending --release--> idle, the cursor at the release point
//   idle --double click--> idle, the run around the character selected (click_runs.h), or an
//                          object's placeholder selected, or the control's object activated
//
// A press places the cursor and the first move sets the anchor there; Shift+press extends the
// selection to the point. The release extends it to the release point like a move; a release at
// the press point leaves no selection.
class TMouseSelection {
 public:
  enum class TButton : std::uint8_t { kLeft, kRight, kMiddle };
  enum class TState : std::uint8_t { kIdle, kSelecting, kDragPending, kDragging };
  static constexpr int kDragDistance = 6;

  TMouseSelection(TWPRTFTextInput& doc, TEditorMouseHost& host) : Doc_(doc), Host_(host) {}

  bool DragAndDropSupport = false;
  bool ReadOnly = false;
  bool CaretDisabled = false;

  // `shift` holds EditorShift bits; a press with kDouble is the second of a double click.
  void MouseDown(TButton button, unsigned shift, int x, int y);
  void MouseMove(unsigned shift, int x, int y);
  void MouseUp(TButton button, unsigned shift, int x, int y);

  TState State() const { return State_; }

 private:
  // Whether the point lies on selected text.
  bool InSelection(int x, int y);
  // The double click's action; true when it handled the click.
  bool ClickAt(int x, int y);
  bool ClickObjectAt(int x, int y);
  void PlaceCursor(int x, int y, bool extend);

  TWPRTFTextInput& Doc_;
  TEditorMouseHost& Host_;
  TState State_ = TState::kIdle;
  int PressX_ = 0;
  int PressY_ = 0;
};
