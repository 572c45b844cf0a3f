// A small host for the tests: the records the plug-in reads, laid out as the host viewer lays
// them out, the host viewer's own lists, and a host window that records every message it
// receives. Its window, message loop and plug-in come from the reference host's platform: the
// headless one natively (the library linked in), the Win32 one under Wine (Tamrivel.dll loaded
// by name, a real application window and a real host window).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/HostObjectList.h"
#include "core/HostPlatform.h"
#include "core/HostPointerList.h"
#include "core/PluginApi.h"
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

private:
  // Made first and gone last: the plug-in's objects and windows go while it is still loaded.
  std::unique_ptr<hostcore::THostPlatform> Platform_;

public:
  // The plug-in's exports as the platform found them; null when it could not be loaded.
  hostcore::TPluginApi Plugin;
  TStartupRecord Startup = {};
  TDisplayRecord Display = {};
  TIndexMap IndexMap = {};
  hostcore::THostPointerList ImageList;
  // The platform's application window, which owns the plug-in's windows.
  HWND AppWnd = nullptr;
  HWND HostWnd = nullptr;

private:
  // Records the plug-in's messages (the range 0x1400-0x14FF) that reach the host window.
  intptr_t Receive(uint32_t Msg, uintptr_t WParam, intptr_t LParam);

  std::vector<std::unique_ptr<TImageRecord>> Images_;
  std::vector<std::unique_ptr<hostcore::THostObjectList>> ObjectLists_;
  std::vector<int32_t> SlotToImage_;
  std::vector<TMessage> Messages_;
  bool Pumping_ = false;
};

}  // namespace testhost
