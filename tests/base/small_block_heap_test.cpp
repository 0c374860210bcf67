#include "base/small_block_heap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

namespace {

// What the heap asked of its source; regions are freed when the test ends.
struct TSourceLog {
  std::vector<void*> Regions;
  int LargeBlocks = 0;
  bool OutOfMemory = false;
};

TSourceLog* SourceLog = nullptr;

void* LoggedRegion(std::size_t size) {
  if (SourceLog->OutOfMemory) return nullptr;
  void* region = std::malloc(size);
  SourceLog->Regions.push_back(region);
  return region;
}

void* LoggedLarge(std::size_t size) {
  if (SourceLog->OutOfMemory) return nullptr;
  ++SourceLog->LargeBlocks;
  return std::malloc(size);
}

void FreeLogged(void* block) {
  --SourceLog->LargeBlocks;
  std::free(block);
}

class SmallBlockHeapTest : public ::testing::Test {
 protected:
  SmallBlockHeapTest() { SourceLog = &Log; }
  ~SmallBlockHeapTest() override {
    for (void* region : Log.Regions) std::free(region);
    SourceLog = nullptr;
  }

  TSourceLog Log;
  TSmallBlockHeap Heap{TBlockSource{&LoggedRegion, &LoggedLarge, &FreeLogged}};
};

// A block filled with a pattern of its own, to see that no other block's writes reached it.
struct TFilledBlock {
  unsigned char* Bytes;
  std::size_t Size;
  unsigned char Pattern;
};

TFilledBlock Fill(void* block, std::size_t size, unsigned char pattern) {
  std::memset(block, pattern, size);
  return {static_cast<unsigned char*>(block), size, pattern};
}

bool Intact(const TFilledBlock& block) {
  for (std::size_t i = 0; i < block.Size; ++i)
    if (block.Bytes[i] != block.Pattern) return false;
  return true;
}

TEST(SmallBlockHeapClassesTest, EveryBlockSizeGetsTheSmallestClassThatHoldsIt) {
  std::size_t previous = 0;
  for (std::size_t bytes = 1; bytes <= TSmallBlockHeap::kLargestClassSize; ++bytes) {
    const std::size_t sizeClass = TSmallBlockHeap::ClassOf(bytes);
    ASSERT_LT(sizeClass, TSmallBlockHeap::kClassCount) << bytes;
    ASSERT_GE(sizeClass, previous) << bytes;
    const std::size_t size = TSmallBlockHeap::ClassSize(sizeClass);
    ASSERT_GE(size, bytes);
    ASSERT_EQ(size % TSmallBlockHeap::kAlignment, 0U) << bytes;
    // At most an eighth wasted past the step classes, and the class below would not hold the block.
    if (bytes > 1024) {
      ASSERT_LE(size - bytes, size / 8) << bytes;
    }
    if (sizeClass > 2) {
      ASSERT_LT(TSmallBlockHeap::ClassSize(sizeClass - 1), bytes) << bytes;
    }
    previous = sizeClass;
  }
  EXPECT_EQ(TSmallBlockHeap::ClassOf(TSmallBlockHeap::kLargestClassSize), TSmallBlockHeap::kClassCount - 1);
}

TEST_F(SmallBlockHeapTest, BlocksAreAlignedAndKeepTheirBytesWhileOthersComeAndGo) {
  std::mt19937 random(7);
  std::vector<TFilledBlock> live;
  for (int round = 0; round < 20000; ++round) {
    if (!live.empty() && random() % 3 == 0) {
      const std::size_t at = random() % live.size();
      ASSERT_TRUE(Intact(live[at])) << round;
      Heap.Free(live[at].Bytes);
      live[at] = live.back();
      live.pop_back();
      continue;
    }
    // Mostly small blocks, a few of every larger class and some past the classes.
    const std::size_t size = random() % 8 == 0 ? random() % 100000 : random() % 600;
    void* block = Heap.Allocate(size);
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % TSmallBlockHeap::kAlignment, 0U);
    live.push_back(Fill(block, size, static_cast<unsigned char>(round)));
  }
  for (const TFilledBlock& block : live) {
    ASSERT_TRUE(Intact(block));
    Heap.Free(block.Bytes);
  }
  EXPECT_EQ(Log.LargeBlocks, 0);
}

TEST_F(SmallBlockHeapTest, AFreedBlockServesTheNextRequestOfItsClass) {
  // A load frees and makes line records all the time: the heap must not grow with that.
  void* first = Heap.Allocate(1500);
  Heap.Free(first);
  for (int n = 0; n < 100000; ++n) {
    void* block = Heap.Allocate(1400 + n % 100);
    ASSERT_EQ(block, first);
    Heap.Free(block);
  }
  EXPECT_EQ(Log.Regions.size(), 1U);
  // Blocks of size zero are distinct.
  void* a = Heap.Allocate(0);
  void* b = Heap.Allocate(0);
  EXPECT_NE(a, b);
  Heap.Free(a);
  Heap.Free(b);
  Heap.Free(nullptr);
}

TEST_F(SmallBlockHeapTest, TheRestOfAFullRegionIsUsedForSmallerBlocks) {
  constexpr std::size_t kBig = 60000;
  std::vector<void*> blocks;
  // Seventeen blocks of 60 KB fill one region but for 4 KB, and the eighteenth starts the next: the
  // 4 KB left wait for a request of their size.
  for (int n = 0; n < 18; ++n) blocks.push_back(Heap.Allocate(kBig));
  ASSERT_EQ(Log.Regions.size(), 2U);
  const auto* firstRegion = static_cast<const char*>(Log.Regions[0]);
  void* small = Heap.Allocate(4000);
  const auto* at = static_cast<const char*>(small);
  EXPECT_TRUE(at > firstRegion && at < firstRegion + TSmallBlockHeap::kRegionSize);
  Heap.Free(small);
  for (void* block : blocks) Heap.Free(block);
}

TEST_F(SmallBlockHeapTest, ASourceWithoutMemoryGivesNull) {
  Log.OutOfMemory = true;
  EXPECT_EQ(Heap.Allocate(100), nullptr);
  EXPECT_EQ(Heap.Allocate(1000000), nullptr);
  EXPECT_EQ(Heap.Allocate(SIZE_MAX - 8), nullptr);
  Log.OutOfMemory = false;
  void* block = Heap.Allocate(100);
  EXPECT_NE(block, nullptr);
  Heap.Free(block);
}

TEST_F(SmallBlockHeapTest, ThreadsMakingAndFreeingBlocksAtOnceKeepEachOthersBytes) {
  std::vector<std::thread> threads;
  std::vector<int> failures(4, 0);
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([this, t, &failures] {
      std::mt19937 random(static_cast<unsigned>(t));
      std::vector<TFilledBlock> live;
      for (int round = 0; round < 20000; ++round) {
        if (live.size() > 50) {
          const std::size_t at = random() % live.size();
          failures[static_cast<std::size_t>(t)] += !Intact(live[at]);
          Heap.Free(live[at].Bytes);
          live[at] = live.back();
          live.pop_back();
        }
        const std::size_t size = 1 + random() % 3000;
        live.push_back(Fill(Heap.Allocate(size), size, static_cast<unsigned char>(t * 50 + round % 50)));
      }
      for (const TFilledBlock& block : live) {
        failures[static_cast<std::size_t>(t)] += !Intact(block);
        Heap.Free(block.Bytes);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(failures, std::vector<int>(4, 0));
}

}  // namespace
