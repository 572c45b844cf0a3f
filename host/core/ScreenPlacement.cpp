/*
 * Places rectangles on the screen by shrinking and shifting them, with no window system calls.
 * Both placement functions work out a wished-for rectangle and hand it to one helper that cuts it
 * to a room and pushes it inside. The viewer's placement repeats this for each room around the
 * rectangle to avoid, and keeps the largest result.
 */
#include "core/ScreenPlacement.h"

#include <algorithm>

namespace hostcore {
namespace {

// Rect cut to Room's size and moved inside it, as little as it can be.
TScreenRect MoveInto(const TScreenRect &Rect, const TScreenRect &Room) {
  // Cutting the size first keeps each upper clamp bound at or above the lower one, which
  // std::clamp requires.
  const int Width = std::min(WidthOf(Rect), WidthOf(Room));
  const int Height = std::min(HeightOf(Rect), HeightOf(Room));
  const int Left = std::clamp(Rect.Left, Room.Left, Room.Right - Width);
  const int Top = std::clamp(Rect.Top, Room.Top, Room.Bottom - Height);
  return TScreenRect{Left, Top, Left + Width, Top + Height};
}

long long AreaOf(const TScreenRect &Rect) {
  return static_cast<long long>(std::max(WidthOf(Rect), 0)) * std::max(HeightOf(Rect), 0);
}

}  // namespace

bool Overlap(const TScreenRect &One, const TScreenRect &Other) {
  return One.Left < Other.Right && Other.Left < One.Right && One.Top < Other.Bottom &&
         Other.Top < One.Bottom;
}

TScreenRect SettingsWindowPlace(const TScreenRect &Viewer, const TScreenRect &WorkArea) {
  int Left = Viewer.Right + kWindowGap;
  // With Viewer.Right 1800 and WorkArea.Right 1920, 1808 + 254 passes the edge, so Left becomes
  // 1666 and the window covers part of the viewer.
  if (Left + kSettingsFrameWidth > WorkArea.Right) Left = WorkArea.Right - kSettingsFrameWidth;
  const TScreenRect Wanted{Left, Viewer.Top, Left + kSettingsFrameWidth,
                           Viewer.Top + kSettingsFrameHeight};
  return MoveInto(Wanted, WorkArea);
}

TScreenRect ViewerWindowPlace(const TScreenRect &Wanted, const TScreenRect &WorkArea,
                              const TScreenRect *Avoid) {
  const TScreenRect First = MoveInto(Wanted, WorkArea);
  if (Avoid == nullptr || !Overlap(First, *Avoid)) return First;
  const TScreenRect Rooms[] = {
      {WorkArea.Left, WorkArea.Top, Avoid->Left - kWindowGap, WorkArea.Bottom},
      {WorkArea.Left, Avoid->Bottom + kWindowGap, WorkArea.Right, WorkArea.Bottom},
      {Avoid->Right + kWindowGap, WorkArea.Top, WorkArea.Right, WorkArea.Bottom},
      {WorkArea.Left, WorkArea.Top, WorkArea.Right, Avoid->Top - kWindowGap},
  };
  // Stays the answer, overlap included, when no room has any area.
  TScreenRect Best = First;
  long long BestArea = 0;
  for (const TScreenRect &Room : Rooms) {
    if (WidthOf(Room) <= 0 || HeightOf(Room) <= 0) continue;
    const TScreenRect Candidate = MoveInto(First, Room);
    // Strictly greater, so on a tie the earlier room in Rooms wins.
    if (AreaOf(Candidate) > BestArea) {
      Best = Candidate;
      BestArea = AreaOf(Candidate);
    }
  }
  return Best;
}

}  // namespace hostcore
