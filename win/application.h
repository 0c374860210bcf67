#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "base/component.h"
#include "base/platform_seam.h"
#include "base/win/windows_api.h"
#include "win/icon.h"

class TControl;
class TCustomForm;
class TWinControl;

// The program's message loop and its hidden application window. Exceptions that escape an event
// handler end here (OnException, or a message box), so the loop keeps running.
class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;

  // The hidden window that owns the programs' top-level forms but the main form; made on first use.
  HWND Handle();
  // A hidden window that keeps child windows whose parent has no window yet.
  HWND ParkingWindow();
  // Destroys both windows; they are made again when next needed.
  void DestroyHandles();

  TCustomForm* MainForm() const { return MainForm_; }
  // The main form has no owner window; a form that stops being the main form is owned again.
  void SetMainForm(TCustomForm* form);

  // Shows the main form (unless ShowMainForm is off) and handles messages until the loop is told
  // to end.
  void Run();
  bool ShowMainForm = true;
  // Asks the loop to end (posts the quit message).
  void Terminate();
  bool Terminated() const { return Terminated_; }
  int ExitCode() const { return ExitCode_; }

  // Handles every message already waiting, then returns; safe to call from inside handlers.
  void ProcessMessages();
  // Handles one message; when none waits, runs the idle event and waits for the next message.
  void HandleMessage();

  // Depth of message loops nested inside the main one (modal forms, waits).
  int ModalLevel() const { return ModalLevel_; }

  void HandleException(const std::exception& error);
  // Runs `action`; an exception it raises goes to HandleException instead of the caller. A template,
  // so the window procedure guards every message without making a function object.
  template <class TAction>
  void Guard(TAction&& action) noexcept {
    try {
      std::forward<TAction>(action)();
    } catch (const std::exception& error) {
      HandleException(error);
    } catch (...) {
      HandleUnknownException();
    }
  }

  // A box over the active window; codePage as for ShowMessageBox.
  int MessageBox(const std::string& text, const std::string& caption, unsigned flags, int codePage = 0);

  // The program's help file, opened at a topic number; false when there is no help to show.
  std::string HelpFile;
  bool HelpContext(int context);
  // Takes over topic requests (tests, or a program with its own help viewer).
  std::function<bool(int context)> OnHelp;
  // Any request to the help system for HelpFile (HELP_FINDER, HELP_PARTIALKEY with a key word,
  // HELP_QUIT...), through THelpSystemSeam; false when there is no help file or the system refused.
  bool HelpCommand(unsigned command, ULONG_PTR data);

  // The program's icon: the application window's and every form's. Changing it reaches the
  // windows at once.
  TIcon& Icon() { return Icon_; }
  // Gives a new top-level window the program's icon.
  void ApplyIconTo(HWND window);

  // The long part of the hint of the control under the mouse (or what the program set); OnHint
  // follows every change.
  const std::string& Hint() const { return Hint_; }
  void SetHint(const std::string& value);
  std::function<void(TObject* sender)> OnHint;

  // The main form was minimised (by the user or by Minimize) or restored from that state. The
  // events fire once per change.
  void Minimize();
  void Restore();
  bool Minimized() const { return Minimized_; }
  std::function<void(TObject* sender)> OnMinimize;
  std::function<void(TObject* sender)> OnRestore;
  // The main form's window reports its state here.
  void MainFormSized(bool minimized);

  // The name message boxes show; the program file's name until the program sets one.
  std::string Title;
  bool ShowHint = true;

  // Done starts true; a handler that has more idle work sets it false and is called again before
  // the loop waits.
  using TIdleEvent = std::function<void(TObject* sender, bool& done)>;
  using TExceptionEvent = std::function<void(TObject* sender, const std::exception& error)>;
  TIdleEvent OnIdle;
  TExceptionEvent OnException;

  // A message loop other than Run counts itself here so a quit message reaches every level. A quit the
  // loop sees ends that loop and is posted again for the one around it; the ending it marks goes with
  // the loop, so a later loop of a library, whose caller's loop took the quit, runs as the first did.
  class TLoopScope {
   public:
    explicit TLoopScope(TApplication& application)
        : App_(application), OuterTerminated_(application.Terminated_) {
      ++App_.ModalLevel_;
    }
    ~TLoopScope() {
      --App_.ModalLevel_;
      App_.Terminated_ = OuterTerminated_;
    }
    TLoopScope(const TLoopScope&) = delete;
    TLoopScope& operator=(const TLoopScope&) = delete;

   private:
    TApplication& App_;
    bool OuterTerminated_;
  };

  // Clears the terminated state after a quit (tests reuse one process for several loops).
  void ResetTerminated();

  // The control the mouse is over (null: over nothing of ours). A change tells the hint window,
  // the old control that the mouse left and the new one that it entered.
  TControl* MouseControl() const { return MouseControl_; }
  void SetMouseControl(TControl* control);
  // A control that goes away stops being the mouse control and takes its hint with it.
  void ForgetControl(TControl* control);

  // Child window ids only need to differ among siblings; one counter serves every parent.
  UINT_PTR NextChildId() { return ++LastChildId_; }

 private:
  void HandleUnknownException() noexcept;
  bool ProcessMessage();
  bool PreTranslateMessage(MSG& msg);
  void Idle();
  void MouseIdle();

  void ApplyIcon();

  HWND Handle_ = nullptr;
  HWND Parking_ = nullptr;
  TIcon Icon_;
  std::string Hint_;
  bool Minimized_ = false;
  TCustomForm* MainForm_ = nullptr;
  bool Terminated_ = false;
  int ExitCode_ = 0;
  int ModalLevel_ = 0;
  TControl* MouseControl_ = nullptr;
  UINT_PTR LastChildId_ = 100;
};

extern TApplication Application;

// The help system behind HelpCommand (the program's help window); tests replace it to see the requests.
struct THelpSystemSeam {
  using TValue =
      std::function<bool(HWND owner, const std::string& helpFile, unsigned command, ULONG_PTR data)>;
  static TValue BuiltIn();
};
using THelpSystemOverride = TPlatformSeam<THelpSystemSeam>::TOverride;
