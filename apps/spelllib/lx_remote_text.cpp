#include "apps/spelllib/lx_remote_text.h"

#include <algorithm>

#include "apps/spelllib/foreign_window.h"
#include "common/win/win_api_control_parser.h"
#include "win/interface_text.h"

namespace {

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

// The selected part of the control's text, in the control's own characters.
template <class TChar>
std::optional<std::basic_string<TChar>> ReadSelectedText(const TForeignWindow& window) {
  const TSelection selection = ReadSelection(window);
  if (!window) return std::nullopt;
  if (selection.End == selection.Start) return std::basic_string<TChar>();
  std::optional<std::basic_string<TChar>> text;
  if constexpr (sizeof(TChar) == 1) {
    text = window.Text();
  } else {
    text = window.WideText();
  }
  if (!text) return std::nullopt;
  const bool breakCountsOne = ForeignControlKind(window.ClassName()) == TWinAPIControlParser::ckRichEdit2;
  const std::basic_string_view<TChar> all(*text);
  const std::size_t from = TextOffsetOfIndex<TChar>(all, selection.Start, breakCountsOne);
  const std::size_t to = TextOffsetOfIndex<TChar>(all, selection.End, breakCountsOne);
  return text->substr(from, to - from);
}

// An ANSI window keeps its text in the system's code page.
bool SystemCodePage(int codePage) {
  return codePage == CP_ACP || static_cast<UINT>(codePage) == GetACP();
}

}  // namespace

template <class TChar>
std::size_t TextOffsetOfIndex(std::basic_string_view<TChar> text, std::int64_t index, bool breakCountsOne) {
  if (index <= 0) return 0;
  if (!breakCountsOne) return static_cast<std::size_t>(std::min<std::int64_t>(index, std::ssize(text)));
  std::size_t offset = 0;
  for (std::int64_t n = 0; n < index && offset < text.size(); ++n) {
    const bool lineBreak =
        offset + 1 < text.size() && text[offset] == TChar{'\r'} && text[offset + 1] == TChar{'\n'};
    offset += lineBreak ? 2 : 1;
  }
  return offset;
}

template std::size_t TextOffsetOfIndex(std::string_view, std::int64_t, bool);
template std::size_t TextOffsetOfIndex(std::wstring_view, std::int64_t, bool);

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
      std::clamp<std::int64_t>(window.Send(WM_GETTEXTLENGTH), 0, TForeignWindow::MaxText));
}

std::int32_t GetEditTextBuf(HWND h, std::span<char> buffer) {
  if (buffer.empty()) return 0;
  buffer[0] = 0;
  TForeignWindow window;
  if (!window.Attach(h)) return 0;
  const auto capacity =
      static_cast<std::int64_t>(std::min<std::size_t>(buffer.size(), TForeignWindow::MaxText));
  const std::int64_t copied = std::clamp<std::int64_t>(
      window.Send(WM_GETTEXT, static_cast<WPARAM>(capacity), reinterpret_cast<LPARAM>(buffer.data())), 0,
      capacity - 1);
  buffer[static_cast<std::size_t>(copied)] = 0;
  return static_cast<std::int32_t>(copied);
}

std::optional<std::string> GetEditSelText(HWND h, int codePage) {
  TForeignWindow window;
  if (!window.Attach(h)) return std::nullopt;
  if (IsWindowUnicode(h)) {
    const std::optional<std::wstring> text = ReadSelectedText<wchar_t>(window);
    if (!text) return std::nullopt;
    return CodePageTextFromWideExactly(*text, codePage);
  }
  const std::optional<std::string> text = ReadSelectedText<char>(window);
  if (!text || SystemCodePage(codePage)) return text;
  return CodePageTextFromWideExactly(CodePageTextToWide(*text, CP_ACP), codePage);
}

std::optional<std::string> GetEditText(HWND h, bool selectAll, int codePage) {
  if (selectAll) {
    TForeignWindow window;
    if (!window.Attach(h)) return std::nullopt;
    window.Send(EM_SETSEL, 0, -1);
  }
  return GetEditSelText(h, codePage);
}

bool ReplaceEditSel(HWND h, std::string_view text, int codePage) {
  TForeignWindow window;
  if (!window.Attach(h)) return false;
  if (IsWindowUnicode(h)) {
    const std::wstring wide = CodePageTextToWide(text, codePage);
    window.SendWide(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(wide.c_str()));
    return static_cast<bool>(window);
  }
  std::optional<std::string> bytes(text);
  if (!SystemCodePage(codePage))
    bytes = CodePageTextFromWideExactly(CodePageTextToWide(text, codePage), CP_ACP);
  if (!bytes) return false;
  window.Send(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(bytes->c_str()));
  return static_cast<bool>(window);
}

bool ReplaceEditText(HWND h, std::string_view text, bool selectAll, int codePage) {
  if (selectAll) {
    TForeignWindow window;
    if (!window.Attach(h)) return false;
    window.Send(EM_SETSEL, 0, -1);
  }
  return ReplaceEditSel(h, text, codePage);
}
