#include "core/ViewTurn.h"

#include <cmath>

#include "core/HostViewTransform.h"

namespace hostcore {
namespace {

// Angles closer than this to a quarter turn are that quarter turn: the user's steps are whole
// degrees, so only rounding error lies within it.
constexpr double kQuarterTolerance = 1e-9;

constexpr int16_t kMirrorCodes = 4;

}  // namespace

double NormalAngle(double Degrees) {
  double Angle = std::fmod(Degrees, 360.0);
  if (Angle <= -180) Angle += 360;
  if (Angle > 180) Angle -= 360;
  return Angle;
}

TViewTurn ReadViewTurn(const TImageGeom &Cur) {
  // The display transform of a record whose OrgGeom is neutral turns by the current angle
  // alone; building one is the surest way to read the two fields as the plug-in reads them.
  TImageRecord Probe = {};
  Probe.OrgGeom.Scale = 1;
  Probe.OrgGeom.Width = 1;
  Probe.OrgGeom.Height = 1;
  Probe.CurGeom.Scale = 1;
  Probe.CurGeom.Orient = Cur.Orient;
  Probe.CurGeom.RotAngle = Cur.RotAngle;
  const THostViewTransform Transform(Probe);
  TViewTurn Turn;
  Turn.Angle = NormalAngle(Transform.Angle());
  Turn.Mirror = Transform.Flip() < 0;
  return Turn;
}

void WriteViewTurn(TImageGeom &Cur, TViewTurn Turn) {
  const double Angle = NormalAngle(Turn.Angle);
  const double Quarters = Angle / 90.0;
  const double Whole = std::nearbyint(Quarters);
  if (std::fabs(Quarters - Whole) < kQuarterTolerance) {
    // Codes 0..3 turn by 0, 90, 180, -90 degrees; 4..7 do the same after mirroring.
    const int Quarter = (static_cast<int>(Whole) % 4 + 4) % 4;
    Cur.Orient = static_cast<int16_t>(Quarter + (Turn.Mirror ? kMirrorCodes : 0));
    Cur.RotAngle = 0;
    return;
  }
  // A free angle turns the other way round unmirrored, and with the mirror of code 4 the way
  // the screen turns; both are kept in [0, 360).
  Cur.Orient = Turn.Mirror ? kMirrorCodes : 0;
  const double Stored = Turn.Mirror ? Angle : -Angle;
  Cur.RotAngle = Stored < 0 ? Stored + 360 : Stored;
}

TViewTurn TurnedBy(TViewTurn Turn, double Degrees) {
  Turn.Angle = NormalAngle(Turn.Angle + Degrees);
  return Turn;
}

TViewTurn Mirrored(TViewTurn Turn) {
  // Mirroring the turned picture is mirroring first and turning the other way.
  Turn.Angle = NormalAngle(-Turn.Angle);
  Turn.Mirror = !Turn.Mirror;
  return Turn;
}

}  // namespace hostcore
