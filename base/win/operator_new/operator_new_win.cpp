// The program's operator new and delete: every block the C++ code makes comes from one small-block
// heap (base/small_block_heap.h). The system's heap under Wine finds a free block by walking a list
// of every free block of a range of sizes, and a document's load and layout, which free and make
// hundreds of thousands of blocks, spent most of their time in that walk. Large blocks still come
// from the system's heap.
#include <new>

#include "base/small_block_heap.h"
#include "base/win/windows_api.h"

namespace {

void* ReserveRegion(std::size_t size) {
  return VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

void* AllocateLarge(std::size_t size) {
  return HeapAlloc(GetProcessHeap(), 0, size);
}

void FreeLarge(void* block) {
  HeapFree(GetProcessHeap(), 0, block);
}

constinit TSmallBlockHeap ProgramHeap(TBlockSource{&ReserveRegion, &AllocateLarge, &FreeLarge});

// As the standard asks: a failed allocation calls the new handler, if there is one, and tries again.
void* AllocateOrNull(std::size_t size) {
  for (;;) {
    if (void* block = ProgramHeap.Allocate(size)) return block;
    const std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) return nullptr;
    handler();
  }
}

void* AllocateOrThrow(std::size_t size) {
  if (void* block = AllocateOrNull(size)) return block;
  throw std::bad_alloc();
}

void* AllocateOrNullCaught(std::size_t size) noexcept {
  try {
    return AllocateOrNull(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

void* operator new(std::size_t size) {
  return AllocateOrThrow(size);
}

void* operator new[](std::size_t size) {
  return AllocateOrThrow(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return AllocateOrNullCaught(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return AllocateOrNullCaught(size);
}

void operator delete(void* block) noexcept {
  ProgramHeap.Free(block);
}

void operator delete[](void* block) noexcept {
  ProgramHeap.Free(block);
}

void operator delete(void* block, std::size_t) noexcept {
  ProgramHeap.Free(block);
}

void operator delete[](void* block, std::size_t) noexcept {
  ProgramHeap.Free(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept {
  ProgramHeap.Free(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept {
  ProgramHeap.Free(block);
}
