#include "core/HostViewTransform.h"

#include <cmath>

// The host states the display rules once more on its own, in plain double precision: it
// builds on the C header alone and may not share the plug-in's sources, and as a second
// statement it is the check that the plug-in maps the pointer to what the host shows
// (tests/geometry/HostViewTransformTest.cpp compares the two over every orientation code).
namespace hostcore {
namespace {

constexpr double kPi = 3.14159265358979323846;

double QuarterTurn(int16_t Orient) {
  switch (Orient) {
    case 1:
    case 5:
      return 90;
    case 2:
    case 6:
      return 180;
    case 3:
    case 7:
      return -90;
    default:
      return 0;
  }
}

int MirrorSign(int16_t Orient) { return Orient >= 4 && Orient <= 7 ? -1 : 1; }

// The display's own rotation from its orientation code and free angle.
double CurrentRotation(int16_t Orient, double Angle, int Mirror) {
  // A free angle replaces the code's quarter turn instead of adding to it.
  if (Angle == 0) return QuarterTurn(Orient);
  if (Angle > 180) {
    if (Mirror == 1) return std::fabs(Angle - 360);
    if (Orient == 5) return Angle - 360;
    if (Orient == 7) return -Angle;
    return Angle;
  }
  // Unmirrored, 30 gives -30; mirrored, 30 gives -330, the same turn as +30.
  return Mirror == -1 ? Angle - 360 : -Angle;
}

}  // namespace

long double PixelEdgeMillimetres(const TImageGeom &Org) {
  // The host's own statement of the plug-in's pixel edge length, 0 for a view that has none
  // (no scale, or a size that is not a number). The record is byte-packed: the fields are
  // copied out before they are used.
  const long double Base = Org.PixelBase;
  const long double Width = Org.Width;
  const long double Scale = Org.Scale;
  if (Scale == 0) return 0;
  const long double Edge = Base * 1000 * Width / (Scale * 512);
  if (!std::isfinite(Edge)) return 0;
  return Edge;
}

long double PanUnit(const TImageGeom &Org) {
  // A view without a pixel edge length pans in image pixels, as the plug-in's does.
  const long double Edge = PixelEdgeMillimetres(Org);
  return Edge != 0 ? Edge : 1;
}

THostViewTransform::THostViewTransform(const TImageRecord &Image) {
  const TImageGeom &Org = Image.OrgGeom;
  const TImageGeom &Cur = Image.CurGeom;
  ImgWidth_ = Org.Width;
  ImgHeight_ = Org.Height;
  DispWidth_ = Cur.Width;
  DispHeight_ = Cur.Height;
  const int MirrorOrg = MirrorSign(Org.Orient);
  const int MirrorCur = MirrorSign(Cur.Orient);
  Flip_ = MirrorOrg * MirrorCur;
  // A free angle on the stored image is not supported: both free angles then count as 0.
  const bool OrgTurned = Org.RotAngle != 0;
  const double RefRotation = OrgTurned ? 0 : QuarterTurn(Org.Orient);
  const double CurRotation = CurrentRotation(Cur.Orient, OrgTurned ? 0 : Cur.RotAngle, MirrorCur);
  // The turn relative to the stored pixels: code 1 stored and code 2 current, neither mirrored,
  // give 180 - 90 = 90.
  Angle_ = CurRotation - Flip_ * RefRotation;
  Zoom_ = Org.Scale == 0 ? 1.0 : static_cast<double>(Cur.Scale) / Org.Scale;
  // DisplayToImage divides by the zoom, so it must not stay zero.
  if (Zoom_ == 0) Zoom_ = 1.0;
  const double Unit = static_cast<double>(PanUnit(Org));
  const double PanX = MirrorOrg * (static_cast<double>(Cur.PosX) - Org.PosX) / Unit;
  const double PanY = -(static_cast<double>(Cur.PosY) - Org.PosY) / Unit;
  const double T = RefRotation * kPi / 180;
  // The pan runs along the stored view's axes and is turned into image axes here. Pixel centres
  // lie on whole numbers, so an unpanned image 512 wide centres on 255.5.
  CenterX_ = std::cos(T) * PanX - std::sin(T) * PanY + (ImgWidth_ - 1) / 2.0;
  CenterY_ = std::sin(T) * PanX + std::cos(T) * PanY + (ImgHeight_ - 1) / 2.0;
  Cos_ = std::cos(Angle_ * kPi / 180);
  Sin_ = std::sin(Angle_ * kPi / 180);
}

TViewPoint THostViewTransform::ImageToDisplay(TViewPoint Image) const {
  const double U = Flip_ * Zoom_ * (Image.X - CenterX_);
  const double V = Zoom_ * (Image.Y - CenterY_);
  return {Cos_ * U - Sin_ * V + (DispWidth_ - 1) / 2.0,
          Sin_ * U + Cos_ * V + (DispHeight_ - 1) / 2.0};
}

// Undoes ImageToDisplay in reverse order: display centre, transposed rotation, zoom. Flip_ is 1 or
// -1 and so is its own inverse.
TViewPoint THostViewTransform::DisplayToImage(TViewPoint Display) const {
  const double A = Display.X - (DispWidth_ - 1) / 2.0;
  const double B = Display.Y - (DispHeight_ - 1) / 2.0;
  return {CenterX_ + Flip_ * (Cos_ * A + Sin_ * B) / Zoom_,
          CenterY_ + (-Sin_ * A + Cos_ * B) / Zoom_};
}

}  // namespace hostcore
