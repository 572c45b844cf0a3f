// The host of the stress sessions, built from the reference host's parts: its image records
// with their object lists and display bitmaps, its display record and index map, the headless
// platform's windows and message loop, and the library linked in. It holds four phantom images
// of different sizes, each shown in its own way (as stored, zoomed and panned, turned a
// quarter, mirrored and turned freely), one of them in two panels, and an empty panel besides.
//
// It answers the plug-in's messages as the reference host does: a redraw request lets every
// object of the image draw itself on its display bitmap before the send returns, UM_HOSTOPS
// disables and re-enables its operations, UM_ANACLOSED ends the run. It does not render the
// image's pixels into the bitmap first: that is the host's own work, not the plug-in's, and
// under the sanitizers it would take nine tenths of the time.
//
// The host of the hostile sessions also changes things between the plug-in's calls, as a real
// viewer does: it deletes objects from its lists, adds objects of its own, closes images while
// its panels still point at them and opens them again, and shows a record without pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/HostDisplay.h"
#include "core/HostImage.h"
#include "core/HostPlatform.h"
#include "core/HostPointerList.h"
#include "geometry/Point.h"
#include "tamrivel/AnaObjects.h"

namespace stress {

class TStressRandom;
struct TImageSetup;

constexpr int32_t kStressImages = 4;

// What an image record lacks for one repaint.
enum class TRecordFault { NoPixels, NoWidth, NegativeHeight };

class TStressHost {
public:
  TStressHost();
  // Ends a run that is still open (quietly), then frees the images with their objects while
  // the library is still there.
  ~TStressHost();
  TStressHost(const TStressHost &) = delete;
  TStressHost &operator=(const TStressHost &) = delete;

  // The exports, with the host's records.
  void Open();
  void Start();
  void Close(bool Quiet);
  void MouseDown(int32_t Panel, uint8_t Button, uint8_t Shift, int32_t X, int32_t Y);
  void MouseMove(int32_t Panel, uint8_t Shift, int32_t X, int32_t Y);
  void MouseUp(int32_t Panel, uint8_t Button, uint8_t Shift, int32_t X, int32_t Y);
  void DblClick();
  void KeyDown(uint16_t Key, uint8_t Shift);
  void Wheel(TWheelEvent &Event);
  // Every export that only answers: ImageClick, KeyPress, KeyUp, ChangeImage and the rest.
  void CallPlaceholders();
  // The host reads the ROI outlines of the image, as coordinate elements in image pixels.
  std::vector<TRoiCoord> ReadOutlines(int32_t ImgNo, int32_t &RoiCount);
  // The host's message loop: delivers what was posted.
  void Pump() { Platform_->PumpMessages(); }

  bool RunOpen() const { return RunOpen_; }
  bool HostOpsEnabled() const { return HostOpsEnabled_; }

  int32_t ImageCount() const { return static_cast<int32_t>(Images_.size()); }
  hostcore::THostImage &Image(int32_t ImgNo) { return *Images_[static_cast<size_t>(ImgNo)]; }
  TImageRecord &Record(int32_t ImgNo) { return Image(ImgNo).Record(); }
  int32_t PanelCount() const { return Display_.PanelCount(); }
  int32_t PanelImage(int32_t Panel) const { return Display_.PanelImage(Panel); }

  // The plug-in's ROIs in the image's object list, in list order.
  std::vector<TRoiInfo *> Rois(int32_t ImgNo);
  // Where an image point of the image shows in its display bitmap.
  TPoint ToDisplay(int32_t ImgNo, TPoint Image);

  // The host changes how the image is shown (zoom, pan, turn, mirror), as it may whenever its
  // operations are enabled, and repaints it.
  void ChangeView(int32_t ImgNo, TStressRandom &Random);
  // The host renames the image: some names make it a ".bmp" picture the tools refuse.
  void Rename(int32_t ImgNo, TStressRandom &Random);
  // Lets every object of every panel showing the image draw itself.
  void RepaintPanelsOf(int32_t ImgNo);

  // Deletes entry ObjNo of the image's object list as the plug-in that made the object does: a
  // combined object leaves the image's combined numbering and count in order.
  void DeleteObject(int32_t ImgNo, int32_t ObjNo);
  // Adds an object of the host to the image: a combined object of another plug-in (a distance,
  // with its letter) or, without Combined, an object that is no combined object.
  enum class TObjectKind { Combined, Plain };
  void AddHostObject(int32_t ImgNo, TObjectKind Kind);
  // Closes the last image (never the only one) with its objects; the panels and the index map
  // go on pointing at it.
  void CloseLastImage();
  // Opens the next image of the four again at the end of the list.
  void ReopenImage();
  // Repaints the image's panels while its record has the fault, every ROI's statistics due;
  // the record is whole again afterwards.
  void RepaintWithFault(int32_t ImgNo, TRecordFault Fault);
  // Whether the host changed its lists or images since the plug-in last had an event through
  // which it sees them (a mouse event on an image, a key, a double-click, the run's start or
  // end). Until then it cannot know, and what it holds may be gone.
  bool ChangedSinceEvent() const { return ChangedSinceEvent_; }

private:
  void AddImage(const TImageSetup &Setup);
  // A mouse event on the panel reaches the controller.
  void Reached(int32_t Panel);
  intptr_t Receive(uint32_t Msg, uintptr_t WParam, intptr_t LParam);
  void RepaintPanel(int32_t Panel);

  std::unique_ptr<hostcore::THostPlatform> Platform_;
  hostcore::THostDisplay Display_;
  hostcore::THostPointerList ImageList_;
  std::vector<std::unique_ptr<hostcore::THostImage>> Images_;
  TStartupRecord Startup_ = {};
  HWND HostWnd_ = nullptr;
  bool OpenCalled_ = false;
  bool RunOpen_ = false;
  bool HostOpsEnabled_ = true;
  bool ChangedSinceEvent_ = false;
};

}  // namespace stress
