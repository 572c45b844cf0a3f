/*
 * Checks that the plug-in's run state, the host's object lists and the exported outlines agree
 * with each other, and describes the first broken rule in words. Each check returns a string in
 * which empty means the rule holds, so a caller can stop at the first non-empty one and pass it
 * on. The rules on the run come first, then each image's list followed by its export, then drag
 * snapshots and the settings window. Some mismatches are accepted while the host reports a change
 * since the plug-in's last event, because the plug-in catches up only at its next one.
 */
#include "stress/InvariantCheck.h"

#include <cmath>
#include <cstring>
#include <set>
#include <sstream>

#include "controller/RoiProc.h"
#include "objects/CombiBase.h"
#include "objects/MnRoiInfo.h"
#include "objects/OvRoiInfo.h"
#include "objects/RoiInfo.h"
#include "stress/StressHost.h"
#include "ui/AnalysisRun.h"
#include "ui/PasteForm.h"
#include "ui/RoiForm.h"

namespace stress {
namespace {

// Builds the failure text from its pieces.
template <typename... TPieces>
std::string Text(const TPieces &...Pieces) {
  std::ostringstream Out;
  (Out << ... << Pieces);
  return Out.str();
}

// The right and bottom edges are exclusive: in an image 128 pixels wide, X = 127 is inside and X =
// 128 is not.
bool Inside(TPoint P, int32_t Width, int32_t Height) {
  return P.X >= 0 && P.Y >= 0 && P.X < Width && P.Y < Height;
}

std::string Where(int ImgNo, int ObjNo) { return Text("image ", ImgNo, " object ", ObjNo, ": "); }

std::string CheckEllipse(const TOvRoiInfo &Roi, int32_t Width, int32_t Height) {
  if (Roi.OutlineCount != 0 && Roi.OutlineCount != 121 && Roi.OutlineCount != 181) {
    return Text("ellipse outline count ", Roi.OutlineCount);
  }
  // An ellipse with no centre yet is valid only without an outline. It has to return here, since
  // the range tests below would judge coordinates that are not set.
  if (Roi.CenterX == kNotSet) {
    return Roi.OutlineCount == 0 ? "" : "an ellipse without geometry has an outline";
  }
  if (!Inside(TPoint{Roi.CenterX, Roi.CenterY}, Width, Height)) {
    return Text("ellipse centre (", Roi.CenterX, ", ", Roi.CenterY, ") off the image");
  }
  if (Roi.RadiusX < 1 || Roi.RadiusX > 256 || Roi.RadiusY < 1 || Roi.RadiusY > 256) {
    return Text("ellipse radii ", Roi.RadiusX, ", ", Roi.RadiusY);
  }
  // The range holds 360 whole degrees, so each direction has a single value: a half turn is 180,
  // and -180 is refused.
  if (Roi.Angle < -179 || Roi.Angle > 180) return Text("ellipse angle ", Roi.Angle);
  for (int32_t I = 0; I < Roi.OutlineCount; ++I) {
    if (!Inside(Roi.Outline[I], Width, Height)) {
      return Text("ellipse outline point ", I, " (", Roi.Outline[I].X, ", ", Roi.Outline[I].Y,
                  ") off the image");
    }
  }
  // The last point must repeat the first, so with 121 points entry 120 equals entry 0. The count
  // is tested first because an empty outline would give index -1.
  if (Roi.OutlineCount > 0 && Roi.Outline[Roi.OutlineCount - 1] != Roi.Outline[0]) {
    return "ellipse outline not closed";
  }
  return "";
}

// A closed outline, and one kept open when its run ended, is its master shape stretched into
// its box, each vertex to the nearest pixel: moves and resizes change the box alone, so the
// shape survives them. (An outline still being drawn has no master shape yet.)
std::string CheckFreehandShape(const TMnRoiInfo &Roi) {
  if (Roi.DrawState != kDrawComplete && !Roi.KeptOpen) return "";
  const TRoiBox &M = Roi.MasterBox;
  const TRoiBox &B = Roi.PointBox;
  // Widening to double before subtracting avoids integer overflow. A master box with no extent on
  // an axis gets factor 1 instead of a division by zero; a point lying on its minimum has offset
  // 0, so it lands on the box's minimum whatever the factor.
  auto Scale = [](int32_t MasterMin, int32_t MasterMax, int32_t Min, int32_t Max) {
    const double Master = static_cast<double>(MasterMax) - MasterMin;
    return Master == 0 ? 1.0 : (static_cast<double>(Max) - Min) / Master;
  };
  // For example, a master box from 30 to 90 shown in a box from 35 to 125 gives 90 / 60 = 1.5, and
  // a master X of 90 is expected at 60 * 1.5 + 35 = 125.
  const double Sx = Scale(M.MinX, M.MaxX, B.MinX, B.MaxX);
  const double Sy = Scale(M.MinY, M.MaxY, B.MinY, B.MaxY);
  const int32_t Count = Roi.PointCount < kFreehandCapacity ? Roi.PointCount : kFreehandCapacity;
  for (int32_t I = 0; I < Count; ++I) {
    const TPoint Master = Roi.MasterPoints[I];
    const double X = (static_cast<double>(Master.X) - M.MinX) * Sx + B.MinX;
    const double Y = (static_cast<double>(Master.Y) - M.MinY) * Sy + B.MinY;
    // Rounding to the nearest pixel moves a vertex by at most 0.5, so an expected 12.5 may be
    // stored as 12 or 13. The 1e-9 absorbs floating-point error in exactly such ties.
    if (std::fabs(Roi.Points[I].X - X) > 0.5 + 1e-9 ||
        std::fabs(Roi.Points[I].Y - Y) > 0.5 + 1e-9) {
      return Text("freehand vertex ", I, " (", Roi.Points[I].X, ", ", Roi.Points[I].Y,
                  ") is not its master point stretched into the box (", X, ", ", Y, ")");
    }
  }
  return "";
}

std::string CheckFreehand(const TMnRoiInfo &Roi, int32_t Width, int32_t Height) {
  // The count is checked before it is used as a loop bound over the vertices; an outline still
  // being drawn must also keep to the drawing limit.
  if (Roi.PointCount < 0 || Roi.PointCount > kFreehandInsertLimit) {
    return Text("freehand vertex count ", Roi.PointCount);
  }
  const bool Drawing = Roi.DrawState == kDrawDragging || Roi.DrawState == kDrawClicking;
  if (Drawing && Roi.PointCount > kFreehandDrawLimit) {
    return Text("freehand vertex count ", Roi.PointCount, " while drawing");
  }
  for (int32_t I = 0; I < Roi.PointCount; ++I) {
    if (!Inside(Roi.Points[I], Width, Height)) {
      return Text("freehand vertex ", I, " (", Roi.Points[I].X, ", ", Roi.Points[I].Y,
                  ") off the image");
    }
  }
  if (Roi.HasRubberPoint() && !Inside(Roi.RubberPoint, Width, Height)) {
    return Text("rubber point (", Roi.RubberPoint.X, ", ", Roi.RubberPoint.Y, ") off the image");
  }
  if (Roi.VertexMode < kVertexOff || Roi.VertexMode > kVertexInsert) {
    return Text("vertex mode ", Roi.VertexMode);
  }
  // The shape comes last, when the vertex count is known to be in range.
  return CheckFreehandShape(Roi);
}

}  // namespace

// The loop condition and the tests after it stop at the first failure, so the text names the
// earliest broken rule. An image's export is compared only once its own list has passed.
std::string TInvariantCheck::Check() {
  std::string Failure = CheckRun();
  for (int ImgNo = 0; Failure.empty() && ImgNo < Host_.ImageCount(); ++ImgNo) {
    Failure = CheckImage(ImgNo);
    if (Failure.empty()) Failure = CheckExport(ImgNo);
  }
  if (Failure.empty()) Failure = CheckSnapshots();
  if (Failure.empty()) Failure = CheckSettingsWindow();
  return Failure;
}

std::string TInvariantCheck::CheckRun() {
  // With no run there must be nothing left of one: no window, and the host's operations enabled
  // again.
  if (RunController() == nullptr) {
    if (RunSettingsWindow() != nullptr) return "a settings window without a run";
    if (RunPasteWindow() != nullptr) return "a paste window without a run";
    if (!Host_.HostOpsEnabled()) return "the host is left locked after the run";
    return "";
  }
  const TRoiProc &Run = *RunController();
  if (Run.ToolMode() != kToolNone && Run.ToolMode() != kToolEllipse && Run.ToolMode() != kToolFreehand) {
    return Text("tool mode ", Run.ToolMode());
  }
  if (Run.DragState() < 0 || Run.DragState() > 2) return Text("drag state ", Run.DragState());
  // Paste mode 1 and the paste window must exist together; either one alone is a failure. The
  // message joins "with" and "out" when the window is absent.
  if ((Run.PasteMode() == 1) != (RunPasteWindow() != nullptr)) {
    return Text("paste mode ", Run.PasteMode(), " with", RunPasteWindow() ? "" : "out", " a paste window");
  }
  // An image number of -1 means no drawing is in progress. The host's state and the run's own flag
  // are tested separately, as either could be left behind.
  if (Run.EditImgNo() == -1) {
    if (!Host_.HostOpsEnabled()) return "the host is locked while nothing is being drawn";
    if (Run.HostLocked()) return "HostLocked while nothing is being drawn";
  } else {
    // HeldRoi gets copies of the indexes, so that ObjNo can be compared afterwards with the index
    // the run recorded.
    int32_t ImgNo = Run.EditImgNo();
    int32_t ObjNo = Run.EditObjNo();
    const TRoiInfo *Roi = Run.HeldRoi(ImgNo, ObjNo, Run.EditRoi());
    if (Roi == nullptr) {
      // The host deleted it or closed its image; the plug-in sees that at its next event.
      if (Host_.ChangedSinceEvent()) return "";
      return Text("the ROI being drawn (", Run.EditImgNo(), ", ", Run.EditObjNo(), ") is gone");
    }
    // If the host removes an object earlier in the list, the ROI moves, say from index 2 to 1.
    // That is accepted until the plug-in has had an event in which to notice.
    if (ObjNo != Run.EditObjNo() && !Host_.ChangedSinceEvent()) {
      return Text("the ROI being drawn is object ", ObjNo, ", not ", Run.EditObjNo());
    }
    if (Roi->DrawState != kDrawDragging && Roi->DrawState != kDrawClicking) {
      return Text("the ROI being drawn has drawing state ", Roi->DrawState);
    }
    if (Run.ToolMode() != Roi->RoiKind) {
      return Text("the ROI being drawn is of kind ", Roi->RoiKind, " with tool ", Run.ToolMode());
    }
    // One value says locked and the other says enabled, so equal values are the contradiction.
    if (Run.HostLocked() == Host_.HostOpsEnabled()) {
      return "HostLocked and the host's state disagree while drawing";
    }
  }
  return "";
}

std::string TInvariantCheck::CheckImage(int ImgNo) {
  TImageRecord &Record = Host_.Record(ImgNo);
  const int32_t Width = Record.OrgGeom.Width;
  const int32_t Height = Record.OrgGeom.Height;
  const THostList *Objects = Record.ObjList;
  int32_t Combined = 0;
  std::set<int32_t> Letters;
  for (int32_t ObjNo = 0; ObjNo < Objects->Count; ++ObjNo) {
    auto *Object = static_cast<TObject *>(Objects->Item(ObjNo));
    if (IsCombiObject(Object)) {
      const auto *Combi = static_cast<const TAnaCombiBase *>(Object);
      // Combined objects are numbered without gaps in list order: those at positions 1, 4 and 5
      // must carry 0, 1 and 2.
      if (Combi->CombiIndex != Combined) {
        return Where(ImgNo, ObjNo) + Text("combined index ", Combi->CombiIndex, ", not ", Combined);
      }
      // Letters may leave gaps and come in any order, but must be in range and unique within the
      // image; insert reports a duplicate through its second member.
      if (Combi->LetterIndex < 0 || Combi->LetterIndex >= kMaxCombiPerImage ||
          !Letters.insert(Combi->LetterIndex).second) {
        return Where(ImgNo, ObjNo) + Text("letter index ", Combi->LetterIndex, " not free");
      }
      ++Combined;
    }
    // Objects that are not ROIs have no more rules to meet, but the combined numbering above has
    // already counted them where it applies.
    const TRoiInfo *Roi = AsRoi(Object);
    if (Roi == nullptr) continue;
    if (Roi->Image != &Record) return Where(ImgNo, ObjNo) + "belongs to another image";
    if (Roi->DrawState < kDrawNew || Roi->DrawState > kDrawClicking) {
      return Where(ImgNo, ObjNo) + Text("drawing state ", Roi->DrawState);
    }
    if (Roi->RecalcRequest < kRecalcNone || Roi->RecalcRequest > kRecalcAll) {
      return Where(ImgNo, ObjNo) + Text("recalculation request ", Roi->RecalcRequest);
    }
    std::string Failure;
    if (const auto *Ellipse = AsOvRoi(Roi)) {
      Failure = CheckEllipse(*Ellipse, Width, Height);
    } else if (const auto *Freehand = AsMnRoi(Roi)) {
      Failure = CheckFreehand(*Freehand, Width, Height);
    }
    if (!Failure.empty()) return Where(ImgNo, ObjNo) + Failure;
  }
  if (Combined > kMaxCombiPerImage) return Text("image ", ImgNo, ": ", Combined, " combined objects");
  // The count kept in the image record must match the objects actually found in the list.
  if (Record.CombiCount != Combined) {
    return Text("image ", ImgNo, ": CombiCount ", Record.CombiCount, " for ", Combined,
                " combined objects");
  }
  return "";
}

// The export is a flat list: for each ROI a header, with the point count in X and the kind in Y (0
// ellipse, 1 freehand), then its points. An ellipse of 121 points followed by a freehand outline
// of 4 puts headers at 0 and 122 and makes 127 elements.
std::string TInvariantCheck::CheckExport(int ImgNo) {
  const std::vector<TRoiInfo *> Rois = Host_.Rois(ImgNo);
  const TImageRecord &Record = Host_.Record(ImgNo);
  int32_t Count = 0;
  const std::vector<TRoiCoord> Items = Host_.ReadOutlines(ImgNo, Count);
  const std::string Where = Text("image ", ImgNo, " export: ");
  if (Count != static_cast<int32_t>(Rois.size())) {
    return Where + Text(Count, " ROIs for ", Rois.size());
  }
  size_t At = 0;
  for (const TRoiInfo *Roi : Rois) {
    const auto *Ellipse = AsOvRoi(Roi);
    const auto *Freehand = AsMnRoi(Roi);
    if (Ellipse == nullptr && Freehand == nullptr) return Where + "a ROI of neither kind";
    const int32_t Points = Ellipse != nullptr ? Ellipse->OutlineCount : Freehand->PointCount;
    if (At >= Items.size() || Items[At].X != Points || Items[At].Y != (Ellipse ? 0 : 1)) {
      return Where + "a header that is not the ROI's";
    }
    ++At;
    for (int32_t I = 0; I < Points; ++I, ++At) {
      if (!Inside(TPoint{Items[At].X, Items[At].Y}, Record.OrgGeom.Width, Record.OrgGeom.Height)) {
        return Where + Text("point (", Items[At].X, ", ", Items[At].Y, ") off the image");
      }
    }
  }
  // Once every ROI has been walked, the position must be exactly at the end; anything beyond
  // belongs to no ROI.
  if (At != Items.size()) return Where + "more elements than the ROIs have";
  return "";
}

// The rule runs one way: a snapshot needs a running drag to account for it, but a ROI in a drag
// without a snapshot is not reported.
std::string TInvariantCheck::CheckSnapshots() {
  for (int ImgNo = 0; ImgNo < Host_.ImageCount(); ++ImgNo) {
    const THostList *Objects = Host_.Record(ImgNo).ObjList;
    for (int32_t ObjNo = 0; ObjNo < Objects->Count; ++ObjNo) {
      const TRoiInfo *Roi = AsRoi(static_cast<TObject *>(Objects->Item(ObjNo)));
      if (Roi == nullptr || Roi->EditSnapshot == nullptr) continue;
      const bool Dragging = RunController() != nullptr && RunController()->DragState() == 2;
      // Drag state 2 is the running drag. The ROI that was hit may hold a snapshot under any hit
      // code, the other selected ROIs only under hit code 1. Dragging is tested first, which also
      // guards against a null controller.
      const bool Hit = Dragging && RunController()->HitImgNo() == ImgNo && RunController()->HitRoi() == Roi;
      const bool Carried = Dragging && RunController()->HitCode() == 1 && Roi->Selected;
      if (!Hit && !Carried) return Where(ImgNo, ObjNo) + "a drag snapshot outside its drag";
      // The class names are compared as text, since equal names need not share one address.
      if (std::strcmp(Roi->EditSnapshot->ClassName(), Roi->ClassName()) != 0) {
        return Where(ImgNo, ObjNo) + "a snapshot of another class";
      }
    }
  }
  return "";
}

std::string TInvariantCheck::CheckSettingsWindow() {
  if (RunSettingsWindow() == nullptr || RunController() == nullptr) return "";
  const TRoiForm &Form = *RunSettingsWindow();
  const int32_t Tool = RunController()->ToolMode();
  // With no tool active both buttons must be up; otherwise only the active tool's button may be
  // down.
  if (Form.ToolButtonDown(kToolEllipse) != (Tool == kToolEllipse) ||
      Form.ToolButtonDown(kToolFreehand) != (Tool == kToolFreehand)) {
    return Text("tool buttons disagree with tool mode ", Tool);
  }
  if (Form.CurRoi == nullptr) return "";
  for (int ImgNo = 0; ImgNo < Host_.ImageCount(); ++ImgNo) {
    for (const TRoiInfo *Roi : Host_.Rois(ImgNo)) {
      // The shown ROI is looked up by address alone and not dereferenced, because the host may
      // already have deleted it.
      if (Roi != Form.CurRoi) continue;
      if (ImgNo != Form.CurImgNo) {
        return Text("the shown ROI is in image ", ImgNo, ", not ", Form.CurImgNo);
      }
      return "";
    }
  }
  // The host may have deleted it since the plug-in's last event.
  if (Host_.ChangedSinceEvent()) return "";
  return "the settings window shows a ROI that is gone";
}

}  // namespace stress
