#include "tests/support/win/dialog_answers.h"

namespace wintest {

namespace {

constexpr UINT AnswerIntervalMs = 150;

struct TButtonSearch {
  const std::string* Caption;
  HWND Found = nullptr;
};

BOOL CALLBACK FindAnswerButton(HWND child, LPARAM search) {
  auto& s = *reinterpret_cast<TButtonSearch*>(search);
  char text[64] = {};
  GetWindowTextA(child, text, sizeof text);
  if (*s.Caption == text && IsWindowVisible(child) && IsWindowEnabled(child)) {
    s.Found = child;
    return FALSE;
  }
  return TRUE;
}

BOOL CALLBACK SearchAnswerWindow(HWND window, LPARAM search) {
  if (IsWindowVisible(window)) EnumChildWindows(window, &FindAnswerButton, search);
  return reinterpret_cast<TButtonSearch*>(search)->Found == nullptr;
}

}  // namespace

TDialogAnswers::TDialogAnswers(std::vector<TStep> steps) : Steps_(std::move(steps)) {
  Current_ = this;
  Timer_ = SetTimer(nullptr, 0, AnswerIntervalMs, &Tick);
}

TDialogAnswers::~TDialogAnswers() {
  KillTimer(nullptr, Timer_);
  Current_ = nullptr;
}

void CALLBACK TDialogAnswers::Tick(HWND, UINT, UINT_PTR, DWORD) {
  TDialogAnswers* self = Current_;
  if (self == nullptr || self->Next_ >= self->Steps_.size()) return;
  const TStep& step = self->Steps_[self->Next_];
  if (step.Call) {
    ++self->Next_;
    step.Call();
    return;
  }
  TButtonSearch search{&step.Button};
  EnumThreadWindows(GetCurrentThreadId(), &SearchAnswerWindow, reinterpret_cast<LPARAM>(&search));
  if (search.Found == nullptr) return;
  ++self->Next_;
  PostMessageA(search.Found, BM_CLICK, 0, 0);
}

}  // namespace wintest
