/*
 * Manages the array inside a THostList it refers to, and frees that array but not the items.
 */
#include "core/HostListStorage.h"

#include <algorithm>

namespace hostcore {

THostListStorage::~THostListStorage() {
  delete[] List_.Items;
  List_.Items = nullptr;
  List_.Count = 0;
}

int32_t THostListStorage::Append(void *Item) {
  if (List_.Count == Capacity_) {
    // Capacity goes 8, 16, 32 and so on; growing moves the array, so an Items pointer kept from
    // before becomes invalid.
    const int32_t NewCapacity = Capacity_ == 0 ? 8 : Capacity_ * 2;
    void **NewItems = new void *[static_cast<size_t>(NewCapacity)];
    std::copy(List_.Items, List_.Items + List_.Count, NewItems);
    delete[] List_.Items;
    List_.Items = NewItems;
    Capacity_ = NewCapacity;
  }
  List_.Items[List_.Count] = Item;
  return List_.Count++;
}

void THostListStorage::RemoveAt(int32_t Index) {
  std::copy(List_.Items + Index + 1, List_.Items + List_.Count, List_.Items + Index);
  --List_.Count;
  List_.Items[List_.Count] = nullptr;
}

}  // namespace hostcore
