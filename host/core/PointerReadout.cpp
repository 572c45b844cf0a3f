#include "core/PointerReadout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/HostImage.h"
#include "core/HostSession.h"
#include "core/HostViewTransform.h"

namespace hostcore {
namespace {

constexpr int kMaxDecimals = 6;

// The decimals that show every multiple of Scale exactly: 0 for whole steps, 3 for 0.001, 1
// for 0.5; a scale no power of ten up to a millionth divides gets the six a millionth needs.
int ScaleDecimals(double Scale) {
  double Step = std::fabs(Scale);
  for (int Decimals = 0; Decimals < kMaxDecimals; ++Decimals) {
    if (std::fabs(Step - std::round(Step)) <= 1e-9 * std::max(1.0, Step)) return Decimals;
    Step *= 10;
  }
  return kMaxDecimals;
}

// The image pixel nearest to a position, halves to even, as the panel is painted; -1 outside.
int PixelIndex(double Position, int Size) {
  const double Nearest = std::nearbyint(Position);
  if (Nearest < 0 || Nearest >= Size) return -1;
  return static_cast<int>(Nearest);
}

}  // namespace

TPointerReadout ReadPointer(const THostImage &Image, int X, int Y) {
  TPointerReadout Readout;
  Readout.Unit = Image.Unit();
  const TViewPoint Point = THostViewTransform(Image.Record())
                               .DisplayToImage({static_cast<double>(X), static_cast<double>(Y)});
  const int Column = PixelIndex(Point.X, Image.Width());
  const int Row = PixelIndex(Point.Y, Image.Height());
  if (Column < 0 || Row < 0) return Readout;
  Readout.Inside = true;
  Readout.Column = Column;
  Readout.Row = Row;
  Readout.Stored = Image.PixelAt(Column, Row);
  Readout.Value = Readout.Stored * Image.ValueScale();
  return Readout;
}

std::string PointerReadoutText(const TPointerReadout &Readout, double Scale) {
  if (!Readout.Inside) return "outside the image";
  char Text[96];
  std::snprintf(Text, sizeof(Text), "column %d, row %d: %.*f", Readout.Column, Readout.Row,
                ScaleDecimals(Scale), Readout.Value);
  std::string Line = Text;
  if (!Readout.Unit.empty()) Line += " " + Readout.Unit;
  return Line;
}

std::string PanelPointerText(THostSession &Session, int32_t Panel, int X, int Y) {
  const int32_t ImgNo = Session.Display().PanelImage(Panel);
  if (ImgNo < 0 || ImgNo >= Session.ImageCount()) return {};
  const THostImage &Image = Session.Image(ImgNo);
  return PointerReadoutText(ReadPointer(Image, X, Y), Image.ValueScale());
}

}  // namespace hostcore
