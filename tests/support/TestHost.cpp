/*
 * Plays the viewer for the plug-in: it builds zeroed image records with object lists, passes them
 * to the plug-in's exports and records the messages that come back. Opening hands over the startup
 * record and the image list, while later mouse calls pass just the event, the display and the
 * index map. Messages reach the window callback either during such a call or while the loop is
 * pumped, and each is stored with a flag telling which.
 */
#include "support/TestHost.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/MessageLog.h"

namespace testhost {

THost::THost(int32_t ImageCount, int32_t Width, int32_t Height)
    : Platform_(hostcore::CreateHostPlatform()), Plugin(Platform_->Plugin()) {
  for (int32_t I = 0; I < ImageCount; ++I) {
    auto Record = std::make_unique<TImageRecord>();
    std::memset(Record.get(), 0, sizeof(TImageRecord));
    auto Objects = std::make_unique<hostcore::THostObjectList>();
    // The record borrows the list. Both sit behind unique_ptr, so the addresses given out stay
    // valid when the owning vectors grow.
    Record->ObjList = Objects.get();
    for (TImageGeom *Geom : {&Record->OrgGeom, &Record->CurGeom}) {
      Geom->Scale = 512;
      Geom->PixelBase = 1.0f;
      // The cast limits the usable size to 32767.
      Geom->Width = static_cast<int16_t>(Width);
      Geom->Height = static_cast<int16_t>(Height);
    }
    std::snprintf(Record->ImgFileName, sizeof(Record->ImgFileName), "image%d.dcm", I);
    ImageList.Add(Record.get());
    Images_.push_back(std::move(Record));
    ObjectLists_.push_back(std::move(Objects));
    SlotToImage_.push_back(I);
  }
  // Taken after the loop, because push_back may move the vector's storage.
  IndexMap.SlotToImage = SlotToImage_.data();
  for (TPanelEntry &Panel : Display.Panels) Panel.ImgSlot = -1;
  Display.PanelCount = 0;
  Display.RoiColor = 0x0000FF;
  Display.FormLeft = 40;
  Display.FormTop = 60;
  for (int32_t I = 0; I < ImageCount && I < kMaxPanels; ++I) ShowInPanel(I, I);
  HostWnd = Platform_->CreateHostWindow([this](uint32_t Msg, uintptr_t WParam, intptr_t LParam) {
    return Receive(Msg, WParam, LParam);
  });
  AppWnd = Platform_->AppWindow();
  Startup.AppWnd = AppWnd;
  Startup.HostWnd = HostWnd;
  Startup.AnaKind = kAnaKindRoi;
  Startup.AnaParam = 7;
}

THost::~THost() {
  // What the run left posted, and then the plug-in's objects (by their lists), go while the
  // plug-in is still loaded.
  Pump();
  // From here the records' ObjList pointers dangle, so nothing may read them.
  ObjectLists_.clear();
  Platform_->DestroyHostWindow(HostWnd);
}

// The count only grows: showing panel 3 on a display of two panels makes it 4, and panel 2 keeps
// slot -1.
void THost::ShowInPanel(int32_t Panel, int32_t ImgNo) {
  Display.Panels[Panel].ImgSlot = ImgNo;
  Display.PanelCount = std::max(Display.PanelCount, Panel + 1);
}

bool THost::Open() {
  return Plugin.OpenAnalysis(&Startup, &ImageList, &Display, nullptr, nullptr, &IndexMap, nullptr);
}

bool THost::Close(bool Quiet) {
  uint8_t Flag = Quiet ? 1 : 0;
  return Plugin.CloseAnalysis(&Flag, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

bool THost::Start() {
  return Plugin.StartAnalysis(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

bool THost::MouseDown(int32_t Panel, uint8_t Button, uint8_t Shift, int32_t X, int32_t Y) {
  TButtonEvent Event = {Button, Shift, X, Y, Panel};
  return Plugin.ImageMouseOn(&Event, nullptr, &Display, nullptr, nullptr, &IndexMap, nullptr);
}

bool THost::MouseMove(int32_t Panel, uint8_t Shift, int32_t X, int32_t Y) {
  TMoveEvent Event = {Shift, X, Y, Panel};
  return Plugin.ImageMouseMove(&Event, nullptr, &Display, nullptr, nullptr, &IndexMap, nullptr);
}

bool THost::MouseUp(int32_t Panel, uint8_t Button, uint8_t Shift, int32_t X, int32_t Y) {
  TButtonEvent Event = {Button, Shift, X, Y, Panel};
  return Plugin.ImageMouseOff(&Event, nullptr, &Display, nullptr, nullptr, &IndexMap, nullptr);
}

// The flag lets Receive tell posted messages from those sent directly during an export call.
void THost::Pump() {
  Pumping_ = true;
  Platform_->PumpMessages();
  Pumping_ = false;
}

std::vector<TMessage> THost::MessagesOf(uint32_t Msg) const {
  std::vector<TMessage> Found;
  for (const TMessage &M : Messages_) {
    if (M.Msg == Msg) Found.push_back(M);
  }
  return Found;
}

intptr_t THost::Receive(uint32_t Msg, uintptr_t WParam, intptr_t LParam) {
  if (Msg < 0x1400 || Msg > 0x14FF) return 0;
  TMessage M;
  M.Msg = Msg;
  M.WParam = static_cast<int32_t>(WParam);
  M.FromLoop = Pumping_;
  M.HasRecord = hostcore::CarriesRecord(Msg);
  if (M.HasRecord && LParam != 0) {
    // Copied at once, since the sender's record need not outlive the call.
    std::memcpy(M.Record.data(), reinterpret_cast<const void *>(LParam), M.Record.size());
  }
  Messages_.push_back(M);
  return 0;
}

}  // namespace testhost
