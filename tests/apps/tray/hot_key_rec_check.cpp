#include "apps/tray/hot_key_rec.h"

#include <gtest/gtest.h>

#include <string>

#include "apps/tray/sa_key_codes.h"

namespace {

TEST(HotKeyText, ReadsStoredTextsAsTheOptionsWindowShowsThem) {
  struct TCase {
    const char* Text;
    const char* Key;
    std::uint8_t Modifiers;
  };
  const TCase cases[] = {
      {"Alt+Ctrl+F7", "F7", hkCtrl | hkAlt},
      {"Shift+Alt+Ctrl+Z", "Z", hkShift | hkAlt | hkCtrl},
      {"ctrl+alt+F7", "F7", hkCtrl | hkAlt},
      {"WIN+Return", "Return", hkWin},
      {"F12", "F12", 0},
      // A piece that names no modifier is dropped; the key still reads.
      {"Hyper+Ctrl+Q", "Q", hkCtrl},
      // Keys whose names hold "+" or "-" read whole.
      {"Alt+Ctrl+Num +", "Num +", hkCtrl | hkAlt},
      {"Ctrl+Num -", "Num -", hkCtrl},
      {"Ctrl+", "", hkCtrl},
      {"", "", 0},
      {"+++", "", 0},
  };
  for (const TCase& c : cases) {
    const THotKeyRec rec = TextToHotKey(c.Text);
    EXPECT_EQ(rec.KeyName, c.Key) << c.Text;
    EXPECT_EQ(rec.Modifiers, c.Modifiers) << c.Text;
  }
}

TEST(HotKeyText, PutsTheModifiersInFrontWinFirstAndCtrlNextToTheKey) {
  EXPECT_EQ(HotKeyToText({"F7", hkCtrl | hkAlt}), "Alt+Ctrl+F7");
  EXPECT_EQ(HotKeyToText({"Z", hkShift | hkAlt | hkCtrl | hkWin}), "Win+Shift+Alt+Ctrl+Z");
  EXPECT_EQ(HotKeyToText({"", hkShift}), "Shift+");
  EXPECT_EQ(HotKeyToText({"Home", 0}), "Home");
}

TEST(HotKeyText, EveryListedKeyWithEveryModifierSetRoundTrips) {
  for (const TSaKeyName& key : SaKeyNames()) {
    for (std::uint8_t modifiers = 0; modifiers < 16; ++modifiers) {
      const THotKeyRec rec{std::string(key.Name), modifiers};
      EXPECT_EQ(TextToHotKey(HotKeyToText(rec)), rec) << HotKeyToText(rec);
    }
  }
}

}  // namespace
