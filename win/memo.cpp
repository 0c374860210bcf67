#include "win/memo.h"

#include "base/scoped_value.h"

namespace {
constexpr char LineBreak[] = "\r\n";
}

TMemo::TMemo(TComponent* owner) : TCustomEdit(owner), Lines_(std::make_unique<TMemoStrings>(*this)) {
  SetBounds(0, 0, 185, 89);
}

// The window goes while this is still a memo, so that it is emptied first (see DestroyWnd).
TMemo::~TMemo() {
  DestroyHandle();
}

void TMemo::CreateParams(TCreateParams& params) {
  TCustomEdit::CreateParams(params);
  params.Style |= ES_MULTILINE | ES_AUTOVSCROLL;
  if (WantReturns) params.Style |= ES_WANTRETURN;
  if (WordWrap_) params.Style &= ~static_cast<DWORD>(ES_AUTOHSCROLL);
  if (ScrollBars_ == ssVertical || ScrollBars_ == ssBoth) params.Style |= WS_VSCROLL;
  if (ScrollBars_ == ssHorizontal || ScrollBars_ == ssBoth) params.Style |= WS_HSCROLL;
}

// Wine's multi-line edit control keeps the layout of its text's lines when its window is destroyed
// (some hundred bytes a window), which a window that opens and closes many memos gathers for good; it
// frees them when the text goes. The text itself is already kept for a window made again.
void TMemo::DestroyWnd() {
  const TScopedValue<bool> emptying(Emptying_, true);
  SendMessageA(Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
}

// Emptying the window on its way out is no change the program makes to the text.
void TMemo::Change() {
  if (!Emptying_) TCustomEdit::Change();
}

void TMemo::SetWordWrap(bool value) {
  if (value == WordWrap_) return;
  WordWrap_ = value;
  RecreateWnd();
}

void TMemo::SetScrollBars(TScrollStyle value) {
  if (value == ScrollBars_) return;
  ScrollBars_ = value;
  RecreateWnd();
}

int TMemo::LineCount() {
  return static_cast<int>(Perform(EM_GETLINECOUNT, 0, 0));
}

unsigned TMemo::DialogCode(MSG& msg) {
  unsigned code = TCustomEdit::DialogCode(msg);
  if (WantTabs) {
    code |= DLGC_WANTTAB;
  } else {
    code &= ~static_cast<unsigned>(DLGC_WANTTAB);
  }
  if (!WantReturns) code &= ~static_cast<unsigned>(DLGC_WANTALLKEYS);
  return code;
}

std::vector<std::string> TMemoStrings::Split() const {
  std::vector<std::string> lines;
  const std::string text = Memo_.Text();
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(LineBreak, start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

void TMemoStrings::Join(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += LineBreak;
    text += lines[i];
  }
  Memo_.SetText(text);
}

int TMemoStrings::Count() const {
  return static_cast<int>(Split().size());
}

std::string TMemoStrings::Get(int index) const {
  const std::vector<std::string> lines = Split();
  if (index < 0 || index >= static_cast<int>(lines.size())) Error(index);
  return lines[static_cast<std::size_t>(index)];
}

void TMemoStrings::Put(int index, std::string s) {
  std::vector<std::string> lines = Split();
  if (index < 0 || index >= static_cast<int>(lines.size())) Error(index);
  lines[static_cast<std::size_t>(index)] = std::move(s);
  Join(lines);
}

void TMemoStrings::Insert(int index, std::string s) {
  std::vector<std::string> lines = Split();
  if (index < 0 || index > static_cast<int>(lines.size())) Error(index);
  lines.insert(lines.begin() + index, std::move(s));
  Join(lines);
}

void TMemoStrings::Delete(int index) {
  std::vector<std::string> lines = Split();
  if (index < 0 || index >= static_cast<int>(lines.size())) Error(index);
  lines.erase(lines.begin() + index);
  Join(lines);
}

void TMemoStrings::Clear() {
  Memo_.SetText("");
}
