// The host's display record (panel table, ROI colour, settings window position) and its index
// map from image slots to image indexes. Both are handed to the plug-in by address and must
// stay where they are for the whole run, so they live here in fixed storage.
#pragma once

#include <array>
#include <cstdint>

#include "core/HostDisplayBitmap.h"
#include "tamrivel/HostRecords.h"

namespace hostcore {

// Slot s is image s in this host's index map, so the map holds a slot for every image the
// viewer may open: a study's folder of several series runs to hundreds or thousands of slices,
// and a slot missing would make the slices past it unreachable.
constexpr int kSlotCount = 4096;

class THostDisplay {
public:
  // No panels in use, every panel empty (-1), slot s mapped to image s, ROI colour yellow,
  // settings window at (560, 40), beside a main window of one 512-pixel panel.
  THostDisplay();
  THostDisplay(const THostDisplay &) = delete;
  THostDisplay &operator=(const THostDisplay &) = delete;

  TDisplayRecord &Record() { return Record_; }
  const TDisplayRecord &Record() const { return Record_; }
  TIndexMap &IndexMap() { return IndexMap_; }

  // Limited to 0..25: the panel table has no more entries.
  void SetPanelCount(int32_t Count);
  int32_t PanelCount() const { return Record_.PanelCount; }
  // Panel outside 0..24 is ignored; Slot -1 empties the panel.
  void SetPanelSlot(int32_t Panel, int32_t Slot);
  int32_t PanelSlot(int32_t Panel) const;
  // Slot outside the map is ignored.
  void SetSlotImage(int32_t Slot, int32_t ImgNo);
  int32_t SlotImage(int32_t Slot) const;
  // The image index shown in a panel in use, or -1 for an empty or unused panel.
  int32_t PanelImage(int32_t Panel) const;

  void SetRoiColor(TColorRef Color) { Record_.RoiColor = static_cast<int32_t>(Color); }
  TColorRef RoiColor() const { return static_cast<TColorRef>(Record_.RoiColor); }
  void SetFormPosition(int32_t Left, int32_t Top);

private:
  TDisplayRecord Record_ = {};
  TIndexMap IndexMap_ = {};
  std::array<int32_t, kSlotCount> Slots_ = {};
};

}  // namespace hostcore
