#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

// Where a small-block heap gets its memory: regions it carves into blocks and keeps for good, and
// blocks too large for its size classes, handed out and given back one by one.
struct TBlockSource {
  void* (*ReserveRegion)(std::size_t size) = nullptr;
  void* (*AllocateLarge)(std::size_t size) = nullptr;
  void (*FreeLarge)(void* block) = nullptr;
};

// A heap for the many small blocks a program makes and frees: each request is rounded up to one of
// a few size classes, and a block given back waits in its class's list for the next request of that
// class, so neither costs more than a lock and a few pointer moves whatever the program freed
// before. (A first-fit heap walks past every free block too small for the request; a document's
// thousands of line records of a few hundred bytes each made that walk most of a load's time.)
// Blocks are aligned to 16 bytes; each carries its class in a 16-byte header in front of it. The
// regions are never given back: the blocks carved from them are used again instead. Safe to use
// from several threads; constant-initialised, so it serves allocations made before the program's own
// start.
class TSmallBlockHeap {
 public:
  static constexpr std::size_t kAlignment = 16;
  static constexpr std::size_t kHeaderSize = 16;
  // Blocks up to this size, header included, come from the regions; larger ones from the source.
  static constexpr std::size_t kLargestClassSize = 65536;
  static constexpr std::size_t kRegionSize = std::size_t{1} << 20;
  static constexpr std::size_t kClassCount = 113;

  explicit constexpr TSmallBlockHeap(const TBlockSource& source) : Source_(source) {}
  TSmallBlockHeap(const TSmallBlockHeap&) = delete;
  TSmallBlockHeap& operator=(const TSmallBlockHeap&) = delete;

  // A block of at least `size` bytes, or null when the source has no more memory.
  void* Allocate(std::size_t size);
  // Gives back a block this heap handed out; null is ignored.
  void Free(void* block);

  // The size class of a block of `bytes` bytes, header included (at most kLargestClassSize), and
  // the bytes a block of a class takes. Classes step by 16 bytes up to 1 KB, then by an eighth of
  // each power of two, so a block wastes at most an eighth of its size.
  static std::size_t ClassOf(std::size_t bytes);
  static std::size_t ClassSize(std::size_t sizeClass);

 private:
  struct TFreeBlock {
    TFreeBlock* Next;
  };

  // Takes the next `bytes` of the current region, starting a new region when it has too few;
  // null when the source has no region to give.
  char* Carve(std::size_t bytes);
  // What is left of the current region goes to the free lists, in blocks of the largest classes
  // that fit, before a new region is started.
  void KeepRestOfRegion();
  void Lock();
  void Unlock();

  TBlockSource Source_;
  std::atomic_flag Busy_;
  TFreeBlock* FreeBlocks_[kClassCount] = {};
  char* RegionNext_ = nullptr;
  char* RegionEnd_ = nullptr;
};
