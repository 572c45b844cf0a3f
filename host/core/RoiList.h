// The viewer's list of every ROI of every image, and what the user does with it: select ROIs
// in several images at once, delete them, and compare two of them. It works only through what
// a host may do with the plug-in's objects: it reads their fields and the coordinate export,
// sets their selection mark and deletes them from the image's object list (which destroys
// them), then repaints and lets an open run's settings window look again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/HostSession.h"
#include "core/RoiReport.h"
#include "tamrivel/AnaObjects.h"

namespace hostcore {

// One ROI: its image, its place in that image's object list and its report row.
struct TRoiListEntry {
  int32_t ImgNo = 0;
  int32_t ObjNo = 0;
  bool Selected = false;
  TRoiReportRow Row;
};

enum class TRoiListResult { Done, Refused, NoRoi };
const char *RoiListResultText(TRoiListResult Result);

class TRoiList {
public:
  explicit TRoiList(THostSession &Session) : Session_(Session) {}

  // Reads the ROIs again; call before looking at Entries after anything changed.
  void Refresh();
  const std::vector<TRoiListEntry> &Entries() const { return Entries_; }
  // The entry of the ROI with Letter in image ImgNo, or -1.
  int32_t Find(int32_t ImgNo, const std::string &Letter) const;
  // One line of the list for entry Index.
  std::string EntryText(size_t Index) const;

  // Selects exactly the ROIs of the given entries, across images, and clears every other
  // ROI's selection. Refused while a ROI is drawn.
  TRoiListResult Select(const std::vector<int32_t> &Indexes);
  // Deletes the ROIs of the given entries from their images. Refused while a ROI is drawn.
  TRoiListResult Delete(const std::vector<int32_t> &Indexes);
  // Two ROIs side by side and their difference, as text.
  std::string Compare(int32_t First, int32_t Second) const;

private:
  bool Valid(int32_t Index) const {
    return Index >= 0 && Index < static_cast<int32_t>(Entries_.size());
  }
  // The ROI object an entry names, checked again: the host's lists may have changed.
  TRoiInfo *RoiOf(const TRoiListEntry &Entry) const;
  void AfterChange(const std::vector<int32_t> &Images);

  THostSession &Session_;
  std::vector<TRoiListEntry> Entries_;
};

}  // namespace hostcore
