// The object list of an image: it owns its analysis objects. Deleting an entry destroys the
// object through its Destroy, so an object made by the plug-in is freed by the plug-in's own
// code, whichever module deletes the entry.
#pragma once

#include <cstdint>

#include "core/HostListStorage.h"
#include "tamrivel/HostContract.h"

namespace hostcore {

class THostObjectList final : public THostList {
public:
  THostObjectList() = default;
  // Destroys every object still in the list.
  ~THostObjectList();

  int32_t TAMRIVEL_STDCALL Add(void *Item) override { return Storage_.Append(Item); }
  // Removes entry Index and destroys its object. An index outside the list is ignored.
  void TAMRIVEL_STDCALL Delete(int32_t Index) override;
  // For a list made with new; the host's images hold theirs as members.
  void TAMRIVEL_STDCALL Destroy() override { delete this; }
  const char *TAMRIVEL_STDCALL ClassName() const override { return "THostObjectList"; }

  TObject *Object(int32_t Index) const { return static_cast<TObject *>(Items[Index]); }
  void Clear();

private:
  THostListStorage Storage_{*this};
};

}  // namespace hostcore
