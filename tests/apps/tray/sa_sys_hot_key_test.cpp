#include "apps/tray/sa_sys_hot_key.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "apps/tray/sa_key_codes.h"
#include "tests/support/win/thread_hook.h"
#include "tests/support/win/win_test_support.h"
#include "win/os_error.h"

namespace {

// The key names of the options window and the standard codes of those keys, written out here
// independently of the table under test.
std::vector<std::pair<std::string, int>> ExpectedNames() {
  std::vector<std::pair<std::string, int>> names = {
      {"Backspace", 0x08},  {"Tab", 0x09},         {"Return", 0x0D},     {"Pause", 0x13},
      {"Capslock", 0x14},   {"Escape", 0x1B},      {"Space", 0x20},      {"PgUp", 0x21},
      {"PgDn", 0x22},       {"Home", 0x24},        {"End", 0x23},        {"Left Arrow", 0x25},
      {"Up Arrow", 0x26},   {"Right Arrow", 0x27}, {"Down Arrow", 0x28}, {"PrintScreen", 0x2C},
      {"Insert", 0x2D},     {"Delete", 0x2E},      {"Num *", 0x6A},      {"Num +", 0x6B},
      {"Num -", 0x6D},      {"Num .", 0x6E},       {"Num /", 0x6F},      {"Numlock", 0x90},
      {"Scrolllock", 0x91}, {"Application", 0x5D}, {";", 0xBA},          {"=", 0xBB},
      {",", 0xBC},          {"-", 0xBD},           {".", 0xBE},          {"/", 0xBF},
      {"`", 0xC0},          {"[", 0xDB},           {"\\", 0xDC},         {"]", 0xDD},
      {"'", 0xDE}};
  for (int i = 0; i < 10; ++i) names.push_back({std::to_string(i), 0x30 + i});
  for (int i = 0; i < 26; ++i) names.push_back({std::string(1, static_cast<char>('A' + i)), 0x41 + i});
  for (int i = 0; i < 10; ++i) names.push_back({"Num " + std::to_string(i), 0x60 + i});
  for (int i = 1; i <= 24; ++i) names.push_back({"F" + std::to_string(i), 0x70 + i - 1});
  return names;
}

TEST(SaKeyCodes, EveryListedNameReachesTheCodeOfItsKey) {
  const auto expected = ExpectedNames();
  std::set<int> indices;
  for (const auto& [name, code] : expected) {
    const std::uint8_t index = KeyNameToIndex(name);
    ASSERT_GT(index, 0) << name;
    ASSERT_LT(index, SaKeyCount) << name;
    EXPECT_EQ(SaKeyCodes[index], code) << name;
    indices.insert(index);
  }
  EXPECT_EQ(indices.size(), expected.size());
  // The list shows every name once, ending with no key.
  EXPECT_EQ(SaKeyNames().size(), expected.size() + 1);
  EXPECT_EQ(SaKeyNames().back().Name, "None");
  for (const char* name : {"None", "", "F25", "a", "Enter", "Num 10"})
    EXPECT_EQ(KeyNameToIndex(name), 0) << name;
  // Codes in the table that no name reaches.
  for (int code : {0x03, 0x0C, 0x29, 0x2B, 0x2F, 0x6C}) {
    EXPECT_NE(std::find(SaKeyCodes.begin(), SaKeyCodes.end(), code), SaKeyCodes.end()) << code;
  }
  EXPECT_EQ(SaKeyCodes[0], 0);
}

// Something else on the desktop holds a combination, the way another program would.
class THeldCombination {
 public:
  THeldCombination(UINT modifiers, UINT key) {
    Window_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    Held_ = RegisterHotKey(Window_, 7, modifiers, key) != 0;
  }
  ~THeldCombination() {
    UnregisterHotKey(Window_, 7);
    DestroyWindow(Window_);
  }
  bool Held() const { return Held_; }

 private:
  HWND Window_;
  bool Held_;
};

TEST(SaSysHotKey, EntriesRegisterUnderTheirIndexUnlessRefused) {
  TSaSysHotKey hotKeys(nullptr);
  hotKeys.SetActive(true);
  const std::uint8_t f14 = KeyNameToIndex("F14"), f15 = KeyNameToIndex("F15");
  EXPECT_EQ(hotKeys.Add(f14, hkCtrl | hkAlt), 0);
  EXPECT_EQ(hotKeys.Add(f15, hkCtrl | hkAlt), 1);
  EXPECT_EQ(hotKeys.Add(f14, hkCtrl | hkAlt), 2);  // the same combination again
  EXPECT_EQ(hotKeys.Add(0, hkCtrl), 3);            // no key
  THeldCombination held(MOD_SHIFT | MOD_ALT, VK_F16);
  ASSERT_TRUE(held.Held());
  EXPECT_EQ(hotKeys.Add(KeyNameToIndex("F16"), hkShift | hkAlt), 4);
  std::vector<int> registered;
  for (int i = 0; i < hotKeys.Count(); ++i) registered.push_back(hotKeys.GetHotKey(i).Registered);
  EXPECT_EQ(registered, (std::vector<int>{1, 1, 0, 0, 0}));

  hotKeys.SetActive(false);
  for (int i = 0; i < hotKeys.Count(); ++i) EXPECT_EQ(hotKeys.GetHotKey(i).Registered, 0) << i;
  // Free again: another window may take the combination now.
  {
    THeldCombination other(MOD_CONTROL | MOD_ALT, VK_F14);
    EXPECT_TRUE(other.Held());
  }
  hotKeys.SetActive(true);
  EXPECT_EQ(hotKeys.GetHotKey(0).Registered, 1);
  EXPECT_EQ(hotKeys.GetHotKey(1).Registered, 1);

  hotKeys.SetHotKey(1, hkCtrl | hkShift, KeyNameToIndex("Num 5"));
  EXPECT_EQ(hotKeys.GetHotKey(1).Registered, 1);
  hotKeys.Clear();
  EXPECT_EQ(hotKeys.Count(), 0);
  EXPECT_EQ(hotKeys.Add(f15, hkCtrl | hkAlt), 0);
}

// Refuses every window this thread would make while it lives, as a system out of window resources does.
class TRefusedWindows {
  TThreadHook<WH_CBT> Hook_{[](int code, WPARAM, LPARAM) { return code != HCBT_CREATEWND; }};
};

TEST(SaSysHotKey, AKeyWithoutAWindowToReceiveItRaisesInsteadOfBeingLost) {
  TSaSysHotKey hotKeys(nullptr);
  hotKeys.Add(KeyNameToIndex("F17"), hkCtrl | hkAlt);
  {
    TRefusedWindows refused;
    EXPECT_THROW(hotKeys.SetActive(true), EOSError);
  }
  EXPECT_FALSE(hotKeys.Active());
  EXPECT_EQ(hotKeys.GetHotKey(0).Registered, 0);
  hotKeys.SetActive(true);
  EXPECT_EQ(hotKeys.GetHotKey(0).Registered, 1) << "a window made later takes the key";
}

void SendKeys(const std::vector<std::pair<WORD, bool>>& keys) {
  std::vector<INPUT> inputs;
  for (const auto& [key, up] : keys) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, 0));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    inputs.push_back(input);
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

TEST(SaSysHotKey, APressedCombinationReportsItsIndex) {
  wintest::TDisplayLock display;
  HWND target = CreateWindowExA(0, "EDIT", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 200, 100, nullptr,
                                nullptr, nullptr, nullptr);
  SetForegroundWindow(target);
  SetFocus(target);
  TSaSysHotKey hotKeys(nullptr);
  std::vector<int> fired;
  hotKeys.OnHotKey = [&](TObject* sender, int index) {
    EXPECT_EQ(sender, &hotKeys);
    fired.push_back(index);
  };
  hotKeys.SetActive(true);
  hotKeys.Add(KeyNameToIndex("F14"), hkCtrl | hkAlt);
  hotKeys.Add(KeyNameToIndex("F15"), hkCtrl | hkAlt);
  ASSERT_EQ(hotKeys.GetHotKey(1).Registered, 1);
  SendKeys({{VK_CONTROL, false},
            {VK_MENU, false},
            {VK_F15, false},
            {VK_F15, true},
            {VK_MENU, true},
            {VK_CONTROL, true}});
  for (int round = 0; round < 20 && fired.empty(); ++round) {
    wintest::Pump();
    Sleep(20);
  }
  EXPECT_EQ(fired, std::vector<int>{1});
  DestroyWindow(target);
}

}  // namespace

namespace {

TEST(SaSysHotKey, LosingItsWindowUnregistersEverything) {
  TSaSysHotKey hotKeys(nullptr);
  hotKeys.SetActive(true);
  hotKeys.Add(KeyNameToIndex("F17"), hkCtrl | hkShift);
  ASSERT_EQ(hotKeys.GetHotKey(0).Registered, 1);
  DestroyWindow(hotKeys.Handle());
  EXPECT_FALSE(hotKeys.Active());
  EXPECT_EQ(hotKeys.GetHotKey(0).Registered, 0);
  THeldCombination other(MOD_CONTROL | MOD_SHIFT, VK_F17);
  EXPECT_TRUE(other.Held());
}

}  // namespace
