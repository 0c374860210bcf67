#include <gtest/gtest.h>

#include "base/platform_services.h"
#include "tests/spell/spell_component_fixture.h"

namespace {

// The hourglass shows once the word loop has run for a second without a stop, and the cursor comes
// back at the next stop. Time is the test's: every word checked moves the clock by a step. The loop
// reads the clock only now and then, so the text runs long enough for several readings.
struct CheckHourglass : testing::Test, TSpellComponentFixture {
  CheckHourglass() {
    MakeMain("American.adm", {"the", "cat", "sat", "on", "mat"});
    Spell.OnWordCheck = [this](TObject*, const std::string&, TWordCheckType, const std::string&) {
      Now += StepMs;
    };
  }

  std::uint64_t Now = 0;
  std::uint64_t StepMs = 0;
  TPlatformSeam<TClockSeam>::TOverride Clock{[this] { return Now; }};
};

TEST_F(CheckHourglass, ShowsAfterASecondOfCheckingAndGoesAtTheNextStop) {
  struct TCase {
    std::uint64_t StepMs;
    std::vector<bool> BusyChanges;
  };
  const TCase cases[] = {
      {0, {}},
      {4, {}},             // 200 words before the stop: 800 ms
      {8, {true, false}},  // past the second well before the stop, which puts the cursor back
      {1500, {true, false}},
  };
  for (const TCase& c : cases) {
    StepMs = c.StepMs;
    Platform.BusyChanges.clear();
    Answer("wrng", IgnoreIt);
    std::string text;
    for (int i = 0; i < 40; ++i) text += "the cat sat on mat ";
    text += "wrng ";
    Spell.CheckString(text);
    EXPECT_EQ(Platform.BusyChanges, c.BusyChanges) << "a step of " << c.StepMs << " ms";
  }
}

}  // namespace
