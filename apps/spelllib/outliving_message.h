#pragma once

#include <cstddef>
#include <memory>

#include "base/win/windows_api.h"

// The parameters of a message to a window of our own process, copied into memory of their own.
// Such a window may belong to another thread that answers after the send stopped waiting; it then
// writes its answer (a selection, a text) through the pointers it was given, and reads the text
// it was handed, long after the caller's variables are gone. The copy goes to the window instead:
// after an answer the results are copied back and the copy freed; after no answer the copy is
// left to the window for the rest of the process's life, so the late answer lands in memory no
// one else uses. Messages that carry no pointer pass unchanged.
class TOutlivingMessage {
 public:
  // charSize is 1 for the message's narrow form, 2 for its wide form.
  TOutlivingMessage(UINT message, WPARAM wParam, LPARAM lParam, std::size_t charSize);
  ~TOutlivingMessage() = default;
  TOutlivingMessage(const TOutlivingMessage&) = delete;
  TOutlivingMessage& operator=(const TOutlivingMessage&) = delete;
  TOutlivingMessage(TOutlivingMessage&&) = delete;
  TOutlivingMessage& operator=(TOutlivingMessage&&) = delete;

  // The parameters to send.
  WPARAM WParam() const { return WParam_; }
  LPARAM LParam() const { return LParam_; }

  // The window answered: what it wrote reaches the caller's memory.
  void CopyBack() const;
  // The window did not answer in time: the copy is never freed.
  void Abandon();

 private:
  void CopyIn(const void* source, std::size_t size);

  UINT Message_;
  WPARAM CallerWParam_;
  LPARAM CallerLParam_;
  WPARAM WParam_;
  LPARAM LParam_;
  std::unique_ptr<std::byte[]> Copy_;
  std::size_t Size_ = 0;
};
