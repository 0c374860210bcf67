#pragma once

#include "base/platform_services.h"

// Thread timers of the message loop: the timer service of every Windows program.
TTimerService& SystemTimers();
