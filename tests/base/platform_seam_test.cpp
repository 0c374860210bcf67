#include "base/platform_seam.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

struct TAnswerSeam {
  using TValue = std::function<std::string()>;
  static TValue BuiltIn() {
    return [] { return std::string("built in"); };
  }
};
using TAnswer = TPlatformSeam<TAnswerSeam>;

struct TOtherSeam {
  using TValue = int;
  static TValue BuiltIn() { return 1; }
};

TEST(PlatformSeam, OverridesNestAndEachPutsBackWhatWasThere) {
  EXPECT_EQ(TAnswer::Current()(), "built in");
  {
    TAnswer::TOverride outer([] { return std::string("outer"); });
    EXPECT_EQ(TAnswer::Current()(), "outer");
    {
      TAnswer::TOverride inner([] { return std::string("inner"); });
      EXPECT_EQ(TAnswer::Current()(), "inner");
      EXPECT_EQ(TPlatformSeam<TOtherSeam>::Current(), 1) << "seams are independent";
    }
    EXPECT_EQ(TAnswer::Current()(), "outer");
  }
  EXPECT_EQ(TAnswer::Current()(), "built in");
}

TEST(PlatformSeam, AnExceptionLeavingTheScopeRestoresTheService) {
  EXPECT_THROW(
      {
        TAnswer::TOverride failing([] { return std::string("failing"); });
        throw std::runtime_error("test failed halfway");
      },
      std::runtime_error);
  EXPECT_EQ(TAnswer::Current()(), "built in");
}

// A seam of its own: a platform default stays for the rest of the run.
struct TInstalledSeam {
  using TValue = int;
  static TValue BuiltIn() { return 1; }
};
using TInstalled = TPlatformSeam<TInstalledSeam>;

TEST(PlatformSeam, ThePlatformDefaultReplacesTheBuiltInAndOverridesStillWin) {
  EXPECT_EQ(TInstalled::Current(), 1);
  const TInstalled::TPlatformDefault platform(2);
  EXPECT_EQ(TInstalled::Current(), 2);
  {
    TInstalled::TOverride test(3);
    EXPECT_EQ(TInstalled::Current(), 3);
  }
  EXPECT_EQ(TInstalled::Current(), 2);
}

}  // namespace
