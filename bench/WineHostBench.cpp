// What a user of the real plug-in waits for, measured under Wine: Tamrivel.dll loaded and
// driven by the reference host's own core and Win32 platform (THostHarness), as the viewer
// drives it.
//
//   Statistics  ROIs drawn with the mouse through the exports, then the DLL's statistics
//               (the ROI's CalcStatistics, which its Draw runs after a drawing or a drag) timed
//               against the whole-image method on the polygon the DLL exports: a new 8-bit DIB
//               section of the image's size, cleared, the polygon filled by GDI's Polygon with
//               a one-pixel pen in the winding mode, the last point set, a value buffer of
//               1,048,576 values (W x H where more can be set), the whole mask scanned in
//               order, the values summed; everything released. The two pixel counts and means
//               must agree. Beside them the summing floor of this Windows build, which has the
//               DLL's code generation: the same summing loop over the same pixel set given as
//               runs.
//   Repaint     one panel repainted as the host repaints it for a redraw request: the image
//               rendered into its display bitmap, every object's Draw, the panel window
//               painted; its parts timed on their own, the whole one repaint at a time, so
//               that the slow ones show beside the median.
//   Drag step   one ImageMouseMove during a drag of a ROI, from the call to the repainted
//               panel, one step at a time, with the host's heap allocations counted around the
//               steps.
//   Open, close OpenAnalysis until its settings window is shown, and CloseAnalysis until that
//               window is gone.
//
// Google Benchmark is not built for Windows here, so this program times rounds itself and
// prints the median of each case, and for the repaint and the drag step also the 99th
// percentile of single ones: a user feels the slow steps of a drag, not the middle one. It
// asserts nothing but the agreement of the pixel counts; scripts/bench.sh runs it, ctest does
// not.
//
// The same program is built for 32-bit and 64-bit Windows, each beside its own DLL.
// TAMRIVEL_BENCH_FIGURES_OUT names a file for this run's figures (FigureFile.h), from which
// scripts/bench.sh sets the two bitnesses side by side.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FigureFile.h"
#include "CountingAllocator.h"
#include "RoiShapes.h"
#include "SummingFloor.h"
#include "core/HostHarness.h"
#include "core/HostOperations.h"
#include "core/HostViewTransform.h"
#include "core/ImageRenderer.h"
#include "tamrivel/AnaObjects.h"
#include "tamrivel/HostRecords.h"
#include "win32/Win32Platform.h"

namespace {

double Seconds() {
  LARGE_INTEGER Count;
  LARGE_INTEGER Frequency;
  QueryPerformanceCounter(&Count);
  QueryPerformanceFrequency(&Frequency);
  return static_cast<double>(Count.QuadPart) / static_cast<double>(Frequency.QuadPart);
}

constexpr int32_t kRounds = 7;
constexpr double kRoundSeconds = 0.03;

// The median time of one call of Work, in microseconds, over rounds of enough calls to last
// kRoundSeconds each.
double MedianMicroseconds(const std::function<void()> &Work) {
  int32_t Calls = 1;
  for (;;) {
    const double Start = Seconds();
    for (int32_t I = 0; I < Calls; ++I) Work();
    if (Seconds() - Start >= kRoundSeconds || Calls >= (1 << 20)) break;
    Calls *= 2;
  }
  std::vector<double> PerCall;
  for (int32_t Round = 0; Round < kRounds; ++Round) {
    const double Start = Seconds();
    for (int32_t I = 0; I < Calls; ++I) Work();
    PerCall.push_back((Seconds() - Start) / Calls * 1e6);
  }
  std::sort(PerCall.begin(), PerCall.end());
  return PerCall[kRounds / 2];
}

// Steps timed one at a time for the median and the 99th percentile: enough of them that the
// hundredth slowest is not one unlucky step.
constexpr int32_t kSteps = 1000;

struct TSpread {
  double Median = 0;
  double P99 = 0;
};

// The median and the 99th percentile (nearest rank) of single timings.
TSpread SpreadOf(std::vector<double> Samples) {
  TSpread Spread;
  if (Samples.empty()) return Spread;
  std::sort(Samples.begin(), Samples.end());
  Spread.Median = Samples[Samples.size() / 2];
  const size_t Rank = (Samples.size() * 99 + 99) / 100;
  Spread.P99 = Samples[Rank - 1];
  return Spread;
}

// A ROI's results as they are stored, for comparing two DLLs byte for byte: the pixel count,
// then the extended mean and standard deviation in hex.
std::string ResultText(const TRoiInfo &Roi) {
  std::string Text = std::to_string(Roi.PixelCount);
  for (const long double *Value : {&Roi.Mean, &Roi.StdDev}) {
    unsigned char Bytes[sizeof(long double)];
    std::memcpy(Bytes, Value, sizeof Bytes);
    // The ten bytes of the x87 format; the rest is padding of no value.
    Text += ':';
    for (int I = 9; I >= 0; --I) {
      char Hex[3];
      std::snprintf(Hex, sizeof Hex, "%02x", Bytes[I]);
      Text += Hex;
    }
  }
  return Text;
}

hostwin32::TWin32Platform &Win32(hostcore::THostHarness &Harness) {
  return static_cast<hostwin32::TWin32Platform &>(Harness.Platform());
}

// A Size x Size phantom shown in one panel of Display pixels: at zoom 1 when they are equal,
// fitted into the panel otherwise, the main window shown.
std::unique_ptr<hostcore::THostHarness> MakeHost(int Size, int Display) {
  auto Harness = std::make_unique<hostcore::THostHarness>(1, Size);
  hostcore::THostSession &Session = Harness->Session();
  if (Display != Size) {
    Session.Image(0).SetDisplaySize(Display, Display);
    Session.UpdatePanels();
    hostcore::THostOperations(Session).Fit(0);
  }
  Win32(*Harness).ShowMainWindow();
  Session.Pump();
  return Harness;
}

hostcore::THostObjectList &Objects(hostcore::THostHarness &Harness) {
  return Harness->Image(0).Objects();
}

TRoiInfo *LastRoi(hostcore::THostHarness &Harness) {
  hostcore::THostObjectList &List = Objects(Harness);
  if (List.Count <= 0) return nullptr;
  return static_cast<TRoiInfo *>(List.Object(List.Count - 1));
}

// A circle of Radius display pixels about the panel's centre, drawn with the ellipse tool. The
// run opens with that tool selected, and every ROI drawn sets the tool back to none.
TRoiInfo *DrawCircle(hostcore::THostHarness &Harness, int32_t Display, int32_t Radius) {
  if (Objects(Harness).Count > 0) Harness.Click(hostcore::ToolButtonClick(1));
  const int32_t C = Display / 2;
  Harness->MouseDown(0, kButtonLeft, 0, C, C);
  Harness->MouseMove(0, 0, C + Radius / 2, C);
  Harness->MouseMove(0, 0, C + Radius, C);
  Harness->MouseUp(0, kButtonLeft, 0, C + Radius, C);
  Harness->Pump();
  return LastRoi(Harness);
}

// A freehand ROI through the given display points in one stroke, closed by a double-click.
TRoiInfo *DrawFreehand(hostcore::THostHarness &Harness, const std::vector<TPoint> &Path) {
  Harness.Click(hostcore::ToolButtonClick(2));
  Harness->MouseDown(0, kButtonLeft, 0, Path.front().X, Path.front().Y);
  // The closing vertex is the ROI's own.
  for (size_t I = 1; I + 1 < Path.size(); ++I) Harness->MouseMove(0, 0, Path[I].X, Path[I].Y);
  const TPoint Last = Path[Path.size() - 2];
  Harness->MouseUp(0, kButtonLeft, 0, Last.X, Last.Y);
  // A double-click comes with a press and a release of its own, which the plug-in ignores.
  Harness->DblClick();
  Harness->MouseDown(0, kButtonLeft, 0, Last.X, Last.Y);
  Harness->MouseUp(0, kButtonLeft, 0, Last.X, Last.Y);
  Harness->Pump();
  return LastRoi(Harness);
}

// The whole-image method on a polygon, for one computation.
struct TMaskResult {
  int32_t Count = 0;
  int64_t Sum = 0;
  long double SumSq = 0;
};

class TGdiMaskMethod {
public:
  TGdiMaskMethod() {
    DC_ = CreateCompatibleDC(nullptr);
    Pen_ = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    Brush_ = CreateSolidBrush(RGB(255, 255, 255));
    if (DC_ == nullptr || Pen_ == nullptr || Brush_ == nullptr) return;
    OldPen_ = SelectObject(DC_, Pen_);
    OldBrush_ = SelectObject(DC_, Brush_);
    SetPolyFillMode(DC_, WINDING);
  }
  ~TGdiMaskMethod() {
    if (DC_ != nullptr) {
      if (OldPen_ != nullptr) SelectObject(DC_, OldPen_);
      if (OldBrush_ != nullptr) SelectObject(DC_, OldBrush_);
      DeleteDC(DC_);
    }
    if (Pen_ != nullptr) DeleteObject(Pen_);
    if (Brush_ != nullptr) DeleteObject(Brush_);
    if (KeptMask_ != nullptr) DeleteObject(KeptMask_);
  }
  TGdiMaskMethod(const TGdiMaskMethod &) = delete;
  TGdiMaskMethod &operator=(const TGdiMaskMethod &) = delete;

  bool Ready() const { return OldPen_ != nullptr && OldBrush_ != nullptr; }

  // As the method is written: a new mask and value buffer for each computation.
  TMaskResult Run(const std::vector<POINT> &Points, const int16_t *Pixels, int32_t Width,
                  int32_t Height) {
    HBITMAP Mask = nullptr;
    void *Bits = CreateMask(Width, Height, Mask);
    if (Bits == nullptr) return TMaskResult();
    const size_t Capacity = std::max<size_t>(1048576, static_cast<size_t>(Width) * Height);
    std::unique_ptr<int16_t[]> Values(new int16_t[Capacity]);
    const TMaskResult Result = Compute(Points, Pixels, Width, Height, Mask, Bits, Values.get());
    DeleteObject(Mask);
    return Result;
  }

  // Kinder to the method: the mask and the buffer of the first computation of this size are
  // kept and the mask is cleared for the next.
  TMaskResult RunKept(const std::vector<POINT> &Points, const int16_t *Pixels, int32_t Width,
                      int32_t Height) {
    if (KeptMask_ == nullptr || KeptWidth_ != Width || KeptHeight_ != Height) {
      if (KeptMask_ != nullptr) DeleteObject(KeptMask_);
      KeptBits_ = CreateMask(Width, Height, KeptMask_);
      KeptWidth_ = Width;
      KeptHeight_ = Height;
      KeptValues_.resize(std::max<size_t>(1048576, static_cast<size_t>(Width) * Height));
    }
    if (KeptBits_ == nullptr) return TMaskResult();
    return Compute(Points, Pixels, Width, Height, KeptMask_, KeptBits_, KeptValues_.data());
  }

private:
  void *CreateMask(int32_t Width, int32_t Height, HBITMAP &Mask) {
    struct {
      BITMAPINFOHEADER Header;
      RGBQUAD Colors[256];
    } Info{};
    Info.Header.biSize = sizeof(BITMAPINFOHEADER);
    Info.Header.biWidth = Width;
    Info.Header.biHeight = -Height;
    Info.Header.biPlanes = 1;
    Info.Header.biBitCount = 8;
    Info.Header.biCompression = BI_RGB;
    Info.Header.biClrUsed = 256;
    for (int I = 0; I < 256; ++I) {
      const BYTE Level = static_cast<BYTE>(I);
      Info.Colors[I] = RGBQUAD{Level, Level, Level, 0};
    }
    void *Bits = nullptr;
    Mask = CreateDIBSection(DC_, reinterpret_cast<BITMAPINFO *>(&Info), DIB_RGB_COLORS, &Bits,
                            nullptr, 0);
    if (Mask == nullptr) return nullptr;
    return Bits;
  }

  TMaskResult Compute(const std::vector<POINT> &Points, const int16_t *Pixels, int32_t Width,
                      int32_t Height, HBITMAP Mask, void *Bits, int16_t *Values) {
    TMaskResult Result;
    HGDIOBJ Old = SelectObject(DC_, Mask);
    const int32_t Stride = (Width + 3) / 4 * 4;
    auto *Rows = static_cast<uint8_t *>(Bits);
    std::memset(Rows, 0, static_cast<size_t>(Stride) * static_cast<size_t>(Height));
    Polygon(DC_, Points.data(), static_cast<int>(Points.size()));
    GdiFlush();
    const POINT Last = Points.back();
    if (Last.x >= 0 && Last.y >= 0 && Last.x < Width && Last.y < Height) {
      Rows[static_cast<size_t>(Last.y) * static_cast<size_t>(Stride) + static_cast<size_t>(Last.x)] = 255;
    }
    size_t Count = 0;
    for (int32_t Y = 0; Y < Height; ++Y) {
      const uint8_t *Row = Rows + static_cast<size_t>(Y) * static_cast<size_t>(Stride);
      const int16_t *Source = Pixels + static_cast<size_t>(Y) * static_cast<size_t>(Width);
      for (int32_t X = 0; X < Width; ++X) {
        if (Row[X] != 0) Values[Count++] = Source[X];
      }
    }
    // A 32-bit sum carried into 64 bits every 32,768 values, so that no case overflows it.
    for (size_t Start = 0; Start < Count; Start += 32768) {
      const size_t End = std::min(Count, Start + 32768);
      int32_t Block = 0;
      for (size_t I = Start; I < End; ++I) {
        const int32_t Value = Values[I];
        Block += Value;
        Result.SumSq += Value * Value;
      }
      Result.Sum += Block;
    }
    Result.Count = static_cast<int32_t>(Count);
    SelectObject(DC_, Old);
    return Result;
  }

  HDC DC_ = nullptr;
  HPEN Pen_ = nullptr;
  HBRUSH Brush_ = nullptr;
  HGDIOBJ OldPen_ = nullptr;
  HGDIOBJ OldBrush_ = nullptr;
  HBITMAP KeptMask_ = nullptr;
  void *KeptBits_ = nullptr;
  int32_t KeptWidth_ = 0;
  int32_t KeptHeight_ = 0;
  std::vector<int16_t> KeptValues_;
};

std::vector<POINT> ExportedPolygon(hostcore::THostHarness &Harness) {
  const hostcore::TRoiCoordList List = Harness->RoiCoords(0, false);
  std::vector<POINT> Points;
  if (List.RoiCount < 1 || List.Items.empty()) return Points;
  // The first ROI's entry: its point count, then its points; the last ROI drawn is the one
  // asked for, so the list's last ROI is taken.
  size_t At = 0;
  for (int32_t Roi = 0; Roi < List.RoiCount && At < List.Items.size(); ++Roi) {
    const auto Count = static_cast<size_t>(List.Items[At].X);
    if (Roi == List.RoiCount - 1) {
      for (size_t I = At + 1; I <= At + Count && I < List.Items.size(); ++I) {
        Points.push_back(POINT{List.Items[I].X, List.Items[I].Y});
      }
    }
    At += Count + 1;
  }
  return Points;
}

struct TStatsCase {
  const char *Name;
  const char *Key;
  int32_t Size;
  int32_t Display;
  bool Circle;
  int32_t Radius;  // display pixels
  double Jitter;   // freehand only
  bool Star;
};

std::vector<TPoint> PointsOf(const std::vector<POINT> &Polygon) {
  std::vector<TPoint> Points;
  for (const POINT &P : Polygon) Points.push_back(TPoint{P.x, P.y});
  return Points;
}

bool RunStatistics(bench::TFigureFile &Figures) {
  const TStatsCase Cases[] = {
      {"512, circle r 30", "512/circle_r30", 512, 512, true, 30, 0, false},
      {"512, circle r 250", "512/circle_r250", 512, 512, true, 250, 0, false},
      {"512, freehand 1,200", "512/freehand_1200", 512, 512, false, 220, 0, false},
      {"512, jittery freehand 1,200", "512/jittery_1200", 512, 512, false, 220, 1.5, false},
      {"512, star 1,200 (crosses)", "512/star_1200", 512, 512, false, 230, 0, true},
      {"4096, circle r 256", "4096/circle_r256", 4096, 512, true, 32, 0, false},
      {"4096, freehand 1,200, fit", "4096/freehand_1200_fit", 4096, 512, false, 225, 0, false},
  };
  std::printf("Statistics of one ROI: Tamrivel.dll's CalcStatistics against GDI's whole-image "
              "mask on the polygon the DLL exports.\n");
  std::printf("Median of %d rounds of at least %.0f ms each.\n", kRounds, kRoundSeconds * 1000);
  std::printf("GDI new: a new mask and value buffer per computation, as the method is written; "
              "GDI kept: both kept\nfrom one computation to the next, the mask cleared.\n");
  std::printf("%-30s %6s %6s %9s %10s %10s %10s %9s %9s %10s %9s %5s\n", "case", "points",
              "chains", "pixels", "DLL (us)", "GDI new", "GDI kept", "new/DLL", "kept/DLL",
              "floor (us)", "DLL/floor", "same");
  bool AllSame = true;
  TGdiMaskMethod Gdi;
  if (!Gdi.Ready()) {
    std::printf("the GDI objects of the mask method could not be made\n");
    return false;
  }
  for (const TStatsCase &Case : Cases) {
    std::unique_ptr<hostcore::THostHarness> Harness = MakeHost(Case.Size, Case.Display);
    if (!(*Harness)->Open() || !(*Harness)->Start()) {
      std::printf("%-30s the run did not open\n", Case.Name);
      return false;
    }
    TRoiInfo *Roi = nullptr;
    if (Case.Circle) {
      Roi = DrawCircle(*Harness, Case.Display, Case.Radius);
    } else {
      const std::vector<TPoint> Path =
          Case.Star ? bench::StarRoi(Case.Radius, Case.Display)
                    : bench::FreehandRoi(Case.Radius, Case.Display, Case.Jitter);
      Roi = DrawFreehand(*Harness, Path);
    }
    const std::vector<POINT> Polygon = ExportedPolygon(*Harness);
    if (Roi == nullptr || Polygon.size() < 3) {
      std::printf("%-30s no ROI was drawn\n", Case.Name);
      AllSame = false;
      continue;
    }
    hostcore::THostImage &Image = (*Harness)->Image(0);
    const int16_t *Pixels = Image.Record().Pixels;
    const double Dll = MedianMicroseconds([Roi]() { Roi->CalcStatistics(); });
    const int32_t DllCount = Roi->PixelCount;
    const std::vector<TPoint> Points = PointsOf(Polygon);
    const bench::TSummingFloor Floor(Points, Case.Size, Case.Size);
    int32_t FloorCount = 0;
    const double FloorTime = MedianMicroseconds([&]() { FloorCount = Floor.Sum(Pixels).Count; });
    const long double DllMean = Roi->Mean;
    TMaskResult Mask;
    TMaskResult Kept;
    const double Method = MedianMicroseconds([&]() {
      Mask = Gdi.Run(Polygon, Pixels, Case.Size, Case.Size);
    });
    const double KeptMethod = MedianMicroseconds([&]() {
      Kept = Gdi.RunKept(Polygon, Pixels, Case.Size, Case.Size);
    });
    auto Agrees = [DllCount, DllMean](const TMaskResult &R) {
      return R.Count == DllCount && R.Count > 0 &&
             DllMean == static_cast<long double>(R.Sum) / R.Count;
    };
    const bool Same = Agrees(Mask) && Agrees(Kept) && FloorCount == DllCount;
    AllSame = AllSame && Same;
    std::printf("%-30s %6d %6d %9d %10.2f %10.1f %10.1f %8.1fx %8.1fx %10.2f %8.2fx %5s\n",
                Case.Name, static_cast<int>(Polygon.size()),
                bench::ChainCount(Points), DllCount, Dll, Method, KeptMethod,
                Method / Dll, KeptMethod / Dll, FloorTime, Dll / FloorTime, Same ? "yes" : "NO");
    const std::string Key = std::string("statistics/") + Case.Key;
    Figures.Add(Key, std::string("statistics, ") + Case.Name, Dll, ResultText(*Roi));
    Figures.Add(Key + "/floor", std::string("  summing floor, ") + Case.Name, FloorTime);
    (*Harness)->Close(true);
  }
  std::printf("Targets, against GDI kept: >= 12x on 512 r 250, 512 jittery, 4096 freehand "
              "and 4096 r 256;\n>= 50x on 512 r 30.\n\n");
  return AllSame;
}

void RunRepaint(bench::TFigureFile &Figures) {
  std::printf("Repaint of one panel by the host, 512 x 512 display bitmap: its parts as medians "
              "of %d rounds, the\nwhole as the median and the 99th percentile of %d single "
              "repaints.\n",
              kRounds, kSteps);
  std::printf("%-34s %12s %12s %12s %12s\n", "case", "render (us)", "draws (us)",
              "repaint (us)", "p99 (us)");
  struct TRepaintCase {
    const char *Name;
    const char *Key;
    int32_t Size;
  };
  const TRepaintCase Cases[] = {{"512 at zoom 1, two ROIs", "512", 512},
                                {"4096 at fit, two ROIs", "4096", 4096}};
  for (const TRepaintCase &Case : Cases) {
    std::unique_ptr<hostcore::THostHarness> Harness = MakeHost(Case.Size, 512);
    (*Harness)->Open();
    (*Harness)->Start();
    DrawCircle(*Harness, 512, 60);
    DrawFreehand(*Harness, bench::FreehandRoi(150, 512, 1.5));
    hostcore::THostImage &Image = (*Harness)->Image(0);
    const double Render = MedianMicroseconds([&Image]() { hostcore::RenderImage(Image); });
    const double Draws = MedianMicroseconds([&Image]() {
      hostcore::DrawObjects(Image);
      GdiFlush();
    });
    std::vector<double> Repaints;
    for (int32_t I = 0; I < kSteps; ++I) {
      const double Start = Seconds();
      (*Harness)->RepaintPanel(0);
      GdiFlush();
      Repaints.push_back((Seconds() - Start) * 1e6);
    }
    const TSpread Repaint = SpreadOf(Repaints);
    std::printf("%-34s %12.1f %12.1f %12.1f %12.1f\n", Case.Name, Render, Draws, Repaint.Median,
                Repaint.P99);
    const std::string Key = std::string("repaint/") + Case.Key;
    Figures.Add(Key, std::string("repaint, ") + Case.Name, Repaint.Median);
    Figures.Add(Key + "/p99", std::string("  99th percentile"), Repaint.P99);
    (*Harness)->Close(true);
  }
  std::printf("Targets: a 512 panel with two ROIs <= 3,000 us; 4096 at fit <= 8,000 us, the 99th "
              "percentile too.\n\n");
}

void RunDragStep(bench::TFigureFile &Figures) {
  std::printf("One drag step: ImageMouseMove during a drag, until the panel is repainted; then "
              "with the message\nloop run until it is empty. Median and 99th percentile of %d "
              "single steps.\n",
              kSteps);
  std::printf("%-30s %10s %10s %12s %12s %12s\n", "case", "step (us)", "p99 (us)",
              "+loop (us)", "+loop p99", "host allocs");
  struct TDragCase {
    const char *Name;
    const char *Key;
    int32_t Size;
    bool Freehand;
    // As the interactive viewer runs: after each call it looks at the object lists for ROIs
    // that went, and makes the changed ROI's results row again.
    bool Watching;
  };
  const TDragCase Cases[] = {
      {"512, ellipse r 60, move", "512/ellipse", 512, false, false},
      {"512, freehand 1,200, move", "512/freehand_1200", 512, true, false},
      {"4096 at fit, ellipse, move", "4096/ellipse", 4096, false, false},
      {"  the same, viewer's watch on", "4096/ellipse_watched", 4096, false, true},
      {"512, freehand, viewer's watch", "512/freehand_1200_watched", 512, true, true}};
  for (const TDragCase &Case : Cases) {
    std::unique_ptr<hostcore::THostHarness> Harness = MakeHost(Case.Size, 512);
    (*Harness)->SetWatchingRemovals(Case.Watching);
    (*Harness)->Open();
    (*Harness)->Start();
    TRoiInfo *Roi = Case.Freehand ? DrawFreehand(*Harness, bench::FreehandRoi(150, 512, 1.5))
                                  : DrawCircle(*Harness, 512, 60);
    if (Roi == nullptr) continue;
    // Pressed on a vertex of the outline a sixteenth of the way round, where neither kind
    // has a handle, and moved a pixel to one side and back, again and again.
    const std::vector<POINT> Polygon = ExportedPolygon(*Harness);
    if (Polygon.size() < 16) continue;
    const POINT Vertex = Polygon[Polygon.size() / 16];
    const hostcore::THostViewTransform Transform((*Harness)->Image(0).Record());
    const hostcore::TViewPoint At =
        Transform.ImageToDisplay({static_cast<double>(Vertex.x), static_cast<double>(Vertex.y)});
    const auto PressX = static_cast<int32_t>(std::lround(At.X));
    const auto PressY = static_cast<int32_t>(std::lround(At.Y));
    (*Harness)->MouseMove(0, 0, PressX, PressY);
    (*Harness)->MouseDown(0, kButtonLeft, 0, PressX, PressY);
    // The host repaints the panel inside the move, while the plug-in's redraw request is
    // sent, so the move's return is the repainted panel; the settings window's own painting
    // comes from the message loop afterwards and is timed with it in the second column.
    int32_t Step = 0;
    auto Move = [&]() {
      ++Step;
      (*Harness)->MouseMove(0, 0, PressX + (Step % 2 == 0 ? 0 : 1), PressY);
      GdiFlush();
    };
    Move();
    (*Harness)->Pump();
    const bool Dragging = Roi->EditSnapshot != nullptr;
    const int64_t Before = bench::AllocationCount();
    constexpr int32_t kCounted = 50;
    for (int32_t I = 0; I < kCounted; ++I) Move();
    const double Allocations =
        static_cast<double>(bench::AllocationCount() - Before) / kCounted;
    (*Harness)->Pump();
    std::vector<double> Steps;
    std::vector<double> WithLoop;
    for (int32_t I = 0; I < kSteps; ++I) {
      const double Start = Seconds();
      Move();
      const double Moved = Seconds();
      (*Harness)->Pump();
      const double Pumped = Seconds();
      Steps.push_back((Moved - Start) * 1e6);
      WithLoop.push_back((Pumped - Start) * 1e6);
    }
    const TSpread Time = SpreadOf(Steps);
    const TSpread LoopTime = SpreadOf(WithLoop);
    (*Harness)->MouseUp(0, kButtonLeft, 0, PressX, PressY);
    std::printf("%-30s %10.1f %10.1f %12.1f %12.1f %12.2f%s\n", Case.Name, Time.Median,
                Time.P99, LoopTime.Median, LoopTime.P99, Allocations,
                Dragging ? "" : "  (no drag started)");
    const std::string Key = std::string("drag/") + Case.Key;
    Figures.Add(Key, std::string("drag step, ") + Case.Name, Time.Median);
    Figures.Add(Key + "/p99", "  99th percentile", Time.P99);
    Figures.Add(Key + "/loop", "  with the loop", LoopTime.Median);
    Figures.Add(Key + "/loop_p99", "  with the loop, 99th percentile", LoopTime.P99);
    (*Harness)->Close(true);
  }
  std::printf("Target: <= 8,000 us a step, the 99th percentile too; no allocation by the plug-in "
              "(with the\nviewer's watch on, the host makes the moved ROI's results row: its "
              "own strings).\n\n");
}

void RunOpenClose(bench::TFigureFile &Figures) {
  std::printf("Opening and closing the tool (median of %d cycles, milliseconds): OpenAnalysis, "
              "StartAnalysis and the\nmessage loop until the settings window is shown; "
              "CloseAnalysis and the loop until it is gone.\n",
              kRounds * 2);
  std::unique_ptr<hostcore::THostHarness> Harness = MakeHost(512, 512);
  // Open, start, loop after the start, close, loop after the close.
  constexpr int kParts = 5;
  std::vector<double> Parts[kParts];
  bool Shown = true;
  for (int32_t Cycle = 0; Cycle < kRounds * 2; ++Cycle) {
    double At[kParts + 1];
    At[0] = Seconds();
    (*Harness)->Open();
    At[1] = Seconds();
    (*Harness)->Start();
    At[2] = Seconds();
    (*Harness)->Pump();
    At[3] = Seconds();
    const HWND Form = (*Harness)->Startup().FormWnd;
    Shown = Shown && Form != nullptr && IsWindowVisible(Form) != FALSE;
    (*Harness)->Close(false);
    At[4] = Seconds();
    (*Harness)->Pump();
    At[5] = Seconds();
    Shown = Shown && (Form == nullptr || IsWindow(Form) == FALSE || IsWindowVisible(Form) == FALSE);
    for (int Part = 0; Part < kParts; ++Part) Parts[Part].push_back((At[Part + 1] - At[Part]) * 1e3);
  }
  double Median[kParts];
  for (int Part = 0; Part < kParts; ++Part) {
    std::sort(Parts[Part].begin(), Parts[Part].end());
    Median[Part] = Parts[Part][Parts[Part].size() / 2];
  }
  std::printf("%-22s %10s %10s %10s %10s\n", "", "open", "start", "loop", "total");
  std::printf("%-22s %10.2f %10.2f %10.2f %10.2f\n", "until shown", Median[0], Median[1],
              Median[2], Median[0] + Median[1] + Median[2]);
  std::printf("%-22s %10s %10s %10s %10s\n", "", "close", "", "loop", "total");
  std::printf("%-22s %10.2f %10s %10.2f %10.2f\n", "until gone", Median[3], "", Median[4],
              Median[3] + Median[4]);
  if (!Shown) std::printf("(the settings window was not shown and hidden as expected)\n");
  Figures.Add("open/shown", "open until shown (ms)", Median[0] + Median[1] + Median[2]);
  Figures.Add("open/gone", "close until gone (ms)", Median[3] + Median[4]);
}

}  // namespace

// With no argument every part runs; with arguments only those named: statistics, repaint,
// drag, open.
int main(int argc, char **argv) {
  auto Wanted = [argc, argv](const char *Part) {
    if (argc < 2) return true;
    for (int I = 1; I < argc; ++I) {
      if (std::strcmp(argv[I], Part) == 0) return true;
    }
    return false;
  };
  bench::TFigureFile Figures;
  const bool Same = Wanted("statistics") ? RunStatistics(Figures) : true;
  if (Wanted("repaint")) RunRepaint(Figures);
  if (Wanted("drag")) RunDragStep(Figures);
  if (Wanted("open")) RunOpenClose(Figures);
  if (const char *Out = std::getenv("TAMRIVEL_BENCH_FIGURES_OUT")) Figures.Write(Out);
  if (!Same) {
    std::printf("\nThe DLL's statistics and the mask method disagree on some case.\n");
    return 1;
  }
  return 0;
}
