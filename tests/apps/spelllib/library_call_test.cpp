#include "apps/spelllib/library_call.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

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

// Lets two threads go on only when both have arrived. The standard library's barrier can miss a
// wake-up on platforms without a native wait, where this test then never ends; spinning cannot.
class TTwoThreadMeeting {
 public:
  void ArriveAndWait() {
    const int phase = Phase_.load();
    if (Arrived_.fetch_add(1) == 1) {
      Arrived_.store(0);
      Phase_.fetch_add(1);
      return;
    }
    while (Phase_.load() == phase) std::this_thread::yield();
  }

 private:
  std::atomic<int> Arrived_{0};
  std::atomic<int> Phase_{0};
};

// Two threads that call at the very same moment: one is admitted, the other refused, round after
// round (a flag read and then set lets both in now and then).
TEST(LibraryCall, OfTwoThreadsCallingAtOnceOneIsAdmitted) {
  constexpr int Rounds = 20000;
  TTwoThreadMeeting meet;
  int bothAdmitted = 0;
  int noneAdmitted = 0;
  bool admitted[2] = {};
  const auto caller = [&](int index) {
    for (int round = 0; round < Rounds; ++round) {
      meet.ArriveAndWait();
      {
        const TLibraryCall call;
        admitted[index] = call.Admitted();
        // Both calls are alive here, whichever was admitted.
        meet.ArriveAndWait();
        if (index == 0) {
          bothAdmitted += admitted[0] && admitted[1] ? 1 : 0;
          noneAdmitted += !admitted[0] && !admitted[1] ? 1 : 0;
        }
        meet.ArriveAndWait();
      }
    }
  };
  std::thread other(caller, 1);
  caller(0);
  other.join();
  EXPECT_EQ(bothAdmitted, 0);
  EXPECT_EQ(noneAdmitted, 0);
  EXPECT_FALSE(LibraryCallRunning());
}

}  // namespace
