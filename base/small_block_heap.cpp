#include "base/small_block_heap.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <thread>

namespace {

constexpr std::size_t kStep = 16;
constexpr std::size_t kStepClassesEnd = 1024;  // classes step by 16 bytes up to here
constexpr std::size_t kStepClasses = kStepClassesEnd / kStep;
constexpr int kFirstDoubling = 10;  // 2^10 = kStepClassesEnd
constexpr std::size_t kStepsPerDoubling = 8;
// A free block keeps the pointer to the next in its payload, so the smallest class has room for it.
constexpr std::size_t kSmallestClass = 2;

// The class is kept in the header's first bytes; 0 marks a block from the source's large blocks.
void WriteClass(char* header, std::uint32_t sizeClass) {
  std::memcpy(header, &sizeClass, sizeof sizeClass);
}

std::uint32_t ReadClass(const char* header) {
  std::uint32_t sizeClass = 0;
  std::memcpy(&sizeClass, header, sizeof sizeClass);
  return sizeClass;
}

}  // namespace

std::size_t TSmallBlockHeap::ClassOf(std::size_t bytes) {
  if (bytes <= kStepClassesEnd) return std::max(kSmallestClass, (bytes + kStep - 1) / kStep);
  // bytes lies in (2^doubling, 2^(doubling + 1)], cut into eight steps.
  const int doubling = std::bit_width(bytes - 1) - 1;
  const std::size_t base = std::size_t{1} << doubling;
  const std::size_t step = base / kStepsPerDoubling;
  const std::size_t steps = (bytes - base + step - 1) / step;
  return kStepClasses + static_cast<std::size_t>(doubling - kFirstDoubling) * kStepsPerDoubling + steps;
}

std::size_t TSmallBlockHeap::ClassSize(std::size_t sizeClass) {
  if (sizeClass <= kStepClasses) return sizeClass * kStep;
  const std::size_t past = sizeClass - kStepClasses - 1;
  const std::size_t base = std::size_t{1} << (kFirstDoubling + static_cast<int>(past / kStepsPerDoubling));
  return base + (past % kStepsPerDoubling + 1) * (base / kStepsPerDoubling);
}

void TSmallBlockHeap::Lock() {
  while (Busy_.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
}

void TSmallBlockHeap::Unlock() {
  Busy_.clear(std::memory_order_release);
}

void TSmallBlockHeap::KeepRestOfRegion() {
  while (RegionNext_ != nullptr &&
         static_cast<std::size_t>(RegionEnd_ - RegionNext_) >= ClassSize(kSmallestClass)) {
    const auto rest = static_cast<std::size_t>(RegionEnd_ - RegionNext_);
    std::size_t sizeClass = ClassOf(std::min(rest, kLargestClassSize));
    if (ClassSize(sizeClass) > rest) --sizeClass;
    WriteClass(RegionNext_, static_cast<std::uint32_t>(sizeClass));
    auto* block = reinterpret_cast<TFreeBlock*>(RegionNext_ + kHeaderSize);
    block->Next = FreeBlocks_[sizeClass];
    FreeBlocks_[sizeClass] = block;
    RegionNext_ += ClassSize(sizeClass);
  }
}

char* TSmallBlockHeap::Carve(std::size_t bytes) {
  if (RegionNext_ == nullptr || static_cast<std::size_t>(RegionEnd_ - RegionNext_) < bytes) {
    auto* region = static_cast<char*>(Source_.ReserveRegion(kRegionSize));
    if (region == nullptr) return nullptr;
    KeepRestOfRegion();
    RegionNext_ = region;
    RegionEnd_ = region + kRegionSize;
  }
  char* block = RegionNext_;
  RegionNext_ += bytes;
  return block;
}

void* TSmallBlockHeap::Allocate(std::size_t size) {
  // The smallest block has room for a free list's link.
  const std::size_t bytes = std::max(size, kHeaderSize) + kHeaderSize;
  if (size > kLargestClassSize - kHeaderSize) {
    if (size > SIZE_MAX - kHeaderSize) return nullptr;
    auto* header = static_cast<char*>(Source_.AllocateLarge(size + kHeaderSize));
    if (header == nullptr) return nullptr;
    WriteClass(header, 0);
    return header + kHeaderSize;
  }
  const std::size_t sizeClass = ClassOf(bytes);
  Lock();
  if (TFreeBlock* block = FreeBlocks_[sizeClass]) {
    FreeBlocks_[sizeClass] = block->Next;
    Unlock();
    return block;
  }
  char* header = Carve(ClassSize(sizeClass));
  Unlock();
  if (header == nullptr) return nullptr;
  WriteClass(header, static_cast<std::uint32_t>(sizeClass));
  return header + kHeaderSize;
}

void TSmallBlockHeap::Free(void* block) {
  if (block == nullptr) return;
  char* header = static_cast<char*>(block) - kHeaderSize;
  const std::uint32_t sizeClass = ReadClass(header);
  if (sizeClass == 0) {
    Source_.FreeLarge(header);
    return;
  }
  auto* freed = static_cast<TFreeBlock*>(block);
  Lock();
  freed->Next = FreeBlocks_[sizeClass];
  FreeBlocks_[sizeClass] = freed;
  Unlock();
}
