// The plug-in's work for one mouse move while the user drags a ROI: EditShape op 1, which
// rebuilds the ellipse's outline or stretches the freehand ROI's vertices into its new box from
// the drag's snapshot, and the label text the next drawing rebuilds (the controller asks for it
// on every move). An ellipse and a freehand ROI of 1,200 vertices on a 512 x 512 image, each
// moved, resized and (ellipse) turned or (freehand) edited at one vertex.
//
// The program counts heap allocations (CountingAllocator.cpp), so each benchmark also reports
// the allocations of one step; there should be none. The closing table counts them again
// around exactly the steps of one drag, the first step apart.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchHost.h"
#include "BenchRun.h"
#include "CountingAllocator.h"
#include "objects/MnRoiInfo.h"
#include "objects/OvRoiInfo.h"

namespace {

struct TDragCase {
  std::string Name;
  bool Freehand;
  int32_t Code;        // the hit code the drag started on
  TPoint Press;        // image pixels
  TPoint Direction;    // the mouse moves along this, back and forth
  double TargetMicros;
};

// A drag in progress: the snapshot is taken once, as at the press, and every step moves the
// mouse to another point of a back-and-forth sweep, so that each step changes the shape.
template <typename TRoi>
void DragSteps(benchmark::State &State, TRoi &Roi, const TDragCase &Case) {
  Roi.EditShape(kEditBegin, Case.Code, Case.Press.X, Case.Press.X, Case.Press.Y, Case.Press.Y);
  int32_t Step = 0;
  const int64_t Before = bench::AllocationCount();
  for (auto _ : State) {
    const int32_t Offset = Step % 64 < 32 ? Step % 32 : 32 - Step % 32;
    ++Step;
    const int32_t X = Case.Press.X + Case.Direction.X * Offset;
    const int32_t Y = Case.Press.Y + Case.Direction.Y * Offset;
    Roi.EditShape(kEditDrag, Case.Code, X, Case.Press.X, Y, Case.Press.Y);
    Roi.MakeLabelText();
    benchmark::DoNotOptimize(Roi.Lines[0].Text[0]);
  }
  const int64_t Made = bench::AllocationCount() - Before;
  const int64_t Steps = State.iterations() > 0 ? static_cast<int64_t>(State.iterations()) : 1;
  State.counters["allocs/step"] = static_cast<double>(Made) / static_cast<double>(Steps);
  Roi.EditShape(kEditEnd, Case.Code, Case.Press.X, Case.Press.X, Case.Press.Y, Case.Press.Y);
}

// The allocations of a drag's steps, counted outside the timing around exactly the steps (not
// the press or the release): those of the first step, which may set up what the rest of the
// drag reuses, and those of the steps after it.
struct TStepAllocations {
  int64_t First = 0;
  double PerStep = 0;
};

template <typename TRoi>
void Step(TRoi &Roi, const TDragCase &Case, int32_t Offset) {
  Roi.EditShape(kEditDrag, Case.Code, Case.Press.X + Case.Direction.X * Offset, Case.Press.X,
                Case.Press.Y + Case.Direction.Y * Offset, Case.Press.Y);
  Roi.MakeLabelText();
}

template <typename TRoi>
TStepAllocations CountAllocations(TRoi &Roi, const TDragCase &Case) {
  Roi.EditShape(kEditBegin, Case.Code, Case.Press.X, Case.Press.X, Case.Press.Y, Case.Press.Y);
  TStepAllocations Result;
  int64_t Before = bench::AllocationCount();
  Step(Roi, Case, 1);
  Result.First = bench::AllocationCount() - Before;
  constexpr int32_t kSteps = 64;
  Before = bench::AllocationCount();
  for (int32_t I = 0; I < kSteps; ++I) Step(Roi, Case, I % 32);
  Result.PerStep = static_cast<double>(bench::AllocationCount() - Before) / kSteps;
  Roi.EditShape(kEditEnd, Case.Code, Case.Press.X, Case.Press.X, Case.Press.Y, Case.Press.Y);
  return Result;
}

}  // namespace

int main(int argc, char **argv) {
  static bench::TBenchImage Image(512);
  static TOvRoiInfo &Ellipse = bench::AddEllipse(Image, 60, 40, 0);
  static TMnRoiInfo &Freehand = bench::AddFreehand(Image, 150);
  const TRoiBox Box = Freehand.PointBox;
  static const std::vector<TDragCase> Cases = {
      // Move: press on the outline. Resize: handle 7, the right side's middle. Turn: handle 8.
      {"ellipse/move", false, 1, TPoint{316, 256}, TPoint{1, 1}, 20},
      {"ellipse/resize", false, 9, TPoint{316, 256}, TPoint{1, 0}, 20},
      {"ellipse/rotate", false, 10, TPoint{316, 236}, TPoint{0, 1}, 20},
      // Move, the bottom-right corner (handle 1) and vertex 600 of the freehand ROI.
      {"freehand_1200/move", true, 1, TPoint{Box.MaxX, (Box.MinY + Box.MaxY) / 2}, TPoint{-1, 1},
       200},
      {"freehand_1200/resize", true, 3, TPoint{Box.MaxX, Box.MaxY}, TPoint{-1, -1}, 200},
      {"freehand_1200/vertex", true, 10000 + 600, Freehand.Points[600], TPoint{1, 1}, 200},
  };

  for (const TDragCase &Case : Cases) {
    const TDragCase *C = &Case;
    if (Case.Freehand) {
      benchmark::RegisterBenchmark(("Drag/" + Case.Name).c_str(), [C](benchmark::State &State) {
        DragSteps(State, Freehand, *C);
      })->Unit(benchmark::kMicrosecond);
    } else {
      benchmark::RegisterBenchmark(("Drag/" + Case.Name).c_str(), [C](benchmark::State &State) {
        DragSteps(State, Ellipse, *C);
      })->Unit(benchmark::kMicrosecond);
    }
  }

  bench::TMedianReporter Reporter;
  bench::RunAll(argc, argv, Reporter);

  std::printf("\nOne drag step (EditShape op 1 and the label text): medians in microseconds.\n");
  std::printf("%-24s %10s %10s %10s %12s %12s\n", "case", "step (us)", "target", "headroom",
              "allocs/step", "first step");
  for (const TDragCase &Case : Cases) {
    double Micros = 0;
    if (!Reporter.Time("Drag/" + Case.Name, Micros)) continue;
    const TStepAllocations Made =
        Case.Freehand ? CountAllocations(Freehand, Case) : CountAllocations(Ellipse, Case);
    std::printf("%-24s %10.2f %10.0f %9.1fx %12g %12lld\n", Case.Name.c_str(), Micros,
                Case.TargetMicros, Case.TargetMicros / Micros, Made.PerStep,
                static_cast<long long>(Made.First));
  }
  std::printf("Targets: under 20 us for the ellipse, under 200 us for the freehand ROI, no "
              "allocation per step.\n");
  return 0;
}
