/*
 * Keeps the two-step lookup from panel to slot to image in the records the plug-in reads. The
 * setters write straight into that storage, so a change shows through the record and the index map
 * at once.
 */
#include "core/HostDisplay.h"

#include <algorithm>

namespace hostcore {

THostDisplay::THostDisplay() {
  for (int32_t Slot = 0; Slot < kSlotCount; ++Slot) Slots_[static_cast<size_t>(Slot)] = Slot;
  IndexMap_.SlotToImage = Slots_.data();
  // Zero is a valid slot, so the zeroed record alone would show slot 0 in every panel.
  for (TPanelEntry &Panel : Record_.Panels) Panel.ImgSlot = -1;
  SetRoiColor(MakeColorRef(255, 255, 0));
  SetFormPosition(560, 40);
}

void THostDisplay::SetPanelCount(int32_t Count) {
  Record_.PanelCount = std::clamp(Count, 0, kMaxPanels);
}

void THostDisplay::SetPanelSlot(int32_t Panel, int32_t Slot) {
  if (Panel < 0 || Panel >= kMaxPanels) return;
  Record_.Panels[Panel].ImgSlot = Slot < 0 ? -1 : Slot;
}

int32_t THostDisplay::PanelSlot(int32_t Panel) const {
  if (Panel < 0 || Panel >= kMaxPanels) return -1;
  return Record_.Panels[Panel].ImgSlot;
}

void THostDisplay::SetSlotImage(int32_t Slot, int32_t ImgNo) {
  if (Slot < 0 || Slot >= kSlotCount) return;
  Slots_[static_cast<size_t>(Slot)] = ImgNo;
}

int32_t THostDisplay::SlotImage(int32_t Slot) const {
  if (Slot < 0 || Slot >= kSlotCount) return -1;
  return Slots_[static_cast<size_t>(Slot)];
}

// PanelSlot accepts the whole table, so the panel count is checked here to hide entries left over
// from a larger layout.
int32_t THostDisplay::PanelImage(int32_t Panel) const {
  if (Panel < 0 || Panel >= Record_.PanelCount) return -1;
  const int32_t Slot = PanelSlot(Panel);
  if (Slot < 0) return -1;
  return SlotImage(Slot);
}

void THostDisplay::SetFormPosition(int32_t Left, int32_t Top) {
  Record_.FormLeft = Left;
  Record_.FormTop = Top;
}

}  // namespace hostcore
