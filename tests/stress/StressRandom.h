// The random source of a stress session. Everything it gives is derived from the 64-bit
// generator's raw output with plain integer arithmetic, so one seed replays the same session
// with every standard library.
#pragma once

#include <cstdint>
#include <random>

namespace stress {

class TStressRandom {
public:
  explicit TStressRandom(uint64_t Seed) : Engine_(Seed) {}

  // 0 .. Count - 1; 0 when Count is not positive.
  int32_t Below(int32_t Count) {
    if (Count <= 0) return 0;
    return static_cast<int32_t>(Engine_() % static_cast<uint64_t>(Count));
  }
  // Low .. High, both included.
  int32_t Range(int32_t Low, int32_t High) {
    if (High <= Low) return Low;
    const int64_t Span = int64_t{High} - Low + 1;
    return static_cast<int32_t>(Low + static_cast<int64_t>(Engine_() % static_cast<uint64_t>(Span)));
  }
  // True with a chance of Percent in a hundred.
  bool Chance(int32_t Percent) { return Below(100) < Percent; }

private:
  std::mt19937_64 Engine_;
};

}  // namespace stress
