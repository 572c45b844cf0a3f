/*
 * Keeps a list of the messages given to Add and turns them into names, fields and hex text. Add
 * copies the record behind a message's LParam at once, and DecodeRecord and RecordHex work on that
 * copy alone, so they never follow the logged address. CarriesRecord decides which messages have
 * such a record.
 */
#include "core/MessageLog.h"

#include <cstdio>
#include <cstring>

namespace hostcore {
namespace {

// Copies the bytes because a field may lie at an unaligned address. Offset is not checked: the
// whole field must lie inside Record.
int32_t Int32At(const THostMessage &Message, size_t Offset) {
  int32_t Value = 0;
  std::memcpy(&Value, Message.Record.data() + Offset, sizeof(Value));
  return Value;
}

int16_t Int16At(const THostMessage &Message, size_t Offset) {
  int16_t Value = 0;
  std::memcpy(&Value, Message.Record.data() + Offset, sizeof(Value));
  return Value;
}

int64_t ByteAt(const THostMessage &Message, size_t Offset) { return Message.Record[Offset]; }

void AddBytes(std::vector<TRecordField> &Fields, const THostMessage &Message, size_t First,
              size_t Last) {
  for (size_t Offset = First; Offset <= Last; ++Offset) {
    Fields.emplace_back("Byte" + std::to_string(Offset), ByteAt(Message, Offset));
  }
}

}  // namespace

std::string MessageName(uint32_t Msg) {
  switch (Msg) {
    case UM_ANACLOSED:
      return "UM_ANACLOSED";
    case UM_HOSTOPS:
      return "UM_HOSTOPS";
    case UM_REDRAWPANEL:
      return "UM_REDRAWPANEL";
    case UM_SETCURSOR:
      return "UM_SETCURSOR";
    case UM_REDRAWPANELS:
      return "UM_REDRAWPANELS";
    default: {
      char Name[16];
      // Message 0x201 becomes "WM_0x0201"; even eight hex digits fit the buffer.
      std::snprintf(Name, sizeof(Name), "WM_0x%04X", static_cast<unsigned>(Msg));
      return Name;
    }
  }
}

bool IsPluginMessage(uint32_t Msg) {
  return Msg == UM_ANACLOSED || Msg == UM_HOSTOPS || Msg == UM_REDRAWPANEL || Msg == UM_SETCURSOR ||
         Msg == UM_REDRAWPANELS;
}

// Add reads memory at LParam for the messages listed here, so list only those whose LParam is a
// record's address or zero.
bool CarriesRecord(uint32_t Msg) {
  return Msg == UM_HOSTOPS || Msg == UM_REDRAWPANEL || Msg == UM_REDRAWPANELS;
}

std::vector<TRecordField> DecodeRecord(const THostMessage &Message) {
  std::vector<TRecordField> Fields;
  if (!Message.HasRecord) return Fields;
  switch (Message.Msg) {
    case UM_REDRAWPANEL:
      Fields.emplace_back("Panel", Int32At(Message, 0));
      // Offsets 4, 8, 12, 16 and 20; bytes 24 to 27 get no field.
      for (size_t Offset = 4; Offset <= 20; Offset += 4) {
        Fields.emplace_back("Value" + std::to_string(Offset), Int32At(Message, Offset));
      }
      AddBytes(Fields, Message, 28, 38);
      // Byte 31 thus appears twice, as Byte31 and under this name; byte 115 does the same below.
      Fields.emplace_back("LevelChanged", ByteAt(Message, 31));
      break;
    case UM_REDRAWPANELS:
      for (size_t Entry = 0; Entry < kMaxPanels; ++Entry) {
        Fields.emplace_back("Panels" + std::to_string(Entry), Int32At(Message, Entry * 4));
      }
      for (size_t Offset = 100; Offset <= 106; Offset += 2) {
        Fields.emplace_back("Value" + std::to_string(Offset), Int16At(Message, Offset));
      }
      AddBytes(Fields, Message, 112, 122);
      Fields.emplace_back("LevelChanged", ByteAt(Message, 115));
      break;
    case UM_HOSTOPS:
      AddBytes(Fields, Message, 0, 7);
      break;
    default:
      break;
  }
  return Fields;
}

// Two digits a byte, high half first: 0x4F gives "4f".
std::string RecordHex(const THostMessage &Message) {
  if (!Message.HasRecord) return std::string();
  static const char kDigits[] = "0123456789abcdef";
  std::string Hex;
  Hex.reserve(Message.Record.size() * 2);
  for (uint8_t Byte : Message.Record) {
    Hex += kDigits[Byte >> 4];
    Hex += kDigits[Byte & 15];
  }
  return Hex;
}

void THostMessageLog::Add(uint32_t Msg, uintptr_t WParam, intptr_t LParam, TMessageOrigin Origin) {
  if (!Recording_) return;
  THostMessage Message;
  Message.Msg = Msg;
  // Keeps the low 32 bits as a signed number, so 0xFFFFFFFF is logged as -1.
  Message.WParam = static_cast<int32_t>(WParam);
  Message.LParam = LParam;
  Message.Origin = Origin;
  if (CarriesRecord(Msg) && LParam != 0) {
    Message.HasRecord = true;
    // Reads the full size of Record whatever the message, so the sender's memory must be readable
    // that far. The copy keeps the contents as they were at this moment.
    std::memcpy(Message.Record.data(), reinterpret_cast<const void *>(LParam),
                Message.Record.size());
  }
  Entries_.push_back(Message);
}

// First is an index into the log; at or past its end the result is empty. The entries are copies,
// unaffected by later additions.
std::vector<THostMessage> THostMessageLog::Since(size_t First) const {
  if (First >= Entries_.size()) return {};
  return std::vector<THostMessage>(Entries_.begin() + static_cast<std::ptrdiff_t>(First),
                                   Entries_.end());
}

std::vector<THostMessage> THostMessageLog::Of(uint32_t Msg) const {
  std::vector<THostMessage> Found;
  for (const THostMessage &Message : Entries_) {
    if (Message.Msg == Msg) Found.push_back(Message);
  }
  return Found;
}

}  // namespace hostcore
