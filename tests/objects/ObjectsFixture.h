// A tiny host for the analysis-object tests: image records with their owning object lists and
// pixels, objects made by other plug-ins, and (natively) a display bitmap on the software device
// context.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "tamrivel/AnaObjects.h"
#include "tamrivel/HostContract.h"
#include "tamrivel/HostRecords.h"

#ifndef _WIN32
#include "platform/headless/SoftDC.h"
#endif

namespace objtest {

// Owns its objects, as the host's object lists do: deleting an entry destroys the object.
class TOwningList final : public THostList {
public:
  void TAMRIVEL_STDCALL Destroy() override { delete this; }
  TOwningList() = default;
  ~TOwningList() {
    for (void *Item : Storage_) static_cast<TObject *>(Item)->Destroy();
  }
  int32_t TAMRIVEL_STDCALL Add(void *Item) override {
    Storage_.push_back(Item);
    Sync();
    return Count - 1;
  }
  void TAMRIVEL_STDCALL Delete(int32_t Index) override {
    if (Index < 0 || Index >= Count) return;
    auto *Object = static_cast<TObject *>(Storage_[static_cast<size_t>(Index)]);
    Storage_.erase(Storage_.begin() + Index);
    Sync();
    Object->Destroy();
  }
  TObject *At(int32_t Index) const { return static_cast<TObject *>(Items[Index]); }

private:
  void Sync() {
    Items = Storage_.data();
    Count = static_cast<int32_t>(Storage_.size());
  }
  std::vector<void *> Storage_;
};

// The image list: it holds pointers it does not own.
class TPointerList final : public THostList {
public:
  void TAMRIVEL_STDCALL Destroy() override { delete this; }
  int32_t TAMRIVEL_STDCALL Add(void *Item) override {
    Storage_.push_back(Item);
    Items = Storage_.data();
    Count = static_cast<int32_t>(Storage_.size());
    return Count - 1;
  }
  void TAMRIVEL_STDCALL Delete(int32_t Index) override {
    Storage_.erase(Storage_.begin() + Index);
    Items = Storage_.data();
    Count = static_cast<int32_t>(Storage_.size());
  }

private:
  std::vector<void *> Storage_;
};

// A combined object as another plug-in makes it, with any class name and kind.
class TForeignObject final : public TAnaCombiBase {
public:
  void TAMRIVEL_STDCALL Destroy() override { delete this; }
  TForeignObject(const char *Name, int32_t Kind) : Name_(Name) {
    Create();
    AnaKind = Kind;
  }
  bool TAMRIVEL_STDCALL Draw() override { return true; }
  const char *TAMRIVEL_STDCALL ClassName() const override { return Name_.c_str(); }

private:
  std::string Name_;
};

#ifndef _WIN32
// A display bitmap whose canvas is a software device context.
class TSoftBitmap final : public THostBitmap {
public:
  void TAMRIVEL_STDCALL Destroy() override { delete this; }
  TSoftBitmap(int Width, int Height) : DC(Width, Height) {}
  HDC TAMRIVEL_STDCALL CanvasDC() override { return headless::ToHandle(&DC); }
  headless::TSoftDC DC;
};
#endif

// One image: its record, its object list and its pixels, all filled with one value.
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

  TImageRecord *operator->() { return Record.get(); }
  TImageRecord &operator*() { return *Record; }
  int16_t &Pixel(int32_t X, int32_t Y) {
    return Pixels[static_cast<size_t>(Y) * static_cast<size_t>(Record->OrgGeom.Width) +
                  static_cast<size_t>(X)];
  }

  std::unique_ptr<TImageRecord> Record;
  std::vector<int16_t> Pixels;
  // Last, so that it goes first: its objects may look at the record while they are destroyed.
  TOwningList Objects;
};

}  // namespace objtest
