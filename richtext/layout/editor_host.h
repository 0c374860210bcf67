#pragma once

// What the paint layer needs of the editor control it serves: the window's size and the one
// refresh message. The control implements it; tests fake it.
class TEditorHost {
 public:
  // The control's refresh message number (the user range + 5).
  static constexpr unsigned ChangeMessage = 0x400 + 5;

  virtual ~TEditorHost() = default;
  virtual int ClientWidth() const = 0;
  virtual int ClientHeight() const = 0;
  // Posts the refresh message; false when it could not be posted (the next change tries again).
  virtual bool PostChangeMessage() = 0;
  // An edit box that sizes itself to its text; a control being designed keeps its size.
  virtual void SetClientSize(int width, int height) {
    (void)width;
    (void)height;
  }
  virtual bool DesignMode() const { return false; }
  // A screen x (the ruler reports its guide in screen coordinates) in the control's client area.
  virtual int ScreenToClientX(int x) const { return x; }
};
