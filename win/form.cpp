#include "win/form.h"

#include <algorithm>
#include <vector>

#include "base/scoped_value.h"
#include "win/application.h"
#include "win/main_menu.h"
#include "win/screen.h"

namespace {

// Disables the thread's other enabled top-level windows while a modal form runs, and enables
// them again however the modal loop ends.
class TTaskWindowsDisabler {
 public:
  explicit TTaskWindowsDisabler(HWND modal) : Modal_(modal) {
    EnumThreadWindows(GetCurrentThreadId(), &TTaskWindowsDisabler::Collect, reinterpret_cast<LPARAM>(this));
    for (HWND window : Windows_) EnableWindow(window, FALSE);
  }
  ~TTaskWindowsDisabler() {
    for (HWND window : Windows_) {
      if (IsWindow(window)) EnableWindow(window, TRUE);
    }
  }
  TTaskWindowsDisabler(const TTaskWindowsDisabler&) = delete;
  TTaskWindowsDisabler& operator=(const TTaskWindowsDisabler&) = delete;

 private:
  static BOOL CALLBACK Collect(HWND window, LPARAM data) {
    auto* self = reinterpret_cast<TTaskWindowsDisabler*>(data);
    if (window != self->Modal_ && IsWindowVisible(window) && IsWindowEnabled(window))
      self->Windows_.push_back(window);
    return TRUE;
  }

  HWND Modal_;
  std::vector<HWND> Windows_;
};

// Makes a modal form owned by the window it was opened from while it shows, so a window manager that
// gives the keyboard to a closing window's owner gives it to that window; the form's own owner is
// back once it hides.
class TModalOwner {
 public:
  TModalOwner(HWND modal, HWND opener) : Modal_(modal), Saved_(GetWindowLongPtrA(modal, GWLP_HWNDPARENT)) {
    if (opener != nullptr && opener != modal &&
        GetWindowThreadProcessId(opener, nullptr) == GetCurrentThreadId())
      SetWindowLongPtrA(modal, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(opener));
  }
  ~TModalOwner() {
    if (IsWindow(Modal_)) SetWindowLongPtrA(Modal_, GWLP_HWNDPARENT, Saved_);
  }
  TModalOwner(const TModalOwner&) = delete;
  TModalOwner& operator=(const TModalOwner&) = delete;

 private:
  HWND Modal_;
  LONG_PTR Saved_;
};

// Makes another window of the program active in place of a form that hides while active: its owner
// (for a modal form, the window it was opened from) when that takes input, else the main form.
void ActivateSuccessor(HWND form) {
  TCustomForm* main = Application.MainForm();
  const HWND candidates[] = {GetWindow(form, GW_OWNER),
                             main != nullptr && main->HandleAllocated() ? main->Handle() : nullptr};
  for (HWND window : candidates) {
    if (window != nullptr && window != form && IsWindowVisible(window) && IsWindowEnabled(window)) {
      SetActiveWindow(window);
      return;
    }
  }
}

void CollectControls(const TWinControl& parent, std::vector<TControl*>& list) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    TControl* control = parent.Controls(i);
    list.push_back(control);
    if (auto* win = dynamic_cast<TWinControl*>(control)) CollectControls(*win, list);
  }
}

}  // namespace

TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner) {
  FallbackClassName_ = "TForm";
  SetVisibleFlag(false);
  SetBounds(0, 0, 320, 240);
  Screen.AddForm(this);
}

TCustomForm::~TCustomForm() {
  if (OnDestroy) Application.Guard([this] { OnDestroy(this); });
  Screen.RemoveForm(this);
  if (Application.MainForm() == this) Application.SetMainForm(nullptr);
  DestroyHandle();
  DestroyComponents();
}

void TCustomForm::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.Style = WS_CLIPCHILDREN;
  params.ExStyle = WS_EX_CONTROLPARENT;
  params.WndParent = OwnerHandle();
  switch (BorderStyle_) {
    case bsNone:
      params.Style |= WS_POPUP;
      break;
    case bsSingle:
    case bsToolWindow:
      params.Style |= WS_CAPTION | WS_BORDER;
      break;
    case bsSizeable:
    case bsSizeToolWin:
      params.Style |= WS_CAPTION | WS_THICKFRAME;
      break;
    case bsDialog:
      params.Style |= WS_POPUP | WS_CAPTION;
      params.ExStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
      break;
  }
  // An owned window is a pop-up of its owner, as a dialog is. A window manager takes an owned
  // overlapped window (which keeps out of the task bar) for a plain window of no importance and
  // leaves the keyboard where it was when it opens; a pop-up with a caption it takes for a dialog
  // and makes active, as the system does.
  if (params.WndParent != nullptr) params.Style |= WS_POPUP;
  if (BorderStyle_ == bsToolWindow || BorderStyle_ == bsSizeToolWin) params.ExStyle |= WS_EX_TOOLWINDOW;
  if (FormStyle_ == fsStayOnTop) params.ExStyle |= WS_EX_TOPMOST;
  if (BorderStyle_ != bsNone) {
    if (BorderIcons_ & biSystemMenu) params.Style |= WS_SYSMENU;
    const bool dialogLike =
        BorderStyle_ == bsDialog || BorderStyle_ == bsToolWindow || BorderStyle_ == bsSizeToolWin;
    if (!dialogLike) {
      if (BorderIcons_ & biMinimize) params.Style |= WS_MINIMIZEBOX;
      if (BorderIcons_ & biMaximize) params.Style |= WS_MAXIMIZEBOX;
    }
    if ((BorderIcons_ & biHelp) && (dialogLike || !(BorderIcons_ & (biMinimize | biMaximize))))
      params.ExStyle |= WS_EX_CONTEXTHELP;
  }
  if (!Enabled()) params.Style |= WS_DISABLED;
}

HMENU TCustomForm::NewWindowMenu() {
  return Menu != nullptr ? Menu->BarForNewWindow() : nullptr;
}

void TCustomForm::CreateWnd() {
  TWinControl::CreateWnd();
  if (Menu != nullptr) Menu->WindowMade(Handle_);
  if (!Application.Icon().Empty()) Application.ApplyIconTo(Handle_);
  if (PendingClientSize_.cx > 0 || PendingClientSize_.cy > 0) {
    const TSize size = PendingClientSize_;
    PendingClientSize_ = {};
    SetClientSize(size.cx, size.cy);
  }
  if (Position == poDefaultPosOnly || Position == poDefault) {
    // The system's choice of a place for a new window.
    const TRect work = Screen.MonitorFromWindow(nullptr).WorkareaRect;
    SetBounds(work.Left + 32, work.Top + 32, Width(), Height());
  }
}

void TCustomForm::SetBorderStyle(TFormBorderStyle value) {
  if (value == BorderStyle_) return;
  BorderStyle_ = value;
  RecreateWnd();
}

void TCustomForm::SetBorderIcons(TBorderIcons value) {
  if (value == BorderIcons_) return;
  BorderIcons_ = value;
  RecreateWnd();
}

void TCustomForm::SetFormStyle(TFormStyle value) {
  if (value == FormStyle_) return;
  FormStyle_ = value;
  if (HandleAllocated())
    SetWindowPos(Handle_, value == fsStayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TCustomForm::SetOwnerWindow(HWND window) {
  if (window == OwnerWindow_) return;
  OwnerWindow_ = window;
  ApplyOwnerWindow();
}

HWND TCustomForm::OwnerHandle() {
  if (OwnerWindow_) return OwnerWindow_;
  // The main form is a window of its own: a window manager hands the keyboard back to the owner of
  // a window that closes, and a hidden owner would take it and keep it.
  return Application.MainForm() == this ? nullptr : Application.Handle();
}

void TCustomForm::ApplyOwnerWindow() {
  if (!HandleAllocated()) return;
  TCreateParams params;
  CreateParams(params);
  SetWindowLongPtrA(Handle_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(params.WndParent));
  // A pop-up while owned, an overlapped window when it becomes the main form.
  const LONG_PTR style = GetWindowLongPtrA(Handle_, GWL_STYLE);
  const LONG_PTR wanted = (style & ~static_cast<LONG_PTR>(WS_POPUP)) | (params.Style & WS_POPUP);
  if (wanted != style) SetWindowLongPtrA(Handle_, GWL_STYLE, wanted);
}

// The space the frame, caption and borders take around the client area.
TSize TCustomForm::FrameSize() const {
  if (Handle_) {
    RECT window, client;
    GetWindowRect(Handle_, &window);
    GetClientRect(Handle_, &client);
    return {static_cast<int>((window.right - window.left) - client.right),
            static_cast<int>((window.bottom - window.top) - client.bottom)};
  }
  TCreateParams params;
  const_cast<TCustomForm*>(this)->CreateParams(params);
  RECT r{0, 0, 100, 100};
  AdjustWindowRectEx(&r, params.Style, Menu != nullptr, params.ExStyle);
  return {static_cast<int>(r.right - r.left - 100), static_cast<int>(r.bottom - r.top - 100)};
}

void TCustomForm::SetClientSize(int width, int height) {
  if (!HandleAllocated()) PendingClientSize_ = {width, height};
  const TSize frame = FrameSize();
  SetBounds(Left(), Top(), width + frame.cx, height + frame.cy);
}

TRect TCustomForm::ClientRect() const {
  if (HandleAllocated()) return TWinControl::ClientRect();
  const TSize frame = FrameSize();
  return {0, 0, Width() - frame.cx, Height() - frame.cy};
}

void TCustomForm::SetClientWidth(int value) {
  SetClientSize(value, ClientHeight());
}
void TCustomForm::SetClientHeight(int value) {
  SetClientSize(ClientWidth(), value);
}

TWindowState TCustomForm::WindowState() const {
  if (!Handle_) return wsNormal;
  if (IsIconic(Handle_)) return wsMinimized;
  if (IsZoomed(Handle_)) return wsMaximized;
  return wsNormal;
}

void TCustomForm::SetWindowState(TWindowState value) {
  static constexpr int commands[] = {SW_RESTORE, SW_MINIMIZE, SW_MAXIMIZE};
  if (Visible()) ShowWindow(Handle(), commands[value]);
}

bool TCustomForm::CanFocus() const {
  return Visible() && Enabled();
}

void TCustomForm::SetFocus() {
  if (!Showing()) return;
  SetForegroundWindow(Handle());
  SetActiveWindow(Handle());
}

bool TCustomForm::Active() const {
  return Handle_ != nullptr && GetActiveWindow() == Handle_;
}

void TCustomForm::SetActiveControl(TWinControl* control) {
  if (control != nullptr && !ContainsControl(control)) return;
  ActiveControl_ = control;
  if (control != nullptr && Showing() && Active() && control->CanFocus()) ::SetFocus(control->Handle());
}

// ---- showing and hiding ----

void TCustomForm::VisibleChanged() {
  if (Visible()) {
    DoShow();
    HandleNeeded();
    ApplyPosition();
    const int command =
        (GetWindowLongPtrA(Handle_, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) && !Active() ? SW_SHOWNA : SW_SHOW;
    ShowWindow(Handle_, command);
    TakeForeground();
  } else {
    if (Handle_) {
      // Hiding the active window first would leave the display's keyboard focus on no window for a
      // moment, and a window manager takes it then: the program would not get it back.
      if (Active()) ActivateSuccessor(Handle_);
      ShowWindow(Handle_, SW_HIDE);
    }
    DoHide();
  }
}

void TCustomForm::DoShow() {
  if (OnShow) OnShow(this);
}

void TCustomForm::TakeForeground() {
  SetForegroundWindow(Handle_);
}

void TCustomForm::DoHide() {
  if (OnHide) OnHide(this);
}

void TCustomForm::ApplyPosition() {
  TRect area = Screen.MonitorFromWindow(nullptr).WorkareaRect;
  switch (Position) {
    case poScreenCenter:
      break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
      TCustomForm* over = Application.MainForm();
      if (Position == poOwnerFormCenter) {
        // The nearest form among the owners: a dialog is often owned by a component of its form.
        for (TComponent* owner = Owner(); owner != nullptr; owner = owner->Owner()) {
          if (auto* form = dynamic_cast<TCustomForm*>(owner)) {
            over = form;
            break;
          }
        }
      }
      if (over != nullptr && over != this && over->HandleAllocated() && over->Visible()) {
        area = over->BoundsRect();
      }
      break;
    }
    default:
      return;
  }
  SetBounds(area.Left + (area.Width() - Width()) / 2, area.Top + (area.Height() - Height()) / 2, Width(),
            Height());
}

void TCustomForm::SetModalResult(TModalResult value) {
  ModalResult_ = value;
  if (Modal_ && value != mrNone) PostMessageA(Application.Handle(), WM_NULL, 0, 0);
}

TModalResult TCustomForm::ShowModal() {
  if (Visible() || Modal_) throw Exception("Cannot make a visible window modal");
  ReleaseCapture();
  TScopedValue<bool> modal(Modal_, true);
  HWND previous = GetActiveWindow();
  const TModalOwner owner(Handle(), previous);
  TModalResult result = mrNone;
  {
    TTaskWindowsDisabler disabler(Handle());
    ModalResult_ = mrNone;
    Show();
    {
      TApplication::TLoopScope loop(Application);
      while (ModalResult_ == mrNone) {
        Application.HandleMessage();
        if (Application.Terminated()) {
          ModalResult_ = mrCancel;
        } else if (ModalResult_ != mrNone) {
          CloseModal();
        }
      }
    }
    result = ModalResult_;
  }
  // The other windows take input again before this one goes, so activation returns to the one it
  // was opened from, its owner meanwhile.
  Hide();
  return result;
}

void TCustomForm::CloseModal() {
  if (!CloseQuery()) {
    ModalResult_ = mrNone;
    return;
  }
  TCloseAction action = caHide;
  if (OnClose) OnClose(this, action);
  if (action == caNone) ModalResult_ = mrNone;
  if (action == caFree) Release();
}

bool TCustomForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  return canClose;
}

void TCustomForm::Close() {
  if (Modal_) {
    SetModalResult(mrCancel);
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  if (OnClose) OnClose(this, action);
  if (action == caNone) return;
  if (Application.MainForm() == this) {
    Application.Terminate();
  } else if (action == caHide) {
    Hide();
  } else if (action == caMinimize) {
    SetWindowState(wsMinimized);
  } else {
    Release();
  }
}

void TCustomForm::Release() {
  PostMessageA(Handle(), CM_RELEASE, 0, 0);
}

// ---- activation and focus ----

void TCustomForm::Activate(bool active) {
  if (active) {
    TWinControl* target = ActiveControl_;
    if (target == nullptr || !target->CanFocus()) target = FindNextControl(nullptr, true, true);
    if (target != nullptr && target->CanFocus()) {
      ::SetFocus(target->Handle());
    } else {
      ::SetFocus(Handle_);
    }
    if (OnActivate) OnActivate(this);
  } else {
    if (OnDeactivate) OnDeactivate(this);
  }
}

void TCustomForm::FocusChanged(TWinControl* control) {
  if (control == FocusedControl_) return;
  TWinControl* old = FocusedControl_;
  FocusedControl_ = control;
  ActiveControl_ = control;
  if (old != nullptr) old->DoExit();
  control->DoEnter();
}

void TCustomForm::ControlRemoved(TControl* control) {
  auto* win = dynamic_cast<TWinControl*>(control);
  if (win == nullptr) return;
  if (ActiveControl_ != nullptr && win->ContainsControl(ActiveControl_)) ActiveControl_ = nullptr;
  if (FocusedControl_ != nullptr && win->ContainsControl(FocusedControl_)) FocusedControl_ = nullptr;
}

LRESULT TCustomForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE:
      Activate(LOWORD(wParam) != WA_INACTIVE);
      return 0;
    case WM_CLOSE:
      Close();
      return 0;
    case WM_GETMINMAXINFO: {
      auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
      if (Constraints.MinWidth > 0) info->ptMinTrackSize.x = Constraints.MinWidth;
      if (Constraints.MinHeight > 0) info->ptMinTrackSize.y = Constraints.MinHeight;
      if (Constraints.MaxWidth > 0) info->ptMaxTrackSize.x = Constraints.MaxWidth;
      if (Constraints.MaxHeight > 0) info->ptMaxTrackSize.y = Constraints.MaxHeight;
      return 0;
    }
    case CM_RELEASE:
      delete this;
      return 0;
    case WM_SIZE:
      if (Application.MainForm() == this && wParam != SIZE_MAXSHOW && wParam != SIZE_MAXHIDE)
        Application.MainFormSized(wParam == SIZE_MINIMIZED);
      return TWinControl::WndProc(message, wParam, lParam);
    case WM_HELP: {
      // F1 opens the topic of the control it was pressed on, or of the nearest parent with one.
      const auto* info = reinterpret_cast<const HELPINFO*>(lParam);
      TControl* control = info->iContextType == HELPINFO_WINDOW
                              ? TWinControl::FindControl(static_cast<HWND>(info->hItemHandle))
                              : nullptr;
      while (control != nullptr && control->HelpContext == 0) control = control->Parent();
      if (control != nullptr) Application.HelpContext(control->HelpContext);
      return TRUE;
    }
    default:
      return TWinControl::WndProc(message, wParam, lParam);
  }
}

// ---- dialog keys ----

bool TCustomForm::IsKeyMessage(TWinControl* control, MSG& msg) {
  if ((msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) && OnShortCut) {
    // The handler may replace itself while it runs.
    auto handler = OnShortCut;
    if (handler(static_cast<unsigned short>(msg.wParam), CurrentShiftState())) return true;
  }
  if (msg.message == WM_KEYDOWN) {
    const auto key = static_cast<unsigned short>(msg.wParam);
    if (key != VK_TAB && key != VK_RETURN && key != VK_ESCAPE) return false;
    if (IsKeyDown(VK_MENU)) return false;
    const unsigned code = control->DialogCode(msg);
    if (key == VK_TAB) {
      if (code & DLGC_WANTTAB || IsKeyDown(VK_CONTROL)) return false;
      SelectNext(control, !IsKeyDown(VK_SHIFT), true);
      return true;
    }
    if (code & DLGC_WANTALLKEYS) return false;
    return DialogKey(key, control);
  }
  if (msg.message == WM_SYSCHAR) return DialogChar(static_cast<char>(msg.wParam));
  if (msg.message == WM_CHAR) {
    const auto key = static_cast<char>(msg.wParam);
    if (static_cast<unsigned char>(key) <= ' ') return false;
    if (control->DialogCode(msg) & (DLGC_WANTCHARS | DLGC_HASSETSEL)) return false;
    return DialogChar(key);
  }
  return false;
}

bool TCustomForm::DialogKey(unsigned short key, TWinControl* focused) {
  if (focused != nullptr && focused != this && focused->DialogKey(key, true)) return true;
  std::vector<TControl*> controls;
  CollectControls(*this, controls);
  for (TControl* control : controls) {
    if (control != focused && control->Showing() && control->Enabled() && control->DialogKey(key, false))
      return true;
  }
  return false;
}

bool TCustomForm::DialogChar(char key) {
  std::vector<TControl*> controls;
  CollectControls(*this, controls);
  for (TControl* control : controls) {
    if (control->Showing() && control->Enabled() && control->DialogChar(key)) return true;
  }
  return false;
}
