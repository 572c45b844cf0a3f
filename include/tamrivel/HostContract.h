// How the host and the plug-in call each other's objects.
//
// Both modules are single-inheritance C++ built by the same compiler family (g++, i686), with
// the class table pointer at offset 0 and 32-bit pointers. Every object that crosses the
// boundary derives from TObject. The host implements the lists and the display bitmap; the
// plug-in only calls their operations and never frees or reallocates host memory.
#pragma once

#include <cstdint>

#include "tamrivel/Layout.h"
#include "tamrivel/WinTypes.h"

class TObject {
public:
  TObject() = default;
  TObject(const TObject &) = delete;
  TObject &operator=(const TObject &) = delete;
  virtual ~TObject() = default;
  // Every class overrides it with its own name, e.g. "TOvRoiInfo". Objects of other plug-ins
  // are recognised by this name, never by class identity.
  virtual const char *ClassName() const { return "TObject"; }
};

// The image list and every object list. Items and Count are read in place by the plug-in.
class THostList : public TObject {
public:
  // Appends Item and returns its index. Called by host code and by the plug-in.
  virtual int32_t Add(void *Item) = 0;
  // Removes entry Index; an owning list (the object lists) destroys the object.
  virtual void Delete(int32_t Index) = 0;

  void *Item(int32_t Index) const { return Items[Index]; }

  void **Items = nullptr;  // offset 4
  int32_t Count = 0;       // offset 8
};
TAMRIVEL_CHECK_OFFSET(THostList, Items, 4)
TAMRIVEL_CHECK_OFFSET(THostList, Count, 8)
TAMRIVEL_CHECK_SIZE(THostList, 12);

// The image record's DispBitmap.
class THostBitmap : public TObject {
public:
  // A device context with the host's pen, brush and font selected, on which analysis objects
  // draw. It stays the bitmap's for as long as the bitmap lives.
  virtual HDC CanvasDC() = 0;
};
