#pragma once

#include <cstdint>

class TWPRTFText;

// The window a caret belongs to, as the caret sees its editor control.
class TCaretHost {
 public:
  virtual ~TCaretHost() = default;
  virtual bool HasWindow() const = 0;
  virtual bool Focused() const = 0;
  virtual std::uintptr_t WindowHandle() const = 0;
};

// The operating system's caret: one per thread, owned by the focused window.
class TSystemCaret {
 public:
  virtual ~TSystemCaret() = default;
  // False when no caret could be made.
  virtual bool Create(std::uintptr_t window, int width, int height) = 0;
  virtual void Destroy() = 0;
  virtual void Show(std::uintptr_t window) = 0;
  virtual void Hide(std::uintptr_t window) = 0;
  virtual void SetPosition(int x, int y) = 0;
};

// The caret of one editor control. It keeps its own copy of position, size and state, so the
// system caret can be destroyed when the control loses the focus and made again when it returns.
// While the control has the focus, hiding the caret (around each paint, each key) keeps the system
// caret and showing it again only moves it: making a caret costs several round trips to the window
// system, so it is made anew only when its size changes.
// In rm1440 mode the values it is given are layout units and it shows them in pixels.
class TCaret {
 public:
  static constexpr int kInitialWidth = 3;
  static constexpr int kInitialHeight = 16;

  TCaret(TCaretHost* control, TSystemCaret& system) : Control(control), System_(system) {}

  bool GetShown() const { return Shown; }
  void SetActive(bool value);
  void SetDisabled(bool value);
  // The height comes before the width.
  void SetBounds(int x, int y, int height, int width);
  void SetWidth(int width);
  void SetShown(bool value);
  // Destroys the system caret: the control loses the focus or its window.
  void Release();
  void UpdatePosition();

  int X = 0;
  int Y = 0;
  int Width = kInitialWidth;
  int Height = kInitialHeight;
  bool Shown = false;
  bool Created = false;  // a system caret of this control exists
  bool Active = false;
  bool Disabled = false;
  std::uintptr_t Window = 0;
  TCaretHost* Control;
  TWPRTFText* Document = nullptr;
  bool EngineStarted = true;  // the document engine's input and output unit is running

 private:
  int ToPixels(int value) const;
  bool CanShow() const { return Active && Control != nullptr && Control->HasWindow() && EngineStarted; }
  bool CanCreate() const { return Active && !Disabled && Control != nullptr && Control->HasWindow(); }
  void CreateSystemCaret();
  // Moving the system caret where it stands is a round trip for nothing.
  void MoveSystemCaret();

  // The size the system caret was made with, and where it was put since.
  int SystemWidth_ = 0;
  int SystemHeight_ = 0;
  int SystemX_ = 0;
  int SystemY_ = 0;
  bool SystemPlaced_ = false;
  TSystemCaret& System_;
};
