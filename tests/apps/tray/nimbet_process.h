#pragma once

// The real Nimbet.exe started for a test, and the look-ups a test makes in its windows and in other
// programs' from outside the program, as the system and a user see them.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "base/win/windows_api.h"
#include "tests/support/win/foreign_program.h"
#include "tests/support/win/run_program.h"

namespace nimbet_process {

inline constexpr char SettingsKey[] = "HKCU\\Software\\Quillmere\\Nimbet\\Options";
inline constexpr UINT TrayCallbackMessage = WM_USER + 100;
inline constexpr WPARAM TrayIconId = 42;
// Stored click actions.
inline constexpr DWORD NoAction = 0, OptionsAction = 7;

inline std::string ProgramFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder = path;
  return folder.substr(0, folder.find_last_of('\\'));
}

// A window of the process whose class is `className` (visible ones only when asked); null when none.
inline HWND WindowOf(DWORD process, const char* className, bool visibleOnly = false) {
  struct TSearch {
    DWORD Process;
    const char* ClassName;
    bool VisibleOnly;
    HWND Found;
  } search{process, className, visibleOnly, nullptr};
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto& s = *reinterpret_cast<TSearch*>(data);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        char name[128] = {};
        GetClassNameA(window, name, sizeof name);
        if (owner != s.Process || lstrcmpiA(name, s.ClassName) != 0 ||
            (s.VisibleOnly && !IsWindowVisible(window)))
          return TRUE;
        s.Found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.Found;
}

inline std::string TextOf(HWND window) {
  char text[256] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

// A visible top-level window of the process whose caption starts with `prefix`, once it shows; null when
// none does within the time.
inline HWND WaitForCaption(DWORD process, const std::string& prefix, DWORD milliseconds = 10000) {
  const DWORD start = GetTickCount();
  do {
    HWND found = nullptr;
    struct TSearch {
      DWORD Process;
      const std::string* Prefix;
      HWND* Found;
    } s{process, &prefix, &found};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
          auto& s = *reinterpret_cast<TSearch*>(data);
          DWORD owner = 0;
          GetWindowThreadProcessId(window, &owner);
          if (owner != s.Process || !IsWindowVisible(window) || !TextOf(window).starts_with(*s.Prefix))
            return TRUE;
          *s.Found = window;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&s));
    if (found != nullptr) return found;
    Sleep(50);
  } while (GetTickCount() - start < milliseconds);
  return nullptr;
}

// The first child of `parent` (at any depth) of the class whose text starts with `prefix` and whose
// parent is of another class than `notInside` (so an edit of a combo box is passed over).
inline HWND ChildOf(HWND parent, const char* className, const std::string& prefix,
                    const char* notInside = "") {
  struct TSearch {
    const char* ClassName;
    const std::string* Prefix;
    const char* NotInside;
    HWND Found;
  } search{className, &prefix, notInside, nullptr};
  EnumChildWindows(
      parent,
      [](HWND child, LPARAM data) -> BOOL {
        auto& s = *reinterpret_cast<TSearch*>(data);
        char name[128] = {};
        char parentName[128] = {};
        GetClassNameA(child, name, sizeof name);
        GetClassNameA(GetParent(child), parentName, sizeof parentName);
        if (lstrcmpiA(name, s.ClassName) != 0 || lstrcmpiA(parentName, s.NotInside) == 0 ||
            !TextOf(child).starts_with(*s.Prefix))
          return TRUE;
        s.Found = child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.Found;
}

// A button with the caption in any visible window of the process; null when none shows one.
inline HWND ButtonOfProcess(DWORD process, const std::string& caption) {
  struct TSearch {
    DWORD Process;
    const std::string* Caption;
    HWND Found;
  } search{process, &caption, nullptr};
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto& s = *reinterpret_cast<TSearch*>(data);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner != s.Process || !IsWindowVisible(window)) return TRUE;
        s.Found = ChildOf(window, "Button", *s.Caption);
        return s.Found == nullptr;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.Found;
}

// Runs a command and answers what it wrote to its standard output.
inline std::string Output(const std::string& commandLine) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE read = nullptr;
  HANDLE write = nullptr;
  if (!CreatePipe(&read, &write, &inherit, 0)) return {};
  SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = write;
  startup.hStdError = write;
  PROCESS_INFORMATION process{};
  wintest::TStartOptions options;
  options.InheritHandles = true;
  options.Startup = &startup;
  const bool started = wintest::StartProcess(commandLine, process, options) == ERROR_SUCCESS;
  CloseHandle(write);
  std::string output;
  char buffer[4096];
  DWORD got = 0;
  while (started && ReadFile(read, buffer, sizeof buffer, &got, nullptr) && got > 0)
    output.append(buffer, got);
  CloseHandle(read);
  if (started) {
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  return output;
}

// One start of the program, ended with the test when it still runs.
class TNimbetProcess {
 public:
  // Started in `folder` when one is given, else in the test's; on the desktop named `desktop` when one
  // is given, else on the test's.
  explicit TNimbetProcess(const std::string& folder = {}, const std::string& desktop = {}) {
    const std::string program = ProgramFolder() + "\\Nimbet.exe";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.lpDesktop = const_cast<char*>(desktop.c_str());
    const wintest::TStartOptions options{program.c_str(), folder.empty() ? nullptr : folder.c_str(), false,
                                         desktop.empty() ? nullptr : &startup};
    if (const DWORD error = wintest::StartProcess("Nimbet.exe", Process_, options); error != ERROR_SUCCESS)
      ADD_FAILURE() << "could not start " << program << " (error " << error << ")";
  }
  ~TNimbetProcess() {
    if (!Process_.hProcess) return;
    if (WaitForExit(0) == STILL_ACTIVE) {
      if (Window_ != nullptr) PostMessageA(Window_, WM_CLOSE, 0, 0);
      if (WaitForExit(5000) == STILL_ACTIVE) TerminateProcess(Process_.hProcess, 0);
    }
    WaitForSingleObject(Process_.hProcess, 10000);
    CloseHandle(Process_.hThread);
    CloseHandle(Process_.hProcess);
  }
  TNimbetProcess(const TNimbetProcess&) = delete;
  TNimbetProcess& operator=(const TNimbetProcess&) = delete;

  // The hidden main window once the program has made it and handles its messages.
  HWND MainWindow() {
    for (int attempt = 0; attempt < 200 && Window_ == nullptr && WaitForExit(0) == STILL_ACTIVE; ++attempt) {
      Window_ = WindowOf(Process_.dwProcessId, "TfrmVantry");
      if (Window_ == nullptr) Sleep(50);
    }
    if (Window_ == nullptr) {
      ADD_FAILURE() << "the program made no main window";
      return nullptr;
    }
    DWORD_PTR answer = 0;
    SendMessageTimeoutA(Window_, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer);
    return Window_;
  }
  // Tells the tray icon's window of a mouse event as the shell does. The icon's window is one of the
  // program's message-only utility windows; the others (timers, hot keys) ignore the message.
  void PostToTray(LPARAM mouseMessage) {
    MainWindow();
    std::pair<DWORD, LPARAM> post{Process_.dwProcessId, mouseMessage};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
          const auto& [process, mouse] = *reinterpret_cast<std::pair<DWORD, LPARAM>*>(data);
          DWORD owner = 0;
          GetWindowThreadProcessId(window, &owner);
          char name[128] = {};
          GetClassNameA(window, name, sizeof name);
          if (owner == process && lstrcmpiA(name, "TUtilityWindow") == 0)
            PostMessageA(window, TrayCallbackMessage, TrayIconId, mouse);
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&post));
  }
  // The options window once it shows; null when it does not within the time.
  HWND WaitForOptions(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    do {
      if (HWND shown = WindowOf(Process_.dwProcessId, "TfrmVantry", true)) return shown;
      Sleep(50);
    } while (GetTickCount() - start < milliseconds);
    return nullptr;
  }

  DWORD WaitForExit(DWORD milliseconds) {
    WaitForSingleObject(Process_.hProcess, milliseconds);
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(Process_.hProcess, &code);
    return code;
  }
  DWORD ProcessId() const { return Process_.dwProcessId; }

 private:
  PROCESS_INFORMATION Process_{};
  HWND Window_ = nullptr;
};

// What another program's control holds once it reads `expected`, or what it reads after five seconds.
std::string WaitForText(HWND control, const std::string& expected) {
  std::string text;
  for (int attempt = 0; attempt < 100 && (text = ControlText(control)) != expected; ++attempt) Sleep(50);
  return text;
}

}  // namespace nimbet_process
