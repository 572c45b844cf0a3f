/*
 * Carries out the user's operations on the panels: zoom, pan, turn, layout, stepping, closing,
 * window and selection. An operation finds the image, checks its arguments and, where it applies,
 * the plug-in's lock, then changes the image's view and has the session repaint or reassign the
 * panels. The view belongs to the image and not to the panel, so a change shows in each panel
 * holding that image. LayoutImages chooses what the panels show, ShowInPanel puts one image in
 * place, and CopyView carries a view from one slice to another. Slot and image numbers are kept
 * equal, which is why images from kSlotCount up are not put in panels here.
 */
#include "core/HostOperations.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/HostViewTransform.h"
#include "core/ViewTurn.h"

namespace hostcore {
namespace {

constexpr int16_t kMinScale = 8;  // a 64th of the stored size
constexpr int16_t kMaxScale = 32767;

// Rounds before limiting, so the result fits the record's 16-bit scale and stays above zero: 512 *
// 0.001 rounds to 1 and becomes 8.
int16_t LimitScale(double Scale) {
  return static_cast<int16_t>(std::clamp(std::lround(Scale), static_cast<long>(kMinScale),
                                         static_cast<long>(kMaxScale)));
}

// The shorter side of the display, the one that zooms are measured against.
int DisplaySide(const THostImage &Image) {
  return std::min(Image.DisplayWidth(), Image.DisplayHeight());
}

}  // namespace

const char *HostOpResultText(THostOpResult Result) {
  switch (Result) {
    case THostOpResult::Done:
      return "done";
    case THostOpResult::Refused:
      return "refused: the plug-in has disabled the host's operations";
    case THostOpResult::NoImage:
      return "no image there";
    case THostOpResult::BadValue:
      return "bad value: a layout of 1, 4 or 9 panels, a zoom factor above 0";
  }
  // Reached only by a value that none of the cases names.
  return "";
}

int THostOperations::CellSide(int32_t PanelCount) {
  if (PanelCount <= 1) return 512;
  if (PanelCount <= 4) return 384;
  return 256;
}

THostImage *THostOperations::PanelImage(int32_t Panel) {
  const int32_t ImgNo = Session_.Display().PanelImage(Panel);
  // An empty or unused panel gives -1. The upper check covers a panel table that names an image
  // the session does not hold.
  if (ImgNo < 0 || ImgNo >= Session_.ImageCount()) return nullptr;
  return &Session_.Image(ImgNo);
}

THostOpResult THostOperations::Zoom(int32_t Panel, double Factor) {
  THostImage *Image = PanelImage(Panel);
  if (Image == nullptr) return THostOpResult::NoImage;
  // Written as a negation so that a NaN factor is rejected too, which Factor <= 0 would let
  // through.
  if (!(Factor > 0)) return THostOpResult::BadValue;
  if (Locked()) return THostOpResult::Refused;
  TImageGeom &Cur = Image->Record().CurGeom;
  // The factor applies to the present scale, so zooms accumulate: 512 * 1.5 gives 768, and 1.5
  // again gives 1152.
  Cur.Scale = LimitScale(Cur.Scale * Factor);
  Session_.RepaintPanelsOf(Session_.Display().PanelImage(Panel));
  return THostOpResult::Done;
}

THostOpResult THostOperations::Pan(int32_t Panel, int32_t DX, int32_t DY) {
  THostImage *Image = PanelImage(Panel);
  if (Image == nullptr) return THostOpResult::NoImage;
  if (Locked()) return THostOpResult::Refused;
  // The picture follows the pointer: the image point that was DX, DY before the display
  // centre comes to the centre.
  const THostViewTransform Transform(Image->Record());
  // Pixel centres lie on whole numbers, so the middle of a 512-pixel side is 255.5. A drag of DX =
  // 10 then looks up the image point shown at 245.5.
  const TViewPoint Middle = {(Image->DisplayWidth() - 1) / 2.0,
                             (Image->DisplayHeight() - 1) / 2.0};
  const TViewPoint Center = Transform.DisplayToImage({Middle.X - DX, Middle.Y - DY});
  // With the stored image unturned, the view's position is the centre's offset from the
  // image's middle in pixel edge lengths, upwards positive; in the unit the view is shown in,
  // also for a stored view whose pixel has no size.
  TImageRecord &Record = Image->Record();
  const double Edge = static_cast<double>(PanUnit(Record.OrgGeom));
  // The position is worked out afresh from the stored view and not added to the old pan. If
  // Center.X is 245.5 in an image 512 wide and Edge is 0.5, the view lies (245.5 - 255.5) * 0.5 =
  // -5 from OrgGeom.PosX.
  Record.CurGeom.PosX =
      static_cast<float>(Record.OrgGeom.PosX + (Center.X - (Image->Width() - 1) / 2.0) * Edge);
  // The offset is subtracted here because image rows count downwards while PosY counts upwards.
  Record.CurGeom.PosY =
      static_cast<float>(Record.OrgGeom.PosY - (Center.Y - (Image->Height() - 1) / 2.0) * Edge);
  Session_.RepaintPanelsOf(Session_.Display().PanelImage(Panel));
  return THostOpResult::Done;
}

THostOpResult THostOperations::Turn(int32_t Panel, int32_t QuarterTurns) {
  return Rotate(Panel, 90.0 * QuarterTurns);
}

THostOpResult THostOperations::Rotate(int32_t Panel, double Degrees) {
  THostImage *Image = PanelImage(Panel);
  if (Image == nullptr) return THostOpResult::NoImage;
  if (Locked()) return THostOpResult::Refused;
  TImageGeom &Cur = Image->Record().CurGeom;
  // The turn is read, changed and written back as a whole, since the geometry holds it in two
  // fields, the orientation code and the free angle.
  WriteViewTurn(Cur, TurnedBy(ReadViewTurn(Cur), Degrees));
  Session_.RepaintPanelsOf(Session_.Display().PanelImage(Panel));
  return THostOpResult::Done;
}

THostOpResult THostOperations::Mirror(int32_t Panel) {
  THostImage *Image = PanelImage(Panel);
  if (Image == nullptr) return THostOpResult::NoImage;
  if (Locked()) return THostOpResult::Refused;
  TImageGeom &Cur = Image->Record().CurGeom;
  WriteViewTurn(Cur, Mirrored(ReadViewTurn(Cur)));
  Session_.RepaintPanelsOf(Session_.Display().PanelImage(Panel));
  return THostOpResult::Done;
}

THostOpResult THostOperations::Fit(int32_t Panel) {
  THostImage *Image = PanelImage(Panel);
  if (Image == nullptr) return THostOpResult::NoImage;
  if (Locked()) return THostOpResult::Refused;
  TImageRecord &Record = Image->Record();
  // The longer image side is set against the shorter display side, so the whole image fits
  // whichever way round it lies. An image of 512 x 256 with stored scale 512 in a 384 x 384
  // display gets 512 * 384 / 512 = 384, a zoom of 0.75.
  const int Side = std::max(Image->Width(), Image->Height());
  Record.CurGeom.Scale =
      LimitScale(static_cast<double>(Record.OrgGeom.Scale) * DisplaySide(*Image) / Side);
  Record.CurGeom.PosX = Record.OrgGeom.PosX;
  Record.CurGeom.PosY = Record.OrgGeom.PosY;
  WriteViewTurn(Record.CurGeom, TViewTurn());
  Session_.RepaintPanelsOf(Session_.Display().PanelImage(Panel));
  return THostOpResult::Done;
}

THostOpResult THostOperations::SetLayout(int32_t PanelCount, int CellWidth, int CellHeight) {
  if (PanelCount != 1 && PanelCount != 4 && PanelCount != 9) return THostOpResult::BadValue;
  if (CellWidth < 0 || CellWidth > 4096 || CellHeight < 0 || CellHeight > 4096) {
    return THostOpResult::BadValue;
  }
  if (Locked()) return THostOpResult::Refused;
  // A zero in either size selects the default square cell, and the other size is then dropped as
  // well.
  if (CellWidth == 0 || CellHeight == 0) CellWidth = CellHeight = CellSide(PanelCount);
  // Zooms follow the shorter side, which decides how much of the image a display shows.
  const int Cell = std::min(CellWidth, CellHeight);
  // Chosen before anything changes, because LayoutImages starts from what the panels show now.
  const std::vector<int32_t> Shown = LayoutImages(PanelCount);
  std::vector<bool> Sized(static_cast<size_t>(Session_.ImageCount()), false);
  for (int32_t ImgNo : Shown) {
    // An image shown in two panels is sized once.
    if (ImgNo < 0 || Sized[static_cast<size_t>(ImgNo)]) continue;
    Sized[static_cast<size_t>(ImgNo)] = true;
    // Slot s is image s in this host's index map.
    Session_.Display().SetSlotImage(ImgNo, ImgNo);
    THostImage &Image = Session_.Image(ImgNo);
    TImageGeom &Cur = Image.Record().CurGeom;
    // Must come before SetDisplaySize, as DisplaySide reads the old size; afterwards the ratio
    // would be 1. Going from a 512 display to 384 cells takes scale 512 to 384, so the same part
    // of the image stays in view.
    Cur.Scale = LimitScale(static_cast<double>(Cur.Scale) * Cell / DisplaySide(Image));
    Image.SetDisplaySize(CellWidth, CellHeight);
  }
  Session_.SetPanelSlots(Shown);
  return THostOpResult::Done;
}

// Keeps the images already in the panels, then fills each gap with the first image of a series not
// yet shown. With three series, four panels and only panel 0 filled, from series 1, the others get
// the first images of series 0 and series 2, and the last stays -1.
std::vector<int32_t> THostOperations::LayoutImages(int32_t PanelCount) {
  const TSeriesIndex &Series = Session_.Series();
  std::vector<int32_t> Shown(static_cast<size_t>(PanelCount), -1);
  std::vector<bool> SeriesShown(static_cast<size_t>(Series.SeriesCount()), false);
  for (int32_t Panel = 0; Panel < PanelCount; ++Panel) {
    // Panels the new layout adds are not in use yet, so they give -1 here and count as gaps.
    const int32_t ImgNo = Session_.Display().PanelImage(Panel);
    if (ImgNo < 0 || ImgNo >= Session_.ImageCount()) continue;
    Shown[static_cast<size_t>(Panel)] = ImgNo;
    SeriesShown[static_cast<size_t>(Series.Place(ImgNo).Series)] = true;
  }
  int32_t Next = 0;
  for (int32_t &ImgNo : Shown) {
    if (ImgNo >= 0) continue;
    // Passes over series already on display and those whose first image has no slot in the index
    // map.
    while (Next < Series.SeriesCount() &&
           (SeriesShown[static_cast<size_t>(Next)] || Series.FirstImage(Next) >= kSlotCount)) {
      ++Next;
    }
    if (Next == Series.SeriesCount()) break;
    // Moving Next on keeps a series from being given to two gaps.
    ImgNo = Series.FirstImage(Next++);
  }
  return Shown;
}

// Panel must be in use, and ImgNo an existing image below kSlotCount; neither is checked here, so
// callers do it first. The zoom is left alone: callers copy a view beforehand or call Fit
// afterwards.
void THostOperations::ShowInPanel(int32_t Panel, int32_t ImgNo) {
  int Width = CellSide(Session_.Display().PanelCount());
  int Height = Width;
  // The panels of a layout are cells of one size: an empty one takes another's.
  for (int32_t Other : {Panel, 0}) {
    const THostImage *Image = PanelImage(Other);
    if (Image == nullptr) continue;
    Width = Image->DisplayWidth();
    Height = Image->DisplayHeight();
    break;
  }
  // The session takes the slots of all panels at once, so the present ones are collected and just
  // one is replaced.
  std::vector<int32_t> Slots;
  for (int32_t Index = 0; Index < Session_.Display().PanelCount(); ++Index) {
    Slots.push_back(Session_.Display().PanelSlot(Index));
  }
  // Slot s is image s in this host's index map.
  Session_.Display().SetSlotImage(ImgNo, ImgNo);
  Slots[static_cast<size_t>(Panel)] = ImgNo;
  Session_.Image(ImgNo).SetDisplaySize(Width, Height);
  Session_.SetPanelSlots(Slots);
}

// Copies zoom, pan, turn and window but not the display size, which must change together with the
// bitmap through SetDisplaySize.
void THostOperations::CopyView(const THostImage &From, THostImage &To) {
  const TImageGeom &Shown = From.Record().CurGeom;
  TImageGeom &Taken = To.Record().CurGeom;
  Taken.Scale = Shown.Scale;
  Taken.PosX = Shown.PosX;
  Taken.PosY = Shown.PosY;
  Taken.Orient = Shown.Orient;
  Taken.RotAngle = Shown.RotAngle;
  To.SetWindow(From.Window());
}

THostOpResult THostOperations::StepImage(int32_t Panel, int32_t Delta) {
  const THostImage *Shown = PanelImage(Panel);
  if (Shown == nullptr) return THostOpResult::NoImage;
  if (Locked()) return THostOpResult::Refused;
  const int32_t Next = Session_.Series().Step(Session_.Display().PanelImage(Panel), Delta);
  // A negative number means the series has no image that far along.
  if (Next < 0 || Next >= kSlotCount) return THostOpResult::NoImage;
  // Done before ShowInPanel, so that the new slice already has the panel's view when the slots are
  // set.
  CopyView(*Shown, Session_.Image(Next));
  ShowInPanel(Panel, Next);
  return THostOpResult::Done;
}

THostOpResult THostOperations::ShowSeries(int32_t Panel, int32_t Series) {
  // Only the panel number is checked, not its image, because an empty panel may be given a series.
  if (Panel < 0 || Panel >= Session_.Display().PanelCount()) return THostOpResult::NoImage;
  const int32_t ImgNo = Session_.Series().FirstImage(Series);
  if (ImgNo < 0 || ImgNo >= kSlotCount) return THostOpResult::NoImage;
  if (Locked()) return THostOpResult::Refused;
  ShowInPanel(Panel, ImgNo);
  // Fit looks the image up through the panel and reads its display size, so it works only once
  // ShowInPanel has set both.
  return Fit(Panel);
}

THostOpResult THostOperations::CloseImage(int32_t ImgNo) {
  if (ImgNo < 0 || ImgNo >= Session_.ImageCount()) return THostOpResult::NoImage;
  if (Locked()) return THostOpResult::Refused;
  const int32_t PanelCount = Session_.Display().PanelCount();
  // Read on entry, before the removal and the new panel slots below.
  const bool Auto = Session_.AutoPanels();
  // The panels keep what they show. A panel of the closed image shows the next slice of its
  // series (the previous one at the series' end) with the panel's view, as a step would.
  std::vector<int32_t> Shown;
  for (int32_t Panel = 0; Panel < PanelCount; ++Panel) {
    Shown.push_back(Session_.Display().PanelImage(Panel));
  }
  // Looked up while the image is still in its series. The number is from before the removal and is
  // corrected below with the others.
  int32_t Neighbour = Session_.Series().Step(ImgNo, 1);
  if (Neighbour < 0) Neighbour = Session_.Series().Step(ImgNo, -1);
  if (Neighbour >= 0) {
    // The view and size must be copied now, as the closed image is gone after RemoveImage.
    const THostImage &Closed = Session_.Image(ImgNo);
    THostImage &Next = Session_.Image(Neighbour);
    CopyView(Closed, Next);
    Next.SetDisplaySize(Closed.DisplayWidth(), Closed.DisplayHeight());
  }
  Session_.RemoveImage(ImgNo);
  // Without a layout of its own the session fills the panels with the images in order.
  if (!Auto) {
    for (int32_t &Image : Shown) {
      // Replaced first and shifted after, since the neighbour is still an old number. Closing
      // image 3 with neighbour 4 turns a panel's 3 into 4 and then back into 3, which is where
      // that slice now sits; a panel showing 5 gets 4, and one showing 2 keeps it. A neighbour of
      // -1 passes through and leaves the panel empty.
      if (Image == ImgNo) Image = Neighbour;
      // The later images move up an index.
      if (Image > ImgNo) --Image;
      // Tested after the shift, so an image that moved from 4096 to 4095 has a slot and can be
      // shown.
      if (Image >= Session_.ImageCount() || Image >= kSlotCount) Image = -1;
      // Slot s is image s in this host's index map.
      if (Image >= 0) Session_.Display().SetSlotImage(Image, Image);
    }
    Session_.SetPanelSlots(Shown);
    // A panel whose series went shows a series no panel shows, as a panel a layout adds does.
    const std::vector<int32_t> Filled = LayoutImages(PanelCount);
    for (int32_t Panel = 0; Panel < PanelCount; ++Panel) {
      const int32_t Image = Filled[static_cast<size_t>(Panel)];
      // Only panels left empty are filled; the others keep their image and view.
      if (Shown[static_cast<size_t>(Panel)] >= 0 || Image < 0) continue;
      ShowInPanel(Panel, Image);
      Fit(Panel);
    }
  }
  // Only an open run is started again, and only after the panel changes above.
  if (Session_.RunOpen()) Session_.Start();
  return THostOpResult::Done;
}

// Switches to the single window; the upper and lower values stay in the copy for a later return to
// the double mode. The lock is not consulted here.
THostOpResult THostOperations::SetWindow(int32_t Panel, int32_t Level, int32_t Width) {
  THostImage *Image = PanelImage(Panel);
  if (Image == nullptr) return THostOpResult::NoImage;
  TWindowLevel Window = Image->Window();
  Window.Mode = 0;
  Window.Level = Level;
  // The width is kept at 1 or more, so a request of 0 or below becomes 1.
  Window.Width = std::max(Width, 1);
  Image->SetWindow(Window);
  Session_.RepaintPanelsOf(Session_.Display().PanelImage(Panel));
  return THostOpResult::Done;
}

THostOpResult THostOperations::ToggleSelected(int32_t ImgNo) {
  if (ImgNo < 0 || ImgNo >= Session_.ImageCount()) return THostOpResult::NoImage;
  THostImage &Image = Session_.Image(ImgNo);
  Image.SetSelected(Image.Record().ImgSelected == 0);
  // Only the panels' captions change.
  for (int32_t Panel = 0; Panel < Session_.Display().PanelCount(); ++Panel) {
    if (Session_.Display().PanelImage(Panel) == ImgNo) Session_.Platform().PanelPainted(Panel);
  }
  return THostOpResult::Done;
}

std::string DescribeView(const THostImage &Image, const std::string &Series) {
  const TImageRecord &Record = Image.Record();
  const TWindowLevel &Window = Image.Window();
  // Zoom is relative to the stored scale, so 768 over 512 reads x1.50.
  const double Zoom = static_cast<double>(Record.CurGeom.Scale) / Record.OrgGeom.Scale;
  const TViewTurn Turn = ReadViewTurn(Record.CurGeom);
  char Text[256];
  if (Window.Mode == 0) {
    std::snprintf(Text, sizeof(Text), "%s  WL %d/%d  x%.2f", Image.FileName().c_str(),
                  static_cast<int>(Window.Level), static_cast<int>(Window.Width), Zoom);
  } else {
    // The double window is written lower part first, each part as level/width.
    std::snprintf(Text, sizeof(Text), "%s  WL %d/%d+%d/%d  x%.2f", Image.FileName().c_str(),
                  static_cast<int>(Window.LowLevel), static_cast<int>(Window.LowWidth),
                  static_cast<int>(Window.UpLevel), static_cast<int>(Window.UpWidth), Zoom);
  }
  // Out takes its own copy here, because Text is used again for the angle.
  std::string Out = Series.empty() ? std::string(Text) : Series + "  " + Text;
  // An angle of zero, no mirroring and no selection add nothing, so a plain view ends with its
  // zoom. A quarter turn with mirroring would add "  90 deg  mirror".
  if (Turn.Angle != 0) {
    std::snprintf(Text, sizeof(Text), "  %g deg", Turn.Angle);
    Out += Text;
  }
  if (Turn.Mirror) Out += "  mirror";
  if (Record.ImgSelected != 0) Out += "  [selected]";
  return Out;
}

}  // namespace hostcore
