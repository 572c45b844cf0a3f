// A synthetic CT slice, so the host works with no image files: air (-1000 HU) around a water
// disc (0 HU) holding a bone insert (+1000 HU), a fat insert (-100 HU) and a lung insert
// (-800 HU), with a little noise from a fixed seed. The same seed gives the same pixels on
// every platform.
#pragma once

#include <cstdint>
#include <vector>

namespace hostcore {

struct TPhantomParams {
  int Width = 512;
  int Height = 512;
  int NoiseAmplitude = 10;  // largest deviation from the nominal value, HU
  uint32_t Seed = 20240611;
};

// The file name the phantom's image record carries: plainly synthetic, no file extension.
constexpr char kPhantomName[] = "synthetic phantom";

// Width x Height values, top row first.
std::vector<int16_t> MakePhantom(const TPhantomParams &Params);

// Nominal values of the phantom's materials.
constexpr int16_t kAirHU = -1000;
constexpr int16_t kWaterHU = 0;
constexpr int16_t kBoneHU = 1000;
constexpr int16_t kFatHU = -100;
constexpr int16_t kLungHU = -800;

// The circles of the phantom, as fractions of the smaller image side, centre offsets from the
// image centre (x right, y down). The body first; an insert's value replaces the body's.
struct TPhantomDisc {
  double CenterX;
  double CenterY;
  double Radius;
  int16_t Value;
};
constexpr TPhantomDisc kPhantomDiscs[] = {
    {0.0, 0.0, 0.40, kWaterHU},
    {0.16, -0.14, 0.07, kBoneHU},
    {-0.20, 0.06, 0.06, kFatHU},
    {0.08, 0.20, 0.09, kLungHU},
};

}  // namespace hostcore
