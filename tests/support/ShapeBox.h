// The smallest box holding some points, for tests that check where a shape lies. Works with
// any point type that has X and Y members. It is named apart from the rasteriser's TPointBox,
// which is linked into the same programs and starts at zero: under one name the linker could
// keep either one's constructor.
#pragma once

#include <algorithm>
#include <cstdint>

struct TShapeBox {
  int32_t MinX = INT32_MAX;
  int32_t MinY = INT32_MAX;
  int32_t MaxX = INT32_MIN;
  int32_t MaxY = INT32_MIN;

  template <typename TPointLike>
  void Add(const TPointLike &P) {
    MinX = std::min(MinX, static_cast<int32_t>(P.X));
    MinY = std::min(MinY, static_cast<int32_t>(P.Y));
    MaxX = std::max(MaxX, static_cast<int32_t>(P.X));
    MaxY = std::max(MaxY, static_cast<int32_t>(P.Y));
  }

  template <typename TPoints>
  static TShapeBox Of(const TPoints &Points) {
    TShapeBox Box;
    for (const auto &P : Points) Box.Add(P);
    return Box;
  }
};
