// How the host and the plug-in call each other's objects, in C++.
//
// These classes are the C++ view of the class tables in Tamrivel.h, which every host compiler
// can read: the class-table pointer at offset 0, single inheritance, and every virtual operation
// __stdcall with the object as the first stack argument (g++ and clang pass `this` on the stack
// for a stdcall member). No class here has a virtual destructor, because compilers disagree on
// how many table slots one takes: slot 0 is Destroy, which frees the object, slot 1 ClassName.
// Each concrete class implements Destroy; the destructors of the shared bases are protected, so
// an object is freed through Destroy or as its own concrete class, never through a base.
//
// The field offsets are checked against the C structs of Tamrivel.h where each class is
// declared; the slot positions are checked by a test that compares every compiled slot with the
// C struct and calls every slot through the C table of a live object.
#pragma once

#include <cstdint>
#include <memory>

#include "tamrivel/Layout.h"
#include "tamrivel/Tamrivel.h"
#include "tamrivel/WinTypes.h"

#define TAMRIVEL_STDCALL TAM_STDCALL

class TObject {
public:
  TObject(const TObject &) = delete;
  TObject &operator=(const TObject &) = delete;
  // Slot 0: frees the object. Owning lists call it when an entry is deleted.
  virtual void TAMRIVEL_STDCALL Destroy() = 0;
  // Slot 1: every class overrides it with its own name, e.g. "TOvRoiInfo". Objects of other
  // modules are recognised by this name, never by class identity.
  virtual const char *TAMRIVEL_STDCALL ClassName() const { return "TObject"; }

protected:
  TObject() = default;
  ~TObject() = default;
};
TAMRIVEL_CHECK_SIZE(TObject, sizeof(TamObject));

// Frees an object through its Destroy, for std::unique_ptr and the owning containers.
struct TDestroyObject {
  void operator()(TObject *Object) const {
    if (Object != nullptr) Object->Destroy();
  }
};
template <typename T>
using TOwned = std::unique_ptr<T, TDestroyObject>;

// The image list and every object list. Items and Count are read in place by the plug-in.
class THostList : public TObject {
public:
  // Slot 2: appends Item and returns its index. Called by host code and by the plug-in.
  virtual int32_t TAMRIVEL_STDCALL Add(void *Item) = 0;
  // Slot 3: removes entry Index; an owning list (the object lists) destroys the object.
  virtual void TAMRIVEL_STDCALL Delete(int32_t Index) = 0;

  void *Item(int32_t Index) const { return Items[Index]; }

  void **Items = nullptr;  // offset 4
  int32_t Count = 0;       // offset 8

protected:
  THostList() = default;
  ~THostList() = default;
};
TAMRIVEL_CHECK_SAME(THostList, TamHostList, Items)
TAMRIVEL_CHECK_SAME(THostList, TamHostList, Count)
TAMRIVEL_CHECK_SIZE(THostList, sizeof(TamHostList));

// The image record's DispBitmap.
class THostBitmap : public TObject {
public:
  // Slot 2: a device context with the host's pen, brush and font selected, on which analysis
  // objects draw. It stays the bitmap's for as long as the bitmap lives.
  virtual HDC TAMRIVEL_STDCALL CanvasDC() = 0;

protected:
  THostBitmap() = default;
  ~THostBitmap() = default;
};
TAMRIVEL_CHECK_SIZE(THostBitmap, sizeof(TamHostBitmap));
