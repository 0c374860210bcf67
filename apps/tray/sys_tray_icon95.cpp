#include "apps/tray/sys_tray_icon95.h"

#include <algorithm>
#include <cstring>

#include "apps/tray/pg_notify_on_form_close.h"
#include "apps/tray/sys_tray_icon_msg_window.h"
#include "base/code_page.h"
#include "base/scoped_value.h"
#include "win/application.h"
#include "win/form.h"
#include "win/invalid_operation.h"
#include "win/screen.h"

namespace {

constexpr const char* kNotOwnedByForm = "TrayIcons must be owned by a Form !";
constexpr const char* kStateInStateChanging =
    "You cannot modify the state property in the OnStateChanging event !!!";
// Animation frames from the program's resources are the small icon size of the notification area.
constexpr int kResourceFrameSize = 16;

TComponent* FormOwner(TComponent* owner) {
  if (!dynamic_cast<TCustomForm*>(owner)) throw EInvalidOperation(kNotOwnedByForm);
  return owner;
}

// The application's minimise or restore handler while an icon holds it. It outlives the icon when a
// later owner leaves it in place, and then does nothing.
struct TAppSizeHandler {
  std::weak_ptr<int> Alive;
  TSysTrayIcon95* Icon;
  bool Minimize;

  void operator()(TObject*) const {
    if (Alive.expired()) return;
    if (Minimize)
      Icon->AppMinimized();
    else
      Icon->AppRestored();
  }
};

// Lets go of the application's handler only when it is still this icon's.
void ReleaseAppHandler(std::function<void(TObject*)>& handler, const TSysTrayIcon95* icon) {
  const auto* held = handler.target<TAppSizeHandler>();
  if (held != nullptr && held->Icon == icon) handler = nullptr;
}

}  // namespace

TSysTrayIcon95::TSysTrayIcon95(TComponent* owner)
    : TComponent(FormOwner(owner)),
      ShellNotify(
          [](DWORD message, NOTIFYICONDATAA& record) { return Shell_NotifyIconA(message, &record) != 0; }),
      TimerManager_(new TPGTimerManager(this)),
      AnimationTimer_(TimerManager_->AddItem(
          false, 1000, [this](TObject*) { AnimationTick(); }, this)),
      MsgWindow_(new TSysTrayIconMsgWindow(*this)) {
  Record_.cbSize = NOTIFYICONDATAA_V1_SIZE;
  Record_.hWnd = MsgWindow_->Handle();
  Record_.uID = IconId;
  Record_.uFlags = ShellFlags;
  Record_.uCallbackMessage = CallbackMessage;
  Icon_.OnChange = [this] { RefreshFrame(); };
  DisabledIcon_.OnChange = [this] { RefreshFrame(); };
  Animation_.OnIntervalChange = [this] {
    if (State_ == tsAnimated && Active_) StartAnimation();
  };
  Animation_.OnIconsChange = [this] {
    if (State_ == tsAnimated && Active_) Animation_.Index = 0;
  };
  // The program lives in the tray: its own window never shows on the task bar, and minimising it
  // hides it there.
  ShowWindow(Application.Handle(), SW_HIDE);
  Application.OnMinimize = TAppSizeHandler{Lifetime_, this, true};
  Application.OnRestore = TAppSizeHandler{Lifetime_, this, false};
}

TSysTrayIcon95::~TSysTrayIcon95() {
  ReleaseAppHandler(Application.OnMinimize, this);
  ReleaseAppHandler(Application.OnRestore, this);
  TimerManager_->SetEnabled(false);
  delete TimerManager_;
  AnimationTimer_ = nullptr;
  RemoveIcon();
  if (ScreenLocks_ > 0) LockWindowUpdate(nullptr);
}

bool TSysTrayIcon95::Notify(DWORD message) {
  return ShellNotify && ShellNotify(message, Record_);
}

void TSysTrayIcon95::AddIcon() {
  if (Active_) return;
  RefreshFrame();
  Active_ = true;
  Notify(NIM_ADD);
  if (State_ == tsAnimated) StartAnimation();
}

void TSysTrayIcon95::ModifyIcon() {
  Notify(NIM_MODIFY);
}

void TSysTrayIcon95::RemoveIcon() {
  if (!Active_) return;
  Active_ = false;
  StopAnimation();
  Notify(NIM_DELETE);
}

void TSysTrayIcon95::ReAddAfterShellRestart() {
  if (Active_) Notify(NIM_ADD);
}

void TSysTrayIcon95::SetActive(bool value) {
  if (ComponentState & csLoading) {
    Active_ = value;
    return;
  }
  if (value) {
    AddIcon();
  } else {
    RemoveIcon();
  }
}

void TSysTrayIcon95::Loaded() {
  TComponent::Loaded();
  if (Active_) {
    Active_ = false;
    AddIcon();
  }
}

void TSysTrayIcon95::SetHint(const std::string& value) {
  if (value == Hint_) return;
  Hint_ = value;
  ApplyHint();
}

void TSysTrayIcon95::SetShowHint(bool value) {
  ShowHint_ = value;
  ApplyHint();
}

// The shell's record holds a fixed number of tip characters and a zero: a longer tip is cut.
void TSysTrayIcon95::ApplyHint() {
  static_assert(sizeof(Record_.szTip) > MaxHintLength);
  const std::string_view shown =
      ShowHint_ ? std::string_view(Hint_).substr(0, MaxHintLength) : std::string_view();
  std::memset(Record_.szTip, 0, sizeof Record_.szTip);
  std::memcpy(Record_.szTip, shown.data(), shown.size());
  if (Active_) ModifyIcon();
}

void TSysTrayIcon95::SetPopupMenu(TPopupMenu* value) {
  if (PopupMenu_) PopupMenu_->RemoveFreeNotification(this);
  PopupMenu_ = value;
  if (PopupMenu_) PopupMenu_->FreeNotification(this);
}

void TSysTrayIcon95::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == TOperation::opRemove && component == PopupMenu_) PopupMenu_ = nullptr;
}

void TSysTrayIcon95::SetState(TSysTrayIconState value) {
  if (InStateChanging_) throw EInvalidOperation(kStateInStateChanging);
  if (!Active_ || (ComponentState & csLoading)) {
    State_ = value;
    return;
  }
  if (value == State_) return;
  if (OnStateChanging) {
    TScopedValue<bool> changing(InStateChanging_, true);
    OnStateChanging(this, value);
  }
  if (value == State_) return;
  if (State_ == tsAnimated) StopAnimation();
  State_ = value;
  RefreshFrame();
  if (State_ == tsAnimated) StartAnimation();
}

void TSysTrayIcon95::LoadAnimationFrame() {
  const auto& names = Animation_.Icons();
  if (names.empty()) return;
  const std::string& name = names[std::min(Animation_.Index, names.size() - 1)];
  if (Animation_.Options == aoIconsAreFiles) {
    Frame_.LoadFromFile(name);
  } else {
    Frame_.LoadFromResource(GetModuleHandleA(nullptr), TCodePage::Get(TCodePage::cpWestern).UpperCase(name),
                            kResourceFrameSize);
  }
}

void TSysTrayIcon95::RefreshFrame() {
  switch (State_) {
    case tsEnabled:
      Record_.hIcon = Icon_.Handle();
      break;
    case tsDisabled:
      Record_.hIcon = DisabledIcon_.Handle();
      break;
    case tsAnimated:
      LoadAnimationFrame();
      Record_.hIcon = Frame_.Handle();
      break;
  }
  if (Active_) ModifyIcon();
}

void TSysTrayIcon95::StartAnimation() {
  if (!AnimationTimer_) return;
  AnimationTimer_->SetEnabled(false);
  Animation_.Index = 0;
  AnimationTick();
  if (State_ != tsAnimated) return;
  AnimationTimer_->SetInterval(Animation_.Interval());
  AnimationTimer_->SetEnabled(true);
}

void TSysTrayIcon95::StopAnimation() {
  if (AnimationTimer_) AnimationTimer_->SetEnabled(false);
}

void TSysTrayIcon95::AnimationTick() {
  if (OnAnimation) OnAnimation(this);
  RefreshFrame();
  const std::size_t count = Animation_.Icons().size();
  Animation_.Index = count == 0 || Animation_.Index + 1 >= count ? 0 : Animation_.Index + 1;
}

void TSysTrayIcon95::DeferCall(TNotifyEvent callback, TObject* sender) {
  DeferredCallback_ = std::move(callback);
  DeferredSender_ = sender;
  PostMessageA(MsgWindow_->Handle(), DeferredCallMessage, 0, 0);
}

// The stored call is taken before it runs, so one that raises is not run again.
void TSysTrayIcon95::RunDeferredCall() {
  TNotifyEvent callback = std::move(DeferredCallback_);
  DeferredCallback_ = nullptr;
  if (callback) callback(DeferredSender_);
}

void TSysTrayIcon95::PopupAt(int x, int y) {
  if (PopupMenu_) PopupMenu_->Popup(x, y);
}

void TSysTrayIcon95::LockScreenUpdates(bool on) {
  if (on) {
    if (ScreenLocks_++ == 0) LockWindowUpdate(GetDesktopWindow());
  } else if (ScreenLocks_ > 0 && --ScreenLocks_ == 0) {
    LockWindowUpdate(nullptr);
  }
}

void TSysTrayIcon95::AppMinimized() {
  if (Active_ && (Options & toMinimizeToTray)) HideApplication();
  if (OnAppMinimize) OnAppMinimize(this);
}

void TSysTrayIcon95::AppRestored() {
  if (Active_) ShowApplication();
  if (OnAppRestore) OnAppRestore(this);
}

void TSysTrayIcon95::HideApplication() {
  HWND app = Application.Handle();
  TCustomForm* mainForm = Application.MainForm();
  if (Options & toCloseFormsOnHideApp) {
    for (int i = Screen.FormCount() - 1; i >= 0; --i) {
      TCustomForm* form = Screen.Forms(i);
      if (!form->Visible()) continue;
      if (form == mainForm) {
        form->Hide();
      } else {
        form->Close();
      }
    }
  } else {
    if (OnAppMinimize) OnAppMinimize(this);
    if (mainForm) mainForm->Hide();
  }
  ShowWindow(app, SW_HIDE);
}

void TSysTrayIcon95::ShowApplication() {
  DeferCall(
      [this](TObject*) {
        HWND app = Application.Handle();
        if (!(Options & toHideTaskBarIconOnShowApp)) {
          ShowWindow(app, IsIconic(app) ? SW_RESTORE : SW_SHOW);
        }
        if (TCustomForm* mainForm = Application.MainForm()) {
          // A form minimised into the tray comes back at its size, not as an icon.
          if (mainForm->HandleAllocated() && IsIconic(mainForm->Handle()))
            ShowWindow(mainForm->Handle(), SW_RESTORE);
          // Without its own task-bar button the program goes back into the tray when the form closes.
          if (Options & toHideTaskBarIconOnShowApp) {
            TPGNotifyOnFormClose::For(*mainForm).OnFormClose = [this,
                                                                alive = std::weak_ptr(Lifetime_)](TObject*) {
              if (!alive.expired()) HideApplication();
            };
          }
          mainForm->Show();
          SetForegroundWindow(mainForm->Handle());
        }
      },
      this);
}
