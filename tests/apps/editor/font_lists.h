#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "base/win/windows_api.h"
#include "tests/apps/editor/editor_process.h"

// The Format tool bar's font name and size lists, driven with the mouse and keys of the user.
class TFontLists {
 public:
  explicit TFontLists(TEditorProcess& editor) : Editor_(editor) {
    EnumChildWindows(
        editor.Window(),
        [](HWND child, LPARAM data) {
          char name[32] = {};
          GetClassNameA(child, name, sizeof name);
          if (lstrcmpiA(name, "ComboBox") == 0) reinterpret_cast<std::vector<HWND>*>(data)->push_back(child);
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&Lists_));
  }

  // The list whose field shows the text, blanks aside.
  HWND WithText(const std::string& text) const {
    for (HWND list : Lists_)
      if (Text(list) == text) return list;
    return nullptr;
  }
  std::string Texts() const {
    std::string texts;
    for (HWND list : Lists_) texts += "[" + Text(list) + "]";
    return texts;
  }
  static std::string Text(HWND list) {
    // Another process's list gives its field's text only to WM_GETTEXT.
    char shown[256] = {};
    DWORD_PTR length = 0;
    SendMessageTimeoutA(list, WM_GETTEXT, sizeof shown, reinterpret_cast<LPARAM>(shown), SMTO_ABORTIFHUNG,
                        2000, &length);
    std::string text = shown;
    text.erase(0, text.find_first_not_of(' '));
    return text;
  }

  // Opens the list with a click on its arrow and clicks the item `below` places below the one the
  // field shows; answers the item's text as the field shows it after the pick.
  std::string Pick(HWND list, int below) {
    RECT field{};
    GetWindowRect(list, &field);
    Click(field.right - 8, (field.top + field.bottom) / 2);
    HWND shown = nullptr;
    for (int attempt = 0; attempt < 100 && shown == nullptr; ++attempt) {
      shown = FindWindowA("ComboLBox", nullptr);
      if (shown != nullptr && !IsWindowVisible(shown)) shown = nullptr;
      if (shown == nullptr) Sleep(50);
    }
    if (shown == nullptr) {
      ADD_FAILURE() << "the list did not open";
      return {};
    }
    RECT items{};
    GetWindowRect(shown, &items);
    const auto height = static_cast<int>(SendMessageA(shown, LB_GETITEMHEIGHT, 0, 0));
    const auto row = static_cast<int>(SendMessageA(shown, LB_GETCURSEL, 0, 0) + below -
                                      SendMessageA(shown, LB_GETTOPINDEX, 0, 0));
    Click(items.left + 20, items.top + 1 + height * row + height / 2);
    Editor_.Settle();
    return Text(list);
  }

  // Clicks into the field, takes its text away and types the keys.
  void Type(HWND list, std::initializer_list<WORD> keys) {
    RECT field{};
    GetWindowRect(list, &field);
    Click(field.left + 10, (field.top + field.bottom) / 2);
    Editor_.Press({}, {VK_END, VK_BACK, VK_BACK, VK_BACK, VK_BACK});
    Editor_.Press({}, keys);
    Editor_.Settle();
  }

  // A click of the real mouse at a point of the screen; two at once make a double-click.
  void Click(int x, int y, int clicks = 1) {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    std::vector<INPUT> inputs(1 + 2 * static_cast<std::size_t>(clicks));
    for (INPUT& input : inputs) {
      input.type = INPUT_MOUSE;
      input.mi.dx = x * 65535 / (width - 1);
      input.mi.dy = y * 65535 / (height - 1);
    }
    inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    for (std::size_t press = 1; press < inputs.size(); press += 2) {
      inputs[press].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
      inputs[press + 1].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    Editor_.Settle();
  }

 private:
  TEditorProcess& Editor_;
  std::vector<HWND> Lists_;
};
