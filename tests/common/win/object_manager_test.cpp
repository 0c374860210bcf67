#include "common/win/object_manager.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/support/win/win_test_support.h"

namespace {

constexpr std::uint64_t Minute = 60000;

class TCounted : public TObject {
 public:
  explicit TCounted(int& alive) : Alive_(alive) { ++Alive_; }
  ~TCounted() override { --Alive_; }

 private:
  int& Alive_;
};

class TManagedCounted : public TObjectManager {
 public:
  TManagedCounted(std::uint32_t minutes, int& alive) : TObjectManager(minutes), Alive_(alive) {}
  TCounted* Get() {
    Acquire();
    return static_cast<TCounted*>(ManagedObject());
  }
  int Created = 0;
  bool Fail = false;

 protected:
  void CreateObject() override {
    if (Fail) throw Exception("cannot load");
    ++Created;
    ManagedObject_ = std::make_unique<TCounted>(Alive_);
  }

 private:
  int& Alive_;
};

class ObjectManagerTest : public ::testing::Test {
 protected:
  wintest::TFakeTimers Clock;
  int Alive = 0;
};

TEST_F(ObjectManagerTest, FreesTheObjectMinutesAfterTheLastRelease) {
  TManagedCounted holder(60, Alive);
  TCounted* first = holder.Get();
  holder.Release();
  Clock.Advance(59 * Minute);
  EXPECT_EQ(holder.Get(), first) << "an acquire within the time keeps the object";
  holder.Release();
  Clock.Advance(59 * Minute);
  EXPECT_TRUE(holder.Loaded()) << "the countdown started afresh at the last release";
  Clock.Advance(1 * Minute);
  EXPECT_FALSE(holder.Loaded());
  EXPECT_EQ(Alive, 0);
  holder.Get();
  EXPECT_EQ(holder.Created, 2);
  holder.Release();
}

TEST_F(ObjectManagerTest, OverlappingUsesKeepTheObjectUntilTheLastOneEnds) {
  TManagedCounted holder(1, Alive);
  holder.Get();  // the first use, say a look-up window
  holder.Get();  // a second use starts inside it
  holder.Release();
  Clock.Advance(10 * Minute);
  EXPECT_TRUE(holder.Loaded()) << "one use is still open";
  EXPECT_EQ(Alive, 1);
  holder.Release();
  Clock.Advance(Minute - 1);
  EXPECT_TRUE(holder.Loaded());
  Clock.Advance(1);
  EXPECT_FALSE(holder.Loaded());
}

TEST_F(ObjectManagerTest, SecondReleaseDoesNotExtendTheCountdown) {
  TManagedCounted holder(2, Alive);
  holder.Get();
  holder.Release();
  Clock.Advance(Minute);
  holder.Release();
  Clock.Advance(Minute);
  EXPECT_FALSE(holder.Loaded());
}

TEST_F(ObjectManagerTest, ZeroMinutesKeepsTheObjectAndDestroyingTheHolderFreesIt) {
  {
    TManagedCounted holder(0, Alive);
    holder.Get();
    holder.Release();
    Clock.Advance(1000 * Minute);
    EXPECT_TRUE(holder.Loaded());
    EXPECT_EQ(Clock.Running(), 0u);
  }
  EXPECT_EQ(Alive, 0);
}

TEST_F(ObjectManagerTest, FailedCreationIsRetriedAtTheNextAcquire) {
  TManagedCounted holder(5, Alive);
  holder.Fail = true;
  EXPECT_THROW(holder.Get(), Exception);
  holder.Release();
  EXPECT_FALSE(holder.Loaded());
  holder.Fail = false;
  EXPECT_NE(holder.Get(), nullptr);
  holder.Release();
}

TEST_F(ObjectManagerTest, LongIntervalsAreClampedInsteadOfOverflowing) {
  EXPECT_EQ(TObjectManager::IntervalFor(60), 60 * Minute);
  EXPECT_EQ(TObjectManager::IntervalFor(35791), 35791 * Minute);                 // still fits
  EXPECT_EQ(TObjectManager::IntervalFor(71583), TObjectManager::MaxIntervalMs);  // would wrap 32 bits
  EXPECT_EQ(TObjectManager::IntervalFor(std::numeric_limits<std::uint32_t>::max()),
            TObjectManager::MaxIntervalMs);
}

}  // namespace
