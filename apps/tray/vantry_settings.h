#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "apps/tray/hot_key_rec.h"
#include "apps/tray/ts_build.h"
#include "apps/tray/vantry_actions.h"

// The tray program's settings: values of the current user's key below, each name exactly as the
// registry holds it ("OnDblCLick" included). The editor program reads two of them, the quote
// characters and the stay-resident minutes, whose names it keeps.
inline constexpr char VantrySettingsKey[] = "\\Software\\Quillmere\\Nimbet\\Options";
namespace VantryValueNames {
inline constexpr std::string_view HotKeySuffix = " HotKey";
inline constexpr std::string_view OnSingleClick = "OnSingleClick";
inline constexpr std::string_view OnDoubleClick = "OnDblCLick";
inline constexpr std::string_view IgnorePrefix = "IgnorePrefix";
inline constexpr std::string_view IgnoreSuffix = "IgnoreSuffix";
inline constexpr std::string_view SilentSpellMode = "SilentSpellMode";
}  // namespace VantryValueNames

// The settings' value of an action's hot key ("SpellApp HotKey").
std::string HotKeyValueName(TVantryAction action);

inline constexpr std::uint8_t DefaultHotKeyModifiers = hkCtrl | hkAlt;
inline constexpr std::int32_t DefaultTrayStayResidentMinutes = 20;

// How a value is stored, as far as the settings care.
enum class TStoredKind : std::uint8_t { Missing, Text, Integer, Other };

// The key the settings live in: text and 32-bit integer values by name. Writes raise when the
// store refuses them.
class TVantrySettingsStore {
 public:
  virtual ~TVantrySettingsStore() = default;
  virtual TStoredKind Kind(std::string_view name) = 0;
  // Only called for values of their own kind.
  virtual std::string ReadText(std::string_view name) = 0;
  virtual std::int32_t ReadInteger(std::string_view name) = 0;
  virtual void WriteText(std::string_view name, std::string_view value) = 0;
  virtual void WriteInteger(std::string_view name, std::int32_t value) = 0;
};

struct TVantrySettings {
  std::array<THotKeyRec, VantryActionCount> HotKeys;  // by ActionSlot
  TmoTypes SingleClick = moNoAction;
  TmoTypes DoubleClick = moNoAction;
  std::int32_t StayResidentMinutes = DefaultTrayStayResidentMinutes;
  bool SilentSpellMode = false;

  THotKeyRec& HotKey(TVantryAction action) { return HotKeys[ActionSlot(action)]; }
  const THotKeyRec& HotKey(TVantryAction action) const { return HotKeys[ActionSlot(action)]; }
};

// Reads the settings the way a start does: first every missing value is written with its default
// (a hot key stored as anything but text too, and both click values when the single click's is
// missing), then everything is read. Stored values are outside input: minutes that are not a whole
// number read as 20 and are held to a minute to a day, click values that name no action read as
// the edition's defaults, and a hot-key text reads as far as it makes sense.
TVantrySettings LoadVantrySettings(TVantrySettingsStore& store, TTsBuild edition);

// Writes what the options window's OK keeps: both click values, the nine hot keys and the silent
// mode.
void SaveVantrySettings(TVantrySettingsStore& store, const TVantrySettings& settings);
