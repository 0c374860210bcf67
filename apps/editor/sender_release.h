#pragma once

#include "base/win/windows_api.h"

// While the receiving copy handles a hand-over, the starting copy waits in its send. When this scope
// ends, the send is answered with `reply` and the starting copy goes on, whatever the receiver does
// next (a message box that waits for the user, say). Outside a send from another thread it does
// nothing.
class TSenderRelease {
 public:
  explicit TSenderRelease(LRESULT reply) : Reply_(reply) {}
  ~TSenderRelease() {
    if (InSendMessage()) ReplyMessage(Reply_);
  }
  TSenderRelease(const TSenderRelease&) = delete;
  TSenderRelease& operator=(const TSenderRelease&) = delete;

 private:
  LRESULT Reply_;
};
