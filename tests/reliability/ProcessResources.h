// What the process holds, to tell whether repeating the same work leaks: GDI objects, USER
// objects, heap bytes in use and private memory. A count the build cannot take is -1.
#pragma once

#include <cstdint>
#include <string>

namespace reliability {

struct TProcessResources {
  int64_t GdiObjects = -1;
  int64_t UserObjects = -1;
  int64_t HeapBytes = -1;     // bytes in use in the process's heaps
  int64_t PrivateBytes = -1;  // memory of the process no other process shares
};

TProcessResources CountProcessResources();
// How the counts are taken in this build, for the test's report.
std::string ResourceCountMethod();

}  // namespace reliability
