#include "core/ScreenPlacement.h"

#include <algorithm>

namespace hostcore {
namespace {

// Rect cut to Room's size and moved inside it, as little as it can be.
TScreenRect MoveInto(const TScreenRect &Rect, const TScreenRect &Room) {
  const int Width = std::min(Rect.Width(), Room.Width());
  const int Height = std::min(Rect.Height(), Room.Height());
  const int Left = std::clamp(Rect.Left, Room.Left, Room.Right - Width);
  const int Top = std::clamp(Rect.Top, Room.Top, Room.Bottom - Height);
  return TScreenRect{Left, Top, Left + Width, Top + Height};
}

long long AreaOf(const TScreenRect &Rect) {
  return static_cast<long long>(std::max(Rect.Width(), 0)) * std::max(Rect.Height(), 0);
}

}  // namespace

TScreenRect SettingsWindowPlace(const TScreenRect &Viewer, const TScreenRect &WorkArea) {
  int Left = Viewer.Right + kWindowGap;
  if (Left + kSettingsFrameWidth > WorkArea.Right) Left = WorkArea.Right - kSettingsFrameWidth;
  const TScreenRect Wanted{Left, Viewer.Top, Left + kSettingsFrameWidth,
                           Viewer.Top + kSettingsFrameHeight};
  return MoveInto(Wanted, WorkArea);
}

TScreenRect ViewerWindowPlace(const TScreenRect &Wanted, const TScreenRect &WorkArea,
                              const TScreenRect *Avoid) {
  const TScreenRect First = MoveInto(Wanted, WorkArea);
  if (Avoid == nullptr || !First.Overlaps(*Avoid)) return First;
  const TScreenRect Rooms[] = {
      {WorkArea.Left, WorkArea.Top, Avoid->Left - kWindowGap, WorkArea.Bottom},
      {WorkArea.Left, Avoid->Bottom + kWindowGap, WorkArea.Right, WorkArea.Bottom},
      {Avoid->Right + kWindowGap, WorkArea.Top, WorkArea.Right, WorkArea.Bottom},
      {WorkArea.Left, WorkArea.Top, WorkArea.Right, Avoid->Top - kWindowGap},
  };
  TScreenRect Best = First;
  long long BestArea = 0;
  for (const TScreenRect &Room : Rooms) {
    if (Room.Width() <= 0 || Room.Height() <= 0) continue;
    const TScreenRect Candidate = MoveInto(First, Room);
    if (AreaOf(Candidate) > BestArea) {
      Best = Candidate;
      BestArea = AreaOf(Candidate);
    }
  }
  return Best;
}

}  // namespace hostcore
