/*
 * Keeps a snapshot of the ROI objects in the session's images and selects, deletes and compares
 * through it. Refresh pairs each object with its report row; callers then pass indexes into that
 * snapshot, and Select and Delete turn them back into live objects before changing anything. Both
 * finish in AfterChange, which rebuilds the snapshot, so indexes held from before the call may
 * name other ROIs afterwards.
 */
#include "core/RoiList.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/RecordDump.h"
#include "tamrivel/AnaObjects.h"

namespace hostcore {

const char *RoiListResultText(TRoiListResult Result) {
  switch (Result) {
    case TRoiListResult::Done:
      return "done";
    case TRoiListResult::Refused:
      return "refused: a ROI is being drawn";
    case TRoiListResult::NoRoi:
      return "no such ROI";
  }
  return "";
}

void TRoiList::Refresh() {
  Entries_.clear();
  const std::vector<TRoiReportRow> Rows = CollectRoiReport(Session_);
  // Counts ROIs across all images, not per image. With objects ROI, label, ROI in image 0 and one
  // ROI in image 1, the entries get ObjNo 0, 2, 0 and rows 0, 1, 2. If the report is shorter, the
  // remaining ROIs are left out of the list.
  size_t Next = 0;
  for (int32_t ImgNo = 0; ImgNo < Session_.ImageCount(); ++ImgNo) {
    THostObjectList &Objects = Session_.Image(ImgNo).Objects();
    for (int32_t ObjNo = 0; ObjNo < Objects.Count; ++ObjNo) {
      const TObject *Object = Objects.Object(ObjNo);
      if (Object == nullptr || !IsRoiObject(*Object)) continue;
      // The report lists the same ROIs in the same order.
      if (Next >= Rows.size()) return;
      TRoiListEntry Entry;
      Entry.ImgNo = ImgNo;
      Entry.ObjNo = ObjNo;
      Entry.Selected = static_cast<const TRoiInfo *>(Object)->Selected;
      Entry.Row = Rows[Next++];
      Entries_.push_back(Entry);
    }
  }
}

// Both parts are needed because a letter can occur in several images. The index holds until the
// next Refresh.
int32_t TRoiList::Find(int32_t ImgNo, const std::string &Letter) const {
  for (size_t Index = 0; Index < Entries_.size(); ++Index) {
    if (Entries_[Index].ImgNo == ImgNo && Entries_[Index].Row.Letter == Letter) {
      return static_cast<int32_t>(Index);
    }
  }
  return -1;
}

std::string TRoiList::EntryText(size_t Index) const {
  if (Index >= Entries_.size()) return std::string();
  const TRoiListEntry &Entry = Entries_[Index];
  const TRoiReportRow &Row = Entry.Row;
  // By the image's file name, which the user knows it by, not its place in the list.
  const std::string File = Session_.Image(Entry.ImgNo).FileName();
  char Text[512];
  if (Row.HasStats) {
    // %.4g keeps four significant digits: 1234.56 shows as 1235 and 0.0123456 as 0.01235. snprintf
    // cuts an overlong line to fit Text.
    std::snprintf(Text, sizeof(Text), "%s %s %s  %-8s  mean %.4g %s  SD %.4g  %d px  %.1f mm2",
                  Entry.Selected ? "*" : " ", File.c_str(), Row.Letter.c_str(),
                  Row.Kind.c_str(), Row.Mean, Row.Unit.c_str(), Row.StdDev,
                  static_cast<int>(Row.PixelCount), Row.Area);
  } else {
    std::snprintf(Text, sizeof(Text), "%s %s %s  %-8s  (not drawn since its last change)",
                  Entry.Selected ? "*" : " ", File.c_str(), Row.Letter.c_str(),
                  Row.Kind.c_str());
  }
  return Text;
}

// Confirms that the place still holds some ROI, not that it is the one Refresh saw there, so the
// entries must be fresh when this is used to change things.
TRoiInfo *TRoiList::RoiOf(const TRoiListEntry &Entry) const {
  if (Entry.ImgNo < 0 || Entry.ImgNo >= Session_.ImageCount()) return nullptr;
  THostObjectList &Objects = Session_.Image(Entry.ImgNo).Objects();
  if (Entry.ObjNo < 0 || Entry.ObjNo >= Objects.Count) return nullptr;
  TObject *Object = Objects.Object(Entry.ObjNo);
  if (Object == nullptr || !IsRoiObject(*Object)) return nullptr;
  return static_cast<TRoiInfo *>(Object);
}

// Also runs with no images to repaint: an open run is still started again and the entries are
// still read anew.
void TRoiList::AfterChange(const std::vector<int32_t> &Images) {
  for (int32_t ImgNo : Images) Session_.RepaintPanelsOf(ImgNo);
  // StartAnalysis again makes an open run's settings window look at the selection anew, as
  // it does after the host closes an image.
  if (Session_.RunOpen()) Session_.Start();
  // Comes last so that the entries show the lists as they are after the restart.
  Refresh();
}

TRoiListResult TRoiList::Select(const std::vector<int32_t> &Indexes) {
  if (!Session_.HostOpsEnabled()) return TRoiListResult::Refused;
  // All indexes are checked before the first change, so one bad index leaves every selection as it
  // was.
  for (int32_t Index : Indexes) {
    if (!Valid(Index) || RoiOf(Entries_[static_cast<size_t>(Index)]) == nullptr) {
      return TRoiListResult::NoRoi;
    }
  }
  std::vector<int32_t> Changed;
  // Visits all entries, not just the chosen ones, to clear the others. With 0 and 1 selected and
  // Indexes {1, 2}, entry 0 is cleared, 1 is skipped and 2 is set; an empty Indexes clears them
  // all.
  for (size_t Index = 0; Index < Entries_.size(); ++Index) {
    TRoiInfo *Roi = RoiOf(Entries_[Index]);
    if (Roi == nullptr) continue;
    const bool Wanted =
        std::find(Indexes.begin(), Indexes.end(), static_cast<int32_t>(Index)) != Indexes.end();
    if (Roi->Selected == Wanted) continue;
    Roi->Selected = Wanted;
    Changed.push_back(Entries_[Index].ImgNo);
  }
  std::sort(Changed.begin(), Changed.end());
  // An image with several changed ROIs is repainted once.
  Changed.erase(std::unique(Changed.begin(), Changed.end()), Changed.end());
  AfterChange(Changed);
  return TRoiListResult::Done;
}

TRoiListResult TRoiList::Delete(const std::vector<int32_t> &Indexes) {
  if (!Session_.HostOpsEnabled()) return TRoiListResult::Refused;
  std::vector<std::pair<int32_t, int32_t>> Doomed;  // image, object index
  for (int32_t Index : Indexes) {
    if (!Valid(Index) || RoiOf(Entries_[static_cast<size_t>(Index)]) == nullptr) {
      return TRoiListResult::NoRoi;
    }
    const TRoiListEntry &Entry = Entries_[static_cast<size_t>(Index)];
    Doomed.emplace_back(Entry.ImgNo, Entry.ObjNo);
  }
  // From the last object to the first, so that the indexes still to go stay where they are.
  std::sort(Doomed.begin(), Doomed.end());
  // An index given twice must not delete twice: the second call would hit whatever object had
  // moved into the freed place.
  Doomed.erase(std::unique(Doomed.begin(), Doomed.end()), Doomed.end());
  std::vector<int32_t> Changed;
  // For objects 1 and 3 of one image, 3 goes first; deleting 1 first would move the other to place
  // 2.
  for (auto It = Doomed.rbegin(); It != Doomed.rend(); ++It) {
    Session_.Image(It->first).Objects().Delete(It->second);
    // The sorted order keeps an image's objects together, so comparing with the last image added
    // is enough to avoid duplicates.
    if (Changed.empty() || Changed.back() != It->first) Changed.push_back(It->first);
  }
  // The user chose which went, whether selected or not: deleted, whatever the lists suggest.
  Session_.NoteRoiChanges(TRemovalHint::Delete);
  AfterChange(Changed);
  return TRoiListResult::Done;
}

std::string TRoiList::Compare(int32_t First, int32_t Second) const {
  if (!Valid(First) || !Valid(Second)) return "choose two ROIs of the list\n";
  const TRoiReportRow &A = Entries_[static_cast<size_t>(First)].Row;
  const TRoiReportRow &B = Entries_[static_cast<size_t>(Second)].Row;
  if (!A.HasStats || !B.HasStats) return "a ROI has not been drawn since its last change\n";
  const std::string FileA = Session_.Image(A.ImgNo).FileName();
  const std::string FileB = Session_.Image(B.ImgNo).FileName();
  char Text[1024];
  // Difference and ratio are first against second: means 50 and 42 give +8, areas 120 and 80 give
  // 1.500. A second area of 0 prints the ratio as 0.000 instead of dividing.
  std::snprintf(Text, sizeof(Text),
                "%s of %s against %s of %s\n"
                "  mean  %.4g %s  against  %.4g %s: difference %+.4g\n"
                "  SD    %.4g  against  %.4g\n"
                "  area  %.1f mm2  against  %.1f mm2: ratio %.3f\n",
                A.Letter.c_str(), FileA.c_str(), B.Letter.c_str(), FileB.c_str(), A.Mean, A.Unit.c_str(), B.Mean, B.Unit.c_str(),
                A.Mean - B.Mean, A.StdDev, B.StdDev, A.Area, B.Area,
                B.Area > 0 ? A.Area / B.Area : 0.0);
  std::string Out = Text;
  // Nothing is converted between units; the difference above is of the plain numbers, hence the
  // note.
  if (A.Unit != B.Unit) Out += "  (the two images have different units)\n";
  return Out;
}

}  // namespace hostcore
