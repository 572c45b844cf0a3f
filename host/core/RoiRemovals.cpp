/*
 * Notices ROIs that have gone from the session's images since the last look and keeps their last
 * measured rows. Check compares the live lists with Seen_; if anything differs, Look builds the
 * new state, carrying over earlier measurements, and each measured ROI that is missing becomes a
 * row in Kept_ with a cause. A ROI must therefore have been looked at after it was measured and
 * before it went, or there is no result to keep. Objects and images are recognised by address, so
 * entries of a closed image have to be dropped with ForgetImage.
 */
#include "core/RoiRemovals.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "core/HostPlatform.h"
#include "core/HostSession.h"
#include "core/RecordDump.h"
#include "core/RoiReport.h"

namespace hostcore {
namespace {

// Both captions are matched byte for byte, so this file's encoding must agree with that of the
// captions passed in. Half-width kana do not equal full-width ones.
constexpr char kResetCaption[] = "ﾘｾｯﾄ";
constexpr char kDeleteCaption[] = "削除";

// Compares addresses without reading through Image, so a pointer to an image no longer in the
// session just gives -1.
int32_t IndexOf(THostSession &Session, const THostImage *Image) {
  for (int32_t ImgNo = 0; ImgNo < Session.ImageCount(); ++ImgNo) {
    if (&Session.Image(ImgNo) == Image) return ImgNo;
  }
  return -1;
}

// "A", "A and B", "A, B and C".
std::string JoinWords(const std::vector<std::string> &Words) {
  std::string Out;
  for (size_t Index = 0; Index < Words.size(); ++Index) {
    if (Index > 0) Out += Index + 1 == Words.size() ? " and " : ", ";
    Out += Words[Index];
  }
  return Out;
}

const char *CauseText(TRoiRemoval Removal) {
  switch (Removal) {
    case TRoiRemoval::Replaced: return "replaced: at most four ROIs per image";
    case TRoiRemoval::Reset: return "removed by reset";
    case TRoiRemoval::Deleted: return "deleted";
  }
  return "";
}

// One measured ROI lost during a single Check, as StatusLine needs it; ImgNo is the image's place
// at that moment.
struct TWent {
  int32_t ImgNo = 0;
  std::string Letter;
  TRoiRemoval How = TRoiRemoval::Deleted;
};

// One sentence per cause: "ROIs A and B of x and ROI A of y were removed by reset."
std::string StatusLine(THostSession &Session, const std::vector<TWent> &Went) {
  std::string Line;
  for (TRoiRemoval How : {TRoiRemoval::Replaced, TRoiRemoval::Reset, TRoiRemoval::Deleted}) {
    std::vector<std::string> Groups;
    // Totals the ROIs over all images of this cause, to choose the verb: one ROI in each of two
    // images makes 2, so "were", though each group says "ROI".
    size_t Count = 0;
    for (int32_t ImgNo = 0; ImgNo < Session.ImageCount(); ++ImgNo) {
      std::vector<std::string> Letters;
      for (const TWent &Roi : Went) {
        if (Roi.How == How && Roi.ImgNo == ImgNo) Letters.push_back(Roi.Letter);
      }
      if (Letters.empty()) continue;
      std::sort(Letters.begin(), Letters.end());
      Count += Letters.size();
      Groups.push_back((Letters.size() == 1 ? "ROI " : "ROIs ") + JoinWords(Letters) + " of " +
                       Session.Image(ImgNo).FileName());
    }
    if (Groups.empty()) continue;
    if (!Line.empty()) Line += " ";
    Line += JoinWords(Groups) + (Count == 1 ? " was " : " were ") + CauseText(How) + ".";
  }
  if (Line.empty()) return Line;
  return Line +
         " The last results stay in the results table (F2), marked removed, until they "
         "are exported.";
}

}  // namespace

// These words end up in the "removed" column of the results grid, so a change here shows in the
// table; the status line takes its wording from CauseText.
const char *RoiRemovalName(TRoiRemoval Removal) {
  switch (Removal) {
    case TRoiRemoval::Replaced: return "replaced";
    case TRoiRemoval::Reset: return "reset";
    case TRoiRemoval::Deleted: return "deleted";
  }
  return "";
}

TRemovalHint RemovalHintOfCaption(const std::string &Caption) {
  if (Caption == kResetCaption) return TRemovalHint::Reset;
  if (Caption == kDeleteCaption) return TRemovalHint::Delete;
  // With any other caption Cause has to infer the reason from what went.
  return TRemovalHint::None;
}

// The result points into List and holds only as long as List is not changed.
const TRoiRemovals::TSeen *TRoiRemovals::Find(const std::vector<TSeen> &List, const void *Object,
                                              const THostImage *Image) {
  for (const TSeen &Seen : List) {
    if (Seen.Object == Object && Seen.Image == Image) return &Seen;
  }
  return nullptr;
}

// Leaves out Selected on purpose of measurement: selecting a ROI does not alter its numbers, so it
// must not trigger a new one. Unchanged compares Selected separately.
TRoiRemovals::TStamp TRoiRemovals::StampOf(const TRoiInfo &Roi) {
  TStamp Stamp;
  Stamp.DrawState = Roi.DrawState;
  Stamp.RecalcRequest = Roi.RecalcRequest;
  Stamp.PixelCount = Roi.PixelCount;
  Stamp.RoiKind = Roi.RoiKind;
  Stamp.LetterIndex = Roi.LetterIndex;
  Stamp.Mean = Roi.Mean;
  Stamp.StdDev = Roi.StdDev;
  Stamp.Area = Roi.Area;
  std::copy(std::begin(Roi.Lines), std::end(Roi.Lines), std::begin(Stamp.Lines));
  return Stamp;
}

bool TRoiRemovals::SameStamp(const TStamp &A, const TStamp &B) {
  // Bit for bit for the numbers: a NaN mean is the same result again, not a change.
  const auto Same = [](long double X, long double Y) {
    return X == Y || (std::isnan(X) && std::isnan(Y));
  };
  if (A.DrawState != B.DrawState || A.RecalcRequest != B.RecalcRequest ||
      A.PixelCount != B.PixelCount || A.RoiKind != B.RoiKind || A.LetterIndex != B.LetterIndex ||
      !Same(A.Mean, B.Mean) || !Same(A.StdDev, B.StdDev) || !Same(A.Area, B.Area)) {
    return false;
  }
  for (int Line = 0; Line < kLabelLineCount; ++Line) {
    const TLabelLine &X = A.Lines[Line];
    const TLabelLine &Y = B.Lines[Line];
    // Only the used part of a line counts, as bytes beyond Length may differ between equal lines.
    // The cap stops memcmp at kLabelLineLength even if Length is larger.
    const size_t Length = std::min<size_t>(X.Length, kLabelLineLength);
    if (X.Length != Y.Length || std::memcmp(X.Text, Y.Text, Length) != 0) return false;
  }
  return true;
}

// Walks the lists in the order in which Look filled Seen_ and compares place by place, so a
// reordering also counts as a change. Needs no call for outlines, which keeps the usual case of no
// change cheap.
bool TRoiRemovals::Unchanged(THostSession &Session) const {
  size_t Next = 0;
  for (int32_t ImgNo = 0; ImgNo < Session.ImageCount(); ++ImgNo) {
    THostImage &Image = Session.Image(ImgNo);
    THostObjectList &Objects = Image.Objects();
    for (int32_t Index = 0; Index < Objects.Count; ++Index) {
      const TObject *Object = Objects.Object(Index);
      if (Object == nullptr || !IsRoiObject(*Object)) continue;
      const auto &Roi = static_cast<const TRoiInfo &>(*Object);
      if (Next >= Seen_.size()) return false;
      const TSeen &Seen = Seen_[Next++];
      if (Seen.Object != &Roi || Seen.Image != &Image || Seen.Selected != Roi.Selected ||
          !SameStamp(Seen.Stamp, StampOf(Roi))) {
        return false;
      }
    }
  }
  // Catches ROIs missing from the end: with three seen and two live ones that match, Next stops at
  // 2.
  return Next == Seen_.size();
}

std::vector<TRoiRemovals::TSeen> TRoiRemovals::Look(THostSession &Session) {
  std::vector<TSeen> Now;
  for (int32_t ImgNo = 0; ImgNo < Session.ImageCount(); ++ImgNo) {
    THostImage &Image = Session.Image(ImgNo);
    // Gathered first because the outlines are matched by position: the image's second ROI takes
    // Outlines[1].
    std::vector<const TRoiInfo *> Rois;
    THostObjectList &Objects = Image.Objects();
    for (int32_t Index = 0; Index < Objects.Count; ++Index) {
      const TObject *Object = Objects.Object(Index);
      if (Object != nullptr && IsRoiObject(*Object)) {
        Rois.push_back(static_cast<const TRoiInfo *>(Object));
      }
    }
    // Images without ROIs cost no call into the plug-in; nor do images whose ROIs were all
    // measured as they are now at the last look: their rows and outlines are those kept.
    if (Rois.empty()) continue;
    std::vector<TRoiOutline> Outlines;
    // Outlines are fetched at most once per image and look, and only when some ROI needs
    // measuring.
    bool Exported = false;
    for (size_t RoiNo = 0; RoiNo < Rois.size(); ++RoiNo) {
      const TRoiInfo &Roi = *Rois[RoiNo];
      TSeen Seen;
      const auto Found = std::find_if(Seen_.begin(), Seen_.end(), [&](const TSeen &Last) {
        return Last.Object == &Roi && Last.Image == &Image;
      });
      const TStamp Stamp = StampOf(Roi);
      const bool Same = Found != Seen_.end() && SameStamp(Found->Stamp, Stamp);
      // Moves the row and outline out of Seen_, so the caller must replace Seen_ with the result.
      // The plain pointers survive the move and can still be compared; entries of vanished ROIs
      // are not found here and stay whole for Check.
      if (Found != Seen_.end()) Seen = std::move(*Found);
      Seen.Object = &Roi;
      Seen.Image = &Image;
      Seen.Selected = Roi.Selected;
      // Stored even while the ROI is being changed. That makes the finished state differ from the
      // last stamp: measured, then changing (old row kept), then complete again gives Same false
      // and a new measurement.
      Seen.Stamp = Stamp;
      // While a ROI is drawn or changed its numbers are not results yet: the row it had last
      // stays until the plug-in has measured it again.
      const bool HasStats = Roi.RecalcRequest != kRecalcAll && Roi.DrawState == kDrawComplete;
      if (HasStats && !Same) {
        if (!Exported) {
          Outlines = RoiOutlines(Session, ImgNo);
          Exported = true;
        }
        Seen.Measured = true;
        Seen.Row = RoiRow(ImgNo, Image, Roi);
        // A ROI without a matching outline still gets its row, with no points.
        Seen.Outline = RoiNo < Outlines.size() ? Outlines[RoiNo].Points : std::vector<TRoiCoord>();
        Seen.Ellipse = RoiNo < Outlines.size() && Outlines[RoiNo].Ellipse;
      }
      Now.push_back(std::move(Seen));
    }
  }
  return Now;
}

// Reads Seen_ as the state before the loss, so Check must call it before replacing Seen_. A
// replacement outranks the hint: if an image was at its limit with A to D, and A is gone while a
// new object is there, the cause is Replaced whatever button was pressed. Below the limit, or with
// nothing gained, the hint decides, and LikeReset only without one.
TRoiRemoval TRoiRemovals::Cause(const std::vector<TSeen> &Now, const THostImage *Image,
                                TRemovalHint Hint, bool LikeReset) const {
  // A full image that gained a ROI while it lost one: the plug-in made room for the new one.
  const auto Held = std::count_if(Seen_.begin(), Seen_.end(),
                                  [Image](const TSeen &Seen) { return Seen.Image == Image; });
  const bool Gained = std::any_of(Now.begin(), Now.end(), [this, Image](const TSeen &Seen) {
    return Seen.Image == Image && Find(Seen_, Seen.Object, Image) == nullptr;
  });
  if (Held >= kRoisPerImage && Gained) return TRoiRemoval::Replaced;
  if (Hint == TRemovalHint::Reset) return TRoiRemoval::Reset;
  if (Hint == TRemovalHint::Delete) return TRoiRemoval::Deleted;
  return LikeReset ? TRoiRemoval::Reset : TRoiRemoval::Deleted;
}

std::string TRoiRemovals::Check(THostSession &Session, TRemovalHint Hint) {
  if (Unchanged(Session)) return std::string();
  std::vector<TSeen> Now = Look(Session);
  std::vector<const TSeen *> Gone;
  bool UnselectedGone = false;
  for (const TSeen &Seen : Seen_) {
    // Skips ROIs that are still there and those whose image has left the session. The second test
    // also guarantees that the image can be read further down.
    if (Find(Now, Seen.Object, Seen.Image) != nullptr || IndexOf(Session, Seen.Image) < 0) continue;
    Gone.push_back(&Seen);
    if (!Seen.Selected) UnselectedGone = true;
  }
  // Delete takes only selected ROIs; what took unselected ones too and left none anywhere
  // was the reset.
  const bool LikeReset = Now.empty() && UnselectedGone;
  std::vector<TWent> Went;
  for (const TSeen *Seen : Gone) {
    // A ROI never measured (an outline abandoned half drawn) takes no result with it.
    if (!Seen->Measured) continue;
    const TRoiRemoval How = Cause(Now, Seen->Image, Hint, LikeReset);
    const int32_t ImgNo = IndexOf(Session, Seen->Image);
    TKept Kept;
    Kept.Image = Seen->Image;
    Kept.Row = Seen->Row;
    TRoiOutline Outline;
    Outline.Points = Seen->Outline;
    Outline.Ellipse = Seen->Ellipse;
    // Works from the saved outline, since the object itself is gone. Done here, it costs one
    // measurement per lost ROI rather than one at every look.
    MeasureOutline(Session.Platform(), *Seen->Image, Outline, Kept.Row);
    Kept.Row.Removed = RoiRemovalName(How);
    Went.push_back(TWent{ImgNo, Kept.Row.Letter, How});
    Kept_.push_back(std::move(Kept));
  }
  // Must follow the loop: Gone holds pointers into the old Seen_, and Cause still compares against
  // it.
  Seen_ = std::move(Now);
  return StatusLine(Session, Went);
}

// Rows come in image order and, within an image, in the order they were lost. Kept_ itself is not
// emptied.
std::vector<TRoiReportRow> TRoiRemovals::Rows(THostSession &Session) const {
  std::vector<TRoiReportRow> Rows;
  for (int32_t ImgNo = 0; ImgNo < Session.ImageCount(); ++ImgNo) {
    for (const TKept &Kept : Kept_) {
      if (Kept.Image != &Session.Image(ImgNo)) continue;
      Rows.push_back(Kept.Row);
      // The image may have moved since the row was kept: if it now stands at place 1, a row saved
      // with ImgNo 2 comes out with 1.
      Rows.back().ImgNo = ImgNo;
    }
  }
  return Rows;
}

// Without this, a later image at the same address would take over the old image's kept rows and
// seen ROIs. Image is only compared, not read. remove_if keeps the remaining entries in order,
// which Unchanged relies on.
void TRoiRemovals::ForgetImage(const THostImage *Image) {
  Seen_.erase(std::remove_if(Seen_.begin(), Seen_.end(),
                             [Image](const TSeen &Seen) { return Seen.Image == Image; }),
              Seen_.end());
  Kept_.erase(std::remove_if(Kept_.begin(), Kept_.end(),
                             [Image](const TKept &Kept) { return Kept.Image == Image; }),
              Kept_.end());
}

}  // namespace hostcore
