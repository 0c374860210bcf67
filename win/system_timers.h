#pragma once

#include <cstddef>

#include "base/platform_services.h"

// Thread timers of the message loop: the timer service of every Windows program.
TTimerService& SystemTimers();

// How many of them run now; a DLL that still has one must not be unloaded.
std::size_t RunningSystemTimers();
// Stops every one of them (the DLL that holds their procedure is going).
void StopAllSystemTimers();
