/*
 * Checks the index before the storage removes the entry.
 */
#include "core/HostPointerList.h"

namespace hostcore {

void THostPointerList::Delete(int32_t Index) {
  if (!Storage_.ValidIndex(Index)) return;
  Storage_.RemoveAt(Index);
}

}  // namespace hostcore
