#include "apps/spelllib/library_call.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(LibraryCall, ACallMadeWhileAnotherRunsIsRefusedAndTheNextOneAdmitted) {
  {
    const TLibraryCall outer;
    EXPECT_TRUE(outer.Admitted());
    {
      const TLibraryCall nested;
      EXPECT_FALSE(nested.Admitted());
    }
    // The refused call's end does not end the running one.
    const TLibraryCall another;
    EXPECT_FALSE(another.Admitted());
  }
  // A call that ends by an exception ends all the same.
  try {
    const TLibraryCall failing;
    throw std::runtime_error("failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(TLibraryCall().Admitted());
}

}  // namespace
