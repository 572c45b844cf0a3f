// The ellipse ROI: a turned ellipse on one image, given by two semi-axes, a centre and a
// whole-degree angle in image pixels. Everything else reads the two things built from that
// geometry: the outline (a closed polygon of 121 or 181 image points) and the ten handles.
#pragma once

#include <cstdint>

#include "geometry/DispTrans.h"
#include "geometry/Point.h"
#include "objects/EllipseOutline.h"
#include "objects/RoiInfo.h"
#include "objects/RoiKinds.h"
#include "tamrivel/AnaObjects.h"

constexpr int32_t kEllipseMinRadius = 1;
constexpr int32_t kEllipseMaxRadius = 256;

// What EditShape op 3 sets, by code.
enum : int32_t {
  kEllipseValueCenterX = 0,
  kEllipseValueCenterY = 1,
  kEllipseValueRadiusX = 2,
  kEllipseValueRadiusY = 3,
  kEllipseValueAngle = 4,
};

struct TRoiDisplay;

class TOvRoiInfo final : public TRoiInfo {
public:
  // A ROI without geometry (all five values kNotSet) and without outline, of the ellipse kind.
  TOvRoiInfo(int32_t AnaKindValue, int32_t AnaParamValue);

  // Frees the ROI (and a drag snapshot it holds); owning lists call it.
  void TAMRIVEL_STDCALL Destroy() override { delete this; }
  const char *TAMRIVEL_STDCALL ClassName() const override { return kEllipseKind.ClassName; }

  // Serves the recalculation request, draws the outline on the image's display bitmap and,
  // once finished, stores the display handles and draws the letter; a selected ellipse that
  // is not being dragged shows its handle marks (circles on the two rotation handles). The
  // label block comes last.
  bool TAMRIVEL_STDCALL Draw() override;
  void TAMRIVEL_STDCALL MakeLabelText() override;
  // The cursor kind of a hit code, turned with the display and the ellipse's own angle.
  int32_t TAMRIVEL_STDCALL GetCursorKind(int32_t Code) override;
  TRoiInfo *TAMRIVEL_STDCALL CreateRoi(int32_t AnaKindValue,
                                      int32_t AnaParamValue) const override;
  // The outline scaled by picture width / image width into the picture.
  void TAMRIVEL_STDCALL PaintPreview(TImage &Picture) override;
  // After the ROI part, copies the tables, both handle sets, the geometry and the whole outline
  // from another ellipse; Image, Selected and the letter stay.
  void TAMRIVEL_STDCALL Assign(const TObject *Source) override;
  // Mode 1 tests the handles as last drawn (only while selected), any other mode the outline.
  // Code becomes the handle's number + 2, 1 for the outline or 0; Cursor the host's cursor
  // number for it. Answers whether there is a cursor.
  bool TAMRIVEL_STDCALL HitTest(int32_t Mode, int32_t X, int32_t Y, int16_t &Cursor,
                                int32_t &Code) override;
  // Op 0 begins a drag, 1 moves (code 1), resizes (codes 2 to 9: handles 0 to 7) or turns
  // (codes 10, 11: handles 8, 9) from the drag's snapshot, 2 ends the drag, 3 sets the value
  // the code selects to XNow. Coordinates are image pixels. Answers 0.
  int32_t TAMRIVEL_STDCALL EditShape(int32_t Op, int32_t Code, int32_t XNow, int32_t XPress,
                                     int32_t YNow, int32_t YPress) override;
  void TAMRIVEL_STDCALL CalcStatistics() override;

  // Stores the five values, limits them (radii 1..256, centre on the image, angle -179..180)
  // and rebuilds the outline.
  void SetGeometry(int32_t RadiusXValue, int32_t RadiusYValue, int32_t CenterXValue,
                   int32_t CenterYValue, int32_t AngleValue);
  // Rebuilds Outline, OutlineCount and ImageHandles from the geometry and the image size.
  void BuildOutline();

  TDegreeTable SinTable = {};  // sin of 0 .. 90 degrees
  TDegreeTable CosTable = {};  // cos of 0 .. 90 degrees
  TPoint ImageHandles[kEllipseHandleCount] = {};    // image pixels times 10000
  TPoint DisplayHandles[kEllipseHandleCount] = {};  // display pixels as last drawn
  int32_t RadiusX = kNotSet;
  int32_t RadiusY = kNotSet;
  int32_t CenterX = kNotSet;
  int32_t CenterY = kNotSet;
  int32_t Angle = kNotSet;  // whole degrees, clockwise on an unturned display
  TPoint Outline[kEllipseOutlineCapacity] = {};
  int32_t OutlineCount = 0;  // 0, 121 or 181; the last valid point equals the first

private:
  void LimitGeometry();
  // The outline, the letter and the handle marks on the image's display.
  void DrawShape(const TRoiDisplay &Display);
  // DisplayHandles from ImageHandles on the display, spread apart on a small ellipse.
  void UpdateDisplayHandles(TDispTrans Trans);
  void DragMove(const TOvRoiInfo &Snapshot, int32_t Dx, int32_t Dy);
  void DragResize(const TOvRoiInfo &Snapshot, int32_t Code, int32_t Dx, int32_t Dy);
  void DragRotate(const TOvRoiInfo &Snapshot, TPoint Press, TPoint Now);
};

// The object as an ellipse of this library, told by its class table, or null.
const TOvRoiInfo *AsOvRoi(const TObject *Object);
TOvRoiInfo *AsOvRoi(TObject *Object);

// Brings an angle in whole degrees into -179 .. 180 by whole turns.
int32_t NormaliseAngle(int64_t Degrees);
