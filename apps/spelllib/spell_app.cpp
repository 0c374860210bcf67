#include "apps/spelllib/spell_app.h"

#include <optional>
#include <string>

#include "apps/spelllib/foreign_window.h"
#include "apps/spelllib/lx_remote_text.h"
#include "apps/spelllib/viewer_check.h"
#include "common/win/clipboard_hand_off.h"

namespace {

// This thread shares the input state of the application in front while the check runs, so the
// focused control can be found; at the end the application is put in front again, with the
// selection its control had.
class TForegroundInput {
 public:
  TForegroundInput()
      : Foreground_(GetForegroundWindow()),
        Thread_(Foreground_ != nullptr ? GetWindowThreadProcessId(Foreground_, nullptr) : 0),
        Attached_(Thread_ != 0 && AttachThreadInput(GetCurrentThreadId(), Thread_, TRUE) != FALSE) {}
  ~TForegroundInput() {
    if (Control_) Control_.Send(EM_SETSEL, SelStart_, SelStart_ + SelLength_);
    if (!Attached_) return;
    AttachThreadInput(GetCurrentThreadId(), Thread_, FALSE);
    SetForegroundWindow(Foreground_);
  }
  TForegroundInput(const TForegroundInput&) = delete;
  TForegroundInput& operator=(const TForegroundInput&) = delete;

  bool Attached() const { return Attached_; }
  // The focused control when it is an edit control that answers; its selection is kept.
  TForeignWindow* FocusedControl() {
    if (!Control_.Attach(GetFocus())) return nullptr;
    SelStart_ = GetEditSelStart(Control_.Handle());
    SelLength_ = GetEditSelLength(Control_.Handle());
    return &Control_;
  }

 private:
  HWND Foreground_;
  DWORD Thread_;
  bool Attached_;
  TForeignWindow Control_;
  std::int32_t SelStart_ = 0;
  std::int32_t SelLength_ = 0;
};

}  // namespace

std::int32_t SpellApplication(std::string_view options, bool wholeText) {
  TForegroundInput input;
  if (!input.Attached()) return AppNothingDone;
  TForeignWindow* control = input.FocusedControl();
  if (control == nullptr) return AppNothingDone;
  TClipboardHandOff handOff;
  if (wholeText) control->Send(EM_SETSEL, 0, -1);
  const std::optional<std::string> copied = handOff.Copy([&] { control->Send(WM_COPY); });
  if (!copied) return AppNothingDone;
  TViewerCheck check(options);
  check.LoadPlainText(*copied);
  if (check.Check()) return AppCancelled;
  if (wholeText) control->Send(EM_SETSEL, 0, -1);
  handOff.PasteBack(check.PlainText(), [&] { control->Send(WM_PASTE); });
  return AppPastedBack;
}
