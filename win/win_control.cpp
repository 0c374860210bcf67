#include "win/win_control.h"

#include <windowsx.h>

#include <algorithm>

#include "win/application.h"
#include "win/canvas.h"
#include "win/code_module.h"
#include "win/control_windows.h"
#include "win/drag_manager.h"
#include "win/form.h"
#include "win/gdi_cache.h"
#include "win/hint_window.h"
#include "win/interface_text.h"
#include "win/os_error.h"
#include "win/popup_menu.h"
#include "win/screen.h"
#include "win/window_hook.h"

namespace {

TMouseButton ButtonOf(UINT message) {
  switch (message) {
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
      return mbRight;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
      return mbMiddle;
    default:
      return mbLeft;
  }
}

TShiftState MouseShift(WPARAM wParam) {
  TShiftState shift = 0;
  if (wParam & MK_SHIFT) shift |= ssShift;
  if (wParam & MK_CONTROL) shift |= ssCtrl;
  if (wParam & MK_LBUTTON) shift |= ssLeft;
  if (wParam & MK_RBUTTON) shift |= ssRight;
  if (wParam & MK_MBUTTON) shift |= ssMiddle;
  if (IsKeyDown(VK_MENU)) shift |= ssAlt;
  return shift;
}

}  // namespace

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {
  ClickEvents_ = false;
}

TWinControl::~TWinControl() {
  ComponentState |= csDestroying;
  // Leave the parent while this is still a windowed control: once only the base part is left, the
  // parent could no longer tell it was in its tab order and would keep a dangling entry there.
  if (Parent() != nullptr) Parent()->RemoveControl(this);
  // A drag of this control ends before its window (and with it the mouse capture) goes.
  TDragManager::Instance().Forget(this);
  DestroyHandle();
  // Children whose owner is someone else outlive this control's window; they lose their parent.
  for (TControl* child : Controls_) child->Parent_ = nullptr;
  Controls_.clear();
  TabList_.clear();
}

TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner) {
  ClickEvents_ = true;
}

// ---- window lifetime ----

HWND TWinControl::Handle() {
  if (!Handle_) {
    if (Parent() != nullptr) Parent()->HandleNeeded();
    if (!Handle_) CreateWnd();
  }
  return Handle_;
}

std::string TWinControl::WindowClassName() const {
  std::string name = ClassName();
  return name == "TObject" ? FallbackClassName_ : name;
}

void TWinControl::CreateParams(TCreateParams& params) {
  params.WinClassName = WindowClassName();
  params.Style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
  if (Visible()) params.Style |= WS_VISIBLE;
  if (!Enabled()) params.Style |= WS_DISABLED;
  if (TabStop_) params.Style |= WS_TABSTOP;
}

void TWinControl::CreateWnd() {
  TCreateParams params;
  CreateParams(params);
  const bool child = (params.Style & WS_CHILD) != 0;
  HWND parent = params.WndParent;
  if (child) parent = Parent() != nullptr ? Parent()->Handle() : Application.ParkingWindow();
  const std::string className =
      params.SystemClass ? params.WinClassName
                         : RegisterOwnWindowClass(params.WinClassName, DefWindowProcA, params.ClassStyle);
  SystemClass_ = params.SystemClass;
  const std::string text = TControl::Text();
  // A window that keeps a code page of its own gets its text again below, once it has it.
  const std::wstring wideText = WindowTextToWide(parent, text);
  const std::wstring wideClass(className.begin(), className.end());
  HMENU id = child ? reinterpret_cast<HMENU>(Application.NextChildId()) : NewWindowMenu();
  HWND window = CreateWindowExW(params.ExStyle, wideClass.c_str(), wideText.c_str(), params.Style, Left_,
                                Top_, Width_, WindowHeight(), parent, id, CodeModule(), nullptr);
  if (!window) RaiseLastOSError("CreateWindowEx " + className);
  if (TextCodePage_ != 0) SetWindowCodePage(window, TextCodePage_);
  // An ANSI window of our own took its creation text through the system's code page.
  if (!text.empty() && (TextCodePage_ != 0 || !IsWindowUnicode(window))) SetWindowInterfaceText(window, text);
  Attach(window);
  ApplyFont();
  UpdateBoundsFromWindow();
  for (TWinControl* control : TabList_) {
    if (!control->HandleAllocated()) {
      control->CreateWnd();
    } else {
      ::SetParent(control->Handle_, Handle_);
    }
  }
  Realign();
}

void TWinControl::Attach(HWND window) {
  Handle_ = window;
  if (SystemClass_) {
    Previous_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TWinControl::SystemWndProc)));
  } else {
    // A Unicode procedure, so the window keeps and hands out its text as the characters it is (see
    // interface_text.h); OwnWndProc gives the rest of the library its characters as bytes.
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TWinControl::OwnWndProc));
  }
  ControlWindows().Set(window, {this, Previous_});
}

void TWinControl::Detach() {
  if (!Handle_) return;
  if (TextCodePage_ != 0) SetWindowCodePage(Handle_, 0);
  if (SystemClass_ && IsWindow(Handle_)) {
    if (reinterpret_cast<WNDPROC>(GetWindowLongPtrW(Handle_, GWLP_WNDPROC)) != &SystemWndProc) {
      // A procedure installed over ours still calls it: from now on ours passes everything on.
      ControlWindows().Set(Handle_, {nullptr, Previous_});
      Handle_ = nullptr;
      return;
    }
    SetWindowLongPtrW(Handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Previous_));
  }
  // Our own classes need no restoring: without an entry their procedure passes everything to the
  // default one, and a procedure someone installed over it stays untouched.
  ControlWindows().Erase(Handle_);
  Handle_ = nullptr;
}

void TWinControl::DestroyHandle() {
  if (!Handle_) return;
  for (TWinControl* control : TabList_) control->DestroyHandle();
  // Kept before the control's own farewell, which may empty the window.
  Text_ = Text();
  DestroyWnd();
  // Our messages stop here: what the window still gets while it goes is the platform's.
  HWND window = Handle_;
  Detach();
  DestroyWindow(window);
}

void TWinControl::RecreateWnd() {
  if (!Handle_) return;
  const bool focused = Focused();
  DestroyHandle();
  HandleNeeded();
  if (focused) SetFocus();
}

// ---- window procedures ----

LRESULT CALLBACK TWinControl::OwnWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (TWindowHook::AnyOn(window)) return TWindowHook::CallOn(window, message, wParam, lParam, &OwnProcedure);
  return OwnProcedure(window, message, wParam, lParam);
}

bool TWinControl::CallsWindowHooks(HWND window) {
  return IsWindowUnicode(window) &&
         reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC)) == &TWinControl::OwnWndProc;
}

LRESULT CALLBACK TWinControl::OwnProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  TWinControl* control = ControlWindows().Find(window).Control;
  if (control == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  switch (message) {
    case WM_CHAR:
      if (control->TakesTypedUnicode()) break;
      [[fallthrough]];
    case WM_SYSCHAR:
    case WM_DEADCHAR:
    case WM_SYSDEADCHAR: {
      // Typed characters reach the library as bytes of the system's code page, as the message
      // loop's ANSI functions give them.
      const auto unit = static_cast<wchar_t>(wParam);
      char byte = '?';
      WideCharToMultiByte(CP_ACP, 0, &unit, 1, &byte, 1, nullptr, nullptr);
      wParam = static_cast<unsigned char>(byte);
      break;
    }
    case WM_NOTIFYFORMAT:
      // The controls on our windows report in their ANSI forms, which the library reads.
      if (lParam == NF_QUERY) return NFR_ANSI;
      break;
    default:
      break;
  }
  return control->Dispatch(message, wParam, lParam);
}

LRESULT CALLBACK TWinControl::SystemWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const TControlWindow entry = ControlWindows().Find(window);
  if (entry.Control != nullptr && entry.Control->Handle_ == window)
    return entry.Control->Dispatch(message, wParam, lParam);
  const LRESULT result = entry.Previous != nullptr
                             ? CallWindowProcW(entry.Previous, window, message, wParam, lParam)
                             : DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) ControlWindows().Erase(window);
  return result;
}

LRESULT TWinControl::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  bool failed = true;
  Application.Guard([&] {
    result = WndProc(message, wParam, lParam);
    failed = false;
  });
  if (failed) result = 0;
  if (message == WM_NCDESTROY) {
    const HWND window = Handle_;
    Detach();
    ControlWindows().Erase(window);
  }
  return result;
}

LRESULT TWinControl::DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!Handle_) return 0;
  if (SystemClass_) return CallWindowProcW(Previous_, Handle_, message, wParam, lParam);
  return DefWindowProcW(Handle_, message, wParam, lParam);
}

LRESULT TWinControl::Perform(UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessageA(Handle(), message, wParam, lParam);
}

TWinControl* TWinControl::FromHandle(HWND window) {
  if (window == nullptr) return nullptr;
  return ControlWindows().Find(window).Control;
}

TWinControl* TWinControl::FindControl(HWND window) {
  for (int depth = 0; window != nullptr && depth < 64; ++depth) {
    if (TWinControl* control = FromHandle(window)) return control;
    if (!(GetWindowLongPtrA(window, GWL_STYLE) & WS_CHILD)) return nullptr;
    window = GetParent(window);
  }
  return nullptr;
}

void TWinControl::ControlDestroyed(TControl* control) {
  Application.ForgetControl(control);
}

LRESULT TWinControl::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return MainWndProc(message, wParam, lParam);
}

LRESULT TWinControl::MainWndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (lParam != 0) {
        if (TWinControl* child = FromHandle(reinterpret_cast<HWND>(lParam));
            child != nullptr && child != this) {
          child->CommandNotify(HIWORD(wParam));
          return 0;
        }
      }
      break;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      if (TWinControl* child = FromHandle(header->hwndFrom); child != nullptr && child != this) {
        LRESULT result = 0;
        if (child->NotifyReflect(*header, result)) return result;
      }
      break;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
      if (lParam != 0) {
        if (TWinControl* child = FromHandle(reinterpret_cast<HWND>(lParam));
            child != nullptr && child != this) {
          child->ScrollNotify(LOWORD(wParam));
          return 0;
        }
      }
      break;
    case WM_MEASUREITEM: {
      auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (item->CtlType != ODT_MENU) {
        if (TWinControl* child = FromHandle(GetDlgItem(Handle_, static_cast<int>(item->CtlID)));
            child != nullptr && child->MeasureItem(*item))
          return TRUE;
      }
      break;
    }
    case WM_DRAWITEM: {
      auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
      if (TWinControl* child = FromHandle(item->hwndItem); child != nullptr && child->DrawItem(*item))
        return TRUE;
      break;
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
      if (TWinControl* child = FromHandle(reinterpret_cast<HWND>(lParam));
          child != nullptr && child != this) {
        if (HBRUSH brush = child->CtlColor(reinterpret_cast<HDC>(wParam)))
          return reinterpret_cast<LRESULT>(brush);
      }
      break;
    case WM_ERASEBKGND:
      if (!SystemClass_) return 1;
      break;
    case WM_PAINT:
      if (!SystemClass_) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(Handle_, &ps);
        PaintWindow(dc, ps.rcPaint);
        EndPaint(Handle_, &ps);
        return 0;
      }
      break;
    case WM_PRINTCLIENT:
      if (!SystemClass_) {
        RECT area;
        GetClientRect(Handle_, &area);
        PaintWindow(reinterpret_cast<HDC>(wParam), area);
        return 0;
      }
      break;
    case WM_SIZE:
    case WM_MOVE: {
      const LRESULT result = DefaultHandler(message, wParam, lParam);
      UpdateBoundsFromWindow();
      if (message == WM_SIZE) Realign();
      return result;
    }
    case WM_SETFOCUS: {
      const LRESULT result = DefaultHandler(message, wParam, lParam);
      if (TCustomForm* form = ParentForm(); form != nullptr && form != this) form->FocusChanged(this);
      return result;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      if (TDragManager::Instance().HandleKey(wParam)) return 0;
      auto key = static_cast<unsigned short>(wParam);
      if (DoKeyDown(key, CurrentShiftState()) || key == 0) return 0;
      return DefaultHandler(message, key, lParam);
    }
    case WM_KEYUP:
    case WM_SYSKEYUP: {
      auto key = static_cast<unsigned short>(wParam);
      if (DoKeyUp(key, CurrentShiftState()) || key == 0) return 0;
      return DefaultHandler(message, key, lParam);
    }
    case WM_CHAR: {
      auto key = static_cast<char>(wParam);
      if (DoKeyPress(key) || key == 0) return 0;
      return DefaultHandler(message, static_cast<unsigned char>(key), lParam);
    }
    case WM_SETCURSOR:
      if (reinterpret_cast<HWND>(wParam) == Handle_ && LOWORD(lParam) == HTCLIENT && HandleSetCursor(lParam))
        return TRUE;
      break;
    case WM_MOUSEWHEEL: {
      const TPoint mouse{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      if (DoMouseWheel(MouseShift(GET_KEYSTATE_WPARAM(wParam)), GET_WHEEL_DELTA_WPARAM(wParam), mouse))
        return 0;
      break;
    }
    case WM_CONTEXTMENU:
      if (HandleContextMenu(lParam)) return 0;
      break;
    case WM_MOUSELEAVE:
      // The mouse left this window: over it, this control or one of the graphic controls it shows had
      // the mouse. A windowed child has a window of its own, which the mouse enters as it leaves this one.
      if (TControl* mouse = Application.MouseControl();
          mouse == this ||
          (mouse != nullptr && mouse->Parent() == this && dynamic_cast<TWinControl*>(mouse) == nullptr))
        Application.SetMouseControl(nullptr);
      break;
    case WM_CAPTURECHANGED:
      CaptureControl_ = nullptr;
      TDragManager::Instance().CaptureChanged(reinterpret_cast<HWND>(lParam));
      break;
    default:
      if (message >= WM_MOUSEFIRST && message <= WM_MBUTTONDBLCLK && HandleMouse(message, wParam, lParam))
        return 0;
      break;
  }
  return DefaultHandler(message, wParam, lParam);
}

// ---- mouse ----

bool TWinControl::HandleMouse(UINT message, WPARAM wParam, LPARAM lParam) {
  const TPoint point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  POINT screen{point.X, point.Y};
  ::ClientToScreen(Handle_, &screen);
  if (TDragManager::Instance().HandleMouse(message, {static_cast<int>(screen.x), static_cast<int>(screen.y)}))
    return true;
  TControl* target = CaptureControl_;
  if (target == nullptr) {
    TControl* child = ControlAtPos(point);
    target = (child != nullptr && dynamic_cast<TWinControl*>(child) == nullptr) ? child : this;
  }
  const bool graphic = target != this;
  const int x = graphic ? point.X - target->Left() : point.X;
  const int y = graphic ? point.Y - target->Top() : point.Y;
  const TShiftState shift = MouseShift(wParam);

  switch (message) {
    case WM_MOUSEMOVE: {
      TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, Handle_, 0};
      TrackMouseEvent(&track);
      if (CaptureControl_ == nullptr) Application.SetMouseControl(target);
      target->MouseMove(shift, x, y);
      break;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      THintWindow::Instance().Cancel();
      if (graphic || !SystemClass_) {
        CaptureControl_ = target;
        SetCapture(Handle_);
      }
      target->MouseDown(ButtonOf(message), shift, x, y);
      break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      if (CaptureControl_ != nullptr) {
        CaptureControl_ = nullptr;
        ReleaseCapture();
      }
      target->MouseUp(ButtonOf(message), shift, x, y);
      break;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
      target->MouseDown(ButtonOf(message), shift | ssDouble, x, y);
      if (message == WM_LBUTTONDBLCLK && target->ClickEvents_) target->DblClick();
      break;
    default:
      return false;
  }
  // Graphic controls live only in our bookkeeping; the window itself gets the message as well.
  if (!graphic) DefaultHandler(message, wParam, lParam);
  return true;
}

bool TWinControl::HandleSetCursor(LPARAM) {
  DWORD pos = GetMessagePos();
  POINT p{GET_X_LPARAM(pos), GET_Y_LPARAM(pos)};
  ::ScreenToClient(Handle_, &p);
  TControl* target = ControlAtPos({static_cast<int>(p.x), static_cast<int>(p.y)}, true);
  if (target == nullptr || dynamic_cast<TWinControl*>(target) != nullptr) target = this;
  TCursor cursor = Screen.Cursor();
  if (cursor == crDefault) cursor = target->Cursor();
  if (cursor == crDefault) return false;
  ::SetCursor(Screen.Cursors(cursor));
  return true;
}

bool TWinControl::HandleContextMenu(LPARAM lParam) {
  POINT screen{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  TControl* target = this;
  if (screen.x != -1 || screen.y != -1) {
    POINT p = screen;
    ::ScreenToClient(Handle_, &p);
    TControl* child = ControlAtPos({static_cast<int>(p.x), static_cast<int>(p.y)});
    if (child != nullptr && dynamic_cast<TWinControl*>(child) == nullptr) target = child;
  } else {
    RECT r;
    GetWindowRect(Handle_, &r);
    screen = {r.left, r.top};
  }
  if (target->PopupMenu == nullptr) return false;
  target->PopupMenu->PopupComponent = target;
  target->PopupMenu->Popup(screen.x, screen.y);
  return true;
}

// ---- children ----

void TWinControl::InsertControl(TControl* control) {
  Controls_.push_back(control);
  control->Parent_ = this;
  if (auto* win = dynamic_cast<TWinControl*>(control)) {
    TabList_.push_back(win);
    if (Handle_) {
      if (win->Handle_) {
        ::SetParent(win->Handle_, Handle_);
      } else {
        win->CreateWnd();
      }
    }
  }
  control->ParentFontChanged(Font());
  control->ParentColorChanged(Color());
  control->Invalidate();
  if (control->Align() != alNone) Realign();
}

void TWinControl::RemoveControl(TControl* control) {
  if (TCustomForm* form = ParentForm()) form->ControlRemoved(control);
  if (CaptureControl_ == control) CaptureControl_ = nullptr;
  control->Invalidate();
  if (auto* win = dynamic_cast<TWinControl*>(control)) {
    win->DestroyHandle();
    TabList_.erase(std::remove(TabList_.begin(), TabList_.end(), win), TabList_.end());
  }
  Controls_.erase(std::remove(Controls_.begin(), Controls_.end(), control), Controls_.end());
  control->Parent_ = nullptr;
  if (control->Align() != alNone) Realign();
}

void TWinControl::MoveToFront(TControl* control) {
  auto it = std::find(Controls_.begin(), Controls_.end(), control);
  if (it == Controls_.end()) return;
  Controls_.erase(it);
  Controls_.push_back(control);
  if (auto* win = dynamic_cast<TWinControl*>(control); win != nullptr && win->Handle_)
    SetWindowPos(win->Handle_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  control->Invalidate();
}

bool TWinControl::ContainsControl(const TControl* control) const {
  for (; control != nullptr; control = control->Parent()) {
    if (control == this) return true;
  }
  return false;
}

TControl* TWinControl::ControlAtPos(TPoint point, bool allowDisabled) const {
  for (auto it = Controls_.rbegin(); it != Controls_.rend(); ++it) {
    TControl* control = *it;
    if (control->Visible() && (allowDisabled || control->Enabled()) && control->BoundsRect().Contains(point))
      return control;
  }
  return nullptr;
}

void TWinControl::ControlBoundsChanged(TControl* control) {
  if (control->Align() != alNone) Realign();
}

// ---- layout ----

void TWinControl::Realign() {
  if (Aligning_) return;
  Aligning_ = true;
  const TRect client = ClientRect();
  const TSize size{client.Width(), client.Height()};
  if (!(AlignedClientSize_ == size)) {
    if (AlignedClientSize_.cx != 0 || AlignedClientSize_.cy != 0) ApplyAnchors(AlignedClientSize_, size);
    AlignedClientSize_ = size;
  }
  TRect area = AlignArea();
  AlignControls(area);
  Aligning_ = false;
}

void TWinControl::ApplyAnchors(TSize oldClient, TSize newClient) {
  const int dx = newClient.cx - oldClient.cx;
  const int dy = newClient.cy - oldClient.cy;
  for (TControl* control : Controls_) {
    const TAnchors anchors = control->Anchors();
    if (control->Align() != alNone || anchors == (akLeft | akTop)) continue;
    TRect r = control->BoundsRect();
    if (anchors & akRight) {
      if (anchors & akLeft) {
        r.Right += dx;
      } else {
        r.Offset(dx, 0);
      }
    }
    if (anchors & akBottom) {
      if (anchors & akTop) {
        r.Bottom += dy;
      } else {
        r.Top += dy;
        r.Bottom += dy;
      }
    }
    control->SetBoundsRect(r);
  }
}

void TWinControl::AlignControls(TRect& rect) {
  auto place = [&](TAlign align) {
    for (TControl* control : Controls_) {
      if (control->Align() != align || !control->Visible()) continue;
      switch (align) {
        case alTop:
          control->SetBounds(rect.Left, rect.Top, rect.Width(), control->Height());
          rect.Top += control->Height();
          break;
        case alBottom:
          control->SetBounds(rect.Left, rect.Bottom - control->Height(), rect.Width(), control->Height());
          rect.Bottom -= control->Height();
          break;
        case alLeft:
          control->SetBounds(rect.Left, rect.Top, control->Width(), rect.Height());
          rect.Left += control->Width();
          break;
        case alRight:
          control->SetBounds(rect.Right - control->Width(), rect.Top, control->Width(), rect.Height());
          rect.Right -= control->Width();
          break;
        case alClient:
          control->SetBoundsRect(rect);
          break;
        case alNone:
          break;
      }
    }
  };
  for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) place(align);
}

// ---- bounds, text, painting ----

void TWinControl::SetBounds(int left, int top, int width, int height) {
  const TRect before = BoundsRect();
  TControl::SetBounds(left, top, width, height);
  if (!Handle_) {
    Realign();
  } else if (BoundsRect() != before) {
    // A window left where it stands costs nothing: each layout pass places every aligned control
    // again, and a move is a round trip to the window system (a combo box places its field and
    // list anew on each).
    SetWindowPos(Handle_, nullptr, Left_, Top_, Width_, WindowHeight(), SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void TWinControl::UpdateBoundsFromWindow() {
  if (!Handle_) return;
  RECT r;
  GetWindowRect(Handle_, &r);
  HWND parent = GetParent(Handle_);
  if (GetWindowLongPtrA(Handle_, GWL_STYLE) & WS_CHILD) {
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
  }
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  const bool resized = width != Width_ || height != Height_;
  Left_ = r.left;
  Top_ = r.top;
  Width_ = width;
  Height_ = height;
  if (resized) Resize();
}

TRect TWinControl::ClientRect() const {
  if (!Handle_) return TControl::ClientRect();
  RECT r;
  GetClientRect(Handle_, &r);
  return FromRECT(r);
}

TPoint TWinControl::ClientOrigin() const {
  if (!Handle_) return TControl::ClientOrigin();
  POINT p{0, 0};
  ::ClientToScreen(Handle_, &p);
  return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

bool TWinControl::Showing() const {
  if (Parent() != nullptr) return TControl::Showing();
  return Handle_ != nullptr && IsWindowVisible(Handle_);
}

std::string TWinControl::Text() const {
  if (!Handle_) return TControl::Text();
  return WindowInterfaceText(Handle_);
}

void TWinControl::SetText(const std::string& value) {
  if (Handle_) {
    if (Text() == value) return;
    Text_ = value;
    SetWindowInterfaceText(Handle_, value);
    TextChanged();
  } else {
    TControl::SetText(value);
  }
}

int TWinControl::EffectiveCodePage() const {
  // A form keeps its code page before its window is made; a window tells the code page of the form
  // it stands on, or of the form owning it.
  for (const TWinControl* control = this; control != nullptr; control = control->Parent()) {
    if (control->TextCodePage_ != 0) return control->TextCodePage_;
    if (control->Handle_ != nullptr) return WindowCodePage(control->Handle_);
  }
  return InterfaceCodePage();
}

void TWinControl::SetTextCodePage(int codePage) {
  TextCodePage_ = codePage;
  if (Handle_) SetWindowCodePage(Handle_, codePage);
}

void TWinControl::TextChanged() {
  Invalidate();
}

void TWinControl::Invalidate() {
  if (Handle_) InvalidateRect(Handle_, nullptr, TRUE);
}

void TWinControl::Update() {
  if (Handle_) UpdateWindow(Handle_);
}

void TWinControl::ApplyFont() {
  if (!Handle_) return;
  // The window keeps the font as long as it shows text: the cache's fonts live for the whole run.
  SendMessageA(Handle_, WM_SETFONT, reinterpret_cast<WPARAM>(TGdiCache::Instance().Font(Font())), TRUE);
}

void TWinControl::FontChanged() {
  ApplyFont();
  for (TControl* control : Controls_) control->ParentFontChanged(Font());
  Invalidate();
}

void TWinControl::ColorChanged() {
  for (TControl* control : Controls_) control->ParentColorChanged(Color());
  Invalidate();
}

void TWinControl::EnabledChanged() {
  if (Handle_) EnableWindow(Handle_, Enabled());
  Invalidate();
}

void TWinControl::VisibleChanged() {
  if (Handle_) ShowWindow(Handle_, Visible() ? SW_SHOWNA : SW_HIDE);
  if (Parent() != nullptr) Parent()->ControlBoundsChanged(this);
}

HBRUSH TWinControl::CtlColor(HDC dc) {
  SetTextColor(dc, ColorToRGB(Font().Color()));
  SetBkColor(dc, ColorToRGB(Color()));
  return TGdiCache::Instance().SolidBrush(ColorToRGB(Color()));
}

void TWinControl::PaintBackground(TCanvas& canvas) {
  canvas.Brush.Color = Color();
  canvas.Brush.Style = bsSolid;
  canvas.FillRect(ClientRect());
}

void TWinControl::PaintWindow(HDC dc, const RECT& area) {
  {
    TCanvas canvas(dc);
    canvas.Font = Font();
    PaintBackground(canvas);
    Paint(canvas);
  }
  const TRect dirty = FromRECT(area);
  for (TControl* control : Controls_) {
    auto* graphic = dynamic_cast<TGraphicControl*>(control);
    if (graphic == nullptr || !graphic->Visible() || !Intersects(graphic->BoundsRect(), dirty)) continue;
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, graphic->Left(), graphic->Top(), graphic->Left() + graphic->Width(),
                      graphic->Top() + graphic->Height());
    SetViewportOrgEx(dc, graphic->Left(), graphic->Top(), nullptr);
    {
      TCanvas canvas(dc);
      canvas.Font = graphic->Font();
      graphic->PaintTo(canvas);
    }
    RestoreDC(dc, saved);
  }
}

// ---- focus and keyboard ----

int TWinControl::TabOrder() const {
  if (Parent() == nullptr) return -1;
  const auto& list = Parent()->TabList_;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(int value) {
  if (Parent() == nullptr) return;
  auto& list = Parent()->TabList_;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  value = std::clamp(value, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + value, this);
}

void TWinControl::SetTabStop(bool value) {
  TabStop_ = value;
  if (Handle_) {
    LONG_PTR style = GetWindowLongPtrA(Handle_, GWL_STYLE);
    style = value ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
    SetWindowLongPtrA(Handle_, GWL_STYLE, style);
  }
}

bool TWinControl::Focused() const {
  if (Handle_ == nullptr) return false;
  // The focus on the control's own window, the usual answer, needs no look-up of its owner: each
  // look-up is a round trip to the window system on some platforms.
  HWND focus = GetFocus();
  return focus == Handle_ || FindControl(focus) == this;
}

bool TWinControl::CanFocus() const {
  for (const TControl* control = this; control != nullptr; control = control->Parent()) {
    if (!control->Visible() || !control->Enabled()) return false;
  }
  return true;
}

void TWinControl::SetFocus() {
  TCustomForm* form = ParentForm();
  if (form != nullptr && form != this && !form->Showing()) {
    form->SetActiveControl(this);
    return;
  }
  ::SetFocus(Handle());
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const {
  for (TWinControl* control : TabList_) {
    list.push_back(control);
    control->GetTabOrderList(list);
  }
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const {
  std::vector<TWinControl*> list;
  GetTabOrderList(list);
  if (list.empty()) return nullptr;
  const auto count = static_cast<int>(list.size());
  int start = -1;
  for (int i = 0; i < count; ++i) {
    if (list[static_cast<std::size_t>(i)] == current) start = i;
  }
  if (start < 0) start = forward ? count - 1 : 0;
  for (int step = 1; step <= count; ++step) {
    const int index = ((forward ? start + step : start - step) % count + count) % count;
    TWinControl* candidate = list[static_cast<std::size_t>(index)];
    if (candidate->CanFocus() && (!checkTabStop || candidate->TabStop_)) return candidate;
  }
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool forward, bool checkTabStop) {
  if (TWinControl* next = FindNextControl(current, forward, checkTabStop)) next->SetFocus();
}

unsigned TWinControl::DialogCode(MSG& msg) {
  if (!Handle_) return 0;
  return static_cast<unsigned>(
      SendMessageA(Handle_, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg)));
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}

bool TWinControl::DoKeyDown(unsigned short& key, TShiftState shift) {
  TCustomForm* form = ParentForm();
  if (form != nullptr && form != this && form->KeyPreview && form->OnKeyDown) {
    form->OnKeyDown(form, key, shift);
    if (key == 0) return true;
  }
  if (OnKeyDown) OnKeyDown(this, key, shift);
  return key == 0;
}

bool TWinControl::DoKeyUp(unsigned short& key, TShiftState shift) {
  TCustomForm* form = ParentForm();
  if (form != nullptr && form != this && form->KeyPreview && form->OnKeyUp) {
    form->OnKeyUp(form, key, shift);
    if (key == 0) return true;
  }
  if (OnKeyUp) OnKeyUp(this, key, shift);
  return key == 0;
}

bool TWinControl::DoMouseWheel(TShiftState shift, int delta, TPoint mouse) {
  for (TWinControl* control = this; control != nullptr; control = control->Parent()) {
    bool handled = false;
    if (control->OnMouseWheel) control->OnMouseWheel(control, shift, delta, mouse, handled);
    if (handled) return true;
  }
  return false;
}

bool TWinControl::DoKeyPress(char& key) {
  TCustomForm* form = ParentForm();
  if (form != nullptr && form != this && form->KeyPreview && form->OnKeyPress) {
    form->OnKeyPress(form, key);
    if (key == 0) return true;
  }
  if (OnKeyPress) OnKeyPress(this, key);
  return key == 0;
}
