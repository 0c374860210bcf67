// The tray program's settings are outside input: anyone can write the key with a registry editor.
// Whatever kinds and values it holds, a start must read minutes held to a minute to a day, click
// values that name an action, and hot keys whose text reads back as the same key; and every value
// it finds missing or of the wrong kind it writes once, with a value a second start reads unchanged.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "apps/editor/stay_resident.h"
#include "apps/tray/hot_key_rec.h"
#include "apps/tray/ts_build.h"
#include "apps/tray/vantry_settings.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

struct TStoredValue {
  TStoredKind Kind = TStoredKind::Missing;
  std::string Text;
  std::int32_t Integer = 0;
};

// A store whose values the input decides the first time each is asked for.
class TFuzzedStore final : public TVantrySettingsStore {
 public:
  explicit TFuzzedStore(FuzzedDataProvider& input) : Input(input) {}

  TStoredKind Kind(std::string_view name) override { return Value(name).Kind; }
  std::string ReadText(std::string_view name) override { return Value(name).Text; }
  std::int32_t ReadInteger(std::string_view name) override { return Value(name).Integer; }
  void WriteText(std::string_view name, std::string_view value) override {
    Values[std::string(name)] = {TStoredKind::Text, std::string(value), 0};
  }
  void WriteInteger(std::string_view name, std::int32_t value) override {
    Values[std::string(name)] = {TStoredKind::Integer, {}, value};
  }

  // Values not yet asked for stay missing from now on.
  bool Frozen = false;

 private:
  TStoredValue& Value(std::string_view name) {
    auto [it, added] = Values.try_emplace(std::string(name));
    if (added && !Frozen) {
      it->second.Kind = Input.PickValueInArray(
          {TStoredKind::Missing, TStoredKind::Text, TStoredKind::Integer, TStoredKind::Other});
      it->second.Text = Input.ConsumeRandomLengthString(64);
      it->second.Integer = Input.ConsumeIntegral<std::int32_t>();
    }
    return it->second;
  }

  FuzzedDataProvider& Input;
  std::map<std::string, TStoredValue, std::less<>> Values;
};

void CheckSettings(const TVantrySettings& settings) {
  Require(settings.StayResidentMinutes >= 1 && settings.StayResidentMinutes <= 1440);
  Require(IsMouseAction(settings.SingleClick) && IsMouseAction(settings.DoubleClick));
  for (const THotKeyRec& key : settings.HotKeys) Require(TextToHotKey(HotKeyToText(key)) == key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const auto edition = static_cast<TTsBuild>(input.ConsumeIntegralInRange<int>(tsOrle, tsPerl));
  const std::string minutesText = input.ConsumeRandomLengthString(32);
  const std::int32_t minutes = StayResidentMinutesFromText(minutesText, DefaultTrayStayResidentMinutes);
  Require(minutes >= 1 && minutes <= 1440);

  TFuzzedStore store(input);
  const TVantrySettings first = LoadVantrySettings(store, edition);
  CheckSettings(first);
  // What the first start wrote, it reads back the same at the next start.
  store.Frozen = true;
  const TVantrySettings second = LoadVantrySettings(store, edition);
  CheckSettings(second);
  Require(second.HotKeys == first.HotKeys && second.SingleClick == first.SingleClick &&
          second.DoubleClick == first.DoubleClick &&
          second.StayResidentMinutes == first.StayResidentMinutes &&
          second.SilentSpellMode == first.SilentSpellMode);
  return 0;
}
