/*
 * Sends the replaced operator new forms through one malloc wrapper that bumps a shared counter;
 * callers subtract two readings of it.
 */
#include "CountingAllocator.h"

#include <cstdlib>
#include <new>

namespace {

int64_t Allocations = 0;

void *Allocate(size_t Size) {
  ++Allocations;
  // malloc(0) may return null, which AllocateOrThrow would turn into bad_alloc, so a 0-byte
  // request asks for 1.
  return std::malloc(Size == 0 ? 1 : Size);
}

void *AllocateOrThrow(size_t Size) {
  if (void *Block = Allocate(Size)) return Block;
  throw std::bad_alloc();
}

}  // namespace

namespace bench {

int64_t AllocationCount() { return Allocations; }

}  // namespace bench

void *operator new(size_t Size) { return AllocateOrThrow(Size); }
void *operator new[](size_t Size) { return AllocateOrThrow(Size); }
void *operator new(size_t Size, const std::nothrow_t &) noexcept { return Allocate(Size); }
void *operator new[](size_t Size, const std::nothrow_t &) noexcept { return Allocate(Size); }
// Frees leave the counter alone, so it never falls.
void operator delete(void *Block) noexcept { std::free(Block); }
void operator delete[](void *Block) noexcept { std::free(Block); }
void operator delete(void *Block, size_t) noexcept { std::free(Block); }
void operator delete[](void *Block, size_t) noexcept { std::free(Block); }
