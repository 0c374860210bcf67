#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>

#include "base/win/windows_api.h"
#include "tests/support/win/run_program.h"

// Keys and clicks made by the display itself (xdotool's test extension), not handed to Wine: they
// reach whichever window the display has given the keyboard to, as a user's typing does. A program
// that believes it has the keyboard while the display gave it elsewhere loses them, which keys
// injected into Wine would never show.
namespace display_input {

// A name in the host's /tmp that no other test program uses at the same time. Wine numbers processes
// per wineserver, and each display of the machine (those of other test runs among them) has its own,
// so two test programs can have one process id: the display's name goes with it.
inline std::string HostFileName(const std::string& kind) {
  char display[64] = {};
  GetEnvironmentVariableA("DISPLAY", display, sizeof display);
  std::string tag;
  for (const char* c = display; *c != '\0'; ++c)
    tag += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return "/tmp/kesto-" + kind + "-" + tag + "-" + std::to_string(GetCurrentProcessId());
}

// Runs a shell command of the host on the test's display and waits for it, `waitSeconds` at most.
// Wine's handle of a program of the host never signals its end, so the command leaves a file behind
// when done, which is waited for instead.
inline void RunOnHost(const std::string& shellCommand, int waitSeconds = 5) {
  static int runs = 0;
  const std::string done = HostFileName("display-input") + "-" + std::to_string(++runs);
  const std::string command = "/bin/sh -c \"" + shellCommand + "; touch " + done + "\"";
  PROCESS_INFORMATION process{};
  if (const DWORD error = wintest::StartProcess(command, process); error != ERROR_SUCCESS) {
    ADD_FAILURE() << "could not run " << command << " (error " << error << ")";
    return;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  const std::string seen = "Z:" + done;
  bool finished = false;
  for (int attempt = 0; attempt < waitSeconds * 40 && !finished; ++attempt) {
    finished = GetFileAttributesA(seen.c_str()) != INVALID_FILE_ATTRIBUTES;
    if (!finished) Sleep(25);
  }
  if (finished) {
    DeleteFileA(seen.c_str());
  } else {
    ADD_FAILURE() << command << " did not finish";
  }
}

// Presses each key combination in turn, in xdotool's names ("alt+h", "Escape", "ctrl+shift+s").
inline void Keys(const std::string& combinations) {
  RunOnHost("xdotool key --delay 40 " + combinations);
}

// A click of the left button at a point of the screen.
inline void Click(int x, int y) {
  RunOnHost("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
}

// The title of the window the window manager shows active (its title bar drawn active), as the user
// reads it; empty when it shows none.
inline std::string ActiveWindowTitle() {
  const std::string file = HostFileName("active-window");
  RunOnHost("xdotool getactivewindow getwindowname > " + file + " 2>/dev/null");
  std::string title;
  if (FILE* read = std::fopen(("Z:" + file).c_str(), "rb")) {
    char line[512] = {};
    if (std::fgets(line, sizeof line, read) != nullptr) title = line;
    std::fclose(read);
  }
  DeleteFileA(("Z:" + file).c_str());
  while (!title.empty() && (title.back() == '\n' || title.back() == '\r')) title.pop_back();
  return title;
}

// A window manager (openbox) on the test's display while it lives, as on a user's desktop: it takes
// the keyboard focus when the window that had it goes away, which a display without one never does.
// The other tests' displays stay without one.
class TWindowManager {
 public:
  TWindowManager() {
    const std::string ready = HostFileName("window-manager");
    RunOnHost("rm -f " + ready + "; openbox --sm-disable --startup 'touch " + ready +
              "' >/dev/null 2>&1 </dev/null & n=0; while [ ! -e " + ready +
              " ] && [ $n -lt 100 ]; do sleep 0.05; n=$((n+1)); done; rm -f " + ready);
  }
  ~TWindowManager() { RunOnHost("openbox --exit"); }
  TWindowManager(const TWindowManager&) = delete;
  TWindowManager& operator=(const TWindowManager&) = delete;
};

}  // namespace display_input
