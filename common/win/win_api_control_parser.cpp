#include "common/win/win_api_control_parser.h"

#include <algorithm>
#include <cstring>

#include "base/code_page.h"
#include "win/interface_text.h"

namespace {

constexpr int kClassNameBuffer = 1024;
constexpr char kCR = '\r';
constexpr char kLF = '\n';

// A font of our own as tall as a control of another program shows its lines, in the system's
// interface face; none (the device context's system font) when nothing was learnt of its lines.
class TLineFont {
 public:
  explicit TLineFont(std::int32_t lineDistance) {
    if (lineDistance <= 0) return;
    LOGFONTW look{};
    if (!GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof look, &look)) return;
    look.lfHeight = lineDistance;
    look.lfWidth = 0;
    Font_ = CreateFontIndirectW(&look);
  }
  ~TLineFont() {
    if (Font_) DeleteObject(Font_);
  }
  TLineFont(const TLineFont&) = delete;
  TLineFont& operator=(const TLineFont&) = delete;

  HFONT Handle() const { return Font_; }

 private:
  HFONT Font_ = nullptr;
};

// Holds a window's device context for a scope, with the control's own font selected, or one as tall
// as the control's lines (lineDistance) where its own cannot be had.
class TWindowDC {
 public:
  TWindowDC(HWND window, HFONT ownFont, std::int32_t lineDistance)
      : LineFont_(lineDistance), Window_(window), DC_(GetDC(window)) {
    const HFONT font = LineFont_.Handle() ? LineFont_.Handle() : ownFont;
    if (DC_ && font) OldFont_ = SelectObject(DC_, font);
  }
  ~TWindowDC() {
    if (!DC_) return;
    if (OldFont_) SelectObject(DC_, OldFont_);
    ReleaseDC(Window_, DC_);
  }
  TWindowDC(const TWindowDC&) = delete;
  TWindowDC& operator=(const TWindowDC&) = delete;

  HDC Handle() const { return DC_; }

 private:
  TLineFont LineFont_;
  HWND Window_;
  HDC DC_;
  HGDIOBJ OldFont_ = nullptr;
};

}  // namespace

std::int32_t ControlKindOfClass(std::string_view ClassName) {
  const std::string name = TCodePage::Get(TCodePage::cpWestern).LowerCase(ClassName);
  if (name.find("richedit2") != std::string::npos) return TWinAPIControlParser::ckRichEdit2;
  for (const char* kind : {"richedit", "syntaxmemo", "lmdmemo"}) {
    if (name.find(kind) != std::string::npos) return TWinAPIControlParser::ckRichEdit;
  }
  return TWinAPIControlParser::ckEdit;
}

LRESULT TWinAPIControlParser::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
  return Control ? SendMessageA(Control, message, wParam, lParam) : 0;
}

LRESULT TWinAPIControlParser::SendWide(UINT message, WPARAM wParam, LPARAM lParam) const {
  return Control ? SendMessageW(Control, message, wParam, lParam) : 0;
}

void TWinAPIControlParser::AttachTo(void* Target) {
  Control = static_cast<HWND>(Target);
  HasEndMark = false;
  EndMarkX = 0;
  EndMarkY = 0;
  X = 0;
  Y = 0;
  NeedReload = true;
  LineLength = 0;
  LoadedLine = -1;
  LineBuffer.assign(LineBufferSize, '\0');
  UnicodeControl = Control && IsWindowUnicode(Control);
  LineCount = static_cast<std::int32_t>(Send(EM_GETLINECOUNT));
  std::array<char, kClassNameBuffer> name{};
  const int length = Control ? GetClassNameA(Control, name.data(), kClassNameBuffer) : 0;
  ControlKind =
      ControlKindOfClass(std::string_view(name.data(), static_cast<std::size_t>(std::max(length, 0))));
}

// Reads line Y into the buffer, followed by CR LF. The line before the first reads as an empty
// line. A line longer than one read is cut back to its last blank, so a word that touches the cut
// is never seen (and never replaced) as a word of its own.
void TWinAPIControlParser::ReadLine() {
  std::int32_t n = 0;
  if (Y >= 0) {
    n = ReadLineText(Y);
    if (n == MaxLineRead) {
      const LRESULT start = Send(EM_LINEINDEX, static_cast<WPARAM>(Y));
      if (start >= 0 && Send(EM_LINELENGTH, static_cast<WPARAM>(start)) > n) {
        while (n > 0 && static_cast<std::uint8_t>(LineBuffer[n - 1]) > ' ') --n;
      }
    }
  }
  if (LineBuffer.size() < static_cast<std::size_t>(n) + 3) LineBuffer.resize(static_cast<std::size_t>(n) + 3);
  LineBuffer[n] = kCR;
  LineBuffer[n + 1] = kLF;
  LineBuffer[n + 2] = 0;
  LineLength = n + 2;
  LoadedLine = Y;
  LineCount = static_cast<std::int32_t>(Send(EM_GETLINECOUNT));
}

// Copies at most MaxLineRead characters of the line into the buffer and answers how many. The
// control writes no more than the capacity its first word names.
std::int32_t TWinAPIControlParser::ReadLineText(std::int32_t line) {
  LineBuffer.assign(LineBufferSize, '\0');
  if (!UnicodeControl) {
    const std::uint16_t capacity = MaxLineRead;
    std::memcpy(LineBuffer.data(), &capacity, sizeof capacity);
    return std::clamp<std::int32_t>(
        static_cast<std::int32_t>(
            Send(EM_GETLINE, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(LineBuffer.data()))),
        0, MaxLineRead);
  }
  std::wstring wide(static_cast<std::size_t>(MaxLineRead), L'\0');
  wide[0] = static_cast<wchar_t>(MaxLineRead);
  const auto n =
      std::clamp<std::int32_t>(static_cast<std::int32_t>(SendWide(EM_GETLINE, static_cast<WPARAM>(line),
                                                                  reinterpret_cast<LPARAM>(wide.data()))),
                               0, MaxLineRead);
  wide.resize(static_cast<std::size_t>(n));
  return StoreWideLine(std::move(wide));
}

// A surrogate, which no single-byte code page holds, reads as "?".
std::int32_t TWinAPIControlParser::StoreWideLine(std::wstring wide) {
  std::replace_if(
      wide.begin(), wide.end(), [](wchar_t c) { return c >= 0xD800 && c <= 0xDFFF; }, L'?');
  const std::string bytes = CodePageTextFromWide(wide, TextCodePage);
  const std::size_t n = wide.size();
  LineBuffer.assign(std::max(n + 3, LineBufferSize), '\0');
  std::fill_n(LineBuffer.begin(), n, '?');
  std::copy_n(bytes.begin(), std::min(bytes.size(), n), LineBuffer.begin());
  return static_cast<std::int32_t>(n);
}

void TWinAPIControlParser::ReadFreshLine() {
  NeedReload = false;
  ReadLine();
}

// From before the start of line Y to the LF of the line above; nothing lies before the empty
// line that stands before the text.
bool TWinAPIControlParser::StepToPriorLine() {
  if (Y < 0) {
    X = 0;
    return false;
  }
  --Y;
  ReadFreshLine();
  X = LineLength - 1;
  return true;
}

// Reads the line of the position when needed and carries the position across line ends. After an
// edit the line is read again before the position is carried on, so a replacement longer than the
// old line cannot make the walk jump over the rest of the line.
bool TWinAPIControlParser::LoadPositionLine() {
  if (NeedReload || Y != LoadedLine) {
    if (Y >= LineCount) {
      // One step back from just past the end lands on the last line's LF again.
      return Y == LineCount && X < 0 && StepToPriorLine();
    }
    ReadFreshLine();
  }
  if (X < 0) return StepToPriorLine();
  if (X >= LineLength) {
    ++Y;
    X = 0;
    if (Y >= LineCount) return false;
    ReadFreshLine();
  }
  return true;
}

// Past the end line the walk is over whatever the column: a selection that ends mid-line never
// reaches into the line after it.
bool TWinAPIControlParser::PastEndMark() const {
  return HasEndMark && (Y > EndMarkY || (Y == EndMarkY && X > EndMarkX));
}

bool TWinAPIControlParser::LoadLine() {
  return LoadPositionLine() && !PastEndMark();
}

char TWinAPIControlParser::CurrentChar() {
  if (!LoadPositionLine() || X < 0 || X >= LineLength) return 0;
  return LineBuffer[static_cast<std::size_t>(X)];
}

void TWinAPIControlParser::CurrentLine(std::string& Line) {
  Line.clear();
  if (LoadLine()) Line.assign(LineBuffer.data(), static_cast<std::size_t>(LineLength));
}

bool TWinAPIControlParser::MoveNext() {
  if (X < MaxParserCoord) ++X;
  return LoadLine();
}

bool TWinAPIControlParser::MovePrior() {
  --X;
  return LoadLine();
}

void TWinAPIControlParser::MoveTo(std::int32_t NewX, std::int32_t NewY, std::uint8_t Kind) {
  if (Kind == mkPosition) {
    NeedReload = true;
    X = NewX;
    Y = std::max(NewY, -1);
  } else if (Kind == mkEndMark) {
    HasEndMark = true;
    EndMarkX = NewX;
    EndMarkY = NewY;
  }
}

void TWinAPIControlParser::ReadXY(std::int32_t& OutX, std::int32_t& OutY) {
  OutX = X;
  OutY = Y;
}

void TWinAPIControlParser::SelectBack(std::int32_t Count) {
  // A word never runs across lines: the selection stays within this line.
  Count = std::clamp(Count, 0, std::max(X, 0));
  X -= Count;
  if (Y < 0) return;
  const LRESULT lineStart = Send(EM_LINEINDEX, static_cast<WPARAM>(Y));
  if (lineStart < 0) return;
  const LRESULT start = lineStart + X;
  Send(EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(start + Count));
  CentreCurrentLine();
  Send(EM_SCROLLCARET);
}

void TWinAPIControlParser::Selection(DWORD& start, DWORD& end) const {
  start = 0;
  end = 0;
  Send(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  if (end < start) std::swap(start, end);
}

void TWinAPIControlParser::ReplaceSelection(std::string_view Text, std::int32_t) {
  DWORD start, end;
  Selection(start, end);
  const auto length = static_cast<std::int32_t>(std::min<std::size_t>(Text.size(), MaxParserCoord / 2));
  if (HasEndMark && Y == EndMarkY) {
    const std::int64_t moved = std::int64_t{EndMarkX} + length - static_cast<std::int64_t>(end - start);
    EndMarkX = static_cast<std::int32_t>(std::clamp<std::int64_t>(moved, 0, MaxParserCoord));
  }
  // The control needs the text zero-terminated.
  if (UnicodeControl) {
    const std::wstring text = CodePageTextToWide(Text, TextCodePage);
    SendWide(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
  } else {
    const std::string text(Text);
    Send(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
  }
  X += length;
  NeedReload = true;
}

void TWinAPIControlParser::SkipSelection(std::int32_t) {
  DWORD start, end;
  Selection(start, end);
  X += static_cast<std::int32_t>(end - start);
}

bool TWinAPIControlParser::OfAnotherProcess() const {
  DWORD process = 0;
  return Control && GetWindowThreadProcessId(Control, &process) && process != GetCurrentProcessId();
}

// For a control of another program, the distance between the tops of its first visible line and
// the next, as it places them; 0 for a control of ours, one with a single line, or one that cannot
// say without a pointer of ours.
std::int32_t TWinAPIControlParser::ForeignLineDistance() const {
  if (ControlKind == ckRichEdit || !OfAnotherProcess()) return 0;
  const LRESULT count = Send(EM_GETLINECOUNT);
  if (count < 2) return 0;
  const LRESULT line = std::clamp<LRESULT>(Send(EM_GETFIRSTVISIBLELINE), 0, count - 2);
  const LRESULT first = Send(EM_LINEINDEX, static_cast<WPARAM>(line));
  const LRESULT next = Send(EM_LINEINDEX, static_cast<WPARAM>(line + 1));
  if (first < 0 || next <= first || next > MaxPositionIndex) return 0;
  const auto top = [this](LRESULT index) {
    return static_cast<std::int16_t>(
        HIWORD(static_cast<DWORD>(Send(EM_POSFROMCHAR, static_cast<WPARAM>(index)))));
  };
  return std::max(top(next) - top(first), 0);
}

// A font handle means something only in the process that made it: in our device context another
// program's handle selects nothing or some font of ours. Such a control is measured with a font of
// our own as tall as its lines instead (or the system font).
HFONT TWinAPIControlParser::OwnFont() const {
  return OfAnotherProcess() ? nullptr : reinterpret_cast<HFONT>(Send(WM_GETFONT));
}

std::int32_t TWinAPIControlParser::LineHeight() const {
  TWindowDC dc(Control, OwnFont(), ForeignLineDistance());
  TEXTMETRICA metrics{};
  if (!dc.Handle() || !GetTextMetricsA(dc.Handle(), &metrics)) return 1;
  return std::max<std::int32_t>(metrics.tmHeight + metrics.tmExternalLeading, 1);
}

// Scrolls the control so that the current line stands in the middle of the lines it shows.
void TWinAPIControlParser::CentreCurrentLine() {
  RECT client{};
  GetClientRect(Control, &client);
  const std::int32_t first = static_cast<std::int32_t>(Send(EM_GETFIRSTVISIBLELINE));
  const std::int32_t visible = (client.bottom - client.top) / LineHeight();
  const std::int32_t middle = first + visible / 2;
  Send(EM_LINESCROLL, 0, static_cast<LPARAM>(Y - middle));
}

void TWinAPIControlParser::ScrollToCurrent() {
  if (!Control) return;
  CentreCurrentLine();
  DWORD start, end;
  Selection(start, end);
  Send(EM_SETSEL, start, static_cast<LPARAM>(start));
  Send(EM_SCROLLCARET);
  Send(EM_SETSEL, end, static_cast<LPARAM>(end));
  Send(EM_SCROLLCARET);
  Send(EM_SETSEL, start, static_cast<LPARAM>(end));
}

void TWinAPIControlParser::PositionOf(DWORD index, std::int32_t& column, std::int32_t& line) const {
  line = static_cast<std::int32_t>(Send(EM_LINEFROMCHAR, index));
  column = static_cast<std::int32_t>(index) -
           static_cast<std::int32_t>(Send(EM_LINEINDEX, static_cast<WPARAM>(line)));
}

void TWinAPIControlParser::CaretXY(std::int32_t& OutX, std::int32_t& OutY) {
  DWORD start, end;
  Selection(start, end);
  PositionOf(start, OutX, OutY);
}

void TWinAPIControlParser::SelectionXY(std::int32_t& StartX, std::int32_t& StartY, std::int32_t& EndX,
                                       std::int32_t& EndY) {
  DWORD start, end;
  Selection(start, end);
  PositionOf(start, StartX, StartY);
  PositionOf(end, EndX, EndY);
}

// The client area, where the text is: borders and scroll bars are no place of a word.
void TWinAPIControlParser::ControlScreenRect(TScreenRect& R) {
  RECT client{};
  POINT origin{0, 0};
  if (!Control || !GetClientRect(Control, &client) || !ClientToScreen(Control, &origin)) {
    R = NoScreenRect;
    return;
  }
  R = {origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
}

void TWinAPIControlParser::CharToPoint(std::int32_t Index, POINT& P) {
  if (ControlKind == ckRichEdit) {
    POINTL point{0, 0};
    Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&point), Index);
    P = {point.x, point.y};
    return;
  }
  // The packed coordinates are signed: characters scrolled out above or to the left lie at
  // negative client coordinates.
  const auto packed = static_cast<DWORD>(Send(EM_POSFROMCHAR, static_cast<WPARAM>(Index)));
  P.x = static_cast<std::int16_t>(LOWORD(packed));
  P.y = static_cast<std::int16_t>(HIWORD(packed));
}

// Where the selection ends. A plain edit control has no position for the place behind its last
// character (it answers -1), which is where a word at the end of the text ends: the last
// character's place and width stand in for it.
void TWinAPIControlParser::EndPoint(DWORD start, DWORD end, POINT& P) {
  CharToPoint(static_cast<std::int32_t>(end), P);
  if (end <= start || ControlKind == ckRichEdit || P.x != -1 || P.y != -1) return;
  CharToPoint(static_cast<std::int32_t>(end - 1), P);
  std::int32_t column, line;
  PositionOf(end - 1, column, line);
  const bool loaded = line == LoadedLine && column >= 0 && column < LineLength;
  TWindowDC dc(Control, OwnFont(), ForeignLineDistance());
  SIZE extent{0, 0};
  TEXTMETRICA metrics{};
  if (loaded && dc.Handle() &&
      GetTextExtentPoint32A(dc.Handle(), &LineBuffer[static_cast<std::size_t>(column)], 1, &extent)) {
    P.x += extent.cx;
  } else if (dc.Handle() && GetTextMetricsA(dc.Handle(), &metrics)) {
    P.x += metrics.tmAveCharWidth;
  }
}

void TWinAPIControlParser::SelectionScreenRect(TScreenRect& R) {
  if (!Control) {
    R = NoScreenRect;
    return;
  }
  DWORD start, end;
  Selection(start, end);
  POINT topLeft, bottomRight;
  CharToPoint(static_cast<std::int32_t>(start), topLeft);
  EndPoint(start, end, bottomRight);
  bottomRight.y = R.Bottom;
  ClientToScreen(Control, &topLeft);
  ClientToScreen(Control, &bottomRight);
  R = {topLeft.x, topLeft.y, bottomRight.x, topLeft.y + LineHeight()};
  const LRESULT next = Y >= 0 ? Send(EM_LINEINDEX, static_cast<WPARAM>(Y + 1)) : -1;
  if (next != -1) {
    POINT below;
    CharToPoint(static_cast<std::int32_t>(next), below);
    ClientToScreen(Control, &below);
    if (below.y > R.Bottom) R.Bottom = below.y;
  }
}
