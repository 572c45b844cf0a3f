// A small host for the tests: the records the plug-in reads, laid out as the host viewer lays
// them out, the host viewer's own lists, and a host window that records every message
// it receives. The same fixture serves the native build (headless windows, the library linked
// in) and the Win32 build (a real window, Tamrivel.dll loaded by name).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/HostObjectList.h"
#include "core/HostPointerList.h"
#include "support/ForeignObject.h"
#include "tamrivel/AnaObjects.h"
#include "tamrivel/Exports.h"
#include "tamrivel/HostContract.h"
#include "tamrivel/HostMessages.h"
#include "tamrivel/HostRecords.h"

namespace testhost {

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
  hostcore::THostObjectList &Objects(int32_t Index) {
    return *ObjectLists_[static_cast<size_t>(Index)];
  }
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
  hostcore::THostPointerList ImageList;
  HWND AppWnd = nullptr;
  HWND HostWnd = nullptr;

  // Called by the host window for every message.
  intptr_t Receive(uint32_t Msg, uintptr_t WParam, intptr_t LParam);

private:
  std::vector<std::unique_ptr<TImageRecord>> Images_;
  std::vector<std::unique_ptr<hostcore::THostObjectList>> ObjectLists_;
  std::vector<int32_t> SlotToImage_;
  std::vector<TMessage> Messages_;
  bool Pumping_ = false;
};

// The backend half: windows and the message loop.
HWND CreateHostWindow(THost &Host);
void DestroyHostWindow(HWND Wnd);
void PumpHostMessages();

}  // namespace testhost
