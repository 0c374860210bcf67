#pragma once

#include <string>
#include <vector>

#include "base/win/windows_api.h"
#include "win/control.h"

class TCanvas;

// How a control's window is made. Controls over a system window class (edit, button, list view...)
// set SystemClass and are subclassed after creation; the others get a window class of their own,
// named after their class.
struct TCreateParams {
  std::string WinClassName;
  bool SystemClass = false;
  DWORD Style = 0;
  DWORD ExStyle = 0;
  UINT ClassStyle = CS_DBLCLKS;
  HWND WndParent = nullptr;
};

// A control with a window of its own: it can take the focus, holds child controls and lays them
// out by Align and Anchors, and turns window messages into the control's events. Notifications
// that a system control sends to its parent come back to the control itself (CommandNotify,
// NotifyReflect). An exception raised by an event handler goes to the application's exception
// hook; it never crosses the platform's window procedure.
class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  // The window, made on first use together with the windows of the parents it needs.
  HWND Handle();
  bool HandleAllocated() const { return Handle_ != nullptr; }
  void HandleNeeded() { Handle(); }

  int ControlCount() const { return static_cast<int>(Controls_.size()); }
  TControl* Controls(int index) const { return Controls_.at(static_cast<std::size_t>(index)); }
  // True when `control` is this control or lies anywhere below it.
  bool ContainsControl(const TControl* control) const;
  // The topmost visible child at a client point (disabled ones only when asked), or null.
  TControl* ControlAtPos(TPoint point, bool allowDisabled = false) const;

  int TabOrder() const;
  void SetTabOrder(int value);
  bool TabStop() const { return TabStop_; }
  void SetTabStop(bool value);

  bool Focused() const;
  virtual bool CanFocus() const;
  virtual void SetFocus();
  // Every focusable control below this one, parents before their children, in tab order.
  void GetTabOrderList(std::vector<TWinControl*>& list) const;
  TWinControl* FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const;
  void SelectNext(TWinControl* current, bool forward, bool checkTabStop);

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;
  // The wheel turned over the control (delta in the platform's units, positive away from the
  // user); a handler that sets `handled` keeps it from the parents.
  std::function<void(TObject* sender, TShiftState shift, int delta, TPoint mouse, bool& handled)>
      OnMouseWheel;

  // Sends a message to the control's window.
  LRESULT Perform(UINT message, WPARAM wParam, LPARAM lParam);

  // What the control wants of a key the form would otherwise take (WM_GETDLGCODE bits).
  virtual unsigned DialogCode(MSG& msg);

  // The control whose window this is, or that of the nearest parent window that has one.
  static TWinControl* FindControl(HWND window);
  // The control whose window this is, or null.
  static TWinControl* FromHandle(HWND window);
  // Forgets a control that goes away (mouse tracking, capture).
  static void ControlDestroyed(TControl* control);
  // Whether the window's procedure is this library's own, first in its chain: it calls the hooks on
  // the window itself (see TWindowHook).
  static bool CallsWindowHooks(HWND window);

  void SetBounds(int left, int top, int width, int height) override;
  std::string Text() const override;
  void SetText(const std::string& value) override;
  TRect ClientRect() const override;
  TPoint ClientOrigin() const override;
  bool Showing() const override;
  void Invalidate() override;
  void Update() override;

  // Lays the children out again (Align and Anchors).
  void Realign();

  // The code page of this window's texts and of every window on it, when it is not that of what it
  // stands on (0): a form of a component whose own language is set, or a field of words in another
  // language than its form's. Texts set afterwards are converted with it.
  int TextCodePage() const { return TextCodePage_; }
  void SetTextCodePage(int codePage);
  int EffectiveCodePage() const override;

 protected:
  friend class TControl;
  friend class TApplication;
  friend class TCustomForm;

  virtual void CreateParams(TCreateParams& params);
  // Makes the window; overrides call this first and then give the window their state.
  virtual void CreateWnd();
  // The menu bar a top-level window is made with, or null.
  virtual HMENU NewWindowMenu() { return nullptr; }
  // The window is about to go; overrides keep what they need to make it again.
  virtual void DestroyWnd() {}
  void DestroyHandle();
  void RecreateWnd();

  virtual LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam);

  // Reflected notifications of system controls.
  virtual void CommandNotify(WORD) {}
  virtual bool NotifyReflect(NMHDR&, LRESULT&) { return false; }
  virtual bool DrawItem(DRAWITEMSTRUCT&) { return false; }
  virtual bool MeasureItem(MEASUREITEMSTRUCT&) { return false; }
  // A scroll bar control of ours was moved (its WM_HSCROLL or WM_VSCROLL).
  virtual void ScrollNotify(WORD) {}
  // Colours of a system control, asked by its parent; answers the background brush.
  virtual HBRUSH CtlColor(HDC dc);

  // Painting of windows of our own classes: the background, then Paint, then graphic children.
  virtual void PaintBackground(TCanvas& canvas);
  virtual void Paint(TCustomCanvas&) {}
  void PaintWindow(HDC dc, const RECT& area);

  // The height given to the window (a combo box's window includes its drop-down list).
  virtual int WindowHeight() const { return Height_; }

  // The part of the client area that aligned children share.
  virtual TRect AlignArea() const { return ClientRect(); }
  virtual void AlignControls(TRect& rect);

  virtual void DoEnter();
  virtual void DoExit();
  // Keyboard events; true when the key was consumed.
  virtual bool DoKeyDown(unsigned short& key, TShiftState shift);
  virtual bool DoKeyUp(unsigned short& key, TShiftState shift);
  virtual bool DoKeyPress(char& key);
  // Whether WM_CHAR reaches WndProc as the UTF-16 unit typed rather than as a byte of the system's
  // code page: a control that stores the letters of every script takes them so.
  virtual bool TakesTypedUnicode() const { return false; }
  // Offers the wheel to this control and then to each parent; true when one took it.
  bool DoMouseWheel(TShiftState shift, int delta, TPoint mouse);

  void TextChanged() override;
  void FontChanged() override;
  void ColorChanged() override;
  void EnabledChanged() override;
  void VisibleChanged() override;

  // Default window class name when the control's class is not registered by name.
  std::string FallbackClassName_ = "TWinControl";
  HWND Handle_ = nullptr;

 private:
  // A system class's procedure, which ours passes on to.
  WNDPROC Previous_ = nullptr;
  static LRESULT CALLBACK OwnWndProc(HWND, UINT, WPARAM, LPARAM);
  static LRESULT CALLBACK OwnProcedure(HWND, UINT, WPARAM, LPARAM);
  static LRESULT CALLBACK SystemWndProc(HWND, UINT, WPARAM, LPARAM);
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT MainWndProc(UINT message, WPARAM wParam, LPARAM lParam);
  bool HandleMouse(UINT message, WPARAM wParam, LPARAM lParam);
  bool HandleSetCursor(LPARAM lParam);
  bool HandleContextMenu(LPARAM lParam);
  void Attach(HWND window);
  void Detach();
  std::string WindowClassName() const;
  void UpdateBoundsFromWindow();
  void ApplyFont();
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  void ControlBoundsChanged(TControl* control);
  void MoveToFront(TControl* control);
  void ApplyAnchors(TSize oldClient, TSize newClient);

  std::vector<TControl*> Controls_;
  std::vector<TWinControl*> TabList_;
  bool TabStop_ = false;
  bool SystemClass_ = false;
  int TextCodePage_ = 0;
  bool Aligning_ = false;
  TSize AlignedClientSize_;
  TControl* CaptureControl_ = nullptr;
};

// A control drawn by its own code on a window of its own class.
class TCustomControl : public TWinControl {
 public:
  explicit TCustomControl(TComponent* owner);
};
