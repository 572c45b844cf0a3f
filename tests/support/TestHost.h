// A small host for the tests: the records the plug-in reads, laid out as the host viewer lays
// them out, lists with the host's Add and Delete, and a host window that records every message
// it receives. The same fixture serves the native build (headless windows, the library linked
// in) and the Win32 build (a real window, Tamrivel.dll loaded by name).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tamrivel/AnaObjects.h"
#include "tamrivel/Exports.h"
#include "tamrivel/HostContract.h"
#include "tamrivel/HostMessages.h"
#include "tamrivel/HostRecords.h"

namespace testhost {

// A list that owns its objects, as the host's object lists do.
class TObjectList final : public THostList {
public:
  void TAMRIVEL_STDCALL Destroy() override { delete this; }
  ~TObjectList();
  int32_t TAMRIVEL_STDCALL Add(void *Item) override;
  void TAMRIVEL_STDCALL Delete(int32_t Index) override;

private:
  std::vector<void *> Storage_;
};

// A list of pointers it does not own: the image list.
class TPointerList final : public THostList {
public:
  void TAMRIVEL_STDCALL Destroy() override { delete this; }
  int32_t TAMRIVEL_STDCALL Add(void *Item) override;
  void TAMRIVEL_STDCALL Delete(int32_t Index) override;

private:
  std::vector<void *> Storage_;
};

struct TMessage {
  uint32_t Msg = 0;
  int32_t WParam = 0;
  bool HasRecord = false;  // lParam pointed to a 128-byte record, copied into Record
  std::array<uint8_t, kMessageRecordSize> Record = {};
  bool FromLoop = false;   // arrived from the message loop, not during a plug-in call
};

// The 33 exports, called directly (native) or through the loaded DLL (Win32).
struct TPlugin {
  TAnalysisCall OpenAnalysis = nullptr;
  TAnalysisCall CloseAnalysis = nullptr;
  TAnalysisCall StartAnalysis = nullptr;
  TAnalysisCall ImageMouseOn = nullptr;
  TAnalysisCall ImageMouseMove = nullptr;
  TAnalysisCall ImageMouseOff = nullptr;
  TAnalysisCall ImageWheel = nullptr;
  TAnalysisCall ImageDblClick = nullptr;
  TAnalysisCall KeyDown = nullptr;
  TGetVersionNoCall GetVersionNo = nullptr;
  // Every export by ordinal, for the placeholder checks.
  std::array<void *, 34> ByOrdinal = {};
};

// Loads the plug-in; on failure the pointers stay null.
TPlugin LoadPlugin();

class THost {
public:
  explicit THost(int32_t ImageCount = 1, int32_t Width = 512, int32_t Height = 512);
  ~THost();
  THost(const THost &) = delete;
  THost &operator=(const THost &) = delete;

  TImageRecord &Image(int32_t Index) { return *Images_[static_cast<size_t>(Index)]; }
  TObjectList &Objects(int32_t Index) { return *ObjectLists_[static_cast<size_t>(Index)]; }
  // Shows image ImgNo (through image slot ImgNo) in panel Panel; -1 leaves the panel empty.
  void ShowInPanel(int32_t Panel, int32_t ImgNo);

  bool Open();
  bool Close(bool Quiet);
  bool Start();
  bool MouseDown(int32_t Panel, uint8_t Button, uint8_t Shift, int32_t X, int32_t Y);
  bool MouseMove(int32_t Panel, uint8_t Shift, int32_t X, int32_t Y);
  bool MouseUp(int32_t Panel, uint8_t Button, uint8_t Shift, int32_t X, int32_t Y);

  // Runs the message loop until no posted message is left.
  void Pump();
  std::vector<TMessage> &Messages() { return Messages_; }
  std::vector<TMessage> MessagesOf(uint32_t Msg) const;
  void ClearMessages() { Messages_.clear(); }

  TPlugin Plugin;
  TStartupRecord Startup = {};
  TDisplayRecord Display = {};
  TIndexMap IndexMap = {};
  TPointerList ImageList;
  HWND AppWnd = nullptr;
  HWND HostWnd = nullptr;

  // Called by the host window for every message.
  intptr_t Receive(uint32_t Msg, uintptr_t WParam, intptr_t LParam);

private:
  std::vector<std::unique_ptr<TImageRecord>> Images_;
  std::vector<std::unique_ptr<TObjectList>> ObjectLists_;
  std::vector<int32_t> SlotToImage_;
  std::vector<TMessage> Messages_;
  bool Pumping_ = false;
};

// The backend half: windows and the message loop.
HWND CreateHostWindow(THost &Host);
void DestroyHostWindow(HWND Wnd);
void PumpHostMessages();

// A selection of test objects made by the "host", as other plug-ins make them.
class TForeignObject final : public TAnaCombiBase {
public:
  void TAMRIVEL_STDCALL Destroy() override { delete this; }
  explicit TForeignObject(const char *Name, int32_t Kind) : Name_(Name) { AnaKind = Kind; }
  bool TAMRIVEL_STDCALL Draw() override { return true; }
  const char *TAMRIVEL_STDCALL ClassName() const override { return Name_.c_str(); }

private:
  std::string Name_;
};

}  // namespace testhost
