#pragma once

#include <array>
#include <cstddef>

// Counts the calls this program makes to the window system for work that shows on the screen:
// scroll bars told their state, windows marked for painting, contents moved, texts, menus and status
// panels set; and what a refresh after a keystroke asks of the system: the clipboard, the disk; and the
// window properties read, which every message to a window could ask for. Each such call costs a round trip
// through the system, often a redraw; counted per keystroke or per scroll step they show work done where
// nothing changed, or done twice.
//
// While a counter lives, the program's own import table points the counted functions at counting
// stand-ins that call the real ones, so only the program's calls count, not the ones the system makes
// itself. One counter at a time, on the thread that drives the windows.
enum class TSystemCall {
  ScrollInfoSet,       // SetScrollInfo, SetScrollPos, SetScrollRange
  ScrollBarDrawn,      // ... of those, the ones that ask the system to draw the bar again
  WholeWindowInvalid,  // InvalidateRect or InvalidateRgn of the whole window, RedrawWindow of all of it
  PartInvalid,         // InvalidateRect of a rectangle, InvalidateRgn of a region
  ContentsScrolled,    // ScrollWindowEx, ScrollWindow, ScrollDC
  WindowUpdated,       // UpdateWindow: a paint forced at once
  WindowTextSet,       // SetWindowText, WM_SETTEXT sent
  StatusTextSet,       // SB_SETTEXT sent to a status bar
  MenuItemSet,         // EnableMenuItem, CheckMenuItem, SetMenuItemInfo, DrawMenuBar
  ClipboardRead,       // IsClipboardFormatAvailable, OpenClipboard: a round trip to the clipboard's owner
  FileLookedUp,        // GetFileAttributes, GetFileAttributesEx
  PropertyRead,        // GetProp, DefSubclassProc (which reads the window's chain of procedures from one)
  Count
};

class TSystemCallCounter {
 public:
  TSystemCallCounter();
  ~TSystemCallCounter();
  TSystemCallCounter(const TSystemCallCounter&) = delete;
  TSystemCallCounter& operator=(const TSystemCallCounter&) = delete;

  using TCounts = std::array<int, static_cast<std::size_t>(TSystemCall::Count)>;

  int operator[](TSystemCall call) const;
  void Reset();
  // Adds the counts so far to `total`, for a figure that leaves out what happens between its steps.
  void AddTo(TCounts& total) const;
  // One line per kind of call: the count divided by `actions` (say, the keys pressed), "per" naming
  // one action.
  void Print(int actions, const char* per) const;
  static void Print(const TCounts& counts, int actions, const char* per);
};
