// The entry array behind the host's lists. The plug-in reads Items and Count in place and only
// ever calls Add and Delete, so the array is the host's own: it grows here, by reallocation,
// and nowhere else.
#pragma once

#include <cstdint>

#include "tamrivel/HostContract.h"

namespace hostcore {

class THostListStorage {
public:
  explicit THostListStorage(THostList &List) : List_(List) {}
  THostListStorage(const THostListStorage &) = delete;
  THostListStorage &operator=(const THostListStorage &) = delete;
  ~THostListStorage();

  // Appends Item, growing the array when it is full; returns the new index.
  int32_t Append(void *Item);
  // Removes entry Index and closes the gap; the caller has dealt with the item.
  void RemoveAt(int32_t Index);
  bool ValidIndex(int32_t Index) const { return Index >= 0 && Index < List_.Count; }
  int32_t Capacity() const { return Capacity_; }

private:
  THostList &List_;
  int32_t Capacity_ = 0;
};

}  // namespace hostcore
