// ROIs that leave their images while the viewer runs. The plug-in removes ROIs from the host's
// object lists on its own: a fifth ROI in an image replaces the oldest (it keeps four per
// image), the settings window's reset removes every ROI of every image, the Delete key and the
// settings window's delete button remove the selected ones. The host learns of it only from
// its lists, so it compares them with what it saw at its last look, after each call into the
// plug-in and each turn of the message loop. Of a measured ROI that went it says so in a status
// line, and keeps the ROI's last row of results, marked, until the results are exported, so
// that no measurement is lost without the user knowing.
#pragma once

#include <string>
#include <vector>

#include "core/RoiReportRow.h"
#include "tamrivel/AnaObjects.h"
#include "tamrivel/HostRecords.h"

namespace hostcore {

class THostImage;
class THostSession;

// The plug-in's limit of ROIs in one image.
constexpr int kRoisPerImage = 4;

enum class TRoiRemoval { Replaced, Reset, Deleted };
// "replaced", "reset" or "deleted": the mark of a kept row.
const char *RoiRemovalName(TRoiRemoval Removal);

// What the host knows of a removal beyond its lists: nothing, that the user pressed the
// settings window's reset, or that the user deleted ROIs (its delete button, the ROI list).
enum class TRemovalHint { None, Reset, Delete };
// The hint of a click on the settings window's control with Caption (UTF-8).
TRemovalHint RemovalHintOfCaption(const std::string &Caption);

class TRoiRemovals {
public:
  // Looks at the ROIs of every image of Session and compares them with the last look. The
  // rows of measured ROIs that went are kept. Returns the status line that says which ROIs
  // went and how, empty when none did.
  std::string Check(THostSession &Session, TRemovalHint Hint);
  // The kept rows of the images still open, with their images' current indexes, image by
  // image in the order the ROIs went.
  std::vector<TRoiReportRow> Rows(THostSession &Session) const;
  // The results have been exported: the kept rows went with them.
  void Exported() { Kept_.clear(); }
  // Image is being closed: its ROIs go with it by the user's choice, unreported, and its kept
  // rows with them.
  void ForgetImage(const THostImage *Image);

private:
  // The fields of a ROI its row is made from, as plain values: while they stay the same, so
  // do its row and (for all a row tells) its outline, and the host need not export the
  // outline again nor format the row. The label's first line holds the position, so a move
  // changes them too.
  struct TStamp {
    int32_t DrawState = 0;
    int32_t RecalcRequest = 0;
    int32_t PixelCount = 0;
    int32_t RoiKind = 0;
    int32_t LetterIndex = 0;
    long double Mean = 0;
    long double StdDev = 0;
    long double Area = 0;
    TLabelLine Lines[kLabelLineCount];
  };
  // A ROI as the last look found it, with its last row that had statistics.
  struct TSeen {
    const void *Object = nullptr;
    const THostImage *Image = nullptr;
    bool Selected = false;
    TStamp Stamp;
    bool Measured = false;
    TRoiReportRow Row;  // without the outline's part: that is measured when the ROI goes
    std::vector<TRoiCoord> Outline;
    bool Ellipse = false;
  };
  struct TKept {
    const THostImage *Image = nullptr;
    TRoiReportRow Row;
  };

  static TStamp StampOf(const TRoiInfo &Roi);
  static bool SameStamp(const TStamp &A, const TStamp &B);
  // Whether every image holds exactly the ROIs of the last look, each with the same
  // selection and stamp: then nothing can have gone and no row changed. Makes no call into
  // the plug-in and no allocation, for it runs after every mouse move.
  bool Unchanged(THostSession &Session) const;
  // The ROIs as they are now. A ROI still there takes its row and outline over from the last
  // look: they are moved out of Seen_, which afterwards is read only for which objects it
  // held and for the ROIs that went, none of which were moved.
  std::vector<TSeen> Look(THostSession &Session);
  static const TSeen *Find(const std::vector<TSeen> &List, const void *Object,
                           const THostImage *Image);
  TRoiRemoval Cause(const std::vector<TSeen> &Now, const THostImage *Image, TRemovalHint Hint,
                    bool LikeReset) const;

  std::vector<TSeen> Seen_;
  std::vector<TKept> Kept_;
};

}  // namespace hostcore
