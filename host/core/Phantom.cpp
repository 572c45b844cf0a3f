/*
 * Builds the image pixel by pixel: the nominal value at the pixel's position plus one noise value,
 * clamped to 16 bits. The generator's state runs on from pixel to pixel, so the row-by-row order
 * is part of the result.
 */
#include "core/Phantom.h"

#include <algorithm>

namespace hostcore {
namespace {

// xorshift32: fixed, tiny and the same everywhere, unlike the standard distributions.
class TNoise {
public:
  // A zero state would stay zero through the shifts and xors, so seed 0 is replaced by 1.
  explicit TNoise(uint32_t Seed) : State_(Seed == 0 ? 1u : Seed) {}

  // A value from -Amplitude to Amplitude, roughly bell-shaped (the mean of three draws).
  int Next(int Amplitude) {
    if (Amplitude <= 0) return 0;
    // Amplitude 10 gives draws of 0 to 20, a sum of 0 to 60 and so a result of -10 to 10.
    const uint32_t Span = static_cast<uint32_t>(2 * Amplitude + 1);
    const int Sum = Draw(Span) + Draw(Span) + Draw(Span);
    return Sum / 3 - Amplitude;
  }

private:
  int Draw(uint32_t Span) {
    State_ ^= State_ << 13;
    State_ ^= State_ >> 17;
    State_ ^= State_ << 5;
    return static_cast<int>(State_ % Span);
  }

  uint32_t State_;
};

int16_t NominalValue(double X, double Y, double Side) {
  int16_t Value = kAirHU;
  for (const TPhantomDisc &Disc : kPhantomDiscs) {
    const double DX = X - Disc.CenterX * Side;
    const double DY = Y - Disc.CenterY * Side;
    const double R = Disc.Radius * Side;
    // The last matching disc wins, so the body must stay ahead of its inserts in the table.
    if (DX * DX + DY * DY <= R * R) Value = Disc.Value;
  }
  return Value;
}

}  // namespace

std::vector<int16_t> MakePhantom(const TPhantomParams &Params) {
  const int Width = std::max(Params.Width, 1);
  const int Height = std::max(Params.Height, 1);
  std::vector<int16_t> Pixels(static_cast<size_t>(Width) * static_cast<size_t>(Height));
  const double Side = std::min(Width, Height);
  const double CX = (Width - 1) / 2.0;
  const double CY = (Height - 1) / 2.0;
  TNoise Noise(Params.Seed);
  size_t Index = 0;
  for (int Y = 0; Y < Height; ++Y) {
    for (int X = 0; X < Width; ++X) {
      const int Value = NominalValue(X - CX, Y - CY, Side) + Noise.Next(Params.NoiseAmplitude);
      Pixels[Index++] = static_cast<int16_t>(std::clamp(Value, -32768, 32767));
    }
  }
  return Pixels;
}

}  // namespace hostcore
