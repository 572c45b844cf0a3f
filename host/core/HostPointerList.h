// The host's image list: a plain list of pointers it does not own.
#pragma once

#include <cstdint>

#include "core/HostListStorage.h"
#include "tamrivel/HostContract.h"

namespace hostcore {

class THostPointerList final : public THostList {
public:
  THostPointerList() = default;

  int32_t Add(void *Item) override { return Storage_.Append(Item); }
  // Forgets entry Index; the item itself is left alone. An index outside the list is ignored.
  void Delete(int32_t Index) override;
  const char *ClassName() const override { return "THostPointerList"; }

private:
  THostListStorage Storage_{*this};
};

}  // namespace hostcore
