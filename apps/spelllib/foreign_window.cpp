#include "apps/spelllib/foreign_window.h"

#include <algorithm>
#include <array>
#include <vector>

#include "apps/spelllib/outliving_message.h"
#include "base/code_page.h"
#include "common/win/win_api_control_parser.h"

namespace {

constexpr int kClassNameCapacity = 1024;
// A text that grows while it is read is read again, a few times at most.
constexpr int kReadAttempts = 4;
// How often a program that is not responding is asked again whether it takes messages.
constexpr std::uint64_t kHungPollMs = 100;

}  // namespace

std::string WindowClassName(HWND window) {
  std::array<char, kClassNameCapacity> name{};
  const int length = window ? GetClassNameA(window, name.data(), kClassNameCapacity) : 0;
  return std::string(name.data(), static_cast<std::size_t>(length > 0 ? length : 0));
}

std::string RealWindowClassName(HWND window) {
  std::array<char, kClassNameCapacity> name{};
  const UINT length = window ? RealGetWindowClassA(window, name.data(), kClassNameCapacity) : 0;
  return std::string(name.data(), std::min<std::size_t>(length, kClassNameCapacity - 1));
}

std::string_view IdentifyingClassName(std::string_view registered, std::string_view real) {
  return IsEditClassName(registered) || real.empty() ? registered : real;
}

std::string IdentifyingClassName(HWND window) {
  const std::string registered = WindowClassName(window);
  if (IsEditClassName(registered)) return registered;
  return std::string(IdentifyingClassName(registered, RealWindowClassName(window)));
}

bool IsEditClassName(std::string_view className) {
  const std::string name = TCodePage::Get(TCodePage::cpWestern).LowerCase(className);
  return name.find("edit") != std::string::npos || name.find("memo") != std::string::npos;
}

std::int32_t ForeignControlKind(std::string_view className) {
  const std::int32_t kind = ControlKindOfClass(className);
  if (kind != TWinAPIControlParser::ckRichEdit) return kind;
  const std::string name = TCodePage::Get(TCodePage::cpWestern).LowerCase(className);
  constexpr std::string_view kRichEdit = "richedit";
  const std::size_t at = name.find(kRichEdit);
  const std::size_t version = at == std::string::npos ? name.size() : at + kRichEdit.size();
  const bool laterGeneration = version < name.size() && name[version] >= '2' && name[version] <= '9';
  return laterGeneration ? TWinAPIControlParser::ckRichEdit2 : kind;
}

// An edit control has at least one line, even when empty; any other window answers the line count
// with 0, so the class name alone does not let a look-alike through.
bool TForeignWindow::Attach(HWND window) {
  Detach();
  if (!window || !IsWindow(window)) return false;
  std::string name = IdentifyingClassName(window);
  if (!IsEditClassName(name)) return false;
  Window_ = window;
  ClassName_ = std::move(name);
  if (Send(EM_GETLINECOUNT) < 1) Detach();
  return Window_ != nullptr;
}

bool TForeignWindow::AttachAnyControl(HWND window) {
  Detach();
  if (!window || !IsWindow(window)) return false;
  Window_ = window;
  ClassName_ = IdentifyingClassName(window);
  return true;
}

void TForeignWindow::Detach() {
  Window_ = nullptr;
  ClassName_.clear();
}

bool TForeignWindow::StillTheSameWindow() const {
  return IsWindow(Window_) && IdentifyingClassName(Window_) == ClassName_;
}

LRESULT TForeignWindow::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
  return GuardedSend(SendMessageTimeoutA, sizeof(char), message, wParam, lParam);
}

LRESULT TForeignWindow::SendWide(UINT message, WPARAM wParam, LPARAM lParam) const {
  return GuardedSend(SendMessageTimeoutW, sizeof(wchar_t), message, wParam, lParam);
}

// A message to a program the system counts as not responding is refused at once rather than
// delivered, so it is held back until the program takes messages again or the limit has passed.
// The wait lets the messages sent to this thread through, as the send itself does.
bool TForeignWindow::WaitWhileNotResponding(std::uint64_t deadline) const {
  while (IsHungAppWindow(Window_)) {
    const std::uint64_t now = GetTickCount64();
    if (now >= deadline || !StillTheSameWindow()) return false;
    MsgWaitForMultipleObjectsEx(0, nullptr,
                                static_cast<DWORD>(std::min<std::uint64_t>(deadline - now, kHungPollMs)),
                                QS_SENDMESSAGE, 0);
    MSG ignored;
    PeekMessageA(&ignored, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
  return true;
}

// The window gets its own copy of what the parameters point at: a window of another thread of our
// own process that answers after the time-out would otherwise write into the caller's variables
// after they are gone (another process's answers are copied by the system and dropped when late).
// A message that timed out is never sent again: the program may still handle it once it wakes, and
// a replacement made twice would change its text twice.
LRESULT TForeignWindow::GuardedSend(TSendFunction send, std::size_t charSize, UINT message, WPARAM wParam,
                                    LPARAM lParam) const {
  if (!Window_) return 0;
  const std::uint64_t deadline = GetTickCount64() + TimeoutMs;
  if (!StillTheSameWindow() || !WaitWhileNotResponding(deadline)) {
    Window_ = nullptr;
    return 0;
  }
  const auto left = static_cast<UINT>(std::max<std::int64_t>(
      1, static_cast<std::int64_t>(deadline) - static_cast<std::int64_t>(GetTickCount64())));
  TOutlivingMessage parameters(message, wParam, lParam, charSize);
  DWORD_PTR result = 0;
  if (!send(Window_, message, parameters.WParam(), parameters.LParam(), SMTO_NORMAL | SMTO_ABORTIFHUNG, left,
            &result)) {
    parameters.Abandon();
    Window_ = nullptr;
    return 0;
  }
  parameters.CopyBack();
  return static_cast<LRESULT>(result);
}

// WM_GETTEXT copies as much as fits, so a read that left room in the buffer is complete; one that
// filled it may have been cut and is tried again with more room.
template <class TChar>
std::optional<std::basic_string<TChar>> TForeignWindow::ReadText() const {
  const auto send = [this](UINT message, WPARAM wParam, LPARAM lParam) {
    return sizeof(TChar) == 1 ? Send(message, wParam, lParam) : SendWide(message, wParam, lParam);
  };
  std::int64_t capacity = std::clamp<std::int64_t>(send(WM_GETTEXTLENGTH, 0, 0), 0, MaxText) + 2;
  for (int attempt = 0; attempt < kReadAttempts && Window_; ++attempt) {
    std::vector<TChar> buffer(static_cast<std::size_t>(capacity), TChar{});
    const std::int64_t copied = std::clamp<std::int64_t>(
        send(WM_GETTEXT, static_cast<WPARAM>(capacity), reinterpret_cast<LPARAM>(buffer.data())), 0,
        capacity - 1);
    if (!Window_) return std::nullopt;
    if (copied < capacity - 1)
      return std::basic_string<TChar>(buffer.data(), static_cast<std::size_t>(copied));
    if (capacity >= MaxText) break;
    capacity = std::min(capacity * 2, MaxText);
  }
  return std::nullopt;
}

std::optional<std::string> TForeignWindow::Text() const {
  return ReadText<char>();
}

std::optional<std::wstring> TForeignWindow::WideText() const {
  return ReadText<wchar_t>();
}
