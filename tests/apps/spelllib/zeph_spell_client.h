#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// Made by the build from the library's IDL.
#include <com_zeph_spell_library.h>
#include "base/win/windows_api.h"
#include "tests/support/win/run_program.h"
#include "win/com/ole_server.h"
#include "win/com/ole_string.h"

inline constexpr char ServerFile[] = "Lexivet.dll";

// The tray program's kind of client: it keeps the messages of the completion events.
class TZephSpellClient : public TOleServer {
 public:
  TZephSpellClient() : TOleServer(CLSID_ZephSpell, IID_IZephSpell, DIID_IZephSpellEvents) {}

  IZephSpell* Spell() { return static_cast<IZephSpell*>(DefaultInterface()); }

  std::vector<std::string> Completed;
  // Runs after each event is recorded, inside the object's call.
  std::function<void()> OnCompleted;

 protected:
  void InvokeEvent(DISPID dispid, DISPPARAMS& params) override {
    if (dispid == 1 && params.cArgs == 1 && params.rgvarg[0].vt == VT_BSTR)
      Completed.push_back(BstrToAnsi(params.rgvarg[0].bstrVal));
    else
      Completed.push_back("unexpected event");
    if (OnCompleted) OnCompleted();
  }
};

// The library's editor window, Divudur Ezeri, while it is open on this thread.
inline HWND EditorWindow() {
  HWND found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM result) {
        char caption[64] = {};
        GetWindowTextA(window, caption, sizeof caption);
        if (!IsWindowVisible(window) || std::string(caption) != "Divudur Ezeri") return TRUE;
        *reinterpret_cast<HWND*>(result) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// Each test registers the library first, as an installation does.
class ZephSpellClientTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    ASSERT_EQ(wintest::RunRegsvr32("", ServerFile), 0u);
  }
  void TearDown() override { CoUninitialize(); }
};
