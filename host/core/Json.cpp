#include "core/Json.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace hostcore {
namespace {

const TJsonValue kNull;

// Length of the UTF-8 sequence starting at Text[Index], or 0 when it is not one.
size_t Utf8Length(const std::string &Text, size_t Index) {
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

class TParser {
public:
  explicit TParser(const std::string &Text) : Text_(Text) {}

  bool ParseDocument(TJsonValue &Value) {
    if (!ParseValue(Value)) return false;
    SkipSpace();
    if (Pos_ != Text_.size()) return Fail("text after the value");
    return true;
  }

  std::string Error() const { return Error_ + " at offset " + std::to_string(Pos_); }

private:
  bool Fail(const char *What) {
    if (Error_.empty()) Error_ = What;
    return false;
  }

  void SkipSpace() {
    while (Pos_ < Text_.size() && (Text_[Pos_] == ' ' || Text_[Pos_] == '\n' ||
                                   Text_[Pos_] == '\r' || Text_[Pos_] == '\t')) {
      ++Pos_;
    }
  }

  bool Consume(const char *Word) {
    size_t Index = 0;
    while (Word[Index] != 0) {
      if (Pos_ + Index >= Text_.size() || Text_[Pos_ + Index] != Word[Index]) return false;
      ++Index;
    }
    Pos_ += Index;
    return true;
  }

  bool ParseValue(TJsonValue &Value) {
    SkipSpace();
    if (Pos_ >= Text_.size()) return Fail("unexpected end");
    const char C = Text_[Pos_];
    if (C == '{') return ParseObject(Value);
    if (C == '[') return ParseArray(Value);
    if (C == '"') {
      std::string Text;
      if (!ParseString(Text)) return false;
      Value = TJsonValue(Text);
      return true;
    }
    if (Consume("true")) {
      Value = TJsonValue(true);
      return true;
    }
    if (Consume("false")) {
      Value = TJsonValue(false);
      return true;
    }
    if (Consume("null")) {
      Value = TJsonValue();
      return true;
    }
    return ParseNumber(Value);
  }

  bool ParseObject(TJsonValue &Value) {
    Value = TJsonValue::Object();
    ++Pos_;
    SkipSpace();
    if (Pos_ < Text_.size() && Text_[Pos_] == '}') {
      ++Pos_;
      return true;
    }
    for (;;) {
      SkipSpace();
      std::string Key;
      if (Pos_ >= Text_.size() || Text_[Pos_] != '"') return Fail("expected a key");
      if (!ParseString(Key)) return false;
      SkipSpace();
      if (!Consume(":")) return Fail("expected ':'");
      TJsonValue Member;
      if (!ParseValue(Member)) return false;
      Value.Set(Key, std::move(Member));
      SkipSpace();
      if (Consume(",")) continue;
      if (Consume("}")) return true;
      return Fail("expected ',' or '}'");
    }
  }

  bool ParseArray(TJsonValue &Value) {
    Value = TJsonValue::Array();
    ++Pos_;
    SkipSpace();
    if (Pos_ < Text_.size() && Text_[Pos_] == ']') {
      ++Pos_;
      return true;
    }
    for (;;) {
      TJsonValue Element;
      if (!ParseValue(Element)) return false;
      Value.Push(std::move(Element));
      SkipSpace();
      if (Consume(",")) continue;
      if (Consume("]")) return true;
      return Fail("expected ',' or ']'");
    }
  }

  static void AppendUtf8(std::string &Out, unsigned Code) {
    if (Code < 0x80) {
      Out += static_cast<char>(Code);
    } else if (Code < 0x800) {
      Out += static_cast<char>(0xC0 | (Code >> 6));
      Out += static_cast<char>(0x80 | (Code & 0x3F));
    } else {
      Out += static_cast<char>(0xE0 | (Code >> 12));
      Out += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
      Out += static_cast<char>(0x80 | (Code & 0x3F));
    }
  }

  bool ParseString(std::string &Out) {
    ++Pos_;
    while (Pos_ < Text_.size()) {
      const char C = Text_[Pos_++];
      if (C == '"') return true;
      if (C != '\\') {
        Out += C;
        continue;
      }
      if (Pos_ >= Text_.size()) break;
      const char Escape = Text_[Pos_++];
      switch (Escape) {
        case '"':
          Out += '"';
          break;
        case '\\':
          Out += '\\';
          break;
        case '/':
          Out += '/';
          break;
        case 'b':
          Out += '\b';
          break;
        case 'f':
          Out += '\f';
          break;
        case 'n':
          Out += '\n';
          break;
        case 'r':
          Out += '\r';
          break;
        case 't':
          Out += '\t';
          break;
        case 'u': {
          if (Pos_ + 4 > Text_.size()) return Fail("short \\u escape");
          const std::string Digits = Text_.substr(Pos_, 4);
          char *End = nullptr;
          const unsigned long Code = std::strtoul(Digits.c_str(), &End, 16);
          if (End != Digits.c_str() + 4) return Fail("bad \\u escape");
          Pos_ += 4;
          AppendUtf8(Out, static_cast<unsigned>(Code));
          break;
        }
        default:
          return Fail("bad escape");
      }
    }
    return Fail("unterminated string");
  }

  bool ParseNumber(TJsonValue &Value) {
    const size_t Start = Pos_;
    bool Real = false;
    if (Pos_ < Text_.size() && Text_[Pos_] == '-') ++Pos_;
    while (Pos_ < Text_.size()) {
      const char C = Text_[Pos_];
      if (C >= '0' && C <= '9') {
        ++Pos_;
      } else if (C == '.' || C == 'e' || C == 'E' || C == '+' || C == '-') {
        Real = true;
        ++Pos_;
      } else {
        break;
      }
    }
    const std::string Digits = Text_.substr(Start, Pos_ - Start);
    if (Digits.empty() || Digits == "-") return Fail("expected a value");
    char *End = nullptr;
    if (Real) {
      Value = TJsonValue(std::strtod(Digits.c_str(), &End));
    } else {
      Value = TJsonValue(std::strtoll(Digits.c_str(), &End, 10));
    }
    if (End != Digits.c_str() + Digits.size()) return Fail("bad number");
    return true;
  }

  const std::string &Text_;
  size_t Pos_ = 0;
  std::string Error_;
};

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

TJsonValue TJsonValue::Parse(const std::string &Text, std::string *Error) {
  TParser Parser(Text);
  TJsonValue Value;
  if (Parser.ParseDocument(Value)) return Value;
  if (Error != nullptr) *Error = Parser.Error();
  return TJsonValue();
}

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
      if (!std::isfinite(Real_)) {
        Out += "null";
        return;
      }
      char Text[40];
      std::snprintf(Text, sizeof(Text), "%.17g", Real_);
      Out += Text;
      return;
    }
    case TKind::String:
      Out += JsonQuote(String_);
      return;
    case TKind::Array: {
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
