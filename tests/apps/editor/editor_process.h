#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/win/windows_api.h"
#include "tests/support/win/keyboard_input.h"
#include "tests/support/win/run_program.h"

// The real KestoEditor.exe started for a test, driven from outside as a user would: its keys and
// menus, typed characters, the message boxes it shows and the file dialogs it opens. Ended with
// the test when it still runs.
class TEditorProcess {
 public:
  explicit TEditorProcess(const std::string& arguments = {}, const std::string& folder = {}) {
    std::string command = "KestoEditor.exe" + (arguments.empty() ? std::string() : " " + arguments);
    const std::string program = ProgramFolder() + "\\KestoEditor.exe";
    const wintest::TStartOptions options{program.c_str(), folder.empty() ? nullptr : folder.c_str()};
    if (const DWORD error = wintest::StartProcess(command, Process_, options); error != ERROR_SUCCESS)
      ADD_FAILURE() << "could not start " << program << " (error " << error << ")";
  }
  ~TEditorProcess() { End(); }
  TEditorProcess(const TEditorProcess&) = delete;
  TEditorProcess& operator=(const TEditorProcess&) = delete;

  static std::string ProgramFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    return folder.substr(0, folder.find_last_of('\\'));
  }

  // The settings the editor keeps, removed so each test starts as a first start; with them the
  // folders the system's file dialogs remember by program, which open a dialog where an earlier
  // run saved rather than in the folder the program proposes.
  static void ClearSettings() {
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Quillmere\\KestoEditor");
    RegDeleteTreeA(HKEY_CURRENT_USER,
                   "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\ComDlg32\\LastVisitedMRU");
  }

  // The main window, once the program has made it and handles its messages.
  HWND Window() {
    for (int attempt = 0; attempt < 200 && Window_ == nullptr && Process_.hProcess; ++attempt) {
      Window_ = FindOwnWindow("TfrmKestoEditor", nullptr);
      if (Window_ == nullptr) Sleep(50);
    }
    if (Window_ == nullptr) ADD_FAILURE() << "the editor showed no main window";
    Settle();
    return Window_;
  }

  // Waits until the editor has handled what was sent and posted to it so far.
  void Settle() {
    if (Window_ == nullptr) return;
    for (int round = 0; round < 3; ++round) {
      DWORD_PTR answer = 0;
      SendMessageTimeoutA(Window_, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer);
      Sleep(50);
    }
  }

  // Presses keys on the editor as the keyboard does: the editor is brought to the front, the held
  // keys go down, each key is pressed and released in turn, and the held keys come up.
  void Keys(std::initializer_list<WORD> held, std::initializer_list<WORD> pressed) {
    SetForegroundWindow(Window());
    Settle();
    Press(held, pressed);
  }
  // Presses keys as the keyboard does, on whichever window has the keyboard now: what a user's
  // typing reaches without a click first.
  void Press(std::initializer_list<WORD> held, std::initializer_list<WORD> pressed) {
    PressCombination(held, pressed);
    Settle();
  }

  // Types text as Unicode input on whichever window has the keyboard, each character a key of its
  // own: what an input method or a keyboard of another layout hands on.
  void TypeUnicode(const std::wstring& text) {
    std::vector<INPUT> inputs;
    for (const wchar_t unit : text)
      for (const DWORD up : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wScan = unit;
        input.ki.dwFlags = KEYEVENTF_UNICODE | up;
        inputs.push_back(input);
      }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    Settle();
  }

  // Types text into the active page's editor.
  void Type(const std::string& text) {
    HWND editor = ActiveEditor();
    ASSERT_NE(editor, nullptr) << "no page to type into";
    for (char c : text) PostMessageA(editor, WM_CHAR, static_cast<unsigned char>(c), 0);
    Settle();
  }

  // The editor window of the page that shows.
  HWND ActiveEditor() {
    for (HWND sheet : Sheets())
      if (IsWindowVisible(sheet)) return FindWindowExA(sheet, nullptr, "TEditorClass", nullptr);
    return nullptr;
  }

  // The captions of the page tabs, sorted.
  std::vector<std::string> TabCaptions() {
    std::vector<std::string> captions;
    for (HWND sheet : Sheets()) captions.push_back(WindowText(sheet));
    std::sort(captions.begin(), captions.end());
    return captions;
  }
  std::string ActiveTabCaption() {
    for (HWND sheet : Sheets())
      if (IsWindowVisible(sheet)) return WindowText(sheet);
    return {};
  }

  // A message box or dialog the editor shows, once it shows one; null when none came.
  HWND WaitForDialog(const std::string& title = {}) {
    for (int attempt = 0; attempt < 200; ++attempt) {
      if (HWND dialog = FindOwnWindow("#32770", title.empty() ? nullptr : title.c_str());
          dialog != nullptr && IsWindowVisible(dialog))
        return dialog;
      Sleep(50);
    }
    return nullptr;
  }
  // A window of the editor's own other than its main window whose caption starts with `title`, once
  // it shows; null when none came.
  HWND WaitForForm(const std::string& title) {
    for (int attempt = 0; attempt < 200; ++attempt) {
      if (HWND form = ShownForm(title); form != nullptr) return form;
      Sleep(50);
    }
    return nullptr;
  }
  // Such a window showing now, without waiting; null when there is none.
  HWND ShownForm(const std::string& title) {
    TSearch search{Process_.dwProcessId, nullptr, nullptr, nullptr};
    search.TitlePrefix = title.c_str();
    EnumWindows(&Visit, reinterpret_cast<LPARAM>(&search));
    return search.Found;
  }
  // The control of the window (at any depth) that holds exactly `text`; null when none does.
  static HWND Control(HWND window, const std::string& text) {
    std::pair<const std::string*, HWND> search{&text, nullptr};
    EnumChildWindows(
        window,
        [](HWND child, LPARAM data) -> BOOL {
          auto& [wanted, found] = *reinterpret_cast<std::pair<const std::string*, HWND>*>(data);
          char shown[256] = {};
          DWORD_PTR length = 0;
          SendMessageTimeoutA(child, WM_GETTEXT, sizeof shown, reinterpret_cast<LPARAM>(shown),
                              SMTO_ABORTIFHUNG, 2000, &length);
          if (*wanted == shown) found = child;
          return found == nullptr;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.second;
  }
  // Whether a control of the window holds exactly `text`.
  static bool ShowsText(HWND window, const std::string& text) { return Control(window, text) != nullptr; }

  // The texts of the status bar's panels, read out of the editor's memory as its own calls read them.
  std::vector<std::string> StatusTexts() {
    std::vector<std::string> texts;
    HWND bar = FindWindowExA(Window(), nullptr, "msctls_statusbar32", nullptr);
    if (bar == nullptr) return texts;
    constexpr SIZE_T BufferSize = 256;
    void* remote = VirtualAllocEx(Process_.hProcess, nullptr, BufferSize, MEM_COMMIT, PAGE_READWRITE);
    if (remote == nullptr) return texts;
    const auto parts = static_cast<int>(SendMessageA(bar, SB_GETPARTS, 0, 0));
    for (int part = 0; part < parts; ++part) {
      char text[BufferSize] = {};
      const std::size_t length = LOWORD(SendMessageA(bar, SB_GETTEXTLENGTHA, part, 0));
      SendMessageA(bar, SB_GETTEXTA, part, reinterpret_cast<LPARAM>(remote));
      ReadProcessMemory(Process_.hProcess, remote, text, std::min<std::size_t>(length, BufferSize - 1),
                        nullptr);
      texts.emplace_back(text);
    }
    VirtualFreeEx(Process_.hProcess, remote, 0, MEM_RELEASE);
    return texts;
  }

  // The text of a message box.
  static std::string BoxText(HWND box) {
    constexpr int MessageTextId = 0xFFFF;
    char text[1024] = {};
    GetDlgItemTextA(box, MessageTextId, text, sizeof text);
    return text;
  }
  // Answers the message box the editor shows with the button (IDYES, IDNO, ...); its text.
  std::string Answer(int button) {
    HWND box = WaitForDialog();
    if (box == nullptr) {
      ADD_FAILURE() << "the editor asked nothing";
      return {};
    }
    const std::string text = BoxText(box);
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, button)));
    Sleep(100);
    return text;
  }

  // Asks the main window to close as the system menu would.
  void Close() { PostMessageA(Window(), WM_CLOSE, 0, 0); }

  // The exit code once the program ended within the time, else STILL_ACTIVE.
  DWORD WaitForExit(DWORD milliseconds = 10000) {
    if (!Process_.hProcess) return STILL_ACTIVE;
    WaitForSingleObject(Process_.hProcess, milliseconds);
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(Process_.hProcess, &code);
    return code;
  }
  bool Running() { return WaitForExit(0) == STILL_ACTIVE; }

  void End() {
    if (!Process_.hProcess) return;
    if (Running()) TerminateProcess(Process_.hProcess, 0);
    WaitForSingleObject(Process_.hProcess, 10000);
    CloseHandle(Process_.hThread);
    CloseHandle(Process_.hProcess);
    Process_ = {};
  }

  DWORD ProcessId() const { return Process_.dwProcessId; }

  static std::string WindowText(HWND window) {
    char text[512] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
  }

 private:
  struct TSearch {
    DWORD ProcessId;
    const char* ClassName;
    const char* Title;
    HWND Found;
    const char* TitlePrefix = nullptr;
  };
  static BOOL CALLBACK Visit(HWND window, LPARAM data) {
    auto& search = *reinterpret_cast<TSearch*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    if (process != search.ProcessId) return TRUE;
    if (search.ClassName != nullptr ? lstrcmpiA(name, search.ClassName) != 0
                                    : lstrcmpiA(name, "TfrmKestoEditor") == 0)
      return TRUE;
    if (search.Title != nullptr && WindowText(window) != search.Title) return TRUE;
    if (search.TitlePrefix != nullptr &&
        (!IsWindowVisible(window) || !WindowText(window).starts_with(search.TitlePrefix)))
      return TRUE;
    search.Found = window;
    return FALSE;
  }
  HWND FindOwnWindow(const char* className, const char* title) {
    TSearch search{Process_.dwProcessId, className, title, nullptr};
    EnumWindows(&Visit, reinterpret_cast<LPARAM>(&search));
    return search.Found;
  }
  static BOOL CALLBACK CollectSheet(HWND window, LPARAM data) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    if (lstrcmpA(name, "TTabSheet") == 0) reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
    return TRUE;
  }
  std::vector<HWND> Sheets() {
    std::vector<HWND> sheets;
    EnumChildWindows(Window(), &CollectSheet, reinterpret_cast<LPARAM>(&sheets));
    return sheets;
  }
  PROCESS_INFORMATION Process_{};
  HWND Window_ = nullptr;
};
