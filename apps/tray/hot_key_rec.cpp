#include "apps/tray/hot_key_rec.h"

#include <array>

#include "apps/tray/sa_key_codes.h"
#include "base/ansi_string.h"

namespace {

struct TModifierText {
  std::uint8_t Flag;
  std::string_view Text;
};

// In the order the text puts them in front of the key, the innermost first.
constexpr std::array<TModifierText, 4> ModifierTexts = {{
    {hkCtrl, "Ctrl+"},
    {hkAlt, "Alt+"},
    {hkShift, "Shift+"},
    {hkWin, "Win+"},
}};

bool IsListedKeyName(std::string_view name) {
  return name == SaNoKeyName || KeyNameToIndex(name) != 0;
}

}  // namespace

std::string HotKeyToText(const THotKeyRec& rec) {
  std::string text = rec.KeyName;
  for (const TModifierText& modifier : ModifierTexts) {
    if ((rec.Modifiers & modifier.Flag) != 0) text.insert(0, modifier.Text);
  }
  return text;
}

THotKeyRec TextToHotKey(std::string_view text) {
  THotKeyRec rec;
  std::string_view rest = text;
  // Every cut shortens the text, so this ends after at most one step per "+".
  while (!IsListedKeyName(rest)) {
    const std::size_t plus = rest.find('+');
    if (plus == std::string_view::npos) break;
    const std::string_view piece = rest.substr(0, plus + 1);
    for (const TModifierText& modifier : ModifierTexts) {
      if (SameText(piece, modifier.Text)) rec.Modifiers |= modifier.Flag;
    }
    rest.remove_prefix(plus + 1);
  }
  rec.KeyName = std::string(rest);
  return rec;
}
