#include "win/screen.h"

#include <algorithm>

#include "win/canvas.h"
#include "win/form.h"

namespace {

// The system cursors behind the negative cursor numbers.
LPCSTR SystemCursorName(TCursor cursor) {
  switch (cursor) {
    case crIBeam:
      return MAKEINTRESOURCEA(32513);  // IDC_IBEAM
    case crCross:
      return MAKEINTRESOURCEA(32515);  // IDC_CROSS
    case crHourGlass:
      return MAKEINTRESOURCEA(32514);  // IDC_WAIT
    case crHandPoint:
      return MAKEINTRESOURCEA(32649);  // IDC_HAND
    case crNoDrop:
      return MAKEINTRESOURCEA(32648);  // IDC_NO
    case crSizeNESW:
      return MAKEINTRESOURCEA(32643);  // IDC_SIZENESW
    case crSizeNS:
      return MAKEINTRESOURCEA(32645);  // IDC_SIZENS
    case crSizeNWSE:
      return MAKEINTRESOURCEA(32642);  // IDC_SIZENWSE
    case crSizeWE:
      return MAKEINTRESOURCEA(32644);  // IDC_SIZEWE
    default:
      return MAKEINTRESOURCEA(32512);  // IDC_ARROW
  }
}

TMonitor Describe(HMONITOR handle) {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  TMonitor monitor;
  monitor.Handle = handle;
  if (GetMonitorInfoA(handle, &info)) {
    monitor.BoundsRect = FromRECT(info.rcMonitor);
    monitor.WorkareaRect = FromRECT(info.rcWork);
    monitor.Primary = (info.dwFlags & MONITORINFOF_PRIMARY) != 0;
  } else {
    // No monitor to ask: the primary screen, whole, is still a place a form can go.
    monitor.BoundsRect = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    monitor.WorkareaRect = monitor.BoundsRect;
  }
  return monitor;
}

BOOL CALLBACK CollectMonitor(HMONITOR handle, HDC, LPRECT, LPARAM data) {
  reinterpret_cast<std::vector<HMONITOR>*>(data)->push_back(handle);
  return TRUE;
}

std::vector<HMONITOR> AllMonitors() {
  std::vector<HMONITOR> monitors;
  EnumDisplayMonitors(nullptr, nullptr, &CollectMonitor, reinterpret_cast<LPARAM>(&monitors));
  return monitors;
}

int CALLBACK CollectFont(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM data) {
  // Vertical variants ("@Name") are the same font turned for vertical writing.
  if (font->lfFaceName[0] != '@') reinterpret_cast<TStringList*>(data)->Add(font->lfFaceName);
  return 1;
}

}  // namespace

HCURSOR TScreen::Cursors(TCursor cursor) {
  auto it = Cursors_.find(cursor);
  if (it != Cursors_.end()) return it->second;
  return LoadCursorA(nullptr, SystemCursorName(cursor));
}

void TScreen::SetCursors(TCursor cursor, HCURSOR handle) {
  if (handle == nullptr) {
    Cursors_.erase(cursor);
  } else {
    Cursors_[cursor] = handle;
  }
}

void TScreen::SetCursor(TCursor cursor) {
  if (cursor == Cursor_) return;
  Cursor_ = cursor;
  ::SetCursor(Cursors(cursor == crDefault ? crArrow : cursor));
}

const TStringList& TScreen::Fonts() {
  if (Fonts_ != nullptr) return *Fonts_;
  auto fonts = std::make_unique<TStringList>();
  fonts->SetSorted(true);
  fonts->Duplicates = TDuplicates::dupIgnore;
  HDC dc = GetDC(nullptr);
  LOGFONTA all{};
  all.lfCharSet = DEFAULT_CHARSET;
  EnumFontFamiliesExA(dc, &all, &CollectFont, reinterpret_cast<LPARAM>(fonts.get()), 0);
  ReleaseDC(nullptr, dc);
  Fonts_ = std::move(fonts);
  return *Fonts_;
}

int TScreen::Width() const {
  return GetSystemMetrics(SM_CXSCREEN);
}
int TScreen::Height() const {
  return GetSystemMetrics(SM_CYSCREEN);
}

int TScreen::MonitorCount() {
  return static_cast<int>(AllMonitors().size());
}

TMonitor TScreen::Monitors(int index) {
  const std::vector<HMONITOR> monitors = AllMonitors();
  if (index < 0 || index >= static_cast<int>(monitors.size())) return MonitorFromWindow(nullptr);
  return Describe(monitors[static_cast<std::size_t>(index)]);
}

TMonitor TScreen::MonitorFromWindow(HWND window) {
  if (window == nullptr) return Describe(::MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY));
  return Describe(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
}

TMonitor TScreen::MonitorFromRect(const TRect& rect) {
  RECT r = ToRECT(rect);
  return Describe(::MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST));
}

TMonitor TScreen::MonitorFromPoint(TPoint point) {
  return Describe(::MonitorFromPoint(POINT{point.X, point.Y}, MONITOR_DEFAULTTONEAREST));
}

TRect TScreen::DesktopRect() const {
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  return Bounds(left, top, GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
}

TCustomForm* TScreen::ActiveForm() const {
  HWND active = GetActiveWindow();
  for (TCustomForm* form : Forms_) {
    if (form->HandleAllocated() && form->Handle() == active) return form;
  }
  return nullptr;
}

void TScreen::AddForm(TCustomForm* form) {
  Forms_.push_back(form);
}

void TScreen::RemoveForm(TCustomForm* form) {
  Forms_.erase(std::remove(Forms_.begin(), Forms_.end(), form), Forms_.end());
}

void TScreen::AddDataModule(TDataModule* module) {
  DataModules_.push_back(module);
}

void TScreen::RemoveDataModule(TDataModule* module) {
  DataModules_.erase(std::remove(DataModules_.begin(), DataModules_.end(), module), DataModules_.end());
}

TScreenCursorScope::TScreenCursorScope(TCursor cursor) : Saved_(Screen.Cursor()) {
  Screen.SetCursor(cursor);
}

TScreenCursorScope::~TScreenCursorScope() {
  Screen.SetCursor(Saved_);
}
