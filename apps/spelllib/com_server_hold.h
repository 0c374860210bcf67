#pragma once

#include "win/com/com_server.h"

// Keeps the library loaded while it lives: DllCanUnloadNow answers S_FALSE, so CoFreeUnusedLibraries
// never unloads code under it. The data module holds one; so does any window of the library that a
// COM client's call may leave open.
class TComServerHold {
 public:
  TComServerHold() { ComServer().Lock(true); }
  ~TComServerHold() { ComServer().Lock(false); }
  TComServerHold(const TComServerHold&) = delete;
  TComServerHold& operator=(const TComServerHold&) = delete;
};
