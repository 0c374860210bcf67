#include "bench/apps/editor/win/screen_paging.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <string>

#include "bench/support/bench_timing.h"

namespace {

using TClock = std::chrono::steady_clock;

constexpr double kFocusWaitMilliseconds = 5000;
// The reader waits up to a minute for a still area and for the burst, and two seconds a key.
constexpr double kReaderBaseMilliseconds = 150000;
constexpr double kReaderKeyMilliseconds = 2500;
constexpr DWORD kPollMilliseconds = 50;

HWND FocusedWindow(DWORD threadId) {
  const TClock::time_point start = TClock::now();
  while (Milliseconds(TClock::now() - start) < kFocusWaitMilliseconds) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (GetGUIThreadInfo(threadId, &info) && info.hwndFocus != nullptr) return info.hwndFocus;
    Sleep(10);
  }
  return nullptr;
}

// The window's client area in screen coordinates, which are the X display's: the programs' windows
// stand on the display's root, not in a desktop window of Wine's.
RECT ScreenArea(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  POINT corner{0, 0};
  ClientToScreen(window, &corner);
  OffsetRect(&client, corner.x, corner.y);
  RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  IntersectRect(&client, &client, &screen);
  return client;
}

// A file of the host's /tmp no other bench run uses: Wine numbers processes per wineserver, so the
// display's name goes with the process's.
std::string HostFileName(const char* kind) {
  char display[64] = {};
  GetEnvironmentVariableA("DISPLAY", display, sizeof display);
  std::string name = std::string("/tmp/kesto-") + kind + "-";
  for (const char* c = display; *c != '\0'; ++c)
    name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name + "-" + std::to_string(GetCurrentProcessId());
}

// Runs a command of the host and waits until `done` shows (Wine's handle of a host program never
// signals its end), `giveUp` at most.
bool RunOnHost(const std::string& command, const std::string& done, double giveUp) {
  // Wine numbers processes per wineserver, so an earlier run, stopped before it cleaned up, may have
  // left this run's file behind: a mark already there would end the wait before the command ran.
  const std::string seen = "Z:" + done;
  DeleteFileA(seen.c_str());
  std::string line = "/bin/sh -c \"" + command + "; touch " + done + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return false;
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  const TClock::time_point start = TClock::now();
  while (GetFileAttributesA(seen.c_str()) == INVALID_FILE_ATTRIBUTES) {
    if (Milliseconds(TClock::now() - start) > giveUp) return false;
    Sleep(kPollMilliseconds);
  }
  DeleteFileA(seen.c_str());
  return true;
}

// The reader's result lines (see bench/display_paging/display_paging.cpp).
void ReadResult(const std::string& path, TScreenPaging& paging) {
  FILE* file = std::fopen(path.c_str(), "r");
  if (file == nullptr) return;
  char line[256];
  while (std::fgets(line, sizeof line, file) != nullptr) {
    double a = -1;
    double b = -1;
    double c = -1;
    double d = -1;
    if (std::sscanf(line, "read %lf", &a) == 1) paging.ReadMilliseconds = a;
    if (std::sscanf(line, "burst %lf %lf %lf", &a, &b, &c) == 3) {
      paging.BurstFirst = a;
      paging.Burst = b;
      paging.BurstTyped = c;
    }
    if (std::sscanf(line, "key %lf %lf %lf %lf", &a, &b, &c, &d) == 4) {
      paging.Typed.push_back(a);
      paging.Shown.push_back(b);
      paging.FirstChange.push_back(c);
      paging.BandChanged.push_back(d);
    }
  }
  std::fclose(file);
}

}  // namespace

TScreenPaging TimeScreenPaging(HWND mainWindow, DWORD threadId, int singles,
                               const std::string& readerCommand) {
  TScreenPaging paging;
  SetForegroundWindow(mainWindow);
  HWND target = FocusedWindow(threadId);
  if (target == nullptr || GetForegroundWindow() != mainWindow) return paging;
  char className[64] = "";
  GetClassNameA(target, className, sizeof className);
  paging.Target = className;
  const RECT area = ScreenArea(target);
  paging.Area = {area.right - area.left, area.bottom - area.top};
  const std::string result = HostFileName("display-paging");
  DeleteFileA(("Z:" + result).c_str());
  const std::string command = readerCommand + " " + std::to_string(area.left) + " " +
                              std::to_string(area.top) + " " + std::to_string(paging.Area.cx) + " " +
                              std::to_string(paging.Area.cy) + " " + std::to_string(singles) + " " + result;
  if (RunOnHost(command, result + ".done", kReaderBaseMilliseconds + kReaderKeyMilliseconds * singles))
    ReadResult("Z:" + result, paging);
  DeleteFileA(("Z:" + result).c_str());
  return paging;
}
