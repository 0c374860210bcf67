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
  virtual void SetPosition(int x, int y) = 0;
};

// The caret of one editor control. It keeps its own copy of position, size and state, so the
// system caret can be destroyed when the control loses the focus and made again when it returns.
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
  void UpdatePosition();
  void CreateSystemCaret();

  int X = 0;
  int Y = 0;
  int Width = kInitialWidth;
  int Height = kInitialHeight;
  bool Shown = false;
  bool Created = false;  // a system caret of this control's size exists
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

  TSystemCaret& System_;
};
