#include "apps/spelllib/handle_control_parser.h"

#include <algorithm>

namespace {

// A rich edit from the second generation on counts a paragraph break as one character but hands
// out its text with CR LF: each CR LF becomes the one CR, so positions in the text are the
// control's.
template <class TChar>
void FoldParagraphBreaks(std::basic_string<TChar>& text) {
  std::size_t to = 0;
  for (std::size_t from = 0; from < text.size(); ++from) {
    text[to++] = text[from];
    if (text[from] == TChar{'\r'} && from + 1 < text.size() && text[from + 1] == TChar{'\n'}) ++from;
  }
  text.resize(to);
}

}  // namespace

void THandleControlParser::AttachTo(void* Target) {
  TextStale_ = true;
  WasAttached_ = false;
  Window_.Attach(static_cast<HWND>(Target));
  WasAttached_ = Attached();
  TWinAPIControlParser::AttachTo(Window_.Handle());
  ControlKind = ForeignControlKind(Window_.ClassName());
}

LRESULT THandleControlParser::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
  return TellIfLost(Window_.Send(message, wParam, lParam));
}

LRESULT THandleControlParser::SendWide(UINT message, WPARAM wParam, LPARAM lParam) const {
  return TellIfLost(Window_.SendWide(message, wParam, lParam));
}

// A send drops the window only when the window had been usable: the first failure is the one told.
LRESULT THandleControlParser::TellIfLost(LRESULT result) const {
  if (!Window_ && WasAttached_) {
    WasAttached_ = false;
    if (OnWindowLost) OnWindowLost();
  }
  return result;
}

// The first rich-edit generation only reports positions into a structure it is given a pointer
// to, which cannot cross into another program.
bool THandleControlParser::PositionReachable(DWORD index) const {
  if (ControlKind == ckRichEdit) return false;
  return ControlKind == ckEdit || index <= static_cast<DWORD>(MaxPositionIndex);
}

void THandleControlParser::CharToPoint(std::int32_t Index, POINT& P) {
  if (Index < 0 || !PositionReachable(static_cast<DWORD>(Index))) {
    P = {-1, -1};
    return;
  }
  TWinAPIControlParser::CharToPoint(Index, P);
}

// Without a reachable position for both ends of the selection there is no rectangle; the engine
// then places its dialog without avoiding the word.
void THandleControlParser::SelectionScreenRect(TScreenRect& R) {
  DWORD start = 0, end = 0;
  Send(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  if (!Attached() || !PositionReachable(start) || !PositionReachable(end)) {
    R = NoScreenRect;
    return;
  }
  TWinAPIControlParser::SelectionScreenRect(R);
}

void THandleControlParser::ReplaceSelection(std::string_view Text, std::int32_t Action) {
  TWinAPIControlParser::ReplaceSelection(Text, Action);
  TextStale_ = true;
}

// The text is read again after a change of ours, and when its length changed (the user may type
// in the other program while the spelling dialog waits).
bool THandleControlParser::RefreshText() {
  const LRESULT length = UnicodeControl ? SendWide(WM_GETTEXTLENGTH, 0, 0) : Send(WM_GETTEXTLENGTH);
  if (!TextStale_ && length == TextLength_) return true;
  TextStale_ = true;
  const auto take = [this, length](auto text, auto& held) {
    if (!text) return false;
    held = std::move(*text);
    if (ControlKind == ckRichEdit2) FoldParagraphBreaks(held);
    TextLength_ = length;
    TextStale_ = false;
    return true;
  };
  return UnicodeControl ? take(Window_.WideText(), WideText_) : take(Window_.Text(), Text_);
}

std::int32_t THandleControlParser::ReadLineText(std::int32_t line) {
  const LRESULT start = Send(EM_LINEINDEX, static_cast<WPARAM>(line));
  if (start < 0 || !RefreshText()) return 0;
  const LRESULT length = Send(EM_LINELENGTH, static_cast<WPARAM>(start));
  return UnicodeControl ? StoreLine(WideText_, start, length) : StoreLine(Text_, start, length);
}

template <class TChar>
std::int32_t THandleControlParser::StoreLine(const std::basic_string<TChar>& text, LRESULT start,
                                             LRESULT length) {
  const auto from = static_cast<std::size_t>(std::clamp<LRESULT>(start, 0, std::ssize(text)));
  const auto n = static_cast<std::size_t>(std::clamp<LRESULT>(length, 0, std::ssize(text) - from));
  if constexpr (sizeof(TChar) == 1) {
    LineBuffer.assign(std::max(n + 3, LineBufferSize), '\0');
    std::copy_n(text.begin() + static_cast<std::ptrdiff_t>(from), n, LineBuffer.begin());
    return static_cast<std::int32_t>(n);
  } else {
    return StoreWideLine(text.substr(from, n));
  }
}
