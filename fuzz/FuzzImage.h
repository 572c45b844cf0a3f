// One image of a fuzzing run: its record, an owning object list, pixels and a display bitmap
// on the headless backend's software device context, as the host provides them.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/headless/SoftDC.h"
#include "tamrivel/HostContract.h"
#include "tamrivel/HostRecords.h"

namespace fuzzing {

// Deleting an entry destroys its object, as the host's object lists do.
class TFuzzObjectList final : public THostList {
public:
  TFuzzObjectList() = default;
  ~TFuzzObjectList() override {
    for (void *Item : Storage_) delete static_cast<TObject *>(Item);
  }
  int32_t Add(void *Item) override {
    Storage_.push_back(Item);
    Sync();
    return Count - 1;
  }
  void Delete(int32_t Index) override {
    if (Index < 0 || Index >= Count) return;
    auto *Object = static_cast<TObject *>(Storage_[static_cast<size_t>(Index)]);
    Storage_.erase(Storage_.begin() + Index);
    Sync();
    delete Object;
  }

private:
  void Sync() {
    Items = Storage_.data();
    Count = static_cast<int32_t>(Storage_.size());
  }
  std::vector<void *> Storage_;
};

class TFuzzBitmap final : public THostBitmap {
public:
  TFuzzBitmap(int Width, int Height) : DC(Width, Height) {}
  HDC CanvasDC() override { return headless::ToHandle(&DC); }
  headless::TSoftDC DC;
};

class TFuzzImage {
public:
  // A Width x Height image of the value Fill, shown in a display of DisplayWidth x
  // DisplayHeight; the views start equal (zoom 1, no pan, no turn).
  TFuzzImage(int32_t Width, int32_t Height, int32_t DisplayWidth, int32_t DisplayHeight,
             int16_t Fill)
      : Record(std::make_unique<TImageRecord>()),
        Pixels(static_cast<size_t>(Width) * static_cast<size_t>(Height), Fill),
        Bitmap(DisplayWidth, DisplayHeight) {
    std::memset(Record.get(), 0, sizeof(TImageRecord));
    Record->Pixels = Pixels.data();
    Record->ObjList = &Objects;
    Record->DispBitmap = &Bitmap;
    for (TImageGeom *Geom : {&Record->OrgGeom, &Record->CurGeom}) {
      Geom->Scale = 512;
      Geom->PixelBase = 0.5f;
    }
    Record->OrgGeom.Width = static_cast<int16_t>(Width);
    Record->OrgGeom.Height = static_cast<int16_t>(Height);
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

  std::unique_ptr<TImageRecord> Record;
  std::vector<int16_t> Pixels;
  TFuzzBitmap Bitmap;
  // Last, so that it goes first: its objects may look at the record while they are destroyed.
  TFuzzObjectList Objects;
};

}  // namespace fuzzing
