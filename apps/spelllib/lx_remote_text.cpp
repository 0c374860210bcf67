#include "apps/spelllib/lx_remote_text.h"

#include <algorithm>
#include <vector>

#include "apps/spelllib/foreign_window.h"
#include "common/win/win_api_control_parser.h"

namespace {

// More text than any edit control holds in practice; a control that claims more is not believed.
constexpr std::int64_t kMaxRemoteText = 64 * 1024 * 1024;
// A text that grows while it is read is read again, a few times at most.
constexpr int kReadAttempts = 4;

struct TSelection {
  std::int64_t Start = 0;
  std::int64_t End = 0;
};

TSelection ReadSelection(const TForeignWindow& window) {
  DWORD start = 0, end = 0;
  window.Send(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  if (end < start) std::swap(start, end);
  return {start, end};
}

// The whole text, or nothing when it could not be read completely: WM_GETTEXT copies as much as
// fits, so a read that left room in the buffer is complete; one that filled it may have been cut
// and is tried again with more room.
std::optional<std::string> ReadWholeText(const TForeignWindow& window) {
  std::int64_t capacity = std::clamp<std::int64_t>(window.Send(WM_GETTEXTLENGTH), 0, kMaxRemoteText) + 2;
  for (int attempt = 0; attempt < kReadAttempts && window; ++attempt) {
    std::vector<char> buffer(static_cast<std::size_t>(capacity), '\0');
    const std::int64_t copied = std::clamp<std::int64_t>(
        window.Send(WM_GETTEXT, static_cast<WPARAM>(capacity), reinterpret_cast<LPARAM>(buffer.data())), 0,
        capacity - 1);
    if (!window) return std::nullopt;
    if (copied < capacity - 1) return std::string(buffer.data(), static_cast<std::size_t>(copied));
    if (capacity >= kMaxRemoteText) break;
    capacity = std::min(capacity * 2, kMaxRemoteText);
  }
  return std::nullopt;
}

}  // namespace

std::size_t TextOffsetOfIndex(std::string_view text, std::int64_t index, bool breakCountsOne) {
  if (index <= 0) return 0;
  if (!breakCountsOne) return static_cast<std::size_t>(std::min<std::int64_t>(index, std::ssize(text)));
  std::size_t offset = 0;
  for (std::int64_t n = 0; n < index && offset < text.size(); ++n) {
    offset += text.compare(offset, 2, "\r\n") == 0 ? 2 : 1;
  }
  return offset;
}

std::int32_t GetEditSelStart(HWND h) {
  TForeignWindow window;
  if (!window.Attach(h)) return 0;
  return static_cast<std::int32_t>(ReadSelection(window).Start);
}

std::int32_t GetEditSelLength(HWND h) {
  TForeignWindow window;
  if (!window.Attach(h)) return 0;
  const TSelection selection = ReadSelection(window);
  return static_cast<std::int32_t>(selection.End - selection.Start);
}

std::int32_t GetEditTextLength(HWND h) {
  TForeignWindow window;
  if (!window.Attach(h)) return 0;
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(window.Send(WM_GETTEXTLENGTH), 0, kMaxRemoteText));
}

std::int32_t GetEditTextBuf(HWND h, std::span<char> buffer) {
  if (buffer.empty()) return 0;
  buffer[0] = 0;
  TForeignWindow window;
  if (!window.Attach(h)) return 0;
  const auto capacity = static_cast<std::int64_t>(std::min<std::size_t>(buffer.size(), kMaxRemoteText));
  const std::int64_t copied = std::clamp<std::int64_t>(
      window.Send(WM_GETTEXT, static_cast<WPARAM>(capacity), reinterpret_cast<LPARAM>(buffer.data())), 0,
      capacity - 1);
  buffer[static_cast<std::size_t>(copied)] = 0;
  return static_cast<std::int32_t>(copied);
}

std::optional<std::string> GetEditSelText(HWND h) {
  TForeignWindow window;
  if (!window.Attach(h)) return std::nullopt;
  const TSelection selection = ReadSelection(window);
  if (!window) return std::nullopt;
  if (selection.End == selection.Start) return std::string();
  const std::optional<std::string> text = ReadWholeText(window);
  if (!text) return std::nullopt;
  const bool breakCountsOne = ForeignControlKind(window.ClassName()) == TWinAPIControlParser::ckRichEdit2;
  const std::size_t from = TextOffsetOfIndex(*text, selection.Start, breakCountsOne);
  const std::size_t to = TextOffsetOfIndex(*text, selection.End, breakCountsOne);
  return text->substr(from, to - from);
}

std::optional<std::string> GetEditText(HWND h, bool selectAll) {
  if (selectAll) {
    TForeignWindow window;
    if (!window.Attach(h)) return std::nullopt;
    window.Send(EM_SETSEL, 0, -1);
  }
  return GetEditSelText(h);
}

bool ReplaceEditSel(HWND h, std::string_view text) {
  TForeignWindow window;
  if (!window.Attach(h)) return false;
  const std::string zeroTerminated(text);
  window.Send(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(zeroTerminated.c_str()));
  return static_cast<bool>(window);
}

bool ReplaceEditText(HWND h, std::string_view text, bool selectAll) {
  if (selectAll) {
    TForeignWindow window;
    if (!window.Attach(h)) return false;
    window.Send(EM_SETSEL, 0, -1);
  }
  return ReplaceEditSel(h, text);
}
