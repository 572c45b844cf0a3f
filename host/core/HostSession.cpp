/*
 * Keeps the host's images, panels and analysis run together and passes user events to the
 * plug-in's exports. Calls go out through a scope that counts nesting; when an event call has
 * returned, the session looks for ROIs that disappeared and reports them as a status line. Answers
 * come back as window messages through Receive, which repaints panels, switches the host's
 * operations or ends the run. The owned images and the pointer list handed to the plug-in run in
 * parallel, so one index must mean the same image in both. Changes to images or panels end in
 * UpdatePanels, which hands the new views to the platform and repaints them.
 */
#include "core/HostSession.h"

#include <algorithm>
#include <cstring>

#include "core/HostEvents.h"
#include "core/ImageRenderer.h"
#include "tamrivel/AnaObjects.h"
#include "tamrivel/HostMessages.h"

namespace hostcore {

// Marks the time spent inside an export, so the log can tell messages sent during a call from
// those the message loop delivers later.
class THostSession::TCallScope {
public:
  // A counter rather than a flag, because a message handled during one call may start another; the
  // count falls to 0 only when the outermost call has returned.
  explicit TCallScope(THostSession &Session) : Session_(Session) { ++Session_.CallDepth_; }
  ~TCallScope() { --Session_.CallDepth_; }
  TCallScope(const TCallScope &) = delete;
  TCallScope &operator=(const TCallScope &) = delete;

private:
  THostSession &Session_;
};

// Runs one export inside a call scope and returns its answer. The inner block ends the scope
// before NoteRoiChanges, which does nothing while CallDepth_ is above 0; with both in one block no
// removal would be noticed here.
template <typename TCall>
bool THostSession::EventCall(TCall &&Call) {
  bool Result = false;
  {
    TCallScope Scope(*this);
    Result = Call();
  }
  NoteRoiChanges();
  return Result;
}

// The handler keeps a bare this, so the session must stay at its address for as long as the host
// window exists. The startup record is filled here once and passed to the plug-in by Open.
THostSession::THostSession(THostPlatform &Platform) : Platform_(Platform) {
  HostWnd_ = Platform_.CreateHostWindow([this](uint32_t Msg, uintptr_t WParam, intptr_t LParam) {
    return Receive(Msg, WParam, LParam);
  });
  Startup_.AppWnd = Platform_.AppWindow();
  Startup_.HostWnd = HostWnd_;
  Startup_.AnaKind = kAnaKindRoi;
  Startup_.AnaParam = 0;
}

// The order matters: an open run is closed quietly, then waiting messages are delivered while the
// images they may repaint still exist. The window goes last, since its handler calls into this
// object.
THostSession::~THostSession() {
  if (OpenCalled_) Close(true);
  Pump();
  // The views given to the platform hold bare pointers to images and bitmaps, so they are
  // withdrawn before the images are freed. The list is emptied first too, as its entries point
  // into the images' records.
  Platform_.ShowPanels({});
  while (ImageList_.Count > 0) ImageList_.Delete(ImageList_.Count - 1);
  Images_.clear();
  Platform_.DestroyHostWindow(HostWnd_);
}

int32_t THostSession::AddImage(int Width, int Height) {
  return AddImageRecord(MakeImage(Width, Height));
}

// MakeImage may clamp the requested size, so the pixels are made for the size the image really
// got: a width of 5000 asks MakePhantom for 4096.
int32_t THostSession::AddPhantom(const TPhantomParams &Params) {
  std::unique_ptr<THostImage> Phantom = MakeImage(Params.Width, Params.Height);
  TPhantomParams Sized = Params;
  Sized.Width = Phantom->Width();
  Sized.Height = Phantom->Height();
  Phantom->SetPixels(MakePhantom(Sized));
  // Named plainly, so nobody takes it for a patient's file: the same name whatever its index,
  // numbered only when there are several.
  int32_t Earlier = 0;
  // Counts names that begin with kPhantomName, numbered ones included. With one phantom present
  // Earlier is 1 and the new one gets the suffix 2.
  for (const std::unique_ptr<THostImage> &Image : Images_) {
    if (Image->FileName().rfind(kPhantomName, 0) == 0) ++Earlier;
  }
  Phantom->SetFileName(Earlier == 0 ? std::string(kPhantomName)
                                    : std::string(kPhantomName) + " " +
                                          std::to_string(Earlier + 1));
  return AddImageRecord(std::move(Phantom));
}

int32_t THostSession::AddRawImage(const TRawImage &Raw) {
  std::unique_ptr<THostImage> Image = MakeImage(Raw.Width, Raw.Height);
  Image->SetPixels(Raw.Pixels);
  Image->SetPixelSpacing(Raw.PixelSpacing());
  TWindowLevel Window;
  Window.Level = Raw.WindowLevel;
  Window.Width = Raw.WindowWidth;
  Image->SetWindow(Window);
  Image->SetFileName(Raw.Name);
  Image->SetValueUnit(Raw.Unit, Raw.Scale);
  Image->SetIdentity(Raw.Identity);
  return AddImageRecord(std::move(Image));
}

// Later images move down by one, in the list and in Images_ alike, so an index kept from before
// the call may name another image afterwards.
bool THostSession::RemoveImage(int32_t ImgNo) {
  if (ImgNo < 0 || ImgNo >= ImageCount()) return false;
  // The panels stop showing it before it goes; its ROIs go by the user's choice.
  Platform_.ShowPanels({});
  // The removal watch is told while the image still exists, so that ROIs going with it are not
  // taken for ones the plug-in removed.
  Removals_.ForgetImage(Images_[static_cast<size_t>(ImgNo)].get());
  ImageList_.Delete(ImgNo);
  Images_.erase(Images_.begin() + ImgNo);
  RebuildSeries();
  // While panels still follow the images, panel N shows image N. Removing one of three images
  // leaves slots 0 and 1 set, the others at -1, and a count of 2.
  if (AutoPanels_) {
    for (int32_t Panel = 0; Panel < kMaxPanels; ++Panel) {
      Display_.SetPanelSlot(Panel, Panel < ImageCount() ? Panel : -1);
    }
    Display_.SetPanelCount(std::min(ImageCount(), kMaxPanels));
  }
  UpdatePanels();
  return true;
}

// Sides are held to 1 to 4096, so 0 becomes 1. The bitmap starts with the current ROI colour;
// later colour changes reach it through SetRoiColor.
std::unique_ptr<THostImage> THostSession::MakeImage(int Width, int Height) {
  Width = std::clamp(Width, 1, 4096);
  Height = std::clamp(Height, 1, 4096);
  return std::make_unique<THostImage>(Width, Height,
                                      Platform_.CreateBitmap(Width, Height, CanvasStyle()));
}

// The list stores the address of the record inside the image. Moving the unique_ptr into Images_
// does not move the image itself, so that address stays good until the image is erased.
int32_t THostSession::AddImageRecord(std::unique_ptr<THostImage> Image) {
  const int32_t ImgNo = ImageList_.Add(&Image->Record());
  Images_.push_back(std::move(Image));
  RebuildSeries();
  // Each new image opens its own panel until kMaxPanels are in use or a caller has chosen a
  // layout; further images join the list without being shown.
  if (AutoPanels_ && ImgNo < kMaxPanels) {
    Display_.SetPanelSlot(ImgNo, ImgNo);
    Display_.SetPanelCount(ImgNo + 1);
  }
  UpdatePanels();
  return ImgNo;
}

// The series index is built from bare image pointers in list order, so it has to be rebuilt after
// every change to Images_ and before UpdatePanels asks it for captions.
void THostSession::RebuildSeries() {
  std::vector<const THostImage *> Images;
  for (const std::unique_ptr<THostImage> &Image : Images_) Images.push_back(Image.get());
  Series_.Rebuild(Images);
}

// An explicit choice ends the automatic layout for good. The panel count grows when needed:
// showing something in panel 3 of a one-panel layout makes four panels.
void THostSession::ShowInPanel(int32_t Panel, int32_t Slot) {
  if (Panel < 0 || Panel >= kMaxPanels) return;
  AutoPanels_ = false;
  Display_.SetPanelSlot(Panel, Slot);
  if (Display_.PanelCount() <= Panel) Display_.SetPanelCount(Panel + 1);
  UpdatePanels();
}

void THostSession::SetPanelCount(int32_t Count) {
  AutoPanels_ = false;
  Display_.SetPanelCount(Count);
  UpdatePanels();
}

// Replaces the whole layout in one update. Slots beyond kMaxPanels are dropped and panels beyond
// the given ones are set to -1, so no old slot reappears when the count grows later.
void THostSession::SetPanelSlots(const std::vector<int32_t> &Slots) {
  AutoPanels_ = false;
  const int32_t Count = std::min(static_cast<int32_t>(Slots.size()), kMaxPanels);
  for (int32_t Panel = 0; Panel < kMaxPanels; ++Panel) {
    Display_.SetPanelSlot(Panel, Panel < Count ? Slots[static_cast<size_t>(Panel)] : -1);
  }
  Display_.SetPanelCount(Count);
  UpdatePanels();
}

void THostSession::SetRoiColor(TColorRef Color) {
  Display_.SetRoiColor(Color);
  for (const std::unique_ptr<THostImage> &Image : Images_) {
    Image->Bitmap().SetCanvasStyle(CanvasStyle());
  }
}

TCanvasStyle THostSession::CanvasStyle() const {
  TCanvasStyle Style;
  Style.PenColor = Display_.RoiColor();
  return Style;
}

// A panel without a valid image still gets a view, with null pointers, so the platform keeps its
// place in the layout. The platform learns the new panels before RepaintAll reports them as
// painted.
void THostSession::UpdatePanels() {
  std::vector<TPanelView> Views;
  for (int32_t Panel = 0; Panel < Display_.PanelCount(); ++Panel) {
    TPanelView View;
    View.Panel = Panel;
    const int32_t ImgNo = Display_.PanelImage(Panel);
    if (ImgNo >= 0 && ImgNo < ImageCount()) {
      View.Bitmap = &Image(ImgNo).Bitmap();
      View.Image = &Image(ImgNo);
      View.Series = Series_.SliceText(ImgNo);
    }
    Views.push_back(View);
  }
  Platform_.ShowPanels(Views);
  // New panels need their pictures.
  RepaintAll();
}

// Both flags are set before the call: a closing message that arrives during OpenAnalysis then has
// the last word on the run state, and the destructor closes the run even if the plug-in answered
// false.
bool THostSession::Open() {
  if (!PluginLoaded()) return false;
  RepaintAll();
  OpenCalled_ = true;
  SetRunOpen(true);
  return EventCall([this] {
    return Plugin().OpenAnalysis(&Startup_, &ImageList_, &Display_.Record(), nullptr, nullptr,
                                 &Display_.IndexMap(), nullptr);
  });
}

bool THostSession::Start() {
  if (!PluginLoaded()) return false;
  return EventCall([this] {
    return Plugin().StartAnalysis(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  });
}

// After a close that is not quiet the run state changes when UM_ANACLOSED arrives, which may be
// later than this return if the message was posted.
bool THostSession::Close(bool Quiet) {
  if (!PluginLoaded()) return false;
  uint8_t QuietFlag = Quiet ? 1 : 0;
  const bool Result = EventCall([this, &QuietFlag] {
    return Plugin().CloseAnalysis(&QuietFlag, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr);
  });
  OpenCalled_ = false;
  // A quiet close posts nothing, so nothing else would tell the host the run is over.
  if (Quiet) SetRunOpen(false);
  return Result;
}

// Event lives on this stack frame; that is enough because EventCall runs the lambda before it
// returns.
bool THostSession::MouseDown(int32_t Panel, uint8_t Button, uint8_t Shift, int32_t X, int32_t Y) {
  if (!PluginLoaded()) return false;
  TButtonEvent Event = MakeButtonEvent(Panel, Button, Shift, X, Y);
  return EventCall([this, &Event] {
    return Plugin().ImageMouseOn(&Event, nullptr, &Display_.Record(), nullptr, nullptr,
                                 &Display_.IndexMap(), nullptr);
  });
}

bool THostSession::MouseMove(int32_t Panel, uint8_t Shift, int32_t X, int32_t Y) {
  if (!PluginLoaded()) return false;
  TMoveEvent Event = MakeMoveEvent(Panel, Shift, X, Y);
  return EventCall([this, &Event] {
    return Plugin().ImageMouseMove(&Event, nullptr, &Display_.Record(), nullptr, nullptr,
                                   &Display_.IndexMap(), nullptr);
  });
}

bool THostSession::MouseUp(int32_t Panel, uint8_t Button, uint8_t Shift, int32_t X, int32_t Y) {
  if (!PluginLoaded()) return false;
  TButtonEvent Event = MakeButtonEvent(Panel, Button, Shift, X, Y);
  return EventCall([this, &Event] {
    return Plugin().ImageMouseOff(&Event, nullptr, &Display_.Record(), nullptr, nullptr,
                                  &Display_.IndexMap(), nullptr);
  });
}

bool THostSession::Click() {
  if (!PluginLoaded()) return false;
  return EventCall([this] {
    return Plugin().ImageClick(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  });
}

bool THostSession::DblClick() {
  if (!PluginLoaded()) return false;
  return EventCall([this] {
    return Plugin().ImageDblClick(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  });
}

bool THostSession::KeyDown(uint16_t Key, uint8_t Shift) {
  if (!PluginLoaded()) return false;
  TKeyEvent Event = MakeKeyEvent(Key, Shift);
  return EventCall([this, &Event] {
    return Plugin().KeyDown(&Event, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  });
}

// The caller's own record is passed on, not a copy, so anything the plug-in writes into it is
// visible to the caller.
bool THostSession::Wheel(TWheelEvent &Event) {
  if (!PluginLoaded()) return false;
  return EventCall([this, &Event] {
    return Plugin().ImageWheel(&Event, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  });
}

// The return value says whether an export of that name was found; the plug-in's own answer goes to
// Result, which is left unchanged when there is none.
bool THostSession::CallByName(const char *Name, bool &Result) {
  TAnalysisCall Call = Plugin().BooleanCall(Name);
  if (Call == nullptr) return false;
  Result = EventCall(
      [Call] { return Call(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); });
  return true;
}

// Buffer stays untouched when the export is missing, so the caller should set it beforehand.
void THostSession::GetVersion(char *Buffer) {
  if (Plugin().GetVersionNo == nullptr) return;
  TCallScope Scope(*this);
  Plugin().GetVersionNo(Buffer);
}

// Asks for the element count first, then has the buffer filled. A negative count is taken as 0:
// the buffer then has one element for the call and is trimmed back to none. An unusable index
// gives an empty list.
TRoiCoordList THostSession::RoiCoords(int32_t ImgNo, bool InDisplay) {
  TRoiCoordList List;
  if (!PluginLoaded() || ImgNo < 0 || ImgNo >= ImageCount()) return List;
  TImageRecord &Record = Image(ImgNo).Record();
  TCallScope Scope(*this);
  const int32_t Elements = std::max(Plugin().GetRoiDataArrayNum(Record.ObjList), 0);
  // Never empty, so the plug-in always gets a valid address; trimmed to the count afterwards.
  List.Items.resize(static_cast<size_t>(std::max(Elements, 1)));
  // Display coordinates need both geometries, the original one and the current one with its zoom
  // and turn; image coordinates need only the object list.
  if (InDisplay) {
    Plugin().GetRoiDataCurCoord(Record.ObjList, Record.OrgGeom.Width, Record.OrgGeom.Height,
                                &Record.OrgGeom, Record.CurGeom.Width, Record.CurGeom.Height,
                                &Record.CurGeom, &List.RoiCount, List.Items.data(), 0);
  } else {
    Plugin().GetRoiDataOrgCoord(Record.ObjList, &List.RoiCount, List.Items.data(), 0);
  }
  List.Items.resize(static_cast<size_t>(Elements));
  return List;
}

// Reports changes only, so a quiet close followed by a closing message tells the platform once.
void THostSession::SetRunOpen(bool Open) {
  if (RunOpen_ == Open) return;
  RunOpen_ = Open;
  Platform_.RunStateChanged(Open);
}

// Messages delivered here may have led the plug-in to remove ROIs outside any event call, hence
// the check afterwards.
size_t THostSession::Pump() {
  const size_t Delivered = Platform_.PumpMessages();
  NoteRoiChanges();
  return Delivered;
}

// Returns true only when a removal was found; the line then goes to both the log and the user.
bool THostSession::NoteRoiChanges(TRemovalHint Hint) {
  // Inside a call the plug-in may be half way through a change; the outermost call looks.
  if (!WatchingRemovals_ || CallDepth_ > 0 || !PluginLoaded()) return false;
  const std::string Line = Removals_.Check(*this, Hint);
  if (Line.empty()) return false;
  Log_.AddStatus(Line);
  Platform_.ShowStatus(Line);
  return true;
}

void THostSession::RepaintPanel(int32_t Panel) {
  const int32_t ImgNo = Display_.PanelImage(Panel);
  if (ImgNo < 0 || ImgNo >= ImageCount()) return;
  RepaintImage(Image(ImgNo));
  Platform_.PanelPainted(Panel);
}

void THostSession::RepaintAll() {
  for (int32_t Panel = 0; Panel < Display_.PanelCount(); ++Panel) RepaintPanel(Panel);
}

// One image may be shown in several panels, so the search goes on after the first match.
void THostSession::RepaintPanelsOf(int32_t ImgNo) {
  for (int32_t Panel = 0; Panel < Display_.PanelCount(); ++Panel) {
    if (Display_.PanelImage(Panel) == ImgNo) RepaintPanel(Panel);
  }
}

void THostSession::NotifyRedrawn() {
  for (const auto &Entry : RedrawListeners_) Entry.second();
}

// Tokens come from a rising counter, so a removed listener's token is not handed out again and a
// late RemoveRedrawListener with it changes nothing.
int THostSession::AddRedrawListener(std::function<void()> Listener) {
  const int Token = NextListenerToken_++;
  RedrawListeners_.emplace_back(Token, std::move(Listener));
  return Token;
}

void THostSession::RemoveRedrawListener(int Token) {
  RedrawListeners_.erase(std::remove_if(RedrawListeners_.begin(), RedrawListeners_.end(),
                                        [Token](const auto &Entry) { return Entry.first == Token; }),
                         RedrawListeners_.end());
}

// Panel comes from a message, so it is checked before use. A new window level has to be applied
// before the repaint, or the picture would show the old one.
void THostSession::RepaintForMessage(int32_t Panel, bool LevelChanged) {
  if (Panel < 0 || Panel >= kMaxPanels) return;
  const int32_t ImgNo = Display_.PanelImage(Panel);
  if (ImgNo < 0 || ImgNo >= ImageCount()) return;
  if (LevelChanged) Image(ImgNo).ApplyNewWindow();
  RepaintPanel(Panel);
}

// Every message is logged first, even one that is ignored below, with whether it came during a
// plug-in call or from the message loop.
intptr_t THostSession::Receive(uint32_t Msg, uintptr_t WParam, intptr_t LParam) {
  Log_.Add(Msg, WParam, LParam,
           InPluginCall() ? TMessageOrigin::PluginCall : TMessageOrigin::MessageLoop);
  switch (Msg) {
    case UM_REDRAWPANEL: {
      if (LParam == 0) return 0;
      TPanelRedrawRecord Record;
      // LParam carries an address; the record is copied into a local, so the repaint works on its
      // own copy.
      std::memcpy(&Record, reinterpret_cast<const void *>(LParam), sizeof(Record));
      RepaintForMessage(Record.Panel, Record.LevelChanged31 != 0);
      NotifyRedrawn();
      return 0;
    }
    case UM_REDRAWPANELS: {
      if (LParam == 0) return 0;
      TAllPanelsRedrawRecord Record;
      std::memcpy(&Record, reinterpret_cast<const void *>(LParam), sizeof(Record));
      // Negative entries mark unused places and are skipped. Listeners are told once after all
      // panels are done, not once per panel.
      for (int32_t Entry : Record.Panels) {
        if (Entry >= 0) RepaintForMessage(Entry, Record.LevelChanged115 != 0);
      }
      NotifyRedrawn();
      return 0;
    }
    case UM_SETCURSOR:
      Cursor_ = static_cast<int32_t>(WParam);
      Platform_.ShowCursor(Cursor_);
      return 0;
    case UM_HOSTOPS:
      // The message says disabled, the field says enabled: WParam 0 gives true, 1 gives false.
      HostOpsEnabled_ = WParam == 0;
      Platform_.HostOpsChanged(HostOpsEnabled_);
      return 0;
    case UM_ANACLOSED:
      SetRunOpen(false);
      return 0;
    default:
      return 0;
  }
}

}  // namespace hostcore
