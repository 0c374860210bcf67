#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/win/windows_api.h"

// A window of another program, reached only by messages. Such a window is outside input: it may
// close at any moment, its handle may come to name another window, and its program may stop
// answering. So the handle is checked (still a window, still of the class it had when attached)
// before every message, and every message is sent with a bounded wait. A program that is slow but
// answers is waited for, also one the system already counts as not responding when the message
// is due; one that does not answer within the limit is hung for good. A window that closed or hung
// for good is dropped, which ends any walk over it.
class TForeignWindow {
 public:
  // How long one message may wait for the other program, busy as it may be, before it counts as
  // hung for good: far longer than the few seconds after which the system calls a program not
  // responding.
  static constexpr UINT DefaultTimeoutMs = 30000;
  // More text than any edit control holds in practice; a control that claims more is not believed.
  static constexpr std::int64_t MaxText = 64 * 1024 * 1024;

  // Takes the window when it is an edit or rich-edit control that answers; otherwise none.
  bool Attach(HWND window);
  // Takes any window that is there: one reached only by messages every window understands.
  bool AttachAnyControl(HWND window);
  void Detach();

  // The window while it is usable; nullptr once refused, closed or unresponsive.
  HWND Handle() const { return Window_; }
  explicit operator bool() const { return Window_ != nullptr; }
  // The name the control was identified by (see IdentifyingClassName).
  const std::string& ClassName() const { return ClassName_; }

  // Sends a message; 0 when the window is gone, changed class or did not answer within TimeoutMs
  // (the window is then dropped).
  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  // The same with the message's wide form, for the texts of a Unicode window.
  LRESULT SendWide(UINT message, WPARAM wParam, LPARAM lParam) const;

  // The window's whole text in its own characters (UTF-16 for a Unicode window), or nothing when
  // it could not be read completely.
  std::optional<std::string> Text() const;
  std::optional<std::wstring> WideText() const;

  UINT TimeoutMs = DefaultTimeoutMs;

 private:
  using TSendFunction = decltype(&SendMessageTimeoutA);
  bool StillTheSameWindow() const;
  bool WaitWhileNotResponding(std::uint64_t deadline) const;
  LRESULT GuardedSend(TSendFunction send, std::size_t charSize, UINT message, WPARAM wParam,
                      LPARAM lParam) const;

  template <class TChar>
  std::optional<std::basic_string<TChar>> ReadText() const;

  mutable HWND Window_ = nullptr;
  std::string ClassName_;
};

// The class name of a window (empty for no window).
std::string WindowClassName(HWND window);
// The name of the system class a window is built on, when the system can tell ("Edit" for a
// program's own class made from the edit control's); else its own class name.
std::string RealWindowClassName(HWND window);

// The name a control is known by: its class name when that says it is an edit control, else the
// system class it is built on, so a program's own class name made over an edit control ("NotesBox")
// does not hide what it is.
std::string_view IdentifyingClassName(std::string_view registered, std::string_view real);
std::string IdentifyingClassName(HWND window);

// Whether a class name stands for an edit control or one built on it (edits, rich edits, memos).
bool IsEditClassName(std::string_view className);

// The control kind of a class name when the control lives in another program. Every rich edit
// from the second generation on counts as the second kind, whatever its number ("RichEdit20A",
// "RichEdit50W"): only the first generation wants a pointer for a character's position, and no
// pointer of ours means anything in another program.
std::int32_t ForeignControlKind(std::string_view className);
