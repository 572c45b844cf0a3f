// The x87 precision of the library's own arithmetic, whatever the host set.
//
// The library computes its statistics and the display mapping in extended precision (long
// double, the x87 unit on both the 32-bit and the 64-bit build). How many bits of it the x87
// keeps is a setting of the calling thread's control word, and that is the host's: a host
// whose runtime keeps the full 64-bit significand (a mingw-w64 or Delphi program) and one that
// cuts it to 53 bits (a Visual C++ program, and any 64-bit Windows process at its start) would
// otherwise get different last bits of a mean, and a mapped point that lies a hair off a half
// could round to the other pixel. Every entry point of the library (each export, each object
// operation a host calls, each window procedure) holds a TExtendedPrecision for as long as it
// runs: it sets the precision to the full 64 bits and gives the host its setting back on the
// way out. Only the precision changes; the rounding mode and the exception masks stay the
// host's, and nothing in the library depends on them.
#pragma once

#include <cstdint>

namespace platform {

class TExtendedPrecision {
public:
  TExtendedPrecision() {
#if defined(__i386__) || defined(__x86_64__)
    __asm__ volatile("fnstcw %0" : "=m"(Saved_));
    const uint16_t Extended = static_cast<uint16_t>(Saved_ | kPrecisionBits);
    if (Extended == Saved_) return;
    Changed_ = true;
    __asm__ volatile("fldcw %0" : : "m"(Extended));
#endif
  }
  ~TExtendedPrecision() {
#if defined(__i386__) || defined(__x86_64__)
    if (Changed_) __asm__ volatile("fldcw %0" : : "m"(Saved_));
#endif
  }
  TExtendedPrecision(const TExtendedPrecision &) = delete;
  TExtendedPrecision &operator=(const TExtendedPrecision &) = delete;

private:
  // Bits 8 and 9 of the control word: 11 is the full 64-bit significand.
  static constexpr uint16_t kPrecisionBits = 0x0300;
  uint16_t Saved_ = 0;
  bool Changed_ = false;
};

}  // namespace platform
