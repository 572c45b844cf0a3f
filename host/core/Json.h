// A small JSON value: what the script runner writes its log with, and what tests read it back
// with. Objects keep their keys in insertion order so logs read in the order things happened.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace hostcore {

class TJsonValue {
public:
  enum class TKind { Null, Bool, Integer, Real, String, Array, Object };

  TJsonValue() = default;
  TJsonValue(std::nullptr_t) {}
  TJsonValue(bool Value) : Kind_(TKind::Bool), Bool_(Value) {}
  TJsonValue(int Value) : Kind_(TKind::Integer), Integer_(Value) {}
  TJsonValue(unsigned Value) : Kind_(TKind::Integer), Integer_(Value) {}
  TJsonValue(long long Value) : Kind_(TKind::Integer), Integer_(Value) {}
  TJsonValue(double Value) : Kind_(TKind::Real), Real_(Value) {}
  TJsonValue(const char *Value) : Kind_(TKind::String), String_(Value) {}
  TJsonValue(std::string Value) : Kind_(TKind::String), String_(std::move(Value)) {}

  static TJsonValue Array();
  static TJsonValue Object();
  // Parses Text; on an error the result is null and Error (if given) says where.
  static TJsonValue Parse(const std::string &Text, std::string *Error = nullptr);

  TKind Kind() const { return Kind_; }
  bool IsNull() const { return Kind_ == TKind::Null; }
  bool IsObject() const { return Kind_ == TKind::Object; }
  bool IsArray() const { return Kind_ == TKind::Array; }
  bool IsNumber() const { return Kind_ == TKind::Integer || Kind_ == TKind::Real; }

  bool AsBool() const { return Kind_ == TKind::Bool && Bool_; }
  long long AsInteger() const;
  double AsReal() const;
  const std::string &AsString() const { return String_; }

  // Object members; Set replaces a key that exists.
  TJsonValue &Set(const std::string &Key, TJsonValue Value);
  bool Has(const std::string &Key) const { return Find(Key) != nullptr; }
  // The member, or a null value when there is none.
  const TJsonValue &operator[](const std::string &Key) const;
  const TJsonValue *Find(const std::string &Key) const;

  // Array elements.
  TJsonValue &Push(TJsonValue Value);
  size_t Size() const;
  const TJsonValue &operator[](size_t Index) const;
  const std::vector<TJsonValue> &Elements() const { return Elements_; }

  // Two-space indentation; short arrays of scalars stay on one line.
  std::string Dump() const;

private:
  void DumpTo(std::string &Out, int Indent) const;

  TKind Kind_ = TKind::Null;
  bool Bool_ = false;
  long long Integer_ = 0;
  double Real_ = 0;
  std::string String_;
  std::vector<TJsonValue> Elements_;
  std::vector<std::pair<std::string, TJsonValue>> Members_;
};

// Text as a JSON string literal, quotes included. Bytes from 0x80 up that do not form UTF-8
// are written as \u00XX, so Shift-JIS label text stays readable byte by byte.
std::string JsonQuote(const std::string &Text);

}  // namespace hostcore
