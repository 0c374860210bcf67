#include "apps/tray/vantry_settings.h"

#include <algorithm>

#include "apps/editor/editor_settings.h"
#include "apps/editor/stay_resident.h"

namespace {

constexpr std::string_view DefaultIgnorePrefix = "'";
constexpr std::string_view DefaultIgnoreSuffix = "';'s;.";

THotKeyRec DefaultHotKey(const TVantryActionEntry& entry) {
  return {std::string(entry.DefaultKey), DefaultHotKeyModifiers};
}

void WriteTextWhenMissing(TVantrySettingsStore& store, std::string_view name, std::string_view value) {
  if (store.Kind(name) == TStoredKind::Missing) store.WriteText(name, value);
}

void WriteIntegerWhenMissing(TVantrySettingsStore& store, std::string_view name, std::int32_t value) {
  if (store.Kind(name) == TStoredKind::Missing) store.WriteInteger(name, value);
}

// Every value a start finds missing gets its default, so the editor program and the next start
// read what this one uses.
void WriteDefaults(TVantrySettingsStore& store, TTsBuild edition) {
  for (const TVantryActionEntry& entry : VantryActions()) {
    const std::string name = HotKeyValueName(entry.Action);
    if (store.Kind(name) != TStoredKind::Text) store.WriteText(name, HotKeyToText(DefaultHotKey(entry)));
  }
  if (store.Kind(VantryValueNames::OnSingleClick) == TStoredKind::Missing) {
    const auto [single, twice] = DefaultClickActions(edition);
    store.WriteInteger(VantryValueNames::OnSingleClick, single);
    store.WriteInteger(VantryValueNames::OnDoubleClick, twice);
  }
  WriteTextWhenMissing(store, QuoteCharactersValue, DefaultQuoteCharacters);
  WriteTextWhenMissing(store, VantryValueNames::IgnorePrefix, DefaultIgnorePrefix);
  WriteTextWhenMissing(store, VantryValueNames::IgnoreSuffix, DefaultIgnoreSuffix);
  WriteTextWhenMissing(store, StayResidentValue, std::to_string(DefaultTrayStayResidentMinutes));
  WriteIntegerWhenMissing(store, VantryValueNames::SilentSpellMode, 0);
}

TmoTypes ReadClickAction(TVantrySettingsStore& store, std::string_view name, TmoTypes fallback) {
  if (store.Kind(name) != TStoredKind::Integer) return fallback;
  const std::int32_t value = store.ReadInteger(name);
  return IsMouseAction(value) ? static_cast<TmoTypes>(value) : fallback;
}

}  // namespace

std::string HotKeyValueName(TVantryAction action) {
  return std::string(VantryActionEntry(action).Name) + std::string(VantryValueNames::HotKeySuffix);
}

TVantrySettings LoadVantrySettings(TVantrySettingsStore& store, TTsBuild edition) {
  WriteDefaults(store, edition);
  TVantrySettings settings;
  for (const TVantryActionEntry& entry : VantryActions()) {
    settings.HotKey(entry.Action) = TextToHotKey(store.ReadText(HotKeyValueName(entry.Action)));
  }
  const auto [single, twice] = DefaultClickActions(edition);
  settings.SingleClick = ReadClickAction(store, VantryValueNames::OnSingleClick, single);
  settings.DoubleClick = ReadClickAction(store, VantryValueNames::OnDoubleClick, twice);
  settings.StayResidentMinutes =
      store.Kind(StayResidentValue) == TStoredKind::Text
          ? StayResidentMinutesFromText(store.ReadText(StayResidentValue), DefaultTrayStayResidentMinutes)
          : DefaultTrayStayResidentMinutes;
  settings.SilentSpellMode = store.Kind(VantryValueNames::SilentSpellMode) == TStoredKind::Integer &&
                             store.ReadInteger(VantryValueNames::SilentSpellMode) != 0;
  return settings;
}

void SaveVantrySettings(TVantrySettingsStore& store, const TVantrySettings& settings) {
  store.WriteInteger(VantryValueNames::OnSingleClick, settings.SingleClick);
  store.WriteInteger(VantryValueNames::OnDoubleClick, settings.DoubleClick);
  for (const TVantryActionEntry& entry : VantryActions()) {
    store.WriteText(HotKeyValueName(entry.Action), HotKeyToText(settings.HotKey(entry.Action)));
  }
  store.WriteInteger(VantryValueNames::SilentSpellMode, settings.SilentSpellMode ? 1 : 0);
}
