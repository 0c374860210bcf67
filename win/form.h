#pragma once

#include <functional>
#include <string>

#include "win/win_control.h"

class TMainMenu;

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
using TBorderIcons = unsigned;
enum TPosition {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poMainFormCenter,
  poOwnerFormCenter
};
enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TFormStyle { fsNormal, fsStayOnTop };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;

struct TSizeConstraints {
  int MinWidth = 0;
  int MinHeight = 0;
  int MaxWidth = 0;  // 0: no limit
  int MaxHeight = 0;
};

// A top-level window built in code. Its window class is named after its class (a form class that
// must be findable by class name registers itself in the class registry), it is owned by the
// application window unless given another owner window, and it handles the dialog keys of its
// controls: Tab moves the focus, Enter clicks the default button, Escape the cancel button, and an
// accelerator key goes to the control whose caption carries it.
class TCustomForm : public TWinControl {
 public:
  explicit TCustomForm(TComponent* owner);
  ~TCustomForm() override;

  TFormBorderStyle BorderStyle() const { return BorderStyle_; }
  void SetBorderStyle(TFormBorderStyle value);
  TBorderIcons BorderIcons() const { return BorderIcons_; }
  void SetBorderIcons(TBorderIcons value);
  TFormStyle FormStyle() const { return FormStyle_; }
  void SetFormStyle(TFormStyle value);
  TPosition Position = poDesigned;
  TSizeConstraints Constraints;
  bool KeyPreview = false;
  std::string HelpFile;
  // The form's menu bar, or null. The window is made with it, and so laid out once with it.
  TMainMenu* Menu = nullptr;

  // The window that owns this one (stays below it); by default the application window, and none for
  // the main form. A modal form is owned by the window it was opened from while it shows.
  HWND OwnerWindow() const { return OwnerWindow_; }
  void SetOwnerWindow(HWND window);
  // Gives the window the owner it has now (the main form changed).
  void ApplyOwnerWindow();

  void SetClientWidth(int value);
  void SetClientHeight(int value);
  void SetClientSize(int width, int height);

  TWindowState WindowState() const;
  void SetWindowState(TWindowState value);

  TWinControl* ActiveControl() const { return ActiveControl_; }
  void SetActiveControl(TWinControl* control);
  bool Active() const;

  TModalResult ModalResult() const { return ModalResult_; }
  // A modal loop waiting for input notices a new result at once.
  void SetModalResult(TModalResult value);
  bool Modal() const { return Modal_; }
  // Shows the form and runs a message loop until ModalResult is set (or the program ends);
  // the program's other windows take no input meanwhile.
  TModalResult ShowModal();

  // Closes as the user would: asks OnCloseQuery, then OnClose decides between hiding and freeing.
  void Close();
  bool CloseQuery();
  // Frees the form once the messages already queued for it are handled.
  void Release();

  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnDestroy;
  std::function<void(TObject* sender, TCloseAction& action)> OnClose;
  std::function<void(TObject* sender, bool& canClose)> OnCloseQuery;

  // Sees every key combination of the form before the focused control does (a bar manager's
  // shortcuts, Del and Alt+F4 among them); answers true when it ran a command for it.
  std::function<bool(unsigned short key, TShiftState shift)> OnShortCut;

  // Dialog keys and accelerators of a key message meant for `control`; true when taken.
  bool IsKeyMessage(TWinControl* control, MSG& msg);
  // Gives an accelerator key to the control whose caption carries it.
  bool DialogChar(char key) override;
  // `control` got the focus.
  void FocusChanged(TWinControl* control);
  // `control` leaves this form.
  void ControlRemoved(TControl* control);

  bool CanFocus() const override;
  // Before the window exists, the window size less the frame its styles give.
  TRect ClientRect() const override;
  void SetFocus() override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  HMENU NewWindowMenu() override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void VisibleChanged() override;
  virtual void DoShow();
  virtual void DoHide();
  // Brings the window just shown to the foreground.
  virtual void TakeForeground();
  void ApplyPosition();

 private:
  bool DialogKey(unsigned short key, TWinControl* focused);
  void Activate(bool active);
  TSize FrameSize() const;
  void CloseModal();
  HWND OwnerHandle();

  TFormBorderStyle BorderStyle_ = bsSizeable;
  TBorderIcons BorderIcons_ = biSystemMenu | biMinimize | biMaximize;
  TFormStyle FormStyle_ = fsNormal;
  HWND OwnerWindow_ = nullptr;
  TWinControl* ActiveControl_ = nullptr;
  TWinControl* FocusedControl_ = nullptr;
  TModalResult ModalResult_ = mrNone;
  bool Modal_ = false;
  // A client size asked for before the window existed, applied again to the real frame.
  TSize PendingClientSize_;
};

class TForm : public TCustomForm {
 public:
  using TCustomForm::TCustomForm;
};

// The message the form posts to itself to be freed by Release.
constexpr UINT CM_RELEASE = WM_APP + 0x3F00;
