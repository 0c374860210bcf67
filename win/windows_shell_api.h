#pragma once

// The shell's folder-picker flags, special folders and the layout of a file drop, for the few sources
// outside the class library that use them (see base/win/windows_api.h).
#include "base/win/windows_api.h"
// windows_api.h comes first.
#include <shlobj.h>
