// One image of a fuzzing run: the test host kit's image (record, the host's owning object list,
// pixels) with the headless host's display bitmap of its own size, a software device context,
// as the host provides them.
#pragma once

#include <cstdint>
#include <memory>

#include "tests/objects/ObjectsFixture.h"

namespace fuzzing {

class TFuzzImage {
public:
  // A Width x Height image of the value Fill, shown in a display of DisplayWidth x
  // DisplayHeight; the views start equal (zoom 1, no pan, no turn).
  TFuzzImage(int32_t Width, int32_t Height, int32_t DisplayWidth, int32_t DisplayHeight,
             int16_t Fill)
      : Image(Width, Height, Fill), Bitmap(DisplayWidth, DisplayHeight, {}), Record(Image.Record) {
    Record->DispBitmap = &Bitmap;
    for (TImageGeom *Geom : {&Record->OrgGeom, &Record->CurGeom}) Geom->PixelBase = 0.5f;
    Record->CurGeom.Width = static_cast<int16_t>(DisplayWidth);
    Record->CurGeom.Height = static_cast<int16_t>(DisplayHeight);
    for (int32_t I = 0; I < kLabelPosCount; ++I) {
      Record->LabelPos[I].X = 2;
      Record->LabelPos[I].Y = 2 + 20 * I;
    }
  }
  TFuzzImage(const TFuzzImage &) = delete;
  TFuzzImage &operator=(const TFuzzImage &) = delete;
  int32_t Width() const { return Record->OrgGeom.Width; }
  int32_t Height() const { return Record->OrgGeom.Height; }

  objtest::TTestImage Image;
  objtest::TSoftBitmap Bitmap;
  std::unique_ptr<TImageRecord> &Record;
  hostcore::THostObjectList &Objects = Image.Objects;
};

}  // namespace fuzzing
