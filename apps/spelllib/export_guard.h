#pragma once

#include <cstdint>
#include <string_view>

#include "apps/spelllib/library_call.h"
#include "apps/spelllib/library_thread.h"

// Runs the work of one exported function as one library call: refused with `failed` while
// another call runs, and no exception crosses into the calling program (it becomes `failed`). The
// call follows its caller's thread first.
template <class TWork>
std::int32_t GuardedExport(std::int32_t failed, TWork&& work) {
  const TLibraryCall call;
  if (!call.Admitted()) return failed;
  try {
    FollowCallingThread();
    return work();
  } catch (...) {
    return failed;
  }
}

// A caller's option string; a null one reads as empty.
inline std::string_view OptionsOf(const char* sOptions) {
  return sOptions != nullptr ? std::string_view(sOptions) : std::string_view();
}
