// Every message the host window receives, as it arrived: number, wParam, where it came from,
// and for the messages that carry a record the record's 128 bytes, copied during the send
// (the record is the sender's temporary); and the status lines the host showed the user.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tamrivel/HostMessages.h"

namespace hostcore {

enum class TMessageOrigin {
  PluginCall,   // sent while the host was inside a call of an export
  MessageLoop,  // delivered by the message loop: posted, or sent outside any plug-in call
};

struct THostMessage {
  uint32_t Msg = 0;
  int32_t WParam = 0;  // signed: cursor numbers are negative
  int64_t LParam = 0;  // the raw value; for record messages the record's address
  TMessageOrigin Origin = TMessageOrigin::MessageLoop;
  bool HasRecord = false;
  std::array<uint8_t, kMessageRecordSize> Record = {};
};

// A named field of a decoded lParam record.
using TRecordField = std::pair<std::string, int64_t>;

// "UM_SETCURSOR" and the other names of the plug-in's messages; "WM_0x...." for others.
std::string MessageName(uint32_t Msg);
// Whether the message is one of the plug-in's (its lParam, if any, is a 128-byte record).
bool IsPluginMessage(uint32_t Msg);
bool CarriesRecord(uint32_t Msg);
// The fields of the message's record by their names, in byte order; empty without a record.
std::vector<TRecordField> DecodeRecord(const THostMessage &Message);
// The record's 128 bytes as 256 lower-case hex digits; empty without a record.
std::string RecordHex(const THostMessage &Message);

class THostMessageLog {
public:
  // Makes the entry, copying the record behind LParam when the message carries one.
  void Add(uint32_t Msg, uintptr_t WParam, intptr_t LParam, TMessageOrigin Origin);
  void Clear() {
    Entries_.clear();
    StatusLines_.clear();
  }
  const std::vector<THostMessage> &Entries() const { return Entries_; }
  size_t Size() const { return Entries_.size(); }
  // The entries from index First on.
  std::vector<THostMessage> Since(size_t First) const;
  std::vector<THostMessage> Of(uint32_t Msg) const;
  // Interactive use keeps no log.
  void SetRecording(bool Recording) { Recording_ = Recording; }

  void AddStatus(const std::string &Line) {
    if (Recording_) StatusLines_.push_back(Line);
  }
  const std::vector<std::string> &StatusLines() const { return StatusLines_; }

private:
  std::vector<THostMessage> Entries_;
  std::vector<std::string> StatusLines_;
  bool Recording_ = true;
};

}  // namespace hostcore
