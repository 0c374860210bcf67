#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/win/windows_api.h"

// The record the first copy of a program shares under its executable's file name. Handles are kept whole in
// 64 bits, so a 64-bit copy never cuts them; the process and the record's own size let a later copy tell a
// running copy of this program from anything else that took the name.
struct TSingleInstanceRecord {
  std::uint64_t Module;      // the first copy's module handle
  std::uint64_t MainWindow;  // its main window; 0 until the window is made
  std::uint32_t ProcessId;   // the first copy's process
  std::uint32_t RecordSize;  // sizeof(TSingleInstanceRecord) once the first copy
                             // has written it
};
static_assert(sizeof(TSingleInstanceRecord) == 24);
static_assert(offsetof(TSingleInstanceRecord, Module) == 0);
static_assert(offsetof(TSingleInstanceRecord, MainWindow) == 8);
static_assert(offsetof(TSingleInstanceRecord, ProcessId) == 16);
static_assert(offsetof(TSingleInstanceRecord, RecordSize) == 20);

// Keeps one copy of the program running per executable file name. Made before anything else of the program,
// so a second start makes no window, registers nothing and writes nothing. The shared record is outside
// input: a copy is taken for running only when the record names a live process whose executable has this
// program's file name, and its window only when that window belongs to that process. Anything else holding
// the name (another program, a stale or damaged record) does not keep this copy from starting.
class TSingleInstance {
 public:
  // The name is the executable's file name without its folder, in the case the path has it.
  explicit TSingleInstance(std::string name = ExecutableFileName());
  ~TSingleInstance();
  TSingleInstance(const TSingleInstance&) = delete;
  TSingleInstance& operator=(const TSingleInstance&) = delete;

  // Another copy of this program runs; this one should end.
  bool AlreadyRunning() const { return AlreadyRunning_; }
  // That copy's main window, waited for a short while when that copy is still starting; null when it has none
  // that can be trusted.
  HWND PreviousWindow() const;
  // Tells later copies which window to bring forward (the first copy only).
  void SetMainWindow(HWND window);

  static std::string ExecutableFileName();

  // How long a second start waits for a first copy that has not made its window yet.
  static constexpr DWORD WindowWaitMs = 5000;

 private:
  void ReadRunningCopy();
  void Claim();

  HANDLE Mapping_ = nullptr;
  TSingleInstanceRecord* Record_ = nullptr;  // the view, while this copy holds the name
  bool AlreadyRunning_ = false;
  DWORD RunningProcess_ = 0;
};
