#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/win/windows_api.h"
#include "tests/support/win/run_program.h"

// One of Wine's own programs (notepad, wordpad) started for a test, so the code under test meets
// an edit control that lives in another process. The program is ended with the test.
class TForeignProgram {
 public:
  explicit TForeignProgram(const std::vector<std::string>& commandLines) {
    DWORD error = ERROR_SUCCESS;
    for (const std::string& line : commandLines) {
      error = wintest::StartProcess(line, Process_);
      if (error == ERROR_SUCCESS) {
        WaitForInputIdle(Process_.hProcess, 10000);
        return;
      }
    }
    ADD_FAILURE() << "could not start " << commandLines.front() << " (error " << error << ")";
  }
  ~TForeignProgram() { End(); }
  TForeignProgram(const TForeignProgram&) = delete;
  TForeignProgram& operator=(const TForeignProgram&) = delete;

  static TForeignProgram Notepad() { return TForeignProgram({"notepad.exe"}); }

  // The first window of the program's class, searched in the program's windows while it comes up.
  HWND FindControl(const std::string& className) {
    for (int attempt = 0; attempt < 100 && Process_.hProcess; ++attempt) {
      TSearch search{Process_.dwProcessId, className, nullptr};
      EnumWindows(&TForeignProgram::VisitTopLevel, reinterpret_cast<LPARAM>(&search));
      if (search.Found) return search.Found;
      Sleep(100);
    }
    ADD_FAILURE() << "no " << className << " window in the program";
    return nullptr;
  }

  // Ends the program at once, as a crash or the user would.
  void End() {
    if (!Process_.hProcess) return;
    TerminateProcess(Process_.hProcess, 0);
    WaitForSingleObject(Process_.hProcess, 10000);
    CloseHandle(Process_.hThread);
    CloseHandle(Process_.hProcess);
    Process_ = {};
  }

 private:
  struct TSearch {
    DWORD ProcessId;
    std::string ClassName;
    HWND Found;
  };

  static bool HasClass(HWND window, const std::string& className) {
    char name[256] = {};
    GetClassNameA(window, name, sizeof name);
    return lstrcmpiA(name, className.c_str()) == 0;
  }

  static BOOL CALLBACK VisitChild(HWND window, LPARAM data) {
    auto& search = *reinterpret_cast<TSearch*>(data);
    if (!HasClass(window, search.ClassName)) return TRUE;
    search.Found = window;
    return FALSE;
  }

  static BOOL CALLBACK VisitTopLevel(HWND window, LPARAM data) {
    auto& search = *reinterpret_cast<TSearch*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != search.ProcessId) return TRUE;
    EnumChildWindows(window, &TForeignProgram::VisitChild, data);
    return search.Found == nullptr;
  }

  PROCESS_INFORMATION Process_{};
};

// Wine's wordpad lives beside the other accessories; it edits in a "RichEdit20W".
inline std::vector<std::string> WordpadCommandLines() {
  return {"\"C:\\Program Files\\Windows NT\\Accessories\\wordpad.exe\"", "wordpad.exe"};
}

// Our own small program showing one control of the given class (beside the test program).
inline std::vector<std::string> HostCommandLines(const std::string& className) {
  return {"foreign_control_host.exe " + className};
}

// What a control holds, read directly, to check what the code under test did to it.
inline std::string ControlText(HWND control) {
  std::string text(static_cast<std::size_t>(SendMessageA(control, WM_GETTEXTLENGTH, 0, 0)) + 1, '\0');
  text.resize(static_cast<std::size_t>(
      SendMessageA(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
  return text;
}
