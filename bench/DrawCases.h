// The drawings both draw benchmarks time, natively on the software device context and under
// Wine on a real DIB section: one ROI with its label on a 512 x 512 display bitmap, as the host
// calls Draw for it on every repaint.
//   selected    a still ROI, selected, so its handles are drawn too;
//   drag_frame  a ROI being dragged: its label text rebuilt (the controller asks for it on
//               every move) and the ROI drawn without handles.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "BenchHost.h"
#include "tamrivel/AnaObjects.h"

namespace bench {

struct TDrawCase {
  std::string Name;
  TRoiInfo *Roi = nullptr;
  bool Dragging = false;
};

// The ROIs of the cases, on Image, whose display bitmap the caller has set.
inline std::vector<TDrawCase> DrawCases(TBenchImage &Image) {
  TOvRoiInfo &Ellipse = AddEllipse(Image, 60, 40, 17);
  TMnRoiInfo &Freehand = AddFreehand(Image, 150);
  return {{"ellipse/selected", &Ellipse, false},
          {"ellipse/drag_frame", &Ellipse, true},
          {"freehand_1200/selected", &Freehand, false},
          {"freehand_1200/drag_frame", &Freehand, true}};
}

// Puts the case's ROI in its state: selected, and with a drag begun when it is dragged.
inline void PrepareDraw(const TDrawCase &Case) {
  Case.Roi->Selected = true;
  const int32_t Op = Case.Dragging ? 0 : 2;  // begin or end a drag
  Case.Roi->EditShape(Op, 1, 0, 0, 0, 0);
}

// One repaint of the case's ROI.
inline bool DrawOnce(const TDrawCase &Case) {
  if (Case.Dragging) Case.Roi->RecalcRequest = kRecalcLabel;
  return Case.Roi->Draw();
}

}  // namespace bench
