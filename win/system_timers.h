#pragma once

#include <cstddef>
#include <set>

#include "base/platform_services.h"
#include "base/win/windows_api.h"

// Thread timers of the message loop: the timer service of every Windows program.
TTimerService& SystemTimers();

// How many of them run now; a DLL that still has one must not be unloaded.
std::size_t RunningSystemTimers();
// Stops every one the calling thread started (the DLL that holds their procedure is going).
void StopThreadSystemTimers();
// The threads that run them.
std::set<DWORD> SystemTimerThreads();
