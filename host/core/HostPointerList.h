// The host's image list: a plain list of pointers it does not own.
#pragma once

#include <cstdint>

#include "core/HostListStorage.h"
#include "tamrivel/HostContract.h"

namespace hostcore {

class THostPointerList final : public THostList {
public:
  THostPointerList() = default;

  int32_t TAMRIVEL_STDCALL Add(void *Item) override { return Storage_.Append(Item); }
  // Forgets entry Index; the item itself is left alone. An index outside the list is ignored.
  void TAMRIVEL_STDCALL Delete(int32_t Index) override;
  // For a list made with new; the host holds its image list as a member.
  void TAMRIVEL_STDCALL Destroy() override { delete this; }
  const char *TAMRIVEL_STDCALL ClassName() const override { return "THostPointerList"; }

private:
  THostListStorage Storage_{*this};
};

}  // namespace hostcore
