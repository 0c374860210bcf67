#pragma once

#include "base/win/windows_api.h"

// The distance between the tops of an edit control's first visible line and the next, as the
// control places them (0 when it cannot say).
inline int EditLineDistance(HWND edit) {
  const auto top = [edit](LRESULT line) {
    const LRESULT index = SendMessageA(edit, EM_LINEINDEX, static_cast<WPARAM>(line), 0);
    return static_cast<short>(HIWORD(SendMessageA(edit, EM_POSFROMCHAR, static_cast<WPARAM>(index), 0)));
  };
  const LRESULT first = SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0);
  return top(first + 1) - top(first);
}

// The first visible line an edit control shows when the given line stands in the middle of the
// lines that fit in it.
inline int FirstLineCentring(HWND edit, int line) {
  RECT client{};
  GetClientRect(edit, &client);
  const int distance = EditLineDistance(edit);
  const int visible = distance > 0 ? static_cast<int>(client.bottom - client.top) / distance : 0;
  return line - visible / 2;
}
