#pragma once

#include <map>
#include <memory>
#include <vector>

#include "base/geometry.h"
#include "base/string_list.h"
#include "base/win/windows_api.h"
#include "win/control.h"

class TCustomForm;
class TDataModule;

struct TMonitor {
  HMONITOR Handle = nullptr;
  TRect BoundsRect;
  TRect WorkareaRect;
  bool Primary = false;
};

// The screen: cursors by number, the monitors and the forms of the program.
class TScreen {
 public:
  // The cursor for a number: the system's for the negative numbers, the program's own (installed
  // with SetCursors) for the others; the arrow when none is known.
  HCURSOR Cursors(TCursor cursor);
  void SetCursors(TCursor cursor, HCURSOR handle);

  // A cursor that overrides every control's own (the hourglass while busy); crDefault for none.
  TCursor Cursor() const { return Cursor_; }
  void SetCursor(TCursor cursor);

  int Width() const;
  int Height() const;
  int MonitorCount();
  TMonitor Monitors(int index);
  // The monitor nearest to a window (the primary one for no window), a rectangle or a point.
  TMonitor MonitorFromWindow(HWND window);
  TMonitor MonitorFromRect(const TRect& rect);
  TMonitor MonitorFromPoint(TPoint point);
  TRect DesktopRect() const;

  // The names of the fonts the screen can show, sorted without regard to case, each once; read
  // from the system on first use and again after ResetFonts (a font was installed).
  const TStringList& Fonts();
  void ResetFonts() { Fonts_.reset(); }

  int FormCount() const { return static_cast<int>(Forms_.size()); }
  TCustomForm* Forms(int index) const { return Forms_.at(static_cast<std::size_t>(index)); }
  // The form that is the active window, or null.
  TCustomForm* ActiveForm() const;

  void AddForm(TCustomForm* form);
  void RemoveForm(TCustomForm* form);

  // The data modules alive, in the order they were made.
  int DataModuleCount() const { return static_cast<int>(DataModules_.size()); }
  TDataModule* DataModules(int index) const { return DataModules_.at(static_cast<std::size_t>(index)); }
  void AddDataModule(TDataModule* module);
  void RemoveDataModule(TDataModule* module);

 private:
  std::map<TCursor, HCURSOR> Cursors_;
  TCursor Cursor_ = crDefault;
  std::vector<TCustomForm*> Forms_;
  std::vector<TDataModule*> DataModules_;
  std::unique_ptr<TStringList> Fonts_;
};

extern TScreen Screen;

// Shows a cursor (the hourglass by default) for the scope of the guard.
class TScreenCursorScope {
 public:
  explicit TScreenCursorScope(TCursor cursor = crHourGlass);
  ~TScreenCursorScope();
  TScreenCursorScope(const TScreenCursorScope&) = delete;
  TScreenCursorScope& operator=(const TScreenCursorScope&) = delete;

 private:
  TCursor Saved_;
};
