// A thousand analysis runs in one host process, each with drawing, a paste and a jump, must
// leave the process's GDI and USER objects and its memory where they were: the plug-in lives
// in a clinical viewer that runs for days. Under Wine the real Tamrivel.dll makes its real
// windows; natively the library is linked in and the sanitizers watch as well.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "core/HostHarness.h"
#include "reliability/ProcessResources.h"
#include "tamrivel/AnaObjects.h"

namespace {

using hostcore::TClickResult;
using hostcore::CaptionClick;
using hostcore::ToolButtonClick;

constexpr int kCycles = 1000;
// The first runs fill the caches that stay (fonts, glyph bitmaps, list capacities).
constexpr int kWarmUpCycles = 50;
constexpr int kMiddleCycle = 525;

// Growth allowed from the end of the warm-up to the last run, and over the second half alone.
// One object or 64 bytes kept per run would exceed them several times over.
constexpr int64_t kObjectSlack = 8;
constexpr int64_t kHalfObjectSlack = 4;
constexpr int64_t kHeapSlack = 64 * 1024;
constexpr int64_t kHalfHeapSlack = 32 * 1024;
// Private memory moves in whole pages as the heaps grow and shrink.
constexpr int64_t kPrivateSlack = 4 * 1024 * 1024;

class OpenCloseCycles : public ::testing::Test {
protected:
  // One run: an ellipse drawn in water (its mean needs no window correction, so the jump
  // asks nothing), pasted into the second image, the jump, a freehand outline of two strokes
  // closed by a double-click, and one of the three ways a run ends.
  void Cycle(int Index) {
    ASSERT_TRUE(Host->Open());
    ASSERT_TRUE(Host->Start());
    Host->MouseDown(0, kButtonLeft, 0, 32, 20);
    Host->MouseMove(0, 0, 35, 20);
    Host->MouseMove(0, 0, 37, 20);
    Host->MouseUp(0, kButtonLeft, 0, 37, 20);
    ASSERT_EQ(Host.Click(CaptionClick("貼り付け...")), TClickResult::Clicked) << "run " << Index;
    Host->MouseDown(1, kButtonLeft, 0, 32, 20);
    Host->MouseUp(1, kButtonLeft, 0, 32, 20);
    ASSERT_EQ(Host.Click(CaptionClick("閉じる", true)), TClickResult::Clicked) << "run " << Index;
    ASSERT_EQ(Host.Click(CaptionClick("ｼﾞｬﾝﾌﾟ")), TClickResult::Clicked) << "run " << Index;
    ASSERT_EQ(Host.Click(ToolButtonClick(2)), TClickResult::Clicked) << "run " << Index;
    Host->MouseDown(0, kButtonLeft, 0, 20, 28);
    Host->MouseMove(0, 0, 26, 28);
    Host->MouseMove(0, 0, 28, 36);
    Host->MouseUp(0, kButtonLeft, 0, 28, 36);
    Host->MouseDown(0, kButtonLeft, 0, 22, 38);
    Host->MouseUp(0, kButtonLeft, 0, 22, 38);
    Host->DblClick();
    Host->MouseDown(0, kButtonLeft, 0, 22, 38);
    Host->MouseUp(0, kButtonLeft, 0, 22, 38);
    switch (Index % 3) {
      case 0: Host->Close(false); break;
      case 1: Host->Close(true); break;
      default:
        // The user closes the settings window; the host's close afterwards finds no run.
        ASSERT_EQ(Host.Click(CaptionClick("閉じる")), TClickResult::Clicked) << "run " << Index;
        Host->Pump();
        Host->Close(false);
        break;
    }
    Host->Pump();
    ASSERT_FALSE(Host->RunOpen()) << "run " << Index;
    // The host's own record of the messages is not the plug-in's memory.
    Host->Messages().Clear();
  }

  // Small phantoms: the host renders every image at each repaint, which is not the plug-in's
  // work to measure.
  hostcore::THostHarness Host{2, 64};
};

TEST_F(OpenCloseCycles, AThousandRunsLeaveObjectsAndMemoryFlat) {
  ASSERT_TRUE(Host->PluginLoaded());
  reliability::TProcessResources WarmedUp, Middle;
  const auto Start = std::chrono::steady_clock::now();
  for (int Index = 0; Index < kCycles; ++Index) {
    ASSERT_NO_FATAL_FAILURE(Cycle(Index));
    if (Index + 1 == kWarmUpCycles) WarmedUp = reliability::CountProcessResources();
    if (Index + 1 == kMiddleCycle) Middle = reliability::CountProcessResources();
  }
  const double Seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
  const reliability::TProcessResources End = reliability::CountProcessResources();

  std::printf("%d runs in %.1f s, %.1f ms each; counted by %s\n", kCycles, Seconds,
              1000.0 * Seconds / kCycles, reliability::ResourceCountMethod().c_str());
  std::printf("after run %d / %d / %d: GDI %lld / %lld / %lld, USER %lld / %lld / %lld, "
              "heap %lld / %lld / %lld bytes, private %lld / %lld / %lld bytes\n",
              kWarmUpCycles, kMiddleCycle, kCycles, static_cast<long long>(WarmedUp.GdiObjects),
              static_cast<long long>(Middle.GdiObjects), static_cast<long long>(End.GdiObjects),
              static_cast<long long>(WarmedUp.UserObjects),
              static_cast<long long>(Middle.UserObjects), static_cast<long long>(End.UserObjects),
              static_cast<long long>(WarmedUp.HeapBytes), static_cast<long long>(Middle.HeapBytes),
              static_cast<long long>(End.HeapBytes), static_cast<long long>(WarmedUp.PrivateBytes),
              static_cast<long long>(Middle.PrivateBytes),
              static_cast<long long>(End.PrivateBytes));

  if (End.GdiObjects >= 0) {
    EXPECT_LE(End.GdiObjects - WarmedUp.GdiObjects, kObjectSlack);
    EXPECT_LE(End.GdiObjects - Middle.GdiObjects, kHalfObjectSlack);
  }
  ASSERT_GE(End.UserObjects, 0);
  EXPECT_LE(End.UserObjects - WarmedUp.UserObjects, kObjectSlack);
  EXPECT_LE(End.UserObjects - Middle.UserObjects, kHalfObjectSlack);
  ASSERT_GE(End.HeapBytes, 0);
  EXPECT_LE(End.HeapBytes - WarmedUp.HeapBytes, kHeapSlack);
  EXPECT_LE(End.HeapBytes - Middle.HeapBytes, kHalfHeapSlack);
  if (End.PrivateBytes >= 0) {
    EXPECT_LE(End.PrivateBytes - WarmedUp.PrivateBytes, kPrivateSlack);
  }
}

}  // namespace
