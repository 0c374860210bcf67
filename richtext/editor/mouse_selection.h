#pragma once

#include <cstdint>

#include "richtext/model/text_position.h"

class TWPRTFTextInput;
struct TParagraph;
struct TTextObj;
struct THyperlink;

// The mouse cursor shapes the editor asks for over its text.
enum class TEditorMouseCursor : std::uint8_t {
  kText,          // the control's normal cursor
  kSplit,         // over a table cell's right border that can be dragged
  kOverSelection  // over selected text that can be dragged away
};

// What the editor control does for the mouse: its capture, its focus, its change check, the class
// library's drag, the activation of its own in-text objects, its mouse cursor and its hyperlink
// event.
class TEditorMouseHost {
 public:
  virtual ~TEditorMouseHost() = default;
  virtual void CaptureMouse(bool capture) = 0;
  virtual void TakeFocus() = 0;
  virtual bool CanModify() = 0;
  // The mouse changed the document (a table border was moved).
  virtual void Change() = 0;
  virtual void BeginDrag() = 0;
  // A double click on an object the control shows through a window of its own.
  virtual void ActivateObject(TTextObj* record) = 0;
  // Called on every move; `overHyperlink` tells the control its own hyperlink cursor may apply.
  virtual void SetMouseCursor(TEditorMouseCursor cursor, bool overHyperlink) = 0;
  // A click on hyperlink text: the link and the place clicked.
  virtual void HyperlinkClicked(const THyperlink& link, const TTextPosition& clicked) = 0;
};

// The editor's mouse selection as a state machine over the document, fed with the points of the
// control's mouse messages in layout units of the window (the control converts in rm1440):
//
//   idle --left press--> selecting --moves extend the selection--> --release--> idle
//   idle --left press on the selection (drag and drop on, not read-only)--> drag pending
//   drag pending --a move of more than kDragDistance pixels (|dx| + |dy|)--> dragging (BeginDrag)
//   drag pending --release--> idle, the cursor at the release point
//   idle --move over a cell's right border (column resizing on)--> idle with a resize candidate
//   idle --left press with a candidate the change check allows--> resizing (one undo snapshot)
//   resizing --moves change the cell's (or its column's) width--> --release--> idle
//   idle --double click, or any click with OneClickHyperlink--> a hyperlink reported, an object
//          activated or its placeholder selected, or the run around the character selected
//          (click_runs.h)
//
// A press places the cursor and the first move sets the anchor there; Shift+press extends the
// selection to the point. The release extends it to the release point like a move; a release at
// the press point leaves no selection.
class TMouseSelection {
 public:
  enum class TButton : std::uint8_t { kLeft, kRight, kMiddle };
  enum class TState : std::uint8_t { kIdle, kSelecting, kDragPending, kDragging, kResizing };
  static constexpr int kDragDistance = 6;
  // How near (pixels) a cell's right border the mouse turns into the split cursor.
  static constexpr int kBorderDistance = 2;

  TMouseSelection(TWPRTFTextInput& doc, TEditorMouseHost& host) : Doc_(doc), Host_(host) {}

  bool DragAndDropSupport = false;
  bool ReadOnly = false;
  bool CaretDisabled = false;
  // A click places the cursor instead of selecting the run around it.
  bool NoBlockMarking = false;
  // A single click acts as a double click does (a hyperlink fires at once).
  bool OneClickHyperlink = false;
  // Table borders dragged by the mouse: a whole column, or with OneCellResizing (or Ctrl) one cell.
  bool ColumnResizing = false;
  bool OneCellResizing = false;

  // `shift` holds EditorShift bits; a press with kDouble is the second of a double click.
  void MouseDown(TButton button, unsigned shift, int x, int y);
  void MouseMove(unsigned shift, int x, int y);
  void MouseUp(TButton button, unsigned shift, int x, int y);
  // The action of a double click at a point; true when it handled the click.
  bool ClickAt(int x, int y);

  TState State() const { return State_; }
  // Whether the point lies on selected text: a character from the selection's start up to its end,
  // or anywhere in a marked cell, whose text is selected whole.
  bool InSelection(int x, int y);
  // The cell whose right border the mouse is over (or drags), null when none.
  TParagraph* ResizedCell() const { return ResizeCell_; }

 private:
  // The document x of a window x (both layout units).
  int DocX(int x) const;
  int DocY(int y) const;
  bool ClickObjectAt(int x, int y);
  void PlaceCursor(int x, int y, bool extend);
  // The cell whose right border lies within kBorderDistance of the point, when resizing is on.
  TParagraph* BorderCellAt(int x, int y);
  void ResizeTo(unsigned shift, int x);
  bool StartResize(int x);
  void ChooseCursor(int x, int y);

  TWPRTFTextInput& Doc_;
  TEditorMouseHost& Host_;
  TState State_ = TState::kIdle;
  int PressX_ = 0;
  int PressY_ = 0;
  TParagraph* ResizeCell_ = nullptr;
  int ResizeLastX_ = 0;
  std::uint64_t ResizeFreed_ = 0;
  bool Resized_ = false;
  bool ResizeRecorded_ = false;
};
