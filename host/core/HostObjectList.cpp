#include "core/HostObjectList.h"

namespace hostcore {

THostObjectList::~THostObjectList() { Clear(); }

void THostObjectList::Delete(int32_t Index) {
  if (!Storage_.ValidIndex(Index)) return;
  TObject *Object = static_cast<TObject *>(Items[Index]);
  // Out of the list first: a destructor that looks at the list must not find itself there.
  Storage_.RemoveAt(Index);
  Object->Destroy();
}

void THostObjectList::Clear() {
  while (Count > 0) Delete(Count - 1);
}

}  // namespace hostcore
