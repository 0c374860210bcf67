#pragma once

#include "base/win/windows_api.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/parsing_engine.h"
#include "common/win/win_api_control_parser.h"

// A real edit or rich-edit control on a top-level window of its own, made for one test.
class EditControlTest : public testing::Test {
 protected:
  static constexpr DWORD kEditStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL |
                                      ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL;

  static void SetUpTestSuite() { LoadLibraryA("riched20.dll"); }

  void TearDown() override {
    if (Window) DestroyWindow(Window);
  }

  HWND Create(const char* className, const std::string& text, int width = 400, int height = 200) {
    // The window stays hidden: the controls answer every message all the same, and hidden windows
    // are created and destroyed without waiting on the display.
    Window = CreateWindowExA(0, "STATIC", "spell test", WS_OVERLAPPEDWINDOW, 50, 60, width + 40, height + 60,
                             nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    Control = CreateWindowExA(0, className, "", kEditStyle, 10, 10, width, height, Window, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    EXPECT_NE(Control, nullptr) << className;
    SendMessageA(Control, EM_LIMITTEXT, 0, 0);
    SetWindowTextA(Control, text.c_str());
    Parser.AttachTo(Control);
    return Control;
  }

  // The control's lines as the control holds them, without line-end characters.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    const auto count = SendMessageA(Control, EM_GETLINECOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
      std::string line(20000, '\0');
      *reinterpret_cast<WORD*>(line.data()) = 19999;
      line.resize(static_cast<std::size_t>(
          SendMessageA(Control, EM_GETLINE, i, reinterpret_cast<LPARAM>(line.data()))));
      while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }

  // Walks the control with the engine; Visit may select, replace or skip each word.
  template <typename TVisit>
  std::vector<std::string> Walk(std::int32_t mode, TVisit visit) {
    Engine.StartParsing(&Parser, mode);
    std::vector<std::string> words;
    for (std::string word; Engine.NextWord(word), !word.empty();) {
      words.push_back(word);
      visit(word);
    }
    return words;
  }
  std::vector<std::string> Walk(std::int32_t mode = TParsingEngine::pmWholeText) {
    return Walk(mode, [](const std::string&) {});
  }

  HWND Window = nullptr;
  HWND Control = nullptr;
  TWinAPIControlParser Parser;
  TMainParsingEngine Engine;
};
