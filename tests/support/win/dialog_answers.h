#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/win/windows_api.h"

namespace wintest {

// Answers the dialogs of the code under test as a user would, from a timer of this thread that the
// code's own message loops run while a call waits: each step presses the button with the given
// caption in whichever window of the thread shows one ("C&hange", "Cancel", "OK"), or runs a call
// of its own.
class TDialogAnswers {
 public:
  struct TStep {
    std::string Button;
    std::function<void()> Call;  // instead of a button
  };

  explicit TDialogAnswers(std::vector<TStep> steps);
  ~TDialogAnswers();
  TDialogAnswers(const TDialogAnswers&) = delete;
  TDialogAnswers& operator=(const TDialogAnswers&) = delete;

  std::size_t Left() const { return Steps_.size() - Next_; }

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);

  static inline TDialogAnswers* Current_ = nullptr;
  std::vector<TStep> Steps_;
  std::size_t Next_ = 0;
  UINT_PTR Timer_ = 0;
};

}  // namespace wintest
