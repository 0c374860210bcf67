#include "apps/spelllib/library_call.h"

#include <atomic>

namespace {

// Calls come from nested message loops of one thread, and sometimes from a host's second thread at
// the same moment: taking the flag is one atomic step, so exactly one of two callers gets it.
std::atomic<bool> CallRunning = false;

}  // namespace

TLibraryCall::TLibraryCall() : Admitted_(!CallRunning.exchange(true)) {}

TLibraryCall::~TLibraryCall() {
  if (Admitted_) CallRunning = false;
}

bool LibraryCallRunning() {
  return CallRunning;
}
