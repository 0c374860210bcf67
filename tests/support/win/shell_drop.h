#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "base/win/windows_api.h"
#include "win/windows_shell_api.h"

namespace wintest {

// A drop as the shell hands it over: a DROPFILES header and the paths, each ended by a zero,
// with one more zero at the end. The window that receives it in WM_DROPFILES frees it.
inline HDROP MakeDrop(const std::vector<std::string>& paths, POINT point) {
  std::size_t size = sizeof(DROPFILES) + 1;
  for (const std::string& path : paths) size += path.size() + 1;
  HGLOBAL memory = GlobalAlloc(GHND, size);
  auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
  header->pFiles = sizeof(DROPFILES);
  header->pt = point;
  header->fWide = FALSE;
  char* text = reinterpret_cast<char*>(header) + sizeof(DROPFILES);
  for (const std::string& path : paths) {
    std::memcpy(text, path.c_str(), path.size() + 1);
    text += path.size() + 1;
  }
  *text = '\0';
  GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}

}  // namespace wintest
