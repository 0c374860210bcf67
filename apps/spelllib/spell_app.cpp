#include "apps/spelllib/spell_app.h"

#include <optional>
#include <string>

#include "apps/spelllib/foreign_window.h"
#include "apps/spelllib/viewer_check.h"
#include "common/win/clipboard_hand_off.h"
#include "common/win/front_control.h"

namespace {

// The selection the control had before the check is given back to it at the end, however the check ends.
class TKeptSelection {
 public:
  explicit TKeptSelection(const TForeignWindow& control) : Control_(control) {
    Control_.Send(EM_GETSEL, reinterpret_cast<WPARAM>(&Start_), reinterpret_cast<LPARAM>(&End_));
  }
  ~TKeptSelection() {
    if (Control_) Control_.Send(EM_SETSEL, Start_, static_cast<LPARAM>(End_));
  }
  TKeptSelection(const TKeptSelection&) = delete;
  TKeptSelection& operator=(const TKeptSelection&) = delete;

 private:
  const TForeignWindow& Control_;
  DWORD Start_ = 0;
  DWORD End_ = 0;
};

}  // namespace

// The control is whichever has the focus: any control that copies and pastes by the clipboard
// messages will do, whatever its class is called.
std::int32_t SpellApplication(std::string_view options, bool wholeText) {
  const TFrontControl front;
  TForeignWindow control;
  if (!control.AttachAnyControl(front.Control())) return AppNothingDone;
  const TKeptSelection kept(control);
  TClipboardHandOff handOff;
  if (wholeText) control.Send(EM_SETSEL, 0, -1);
  if (!handOff.Copy([&] { control.Send(WM_COPY); })) return AppNothingDone;
  TViewerCheck check(options);
  check.PasteFromClipboard();
  const std::string copied = check.PlainText();
  if (check.Check()) return AppCancelled;
  if (check.PlainText() == copied) return AppPastedBack;
  check.CopyToClipboard();
  if (wholeText) control.Send(EM_SETSEL, 0, -1);
  control.Send(WM_PASTE);
  return AppPastedBack;
}
