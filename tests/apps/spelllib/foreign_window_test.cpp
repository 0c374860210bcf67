#include "apps/spelllib/foreign_window.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <thread>

namespace {

constexpr UINT kCloseMessage = WM_APP + 1;
constexpr char kSlowEditProperty[] = "SlowEdit";

// An edit control of this process on a thread of its own, holding its answers to the messages that
// write into the caller's memory until the test lets it go.
class TSlowEdit {
 public:
  TSlowEdit() {
    Thread_ = std::thread([this] { Run(); });
    WaitForSingleObject(Ready_, INFINITE);
  }
  ~TSlowEdit() {
    LetGo();
    PostMessageA(Edit_, kCloseMessage, 0, 0);
    Thread_.join();
    CloseHandle(Ready_);
    CloseHandle(Go_);
    CloseHandle(Answered_);
  }
  TSlowEdit(const TSlowEdit&) = delete;
  TSlowEdit& operator=(const TSlowEdit&) = delete;
  TSlowEdit(TSlowEdit&&) = delete;
  TSlowEdit& operator=(TSlowEdit&&) = delete;

  HWND Handle() const { return Edit_; }
  void LetGo() const { SetEvent(Go_); }
  bool WaitAnswered() const { return WaitForSingleObject(Answered_, 10000) == WAIT_OBJECT_0; }

 private:
  void Run() {
    Edit_ = CreateWindowExA(0, "EDIT", "", WS_POPUP | ES_MULTILINE, 0, 0, 200, 60, nullptr, nullptr, nullptr,
                            nullptr);
    SendMessageA(Edit_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("alpha beta"));
    SendMessageA(Edit_, EM_SETSEL, 6, 10);
    SetPropA(Edit_, kSlowEditProperty, this);
    EditProc_ =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrA(Edit_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc)));
    SetEvent(Ready_);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
  }

  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = static_cast<TSlowEdit*>(GetPropA(window, kSlowEditProperty));
    if (message == kCloseMessage) {
      RemovePropA(window, kSlowEditProperty);
      DestroyWindow(window);
      PostQuitMessage(0);
      return 0;
    }
    const bool held = message == EM_GETSEL || message == WM_GETTEXT || message == EM_GETLINE;
    if (held) WaitForSingleObject(self->Go_, INFINITE);
    const LRESULT result = CallWindowProcA(self->EditProc_, window, message, wParam, lParam);
    if (held) SetEvent(self->Answered_);
    return result;
  }

  HANDLE Ready_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HANDLE Go_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HANDLE Answered_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HWND Edit_ = nullptr;
  WNDPROC EditProc_ = nullptr;
  std::thread Thread_;
};

// The caller's memory a message writes into.
struct TCallerMemory {
  DWORD Start = 99;
  DWORD End = 99;
  std::array<char, 32> Narrow{};
  std::array<wchar_t, 32> Wide{};

  std::string Describe() const {
    const std::wstring wide(Wide.data());
    return std::to_string(Start) + "-" + std::to_string(End) + "|" + Narrow.data() + "|" +
           std::string(wide.begin(), wide.end());
  }
};

struct TMessageCase {
  const char* Name;
  std::function<void(const TForeignWindow&, TCallerMemory&)> Ask;
  const char* Answer;
};

const TMessageCase kMessageCases[] = {
    {"selection",
     [](const TForeignWindow& window, TCallerMemory& memory) {
       window.Send(EM_GETSEL, reinterpret_cast<WPARAM>(&memory.Start), reinterpret_cast<LPARAM>(&memory.End));
     },
     "6-10||"},
    {"text",
     [](const TForeignWindow& window, TCallerMemory& memory) {
       window.Send(WM_GETTEXT, memory.Narrow.size(), reinterpret_cast<LPARAM>(memory.Narrow.data()));
     },
     "99-99|alpha beta|"},
    {"wide line",
     [](const TForeignWindow& window, TCallerMemory& memory) {
       memory.Wide[0] = static_cast<wchar_t>(memory.Wide.size() - 1);
       window.SendWide(EM_GETLINE, 0, reinterpret_cast<LPARAM>(memory.Wide.data()));
     },
     "99-99||alpha beta"},
};

// A window of our own process that answers only after the send gave up writes its late answer into
// memory of the window's own, never into the caller's variables, which may be long gone by then.
TEST(ForeignWindow, ALateAnswerFromAnotherThreadLeavesTheCallersMemoryAlone) {
  for (const TMessageCase& c : kMessageCases) {
    TSlowEdit edit;
    TForeignWindow window;
    ASSERT_TRUE(window.Attach(edit.Handle())) << c.Name;
    window.TimeoutMs = 50;
    TCallerMemory memory;
    c.Ask(window, memory);
    EXPECT_FALSE(window) << c.Name << ": a window that did not answer in time is dropped";
    const std::string afterTimeOut = memory.Describe();
    edit.LetGo();
    ASSERT_TRUE(edit.WaitAnswered()) << c.Name;
    EXPECT_EQ(memory.Describe(), afterTimeOut) << c.Name;
  }
}

TEST(ForeignWindow, AnAnswerInTimeReachesTheCallersMemory) {
  for (const TMessageCase& c : kMessageCases) {
    TSlowEdit edit;
    edit.LetGo();
    TForeignWindow window;
    ASSERT_TRUE(window.Attach(edit.Handle())) << c.Name;
    TCallerMemory memory;
    c.Ask(window, memory);
    EXPECT_TRUE(window) << c.Name;
    EXPECT_EQ(memory.Describe(), c.Answer) << c.Name;
  }
}

// A control is known by its class name when that names an edit control, else by the system class
// it is built on.
TEST(ForeignWindow, AControlIsKnownByTheSystemClassItIsBuiltOn) {
  struct TCase {
    const char* Registered;
    const char* Real;
    const char* KnownAs;
  };
  for (const TCase& c : {TCase{"NotesBox", "Edit", "Edit"}, TCase{"TNoteArea", "RichEdit20W", "RichEdit20W"},
                         TCase{"TMemo", "TMemo", "TMemo"}, TCase{"Static", "Static", "Static"},
                         TCase{"TEditView", "Button", "TEditView"}, TCase{"NotesBox", "", "NotesBox"}}) {
    EXPECT_EQ(IdentifyingClassName(c.Registered, c.Real), c.KnownAs) << c.Registered << " over " << c.Real;
  }
}

// A program's own class made from the edit control's, under a name without "edit" or "memo", is
// still an edit control. The system tells what a class is built on only where it keeps track of
// it; where it answers the class's own name, the control cannot be told from any other window.
TEST(ForeignWindow, AnEditControlUnderAClassNameOfItsOwnIsTaken) {
  WNDCLASSEXA edit{};
  edit.cbSize = sizeof edit;
  ASSERT_TRUE(GetClassInfoExA(nullptr, "EDIT", &edit));
  edit.hInstance = GetModuleHandleA(nullptr);
  edit.lpszClassName = "NotesBox";
  ASSERT_TRUE(RegisterClassExA(&edit));
  HWND notes = CreateWindowExA(0, "NotesBox", "alpha", WS_POPUP | ES_MULTILINE, 0, 0, 100, 40, nullptr,
                               nullptr, edit.hInstance, nullptr);
  ASSERT_NE(notes, nullptr);
  const std::string real = RealWindowClassName(notes);
  TForeignWindow window;
  const bool taken = window.Attach(notes);
  DestroyWindow(notes);
  UnregisterClassA("NotesBox", edit.hInstance);
  if (lstrcmpiA(real.c_str(), "Edit") != 0)
    GTEST_SKIP() << "the system answers \"" << real << "\" for the class built on Edit";
  EXPECT_TRUE(taken);
}

}  // namespace
