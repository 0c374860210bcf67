#include "apps/spelllib/library_call.h"

namespace {

// Calls run on the caller's GUI thread; only re-entry from its nested message loops can overlap.
bool CallRunning = false;

}  // namespace

TLibraryCall::TLibraryCall() : Admitted_(!CallRunning) {
  CallRunning = true;
}

TLibraryCall::~TLibraryCall() {
  if (Admitted_) CallRunning = false;
}
