#include <gtest/gtest.h>

#include "base/platform_services.h"
#include "spell/spell_component_fixture.h"

namespace {

// The hourglass shows once the word loop has run for a second without a stop, and the cursor comes
// back at the next stop. Time is the test's: every word checked moves the clock by a step.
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
      {200, {}},             // four words before the stop: 800 ms
      {400, {true, false}},  // past the second at the third word; the stop puts the cursor back
      {1500, {true, false}},
  };
  for (const TCase& c : cases) {
    StepMs = c.StepMs;
    Platform.BusyChanges.clear();
    Answer("wrng", IgnoreIt);
    std::string text = "the cat sat on wrng ";
    Spell.CheckString(text);
    EXPECT_EQ(Platform.BusyChanges, c.BusyChanges) << "a step of " << c.StepMs << " ms";
  }
}

}  // namespace
