// Heap allocations counted: a program that links CountingAllocator.cpp has its global operator
// new and delete replaced by versions that count every allocation, so a benchmark can report
// how many one step of its work makes.
#pragma once

#include <cstdint>

namespace bench {

// Allocations made through operator new since the program started.
int64_t AllocationCount();

}  // namespace bench
