// Runs a test's statistics with each summing loop this processor has: the scalar one forced,
// then the vector one, the loop in force before put back at the end of the scope.
#pragma once

#include <vector>

#include "geometry/RunSums.h"

namespace sumloops {

inline std::vector<TSumLoop> Available() {
  std::vector<TSumLoop> Loops;
  for (const TSumLoop Loop : {TSumLoop::Scalar, TSumLoop::Sse2}) {
    if (SumLoopAvailable(Loop)) Loops.push_back(Loop);
  }
  return Loops;
}

inline const char *Name(TSumLoop Loop) { return Loop == TSumLoop::Scalar ? "scalar" : "SSE2"; }

class TScope {
public:
  explicit TScope(TSumLoop Loop) : Before_(CurrentSumLoop()) { UseSumLoop(Loop); }
  ~TScope() { UseSumLoop(Before_); }
  TScope(const TScope &) = delete;
  TScope &operator=(const TScope &) = delete;

private:
  TSumLoop Before_;
};

}  // namespace sumloops
