#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "apps/tray/pg_timer_manager.h"
#include "apps/tray/sys_tray_icon_animation.h"
#include "base/component.h"
#include "base/win/windows_api.h"
#include "win/icon.h"
#include "win/key_state.h"
#include "win/popup_menu.h"

class TSysTrayIconMsgWindow;

enum TSysTrayIconState : std::uint8_t { tsEnabled = 0, tsDisabled = 1, tsAnimated = 2 };

enum TSysTrayIconOption : unsigned {
  toMinimizeToTray = 1,
  toUnclutterTaskBar = 2,  // kept for the settings that store it; nothing tests it
  toCloseFormsOnHideApp = 4,
  toHideTaskBarIconOnShowApp = 8,
};
using TSysTrayIconOptions = unsigned;

using TTrayMouseEvent = std::function<void(TObject* sender, TShiftState shift, int x, int y)>;

// One icon in the notification area of a form's program: static or animated by state, with a tip,
// click, double-click, hover and pop-up-menu events, and hiding of the application into the tray.
class TSysTrayIcon95 : public TComponent {
 public:
  static constexpr UINT IconId = 42;
  static constexpr UINT CallbackMessage = WM_USER + 100;
  static constexpr UINT DeferredCallMessage = WM_USER + 101;
  static constexpr UINT ShellFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  // The most tip characters the shell shows (its record holds them and a zero).
  static constexpr std::size_t MaxHintLength = 63;

  // The owner must be a form.
  explicit TSysTrayIcon95(TComponent* owner);
  ~TSysTrayIcon95() override;

  TIcon& Icon() { return Icon_; }
  void SetIcon(const TIcon& value) { Icon_.Assign(value); }
  TIcon& DisabledIcon() { return DisabledIcon_; }
  void SetDisabledIcon(const TIcon& value) { DisabledIcon_.Assign(value); }
  TSysTrayIconAnimation& Animation() { return Animation_; }

  bool Active() const { return Active_; }
  void SetActive(bool value);
  bool AutoPopup = false;
  const std::string& Hint() const { return Hint_; }
  void SetHint(const std::string& value);
  bool ShowHint() const { return ShowHint_; }
  void SetShowHint(bool value);
  TSysTrayIconOptions Options = toMinimizeToTray | toUnclutterTaskBar | toCloseFormsOnHideApp;
  TPopupMenu* PopupMenu() const { return PopupMenu_; }
  void SetPopupMenu(TPopupMenu* value);
  TSysTrayIconState State() const { return State_; }
  void SetState(TSysTrayIconState value);

  TNotifyEvent OnAnimation;
  TNotifyEvent OnAppMinimize;
  TNotifyEvent OnAppRestore;
  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TTrayMouseEvent OnMouseMove;
  TTrayMouseEvent OnMouseEnter;
  TTrayMouseEvent OnMouseExit;
  std::function<void(TObject* sender, TSysTrayIconState& newState)> OnStateChanging;

  // Queued through the deferred call, so it runs after the shell's notification has returned.
  virtual void ShowApplication();
  virtual void HideApplication();
  // Counted: the first "on" stops the desktop from painting, the last "off" lets it paint again.
  virtual void LockScreenUpdates(bool on);

  void AddIcon();
  void ModifyIcon();
  void RemoveIcon();
  void Loaded() override;

  // The program's minimise and restore go here (the icon hides the program into the tray): the icon
  // takes over the application's OnMinimize and OnRestore when it is made, and lets go of them when it
  // goes unless a later owner has replaced them.
  void AppMinimized();
  void AppRestored();

  // Runs the callback once the current message has been handled; one call waits at a time.
  void DeferCall(TNotifyEvent callback, TObject* sender);

  // The record the shell is given; its tip is always zero-terminated.
  const NOTIFYICONDATAA& ShellRecord() const { return Record_; }
  // The image shown now.
  HICON CurrentImage() const { return Record_.hIcon; }
  TSysTrayIconMsgWindow& MsgWindow() { return *MsgWindow_; }
  TPGTimerManager& TimerManager() { return *TimerManager_; }

  // How the record reaches the shell; tests watch or replace it.
  std::function<bool(DWORD message, NOTIFYICONDATAA& record)> ShellNotify;

  // Shows the pop-up menu at a screen point (tests take over to see where).
  virtual void PopupAt(int x, int y);

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  friend class TSysTrayIconMsgWindow;

  void RefreshFrame();
  void LoadAnimationFrame();
  void StartAnimation();
  void StopAnimation();
  void AnimationTick();
  void ApplyHint();
  void RunDeferredCall();
  void ReAddAfterShellRestart();
  bool Notify(DWORD message);

  TIcon Icon_;
  TIcon DisabledIcon_;
  TIcon Frame_;
  TSysTrayIconAnimation Animation_;
  bool Active_ = false;
  std::string Hint_;
  bool ShowHint_ = true;
  TPopupMenu* PopupMenu_ = nullptr;
  TSysTrayIconState State_ = tsEnabled;
  bool InStateChanging_ = false;
  int ScreenLocks_ = 0;
  // Lives as long as the icon: what the icon hands to longer-lived objects (the main form's close
  // watcher) holds it weakly and does nothing once the icon is gone.
  std::shared_ptr<int> Lifetime_ = std::make_shared<int>(0);
  NOTIFYICONDATAA Record_{};
  TPGTimerManager* TimerManager_;
  TPGTimerItem* AnimationTimer_;
  TSysTrayIconMsgWindow* MsgWindow_;
  TNotifyEvent DeferredCallback_;
  TObject* DeferredSender_ = nullptr;
};
