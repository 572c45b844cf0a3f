/*
 * Plays the host program around the plug-in: it owns the images, their lists and the panel table,
 * passes them to the plug-in's exports, and answers the messages the plug-in sends to its window
 * by repainting or by noting a change of state. A run goes through Open, Start and Close, with
 * mouse and key events between them. ChangedSinceEvent_ goes up when the host adds or removes
 * objects or images, and comes down with the next call that counts as an event for the plug-in.
 */
#include "stress/StressHost.h"

#include <algorithm>
#include <cstring>

#include "core/HostEvents.h"
#include "core/ImageRenderer.h"
#include "core/Phantom.h"
#include "geometry/DispTrans.h"
#include "objects/CombiBase.h"
#include "objects/ImageView.h"
#include "objects/RoiInfo.h"
#include "stress/StressRandom.h"
#include "support/ForeignObject.h"
#include "tamrivel/HostMessages.h"

namespace stress {

// One row of kImages, from which AddImage builds an image both at the start and when one is opened
// again. The stored size and the display size are separate, so the zoom and the display area can
// differ from image to image.
struct TImageSetup {
  int Width;
  int Height;
  int DisplayWidth;
  int DisplayHeight;
  int16_t Scale;  // 512 is zoom 1
  int16_t Orient;
  double RotAngle;
};

namespace {

// Four sizes, so that pastes go into larger and smaller images, and four views.
constexpr TImageSetup kImages[kStressImages] = {
    {96, 80, 96, 80, 512, 0, 0},       // as stored
    {160, 128, 200, 160, 768, 0, 0},   // zoomed by 1.5 and panned below
    {64, 200, 220, 80, 512, 1, 0},     // turned a quarter
    {256, 192, 180, 160, 384, 4, 30},  // mirrored, turned by 30 degrees, zoomed by 0.75
};

// Image 0 also in panel 4, and panel 5 empty.
constexpr int32_t kPanelSlots[] = {0, 1, 2, 3, 0, -1};

}  // namespace

// The window comes first because Startup_ passes its handle to the plug-in, and the images come
// before the pan that needs Images_[1].
TStressHost::TStressHost() : Platform_(hostcore::CreateHostPlatform()) {
  HostWnd_ = Platform_->CreateHostWindow([this](uint32_t Msg, uintptr_t WParam, intptr_t LParam) {
    return Receive(Msg, WParam, LParam);
  });
  Startup_.AppWnd = Platform_->AppWindow();
  Startup_.HostWnd = HostWnd_;
  Startup_.AnaKind = kAnaKindRoi;
  for (const TImageSetup &Setup : kImages) AddImage(Setup);
  // The pan is not part of TImageSetup, so image 1 comes back without it after being closed and
  // opened again.
  Images_[1]->SetPan(6.0f, -4.0f);
  const int32_t Panels = static_cast<int32_t>(sizeof(kPanelSlots) / sizeof(kPanelSlots[0]));
  // Fills the whole table, not only the panels in use, so that a lookup beyond them finds an empty
  // panel.
  for (int32_t Panel = 0; Panel < kMaxPanels; ++Panel) {
    Display_.SetPanelSlot(Panel, Panel < Panels ? kPanelSlots[Panel] : -1);
  }
  Display_.SetPanelCount(Panels);
}

void TStressHost::AddImage(const TImageSetup &Setup) {
  auto Image = std::make_unique<hostcore::THostImage>(
      Setup.Width, Setup.Height,
      Platform_->CreateBitmap(Setup.Width, Setup.Height, hostcore::TCanvasStyle()));
  hostcore::TPhantomParams Params;
  Params.Width = Setup.Width;
  Params.Height = Setup.Height;
  Image->SetPixels(hostcore::MakePhantom(Params));
  // The size before the image is added is its number, so the first is phantom0.dcm and a reopened
  // image gets its old name back.
  Image->SetFileName("phantom" + std::to_string(Images_.size()) + ".dcm");
  Image->SetDisplaySize(Setup.DisplayWidth, Setup.DisplayHeight);
  Image->SetZoomScale(Setup.Scale);
  Image->SetOrient(Setup.Orient);
  Image->SetRotAngle(Setup.RotAngle);
  // The list keeps a pointer into the image, which Images_ owns. Moving the unique_ptr does not
  // move the image, so the pointer stays good; both containers must keep the same order, since one
  // number is used for both.
  ImageList_.Add(&Image->Record());
  Images_.push_back(std::move(Image));
}

TStressHost::~TStressHost() {
  // The plug-in is closed and its messages are handled while the images and the window still
  // exist. Then the list is emptied before the records it points to are freed, and the window goes
  // last.
  if (OpenCalled_) Close(true);
  Pump();
  while (ImageList_.Count > 0) ImageList_.Delete(ImageList_.Count - 1);
  Images_.clear();
  Platform_->DestroyHostWindow(HostWnd_);
}

void TStressHost::Open() {
  ChangedSinceEvent_ = false;
  // OpenCalled_ tells whether Close is still owed, RunOpen_ whether the host believes the run is
  // going. Both are set before the call, so that a closing message received during it would not be
  // overwritten.
  OpenCalled_ = true;
  RunOpen_ = true;
  Platform_->Plugin().OpenAnalysis(&Startup_, &ImageList_, &Display_.Record(), nullptr, nullptr,
                                   &Display_.IndexMap(), nullptr);
}

void TStressHost::Start() {
  ChangedSinceEvent_ = false;
  Platform_->Plugin().StartAnalysis(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

// After a close that is not quiet RunOpen_ stays set until UM_ANACLOSED arrives, so the messages
// must be pumped before the host sees the run as over.
void TStressHost::Close(bool Quiet) {
  ChangedSinceEvent_ = false;
  uint8_t Flag = Quiet ? 1 : 0;
  Platform_->Plugin().CloseAnalysis(&Flag, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  OpenCalled_ = false;
  // A quiet close posts nothing, so nothing else would tell the host the run is over.
  if (Quiet) RunOpen_ = false;
}

void TStressHost::MouseDown(int32_t Panel, uint8_t Button, uint8_t Shift, int32_t X, int32_t Y) {
  // The right button's press and release are the host's own.
  if (Button != kButtonRight) Reached(Panel);
  // The event goes out whatever Reached decided, so the plug-in also gets panel numbers that the
  // table does not have.
  TButtonEvent Event = hostcore::MakeButtonEvent(Panel, Button, Shift, X, Y);
  Platform_->Plugin().ImageMouseOn(&Event, nullptr, &Display_.Record(), nullptr, nullptr,
                                   &Display_.IndexMap(), nullptr);
}

void TStressHost::MouseMove(int32_t Panel, uint8_t Shift, int32_t X, int32_t Y) {
  Reached(Panel);
  TMoveEvent Event = hostcore::MakeMoveEvent(Panel, Shift, X, Y);
  Platform_->Plugin().ImageMouseMove(&Event, nullptr, &Display_.Record(), nullptr, nullptr,
                                     &Display_.IndexMap(), nullptr);
}

void TStressHost::MouseUp(int32_t Panel, uint8_t Button, uint8_t Shift, int32_t X, int32_t Y) {
  // The right button's press and release are the host's own.
  if (Button != kButtonRight) Reached(Panel);
  TButtonEvent Event = hostcore::MakeButtonEvent(Panel, Button, Shift, X, Y);
  Platform_->Plugin().ImageMouseOff(&Event, nullptr, &Display_.Record(), nullptr, nullptr,
                                    &Display_.IndexMap(), nullptr);
}

void TStressHost::DblClick() {
  // This call names no panel, so it counts as an event without asking Reached; KeyDown does the
  // same.
  ChangedSinceEvent_ = false;
  Platform_->Plugin().ImageDblClick(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

void TStressHost::KeyDown(uint16_t Key, uint8_t Shift) {
  ChangedSinceEvent_ = false;
  TKeyEvent Event = hostcore::MakeKeyEvent(Key, Shift);
  Platform_->Plugin().KeyDown(&Event, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

// Leaves ChangedSinceEvent_ alone, as the wheel has no effect on the run and teaches the plug-in
// nothing new about the lists.
void TStressHost::Wheel(TWheelEvent &Event) {
  Platform_->Plugin().ImageWheel(&Event, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

void TStressHost::Reached(int32_t Panel) {
  // Events on a panel the table has no entry for, on an empty one or on an image that is
  // closed never reach the controller.
  if (Panel < 0 || Panel >= kMaxPanels) return;
  const int32_t ImgNo = PanelImage(Panel);
  // With 3 images open, an event on the panel of image 3 leaves the flag as it was.
  if (ImgNo >= 0 && ImgNo < ImageCount()) ChangedSinceEvent_ = false;
}

void TStressHost::DeleteObject(int32_t ImgNo, int32_t ObjNo) {
  TImageRecord &Rec = Record(ImgNo);
  THostList &Objects = *Rec.ObjList;
  if (ObjNo < 0 || ObjNo >= Objects.Count) return;
  // Asked before the deletion, because the object may not be read afterwards.
  const bool Combined = IsCombiObject(static_cast<TObject *>(Objects.Item(ObjNo)));
  Objects.Delete(ObjNo);
  // The combined objects left behind are numbered again once the deleted one is out of the list. A
  // plain object affects neither the numbering nor the count.
  if (Combined) {
    RenumberCombi(&Rec);
    --Rec.CombiCount;
  }
  ChangedSinceEvent_ = true;
}

// A plain object goes straight into the list, while a combined one goes through AddToImage. Image
// is set first in both cases, so the object knows its record by the time it is listed.
void TStressHost::AddHostObject(int32_t ImgNo, TObjectKind Kind) {
  TImageRecord &Rec = Record(ImgNo);
  if (Kind == TObjectKind::Plain) {
    auto *Object = new testhost::TForeignObject("TTextInfo", 3);
    Object->Image = &Rec;
    Rec.ObjList->Add(Object);
  } else {
    // Another plug-in adds its objects as this one does, under the same four-per-image rule.
    auto *Object = new testhost::TForeignObject("TDist2Info", kAnaKindDist);
    Object->Image = &Rec;
    AddToImage(*Object, true);
  }
  ChangedSinceEvent_ = true;
}

void TStressHost::CloseLastImage() {
  // One image is always left, so draws of an image number have at least one to choose from.
  if (ImageCount() <= 1) return;
  // The list entry goes before the image that holds the record, so the list does not point to
  // freed memory. The panel table still names the closed image, which is why its users compare
  // with ImageCount().
  ImageList_.Delete(ImageCount() - 1);
  Images_.pop_back();
  ChangedSinceEvent_ = true;
}

void TStressHost::ReopenImage() {
  if (ImageCount() >= kStressImages) return;
  // The count is also the number of the image closed last: with 3 open this uses kImages[3] again.
  AddImage(kImages[ImageCount()]);
  ChangedSinceEvent_ = true;
}

// The record is wrong only while the panels are painted. All three fields are saved and put back
// whatever the fault was, so this relies on the painting being done when RepaintPanelsOf returns.
void TStressHost::RepaintWithFault(int32_t ImgNo, TRecordFault Fault) {
  TImageRecord &Rec = Record(ImgNo);
  int16_t *const Pixels = Rec.Pixels;
  const int16_t Width = Rec.OrgGeom.Width;
  const int16_t Height = Rec.OrgGeom.Height;
  switch (Fault) {
    case TRecordFault::NoPixels: Rec.Pixels = nullptr; break;
    case TRecordFault::NoWidth: Rec.OrgGeom.Width = 0; break;
    case TRecordFault::NegativeHeight: Rec.OrgGeom.Height = -3; break;
  }
  // Asks for new results, as a ROI painted from stored ones might not look at the damaged fields
  // at all.
  for (TRoiInfo *Roi : Rois(ImgNo)) Roi->RecalcRequest = kRecalcAll;
  RepaintPanelsOf(ImgNo);
  Rec.Pixels = Pixels;
  Rec.OrgGeom.Width = Width;
  Rec.OrgGeom.Height = Height;
}

void TStressHost::CallPlaceholders() {
  const hostcore::TPluginApi &Plugin = Platform_->Plugin();
  // An export that the plug-in does not have gives a null pointer and is passed over.
  for (const char *Name : {"ChangeImage", "ChangeLevWin", "ImageClick", "KeyPress", "KeyUp",
                           "SuspendReq", "ResumeReq", "CallBack01", "CallBack10"}) {
    if (TAnalysisCall Call = Plugin.BooleanCall(Name)) {
      Call(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
  }
  for (const char *Name : {"GetNowImage", "EditOpenAna"}) {
    if (TAnalysisIntCall Call = Plugin.IntegerCall(Name)) {
      Call(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
  }
  if (Plugin.CreateAnaObj != nullptr) Plugin.CreateAnaObj(nullptr, nullptr);
  char Version[8] = {};
  if (Plugin.GetVersionNo != nullptr) Plugin.GetVersionNo(Version);
}

std::vector<TRoiCoord> TStressHost::ReadOutlines(int32_t ImgNo, int32_t &RoiCount) {
  TImageRecord &Rec = Record(ImgNo);
  const hostcore::TPluginApi &Plugin = Platform_->Plugin();
  // The size is asked for first and a negative answer counts as 0. With 0 elements the plug-in
  // still gets an array of 1, which is cut back to 0 before it is returned.
  const int32_t Elements = std::max(Plugin.GetRoiDataArrayNum(Rec.ObjList), 0);
  // Exactly as many elements as asked for, so that the sanitizer sees any write beyond them;
  // one at least, so that the plug-in always gets an array.
  std::vector<TRoiCoord> Items(static_cast<size_t>(std::max(Elements, 1)));
  // No real count is negative, so a value still at -1 shows that the plug-in did not write one.
  RoiCount = -1;
  Plugin.GetRoiDataOrgCoord(Rec.ObjList, &RoiCount, Items.data(), 0);
  Items.resize(static_cast<size_t>(Elements));
  return Items;
}

// The pointers belong to the image's list and are good only until an object is deleted or the
// image is closed.
std::vector<TRoiInfo *> TStressHost::Rois(int32_t ImgNo) {
  std::vector<TRoiInfo *> Found;
  const THostList *Objects = Record(ImgNo).ObjList;
  for (int32_t Index = 0; Index < Objects->Count; ++Index) {
    if (TRoiInfo *Roi = AsRoi(static_cast<TObject *>(Objects->Item(Index)))) Found.push_back(Roi);
  }
  return Found;
}

// Uses the view as it is now, so a point worked out before ChangeView no longer fits afterwards.
TPoint TStressHost::ToDisplay(int32_t ImgNo, TPoint Image) {
  return ImgToDisp(Image.X, Image.Y, GetDispTrans(Record(ImgNo)));
}

// Changes zoom, pan, orientation and angle together and repaints once at the end. With 512 as zoom
// 1 the scales run from 0.5 to 2. The lists stay as they are, so ChangedSinceEvent_ is not
// touched.
void TStressHost::ChangeView(int32_t ImgNo, TStressRandom &Random) {
  hostcore::THostImage &Shown = Image(ImgNo);
  constexpr int16_t kScales[] = {256, 384, 512, 768, 1024};
  Shown.SetZoomScale(kScales[Random.Below(5)]);
  Shown.SetPan(static_cast<float>(Random.Range(-20, 20)), static_cast<float>(Random.Range(-20, 20)));
  Shown.SetOrient(static_cast<int16_t>(Random.Below(8)));
  constexpr double kAngles[] = {0, 0, 30, 90, 200, 315};
  Shown.SetRotAngle(kAngles[Random.Below(6)]);
  RepaintPanelsOf(ImgNo);
}

void TStressHost::Rename(int32_t ImgNo, TStressRandom &Random) {
  const char *Names[] = {"phantom.dcm", "SCAN01.BMP", "slice.bmp.dcm", "a.bmp"};
  Image(ImgNo).SetFileName(Names[Random.Below(4)]);
}

// An image shown in two panels is drawn twice, as image 0 is for panels 0 and 4.
void TStressHost::RepaintPanelsOf(int32_t ImgNo) {
  for (int32_t Panel = 0; Panel < PanelCount(); ++Panel) {
    if (PanelImage(Panel) == ImgNo) RepaintPanel(Panel);
  }
}

void TStressHost::RepaintPanel(int32_t Panel) {
  // The number may come straight from a message of the plug-in, so it is checked before the table
  // is read.
  if (Panel < 0 || Panel >= kMaxPanels) return;
  const int32_t ImgNo = PanelImage(Panel);
  if (ImgNo < 0 || ImgNo >= ImageCount()) return;
  hostcore::DrawObjects(Image(ImgNo));
}

intptr_t TStressHost::Receive(uint32_t Msg, uintptr_t WParam, intptr_t LParam) {
  switch (Msg) {
    case UM_REDRAWPANEL: {
      TPanelRedrawRecord Record;
      // LParam carries the address of the sender's record; it is copied out at once and the rest
      // works on the copy.
      std::memcpy(&Record, reinterpret_cast<const void *>(LParam), sizeof(Record));
      const int32_t Shown = PanelImage(Record.Panel);
      // The new window level is applied before the repaint, so that the objects are drawn with it.
      if (Record.LevelChanged31 != 0 && Shown >= 0 && Shown < ImageCount()) {
        Image(Shown).ApplyNewWindow();
      }
      RepaintPanel(Record.Panel);
      return 0;
    }
    case UM_REDRAWPANELS: {
      TAllPanelsRedrawRecord Record;
      std::memcpy(&Record, reinterpret_cast<const void *>(LParam), sizeof(Record));
      for (int32_t Entry : Record.Panels) {
        // A negative entry names no panel.
        if (Entry >= 0) RepaintPanel(Entry);
      }
      return 0;
    }
    case UM_HOSTOPS:
      // A WParam of 0 enables the host's operations and any other value disables them; HostChange
      // in the driver waits while they are disabled.
      HostOpsEnabled_ = WParam == 0;
      return 0;
    case UM_ANACLOSED:
      RunOpen_ = false;
      return 0;
    default:
      return 0;
  }
}

}  // namespace stress
