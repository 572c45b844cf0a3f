#include "objects/OvRoiInfo.h"

#include <cmath>
#include <cstring>
#include <new>

#include "geometry/HandleMark.h"
#include "geometry/Rounding.h"
#include "objects/CombiBase.h"
#include "objects/ImageView.h"
#include "objects/RoiDraw.h"
#include "objects/RoiHitTest.h"
#include "objects/RoiLabel.h"
#include "objects/RoiStatistics.h"
#include "platform/ExtendedPrecision.h"
#include "raster/Pi.h"

namespace {

// The ellipse's own hit codes after the box handles: its two rotation handles 8 and 9.
enum : int32_t { kCodeRotateA = 10, kCodeRotateB = 11 };

// Handles 0 to 7 resize and are drawn as squares, 8 and 9 turn and are drawn as circles.
constexpr int32_t kEllipseFirstRotateHandle = 8;

// Signs of the local position of the eight resize handles (codes 2 to 9).
struct THandleSigns {
  int32_t X;
  int32_t Y;
};
constexpr THandleSigns kResizeSigns[8] = {
    {-1, -1}, {+1, +1}, {+1, -1}, {-1, +1}, {0, -1}, {0, +1}, {-1, 0}, {+1, 0},
};

long double Length(long double X, long double Y) { return std::sqrt(X * X + Y * Y); }

}  // namespace

int32_t NormaliseAngle(int64_t Degrees) {
  // The same result as subtracting 360 while above 180 and adding it while below -179.
  if (Degrees > 180) Degrees -= 360 * ((Degrees - 180 + 359) / 360);
  if (Degrees < -179) Degrees += 360 * ((-179 - Degrees + 359) / 360);
  return static_cast<int32_t>(Degrees);
}

namespace {

// The class table of this class, known from its first construction on: before that no object
// can be of this class.
const void *EllipseTable = nullptr;

}  // namespace

const TOvRoiInfo *AsOvRoi(const TObject *Object) {
  if (Object == nullptr || ClassTableOf(Object) != EllipseTable) return nullptr;
  return static_cast<const TOvRoiInfo *>(Object);
}

TOvRoiInfo *AsOvRoi(TObject *Object) {
  if (Object == nullptr || ClassTableOf(Object) != EllipseTable) return nullptr;
  return static_cast<TOvRoiInfo *>(Object);
}

TOvRoiInfo::TOvRoiInfo(int32_t AnaKindValue, int32_t AnaParamValue)
    : TRoiInfo(AnaKindValue, AnaParamValue) {
  EllipseTable = ClassTableOf(this);
  RegisterRoiClass(*this);
  RoiKind = kRoiKindEllipse;
  FillDegreeTables(SinTable, CosTable);
}

TRoiInfo *TOvRoiInfo::CreateRoi(int32_t AnaKindValue, int32_t AnaParamValue) const {
  // No exception may leave an operation of the class table: without memory there is no ROI.
  return new (std::nothrow) TOvRoiInfo(AnaKindValue, AnaParamValue);
}

bool TOvRoiInfo::Draw() {
  const platform::TExtendedPrecision Precision;
  ServeRecalcRequest(*this);
  if (Image != nullptr && OutlineCount > 0) DrawShape(RoiDisplay(*this));
  return TRoiInfo::Draw();
}

void TOvRoiInfo::DrawShape(const TRoiDisplay &Display) {
  platform::TCanvas Canvas(Display.DC);
  const int32_t Count = LimitTo(OutlineCount, 0, kEllipseOutlineCapacity);
  platform::TCanvasPoint Shown[kEllipseOutlineCapacity];
  MapToDisplay(Outline, Count, Display.Trans, Shown);
  Canvas.Polyline(Shown, Count);
  // Handles and letter belong to a finished ellipse; while it is being drawn its last stored
  // handles stay as they are. An ellipse whose drawing a quiet close cut short can still be
  // selected in a later run, and then it needs its handles where its box is.
  if (DrawState == kDrawComplete || Selected) UpdateDisplayHandles(Display.Trans);
  if (DrawState == kDrawComplete) {
    DrawRoiLetter(Canvas, Display.Trans, Shown, Count, GetLetter(*this));
  }
  // During a drag the marks would only hide the shape that is being changed.
  if (!Selected || EditSnapshot != nullptr) return;
  for (int32_t I = 0; I < kEllipseHandleCount; ++I) {
    const int32_t Style = I < kEllipseFirstRotateHandle ? kMarkSquare : kMarkCircle;
    DrawMark(Style, Canvas, DisplayHandles[I].X, DisplayHandles[I].Y);
  }
}

void TOvRoiInfo::UpdateDisplayHandles(TDispTrans Trans) {
  TPointF Shown[kEllipseHandleCount];
  for (int32_t I = 0; I < kEllipseHandleCount; ++I) {
    Shown[I] = ImgToDispF(static_cast<double>(ImageHandles[I].X) / kHandleScale,
                          static_cast<double>(ImageHandles[I].Y) / kHandleScale, Trans);
  }
  // Spread handles keep the rotation handles halfway along the box's sides.
  if (SpreadSmallHandles(Shown, THandleSpread{})) {
    Shown[8] = TPointF{(Shown[7].X + Shown[2].X) / 2, (Shown[7].Y + Shown[2].Y) / 2};
    Shown[9] = TPointF{(Shown[6].X + Shown[3].X) / 2, (Shown[6].Y + Shown[3].Y) / 2};
  }
  StoreDisplayHandles(Shown, kEllipseHandleCount, DisplayHandles);
}

void TOvRoiInfo::MakeLabelText() { MakeRoiLabelText(*this, TPoint{CenterX, CenterY}); }

int32_t TOvRoiInfo::GetCursorKind(int32_t Code) {
  const int32_t Kind = Code == kCodeRotateA || Code == kCodeRotateB ? kCursorKindRotate
                                                                    : BoxCodeKind(Code);
  TDispTrans Trans;
  if (Image != nullptr) Trans = GetDispTrans(*Image);
  // The handle moves the way the ellipse's own axes point on the screen.
  return TurnedCursorKind(Kind, RoundHalfEven(DisplayTurn(Trans) + Angle), Trans.Flip);
}

void TOvRoiInfo::PaintPreview(TImage &Picture) {
  const int32_t Count = LimitTo(OutlineCount, 0, kEllipseOutlineCapacity);
  PaintPreviewOutline(Picture, RoiImageSize(*this).Width, Outline, Count, 0, nullptr);
}

bool TOvRoiInfo::HitTest(int32_t Mode, int32_t X, int32_t Y, int16_t &Cursor, int32_t &Code) {
  Cursor = 0;
  if (Mode == kHitTestHandles) {
    if (!Selected) return false;
    int32_t Handle = FirstHitMark(DisplayHandles, kEllipseFirstRotateHandle, kMarkSquare, X, Y);
    if (Handle < 0) {
      const int32_t Rotate =
          FirstHitMark(DisplayHandles + kEllipseFirstRotateHandle,
                       kEllipseHandleCount - kEllipseFirstRotateHandle, kMarkCircle, X, Y);
      if (Rotate >= 0) Handle = kEllipseFirstRotateHandle + Rotate;
    }
    return AnswerHit(*this, Handle < 0 ? 0 : Handle + kHitFirstBoxHandle, Cursor, Code);
  }
  const int32_t Count = LimitTo(OutlineCount, 0, kEllipseOutlineCapacity);
  const bool OnOutline =
      Image != nullptr && HitBesideSegments(Outline, Count, GetDispTrans(*Image), X, Y);
  return AnswerHit(*this, OnOutline ? kHitMove : 0, Cursor, Code);
}

void TOvRoiInfo::Assign(const TObject *Source) {
  TRoiInfo::Assign(Source);
  const auto *Ellipse = AsOvRoi(Source);
  if (Ellipse == nullptr || Ellipse == this) return;
  std::memcpy(SinTable, Ellipse->SinTable, sizeof(SinTable));
  std::memcpy(CosTable, Ellipse->CosTable, sizeof(CosTable));
  std::memcpy(ImageHandles, Ellipse->ImageHandles, sizeof(ImageHandles));
  std::memcpy(DisplayHandles, Ellipse->DisplayHandles, sizeof(DisplayHandles));
  RadiusX = Ellipse->RadiusX;
  RadiusY = Ellipse->RadiusY;
  CenterX = Ellipse->CenterX;
  CenterY = Ellipse->CenterY;
  Angle = Ellipse->Angle;
  std::memcpy(Outline, Ellipse->Outline, sizeof(Outline));
  OutlineCount = Ellipse->OutlineCount;
}

void TOvRoiInfo::SetGeometry(int32_t RadiusXValue, int32_t RadiusYValue, int32_t CenterXValue,
                             int32_t CenterYValue, int32_t AngleValue) {
  RadiusX = RadiusXValue;
  RadiusY = RadiusYValue;
  CenterX = CenterXValue;
  CenterY = CenterYValue;
  Angle = AngleValue;
  LimitGeometry();
  BuildOutline();
}

void TOvRoiInfo::LimitGeometry() {
  const TImageSize Size = RoiImageSize(*this);
  RadiusX = LimitTo(RadiusX, kEllipseMinRadius, kEllipseMaxRadius);
  RadiusY = LimitTo(RadiusY, kEllipseMinRadius, kEllipseMaxRadius);
  CenterX = LimitTo(CenterX, 0, Size.Width - 1);
  CenterY = LimitTo(CenterY, 0, Size.Height - 1);
  Angle = NormaliseAngle(Angle);
}

void TOvRoiInfo::BuildOutline() {
  const TImageSize Size = RoiImageSize(*this);
  OutlineCount = MakeEllipseOutline(RadiusX, RadiusY, CenterX, CenterY, Angle, Size.Width,
                                    Size.Height, SinTable, CosTable, Outline, ImageHandles);
}

int32_t TOvRoiInfo::EditShape(int32_t Op, int32_t Code, int32_t XNow, int32_t XPress,
                              int32_t YNow, int32_t YPress) {
  switch (Op) {
    case kEditBegin:
      BeginEditSnapshot(*this);
      return 0;
    case kEditEnd:
      EndEditSnapshot(*this);
      return 0;
    case kEditSetValue:
      if (Code == kEllipseValueCenterX) CenterX = XNow;
      if (Code == kEllipseValueCenterY) CenterY = XNow;
      if (Code == kEllipseValueRadiusX) RadiusX = XNow;
      if (Code == kEllipseValueRadiusY) RadiusY = XNow;
      if (Code == kEllipseValueAngle) Angle = XNow;
      LimitGeometry();
      BuildOutline();
      return 0;
    case kEditDrag:
      break;
    default:
      return 0;
  }
  // A drag step without a begun drag has nothing to work from.
  const auto *Snapshot = AsOvRoi(EditSnapshot);
  if (Snapshot == nullptr) return 0;
  const int32_t Dx = ClampToInt32(int64_t{XNow} - XPress);
  const int32_t Dy = ClampToInt32(int64_t{YNow} - YPress);
  if (Code == kHitMove) {
    DragMove(*Snapshot, Dx, Dy);
  } else if (Code >= kHitFirstBoxHandle && Code <= kHitLastBoxHandle) {
    DragResize(*Snapshot, Code, Dx, Dy);
  } else if (Code == kCodeRotateA || Code == kCodeRotateB) {
    DragRotate(*Snapshot, TPoint{XPress, YPress}, TPoint{XNow, YNow});
  }
  return 0;
}

void TOvRoiInfo::DragMove(const TOvRoiInfo &Snapshot, int32_t Dx, int32_t Dy) {
  const TImageSize Size = RoiImageSize(*this);
  const int64_t Cx = Snapshot.CenterX;
  const int64_t Cy = Snapshot.CenterY;
  int64_t MoveX = Dx;
  int64_t MoveY = Dy;
  if (Cx + MoveX < 0) {
    MoveX = -Cx;
  } else if (Cx + MoveX > Size.Width - 1) {
    MoveX = Size.Width - 1 - Cx;
  }
  if (Cy + MoveY < 0) {
    MoveY = -Cy;
  } else if (Cy + MoveY > Size.Height - 1) {
    MoveY = Size.Height - 1 - Cy;
  }
  CenterX = ClampToInt32(Cx + MoveX);
  CenterY = ClampToInt32(Cy + MoveY);
  RadiusX = Snapshot.RadiusX;
  RadiusY = Snapshot.RadiusY;
  Angle = Snapshot.Angle;
  BuildOutline();
}

void TOvRoiInfo::DragResize(const TOvRoiInfo &Snapshot, int32_t Code, int32_t Dx, int32_t Dy) {
  const TImageSize Size = RoiImageSize(*this);
  const THandleSigns Sign = kResizeSigns[Code - kHitFirstBoxHandle];
  const long double Theta = Snapshot.Angle * kPiL / 180.0L;
  const long double C = std::cos(Theta);
  const long double S = std::sin(Theta);
  // The movement along the ellipse's own axes.
  const long double U = Dx * C + Dy * S;
  const long double V = -static_cast<long double>(Dx) * S + Dy * C;
  // Each side of the box follows the mouse, so a semi-axis grows by half the movement.
  int32_t NewRadiusX = Snapshot.RadiusX;
  int32_t NewRadiusY = Snapshot.RadiusY;
  if (Sign.X != 0) {
    const int64_t Grown = int64_t{Snapshot.RadiusX} + RoundHalfEven(Sign.X * U / 2);
    NewRadiusX = LimitTo(ClampToInt32(Grown), kEllipseMinRadius, kEllipseMaxRadius);
  }
  if (Sign.Y != 0) {
    const int64_t Grown = int64_t{Snapshot.RadiusY} + RoundHalfEven(Sign.Y * V / 2);
    NewRadiusY = LimitTo(ClampToInt32(Grown), kEllipseMinRadius, kEllipseMaxRadius);
  }
  const int64_t GrowX = int64_t{NewRadiusX} - Snapshot.RadiusX;
  const int64_t GrowY = int64_t{NewRadiusY} - Snapshot.RadiusY;
  // The centre moves by the growth actually applied, so the opposite side stays in place.
  const int64_t NewCenterX =
      int64_t{Snapshot.CenterX} + RoundHalfEven(Sign.X * GrowX * C - Sign.Y * GrowY * S);
  const int64_t NewCenterY =
      int64_t{Snapshot.CenterY} + RoundHalfEven(Sign.X * GrowX * S + Sign.Y * GrowY * C);
  // A step that would carry the centre off the image is ignored: the ROI keeps the shape of
  // the step before.
  if (NewCenterX < 0 || NewCenterX > Size.Width - 1) return;
  if (NewCenterY < 0 || NewCenterY > Size.Height - 1) return;
  RadiusX = NewRadiusX;
  RadiusY = NewRadiusY;
  CenterX = static_cast<int32_t>(NewCenterX);
  CenterY = static_cast<int32_t>(NewCenterY);
  BuildOutline();
}

void TOvRoiInfo::DragRotate(const TOvRoiInfo &Snapshot, TPoint Press, TPoint Now) {
  const long double Cx = Snapshot.CenterX;
  const long double Cy = Snapshot.CenterY;
  const long double PressX = Press.X - Cx, PressY = Press.Y - Cy;
  const long double NowX = Now.X - Cx, NowY = Now.Y - Cy;
  const long double A = Length(PressX, PressY);
  const long double B = Length(NowX, NowY);
  int64_t Turn = 0;
  // A press or a current point on the centre has no direction: the angle stays.
  if (A != 0 && B != 0) {
    const long double Alpha = std::atan2(PressY, PressX);
    const int64_t Sign = -NowX * std::sin(Alpha) + NowY * std::cos(Alpha) < 0 ? -1 : 1;
    const long double L = Length(Now.X - static_cast<long double>(Press.X),
                                 Now.Y - static_cast<long double>(Press.Y));
    long double K = (A * A + B * B - L * L) / (2 * A * B);
    if (K < -1) K = -1;
    if (K > 1) K = 1;
    Turn = Sign * RoundHalfEven(std::acos(K) * 180.0L / kPiL);
  }
  RadiusX = Snapshot.RadiusX;
  RadiusY = Snapshot.RadiusY;
  CenterX = Snapshot.CenterX;
  CenterY = Snapshot.CenterY;
  Angle = NormaliseAngle(int64_t{Snapshot.Angle} + Turn);
  BuildOutline();
}

void TOvRoiInfo::CalcStatistics() {
  if (CenterX == kNotSet) return;
  CalcRoiStatistics(*this, Outline, OutlineCount);
}
