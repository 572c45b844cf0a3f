// One image record for the tests that call analysis objects directly, without a run: the
// record, the host's own owning object list and the pixels, all filled with one value, shown
// at zoom 1 on a display of the image's size with the label positions a host gives.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/HostObjectList.h"
#include "tamrivel/HostRecords.h"

namespace testhost {

class TTestImage {
public:
  explicit TTestImage(int32_t Width = 512, int32_t Height = 512, int16_t Fill = 0)
      : Record(std::make_unique<TImageRecord>()),
        Pixels(static_cast<size_t>(Width) * static_cast<size_t>(Height), Fill) {
    std::memset(Record.get(), 0, sizeof(TImageRecord));
    Record->ObjList = &Objects;
    Record->Pixels = Pixels.data();
    for (TImageGeom *Geom : {&Record->OrgGeom, &Record->CurGeom}) {
      Geom->Scale = 512;
      Geom->PixelBase = 1.0f;
      Geom->Width = static_cast<int16_t>(Width);
      Geom->Height = static_cast<int16_t>(Height);
    }
    for (int32_t I = 0; I < kLabelPosCount; ++I) {
      Record->LabelPos[I].X = 10;
      Record->LabelPos[I].Y = 10 + 80 * I;
    }
  }
  TTestImage(const TTestImage &) = delete;
  TTestImage &operator=(const TTestImage &) = delete;

  TImageRecord *operator->() { return Record.get(); }
  TImageRecord &operator*() { return *Record; }
  int16_t &Pixel(int32_t X, int32_t Y) {
    return Pixels[static_cast<size_t>(Y) * static_cast<size_t>(Record->OrgGeom.Width) +
                  static_cast<size_t>(X)];
  }

  std::unique_ptr<TImageRecord> Record;
  std::vector<int16_t> Pixels;
  // Last, so that it goes first: its objects may look at the record while they are destroyed.
  hostcore::THostObjectList Objects;
};

}  // namespace testhost
