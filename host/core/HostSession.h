// A host viewer around one plug-in: its images with their records, the image list, the
// display record and index map, the startup record and the host window with its message log.
// It makes the calls the host makes (open, start, mouse, keys, close) and answers the
// plug-in's messages as the host does, repainting panels before a redraw request returns.
//
// Both shells run on it, and so can tests: construct it on a platform (CreateHostPlatform()),
// add an image, open, drive events, look at the records and the log.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/HostDisplay.h"
#include "core/HostImage.h"
#include "core/HostPlatform.h"
#include "core/HostPointerList.h"
#include "core/MessageLog.h"
#include "core/Phantom.h"
#include "core/RawImageFile.h"
#include "core/RoiRemovals.h"
#include "core/SeriesIndex.h"
#include "tamrivel/HostRecords.h"

namespace hostcore {

struct TRoiCoordList {
  int32_t RoiCount = 0;
  std::vector<TRoiCoord> Items;  // as many elements as GetRoiDataArrayNum gave
};

class THostSession {
public:
  // Creates the host window on Platform. The startup record names the platform's application
  // window and the host window, with AnaKind 9 and AnaParam 0.
  explicit THostSession(THostPlatform &Platform);
  THostSession(const THostSession &) = delete;
  THostSession &operator=(const THostSession &) = delete;
  // Ends a run that is still open (quietly), delivers what it posted, then frees the images
  // with their objects and destroys the host window.
  ~THostSession();

  THostPlatform &Platform() { return Platform_; }
  const TPluginApi &Plugin() const { return Platform_.Plugin(); }
  bool PluginLoaded() const { return Platform_.Plugin().Complete(); }

  // Images. Each returns the new image index. Until panels are set explicitly (ShowInPanel,
  // SetPanelCount), image i is shown in panel i through slot i.
  int32_t AddImage(int Width, int Height);
  int32_t AddPhantom(const TPhantomParams &Params = TPhantomParams());
  // An image read from a file: its pixels, pixel spacing, window and name. Shown at zoom 1 in
  // a display of its own size, like every new image.
  int32_t AddRawImage(const TRawImage &Raw);
  // Takes image ImgNo out of the image list and frees it with its objects. The images after it
  // move up one index; panels that showed them follow them. False for an index not in use.
  bool RemoveImage(int32_t ImgNo);
  int32_t ImageCount() const { return static_cast<int32_t>(Images_.size()); }
  THostImage &Image(int32_t ImgNo) { return *Images_[static_cast<size_t>(ImgNo)]; }
  const THostImage &Image(int32_t ImgNo) const { return *Images_[static_cast<size_t>(ImgNo)]; }
  THostPointerList &ImageList() { return ImageList_; }
  // The images grouped into series; rebuilt whenever an image is added or removed.
  const TSeriesIndex &Series() const { return Series_; }

  THostDisplay &Display() { return Display_; }
  // Shows image slot Slot (-1: nothing) in Panel, raising the panel count to cover Panel.
  void ShowInPanel(int32_t Panel, int32_t Slot);
  void SetPanelCount(int32_t Count);
  // Uses as many panels as Slots has entries, panel p showing slot Slots[p] (-1: nothing).
  void SetPanelSlots(const std::vector<int32_t> &Slots);
  // Whether the panels still follow the images (image i in panel i).
  bool AutoPanels() const { return AutoPanels_; }
  void SetRoiColor(TColorRef Color);
  // Tells the platform which panels are in use and repaints them; call after changing display
  // sizes. Other changes to an image show at the next repaint (RepaintAll, a redraw request).
  void UpdatePanels();

  TStartupRecord &Startup() { return Startup_; }
  HWND HostWindow() const { return HostWnd_; }

  // The exports, with the host's records. Each returns the export's Boolean (false when the
  // plug-in is not loaded).
  bool Open();
  bool Start();
  bool Close(bool Quiet);
  bool MouseDown(int32_t Panel, uint8_t Button, uint8_t Shift, int32_t X, int32_t Y);
  bool MouseMove(int32_t Panel, uint8_t Shift, int32_t X, int32_t Y);
  bool MouseUp(int32_t Panel, uint8_t Button, uint8_t Shift, int32_t X, int32_t Y);
  bool Click();
  bool DblClick();
  bool KeyDown(uint16_t Key, uint8_t Shift);
  bool Wheel(TWheelEvent &Event);
  // Calls a seven-argument Boolean export by name with no records (a placeholder export).
  // Returns false when there is none of that name.
  bool CallByName(const char *Name, bool &Result);
  // GetVersionNo into Buffer; the export writes the version text without a terminator.
  void GetVersion(char *Buffer);
  // The ROI outlines of an image, in image pixels or mapped into its current display.
  TRoiCoordList RoiCoords(int32_t ImgNo, bool InDisplay);

  // Runs the message loop until nothing posted is left; returns the messages delivered.
  size_t Pump();

  // The ROIs that left their images since the results were last exported. A viewer watches
  // for them (the interactive one and the script runner); a session that only drives the
  // plug-in for a test or a benchmark makes no calls for it.
  TRoiRemovals &Removals() { return Removals_; }
  void SetWatchingRemovals(bool Watching) { WatchingRemovals_ = Watching; }
  // Looks for ROIs that have left their images since the last look (core/RoiRemovals.h). The
  // exports above and Pump look by themselves once the outermost call returns; a shell calls
  // it after any other way the plug-in runs: a click on its window, a message its own loop
  // delivered. Hint is what the host knows of the cause. Returns whether some ROI went; the
  // platform then shows the status line that says so, and the message log keeps it.
  bool NoteRoiChanges(TRemovalHint Hint = TRemovalHint::None);

  // Whoever shows results listens here: Listener is called each time the host has repainted
  // for a redraw request of the plug-in (UM_REDRAWPANEL, UM_REDRAWPANELS), which it sends
  // whenever it changed a ROI, from a typed number in its settings window as from a paste or
  // a mouse event. It is called inside the plug-in's send: it may only note that the results
  // are out of date and look at them once the plug-in has returned. Returns the token that
  // RemoveRedrawListener takes.
  int AddRedrawListener(std::function<void()> Listener);
  void RemoveRedrawListener(int Token);

  // Host painting: renders the panel's image and lets its objects draw themselves.
  void RepaintPanel(int32_t Panel);
  void RepaintAll();
  // Repaints every panel that shows image ImgNo.
  void RepaintPanelsOf(int32_t ImgNo);

  THostMessageLog &Messages() { return Log_; }
  bool InPluginCall() const { return CallDepth_ > 0; }
  // Between OpenAnalysis and the end of the run (UM_ANACLOSED or CloseAnalysis).
  bool RunOpen() const { return RunOpen_; }
  int32_t Cursor() const { return Cursor_; }
  bool HostOpsEnabled() const { return HostOpsEnabled_; }

  // The host window's handler: logs the message and answers it.
  intptr_t Receive(uint32_t Msg, uintptr_t WParam, intptr_t LParam);

private:
  class TCallScope;

  // Makes one call into the plug-in (Call returns its Boolean) and then, when it was the
  // outermost, looks for removed ROIs.
  template <typename TCall>
  bool EventCall(TCall &&Call);

  std::unique_ptr<THostImage> MakeImage(int Width, int Height);
  int32_t AddImageRecord(std::unique_ptr<THostImage> Image);
  void RebuildSeries();
  void RepaintForMessage(int32_t Panel, bool LevelChanged);
  void NotifyRedrawn();
  void SetRunOpen(bool Open);
  TCanvasStyle CanvasStyle() const;

  THostPlatform &Platform_;
  THostDisplay Display_;
  THostPointerList ImageList_;
  std::vector<std::unique_ptr<THostImage>> Images_;
  TSeriesIndex Series_;
  TStartupRecord Startup_ = {};
  HWND HostWnd_ = nullptr;
  THostMessageLog Log_;
  int CallDepth_ = 0;
  bool AutoPanels_ = true;
  bool OpenCalled_ = false;  // OpenAnalysis made without a CloseAnalysis yet
  bool RunOpen_ = false;
  int32_t Cursor_ = 0;
  bool HostOpsEnabled_ = true;
  TRoiRemovals Removals_;
  bool WatchingRemovals_ = false;
  std::vector<std::pair<int, std::function<void()>>> RedrawListeners_;
  int NextListenerToken_ = 1;
};

}  // namespace hostcore
