// How an image is turned and mirrored on the screen, as the host's user sees it: a clockwise
// angle and a mirror flag. The image record holds the same thing in two fields (an orientation
// code for quarter turns and mirroring, and a free angle in its own sense of rotation); these
// routines read and write those fields so that the display transform turns the picture by
// exactly the angle the user asked for.
//
// The host stores its images unturned (OrgGeom has orientation 0 and no free angle); the
// turn is the current display's alone.
#pragma once

#include "tamrivel/HostRecords.h"

namespace hostcore {

struct TViewTurn {
  double Angle = 0;     // degrees, clockwise on the screen, in (-180, 180]
  bool Mirror = false;  // mirrored left to right before the turn
};

// The turn CurGeom describes (with an unturned OrgGeom).
TViewTurn ReadViewTurn(const TImageGeom &Cur);
// Writes Turn into CurGeom: a whole quarter turn as an orientation code with no free angle,
// any other angle as a free angle with the mirror in the orientation code.
void WriteViewTurn(TImageGeom &Cur, TViewTurn Turn);

// Turned by Degrees more, clockwise on the screen.
TViewTurn TurnedBy(TViewTurn Turn, double Degrees);
// Mirrored left to right on the screen: what was on the left is now on the right.
TViewTurn Mirrored(TViewTurn Turn);

// Limits an angle to (-180, 180].
double NormalAngle(double Degrees);

}  // namespace hostcore
