/*
 * Builds, reads and writes JSON values held as a plain tree. Reading is left to nlohmann-json,
 * whose document is copied recursively into TJsonValue, so the library's types stay inside this
 * code. Writing is done here: Dump walks the tree through DumpTo, which passes strings and keys to
 * JsonQuote. Lookups that miss give a shared null value instead of failing.
 */
#include "core/Json.h"

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>

#include <nlohmann/json.hpp>

namespace hostcore {
namespace {

// Both operator[] return a reference to this on a miss, so chained lookups work: a missing "a" in
// V["a"]["b"] yields this value, which has no members and yields itself again.
const TJsonValue kNull;

// Length of the UTF-8 sequence starting at Text[Index], or 0 when it is not one.
size_t Utf8Length(const std::string &Text, size_t Index) {
  // ASCII bytes give 0 as well; JsonQuote asks only about bytes from 0x80 up. The length is
  // checked against the end of the text before any following byte is read.
  const auto Lead = static_cast<unsigned char>(Text[Index]);
  size_t Length = 0;
  if (Lead >= 0xC2 && Lead <= 0xDF) Length = 2;
  if (Lead >= 0xE0 && Lead <= 0xEF) Length = 3;
  if (Lead >= 0xF0 && Lead <= 0xF4) Length = 4;
  if (Length == 0 || Index + Length > Text.size()) return 0;
  for (size_t Next = 1; Next < Length; ++Next) {
    if ((static_cast<unsigned char>(Text[Index + Next]) & 0xC0) != 0x80) return 0;
  }
  return Length;
}

// The document nlohmann-json parsed, as the host's own value: objects keep their key order.
TJsonValue FromLibrary(const nlohmann::ordered_json &Source) {
  switch (Source.type()) {
    case nlohmann::ordered_json::value_t::boolean:
      return TJsonValue(Source.get<bool>());
    case nlohmann::ordered_json::value_t::number_integer:
      return TJsonValue(static_cast<long long>(Source.get<int64_t>()));
    // The parser reports integers without a minus sign as unsigned, so an ordinary 5 comes through
    // here.
    case nlohmann::ordered_json::value_t::number_unsigned:
      // Above the largest signed value only as a real, as a reader of the log would take it.
      if (Source.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) {
        return TJsonValue(Source.get<double>());
      }
      return TJsonValue(static_cast<long long>(Source.get<uint64_t>()));
    case nlohmann::ordered_json::value_t::number_float:
      return TJsonValue(Source.get<double>());
    case nlohmann::ordered_json::value_t::string:
      return TJsonValue(Source.get<std::string>());
    case nlohmann::ordered_json::value_t::array: {
      TJsonValue Out = TJsonValue::Array();
      for (const nlohmann::ordered_json &Element : Source) Out.Push(FromLibrary(Element));
      return Out;
    }
    case nlohmann::ordered_json::value_t::object: {
      TJsonValue Out = TJsonValue::Object();
      for (auto It = Source.begin(); It != Source.end(); ++It) Out.Set(It.key(), FromLibrary(*It));
      return Out;
    }
    // JSON null arrives here, as does any library type without a counterpart in TKind.
    default:
      return TJsonValue();
  }
}

bool IsScalar(const TJsonValue &Value) { return !Value.IsArray() && !Value.IsObject(); }

}  // namespace

TJsonValue TJsonValue::Array() {
  TJsonValue Value;
  Value.Kind_ = TKind::Array;
  return Value;
}

TJsonValue TJsonValue::Object() {
  TJsonValue Value;
  Value.Kind_ = TKind::Object;
  return Value;
}

// Library exceptions end here. The text "null" also gives a null value, and Error is left
// untouched on success, so a caller that must tell the two apart should pass an empty Error and
// test it afterwards.
TJsonValue TJsonValue::Parse(const std::string &Text, std::string *Error) {
  try {
    return FromLibrary(nlohmann::ordered_json::parse(Text));
  } catch (const nlohmann::ordered_json::exception &Failure) {
    if (Error != nullptr) *Error = Failure.what();
    return TJsonValue();
  }
}

// Reals are cut toward zero, 2.9 to 2 and -2.9 to -2. Strings, even numeric ones, give 0, as do
// null, arrays and objects.
long long TJsonValue::AsInteger() const {
  if (Kind_ == TKind::Integer) return Integer_;
  if (Kind_ == TKind::Real) return static_cast<long long>(Real_);
  if (Kind_ == TKind::Bool) return Bool_ ? 1 : 0;
  return 0;
}

double TJsonValue::AsReal() const {
  if (Kind_ == TKind::Real) return Real_;
  return static_cast<double>(AsInteger());
}

// Makes the value an object whatever its kind was. An existing key keeps its place in the order
// and only its value changes; a new key goes to the end. The search is linear, so large objects
// cost more with each key.
TJsonValue &TJsonValue::Set(const std::string &Key, TJsonValue Value) {
  Kind_ = TKind::Object;
  for (auto &Member : Members_) {
    if (Member.first == Key) {
      Member.second = std::move(Value);
      return *this;
    }
  }
  Members_.emplace_back(Key, std::move(Value));
  return *this;
}

const TJsonValue *TJsonValue::Find(const std::string &Key) const {
  for (const auto &Member : Members_) {
    if (Member.first == Key) return &Member.second;
  }
  return nullptr;
}

const TJsonValue &TJsonValue::operator[](const std::string &Key) const {
  const TJsonValue *Member = Find(Key);
  return Member != nullptr ? *Member : kNull;
}

// Like Set, this fixes the kind, so a default-constructed value becomes an array at its first
// Push. An array that may stay empty must come from Array(), or it is written as null.
TJsonValue &TJsonValue::Push(TJsonValue Value) {
  Kind_ = TKind::Array;
  Elements_.push_back(std::move(Value));
  return *this;
}

size_t TJsonValue::Size() const {
  if (Kind_ == TKind::Array) return Elements_.size();
  if (Kind_ == TKind::Object) return Members_.size();
  return 0;
}

const TJsonValue &TJsonValue::operator[](size_t Index) const {
  return Index < Elements_.size() ? Elements_[Index] : kNull;
}

std::string TJsonValue::Dump() const {
  std::string Out;
  DumpTo(Out, 0);
  Out += '\n';
  return Out;
}

// Indent is the column of the line on which the value starts. The caller has already written what
// precedes the value, so only inner lines and the closing bracket are padded here.
void TJsonValue::DumpTo(std::string &Out, int Indent) const {
  const std::string Pad(static_cast<size_t>(Indent + 2), ' ');
  const std::string ClosePad(static_cast<size_t>(Indent), ' ');
  switch (Kind_) {
    case TKind::Null:
      Out += "null";
      return;
    case TKind::Bool:
      Out += Bool_ ? "true" : "false";
      return;
    case TKind::Integer:
      Out += std::to_string(Integer_);
      return;
    case TKind::Real: {
      // JSON has no notation for infinity or NaN.
      if (!std::isfinite(Real_)) {
        Out += "null";
        return;
      }
      char Text[40];
      // Seventeen significant digits bring back the same double when read. A whole real such as
      // 2.0 is written as 2 and therefore reads back as an integer.
      std::snprintf(Text, sizeof(Text), "%.17g", Real_);
      Out += Text;
      return;
    }
    case TKind::String:
      Out += JsonQuote(String_);
      return;
    case TKind::Array: {
      // Up to 32 scalars share one line. A nested array or object, even an empty one, puts each
      // element on its own line.
      bool Flat = Elements_.size() <= 32;
      for (const TJsonValue &Element : Elements_) Flat = Flat && IsScalar(Element);
      if (Elements_.empty()) {
        Out += "[]";
        return;
      }
      Out += Flat ? "[" : "[\n";
      for (size_t Index = 0; Index < Elements_.size(); ++Index) {
        if (!Flat) Out += Pad;
        Elements_[Index].DumpTo(Out, Indent + 2);
        if (Index + 1 < Elements_.size()) Out += Flat ? ", " : ",\n";
      }
      Out += Flat ? "]" : "\n" + ClosePad + "]";
      return;
    }
    case TKind::Object: {
      if (Members_.empty()) {
        Out += "{}";
        return;
      }
      Out += "{\n";
      for (size_t Index = 0; Index < Members_.size(); ++Index) {
        Out += Pad;
        Out += JsonQuote(Members_[Index].first);
        Out += ": ";
        Members_[Index].second.DumpTo(Out, Indent + 2);
        if (Index + 1 < Members_.size()) Out += ",";
        Out += "\n";
      }
      Out += ClosePad + "}";
      return;
    }
  }
}

// Inside the switch, continue moves the outer loop on to the next byte, while break falls through
// to the range checks below it.
std::string JsonQuote(const std::string &Text) {
  std::string Out = "\"";
  for (size_t Index = 0; Index < Text.size(); ++Index) {
    const auto C = static_cast<unsigned char>(Text[Index]);
    switch (C) {
      case '"':
        Out += "\\\"";
        continue;
      case '\\':
        Out += "\\\\";
        continue;
      case '\n':
        Out += "\\n";
        continue;
      case '\r':
        Out += "\\r";
        continue;
      case '\t':
        Out += "\\t";
        continue;
      default:
        break;
    }
    if (C >= 0x80) {
      const size_t Length = Utf8Length(Text, Index);
      if (Length > 0) {
        Out.append(Text, Index, Length);
        // The loop's own increment steps over the last byte of the sequence.
        Index += Length - 1;
        continue;
      }
    }
    if (C < 0x20 || C >= 0x80) {
      char Escape[8];
      std::snprintf(Escape, sizeof(Escape), "\\u%04x", static_cast<unsigned>(C));
      Out += Escape;
      continue;
    }
    Out += static_cast<char>(C);
  }
  Out += '"';
  return Out;
}

}  // namespace hostcore
