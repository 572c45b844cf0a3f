#include "objects/RoiLabel.h"

#include <cmath>
#include <cstring>

#include "objects/CombiBase.h"
#include "objects/RoiInfo.h"

namespace {

constexpr int32_t kSignificantDigits = 18;

long double PowerOfTen(int32_t Exponent) {
  // Up to 10^27 every power is exact in extended precision, so common values scale exactly.
  if (Exponent > 27) return std::pow(10.0L, static_cast<long double>(Exponent));
  long double Power = 1;
  for (int32_t I = 0; I < Exponent; ++I) Power *= 10;
  return Power;
}

// The magnitude of a finite, non-zero value as up to 18 decimal digits and the power of ten of
// the first: Magnitude = 0.Digits * 10^(Exponent + 1). Rounding may drop digits at the end; a
// carry into a new leading digit moves them all one place on, which the spare room allows.
struct TDecimal {
  char Digits[kSignificantDigits + 2] = {};
  int32_t Length = 0;
  int32_t Exponent = 0;
};

TDecimal ToDecimal(long double Magnitude) {
  TDecimal Result;
  int32_t Exponent = static_cast<int32_t>(std::floor(std::log10(Magnitude)));
  const long double Low = 1e17L;
  const long double High = 1e18L;
  long double Scaled = 0;
  // The logarithm may be one off near a power of ten; the scaled value says which way.
  for (int Try = 0; Try < 3; ++Try) {
    const int32_t Shift = kSignificantDigits - 1 - Exponent;
    Scaled = Shift >= 0 ? Magnitude * PowerOfTen(Shift) : Magnitude / PowerOfTen(-Shift);
    Scaled = std::floor(Scaled + 0.5L);
    if (Scaled >= High) {
      ++Exponent;
    } else if (Scaled < Low) {
      --Exponent;
    } else {
      break;
    }
  }
  if (Scaled >= High) Scaled = High - 1;
  if (Scaled < Low) Scaled = Low;
  // Scaled has exactly 18 digits; they are written from the last.
  uint64_t Whole = static_cast<uint64_t>(Scaled);
  for (int32_t I = kSignificantDigits - 1; I >= 0; --I) {
    Result.Digits[I] = static_cast<char>('0' + Whole % 10);
    Whole /= 10;
  }
  Result.Length = kSignificantDigits;
  Result.Exponent = Exponent;
  return Result;
}

// Rounds the digits at 10^-Decimals, halves up in magnitude; the digits may become one longer.
void RoundAt(TDecimal &Value, int32_t Decimals) {
  const int64_t Keep = int64_t{Value.Exponent} + 1 + Decimals;
  if (Keep >= Value.Length) return;
  if (Keep < 0) {
    Value.Length = 0;
    return;
  }
  const int32_t Kept = static_cast<int32_t>(Keep);
  const bool Up = Value.Digits[Kept] >= '5';
  Value.Length = Kept;
  if (!Up) return;
  int32_t I = Kept - 1;
  while (I >= 0 && Value.Digits[I] == '9') {
    Value.Digits[I] = '0';
    --I;
  }
  if (I >= 0) {
    ++Value.Digits[I];
    return;
  }
  std::memmove(Value.Digits + 1, Value.Digits, static_cast<size_t>(Kept));
  Value.Digits[0] = '1';
  ++Value.Length;
  ++Value.Exponent;
}

// The digit at the decimal position Position (0 units, 1 tens, -1 tenths).
char DigitAt(const TDecimal &Value, int32_t Position) {
  const int64_t Index = int64_t{Value.Exponent} - Position;
  if (Index < 0 || Index >= Value.Length) return '0';
  return Value.Digits[Index];
}

// Text written into a caller's fixed buffer: characters beyond its capacity are counted but
// not written, so the caller learns how long the whole text is.
class TTextOut {
public:
  TTextOut(char *Out, size_t Capacity) : Out_(Out), Capacity_(Out == nullptr ? 0 : Capacity) {}

  void Put(char C) {
    if (Length_ < Capacity_) Out_[Length_] = C;
    ++Length_;
  }

  // The decimal digits of Magnitude, with leading zeros up to MinDigits digits.
  void PutDigits(uint64_t Magnitude, int32_t MinDigits) {
    char Digits[24] = {};
    int32_t Count = 0;
    do {
      Digits[Count++] = static_cast<char>('0' + Magnitude % 10);
      Magnitude /= 10;
    } while (Magnitude != 0);
    while (Count < MinDigits && Count < static_cast<int32_t>(sizeof(Digits))) {
      Digits[Count++] = '0';
    }
    while (Count > 0) Put(Digits[--Count]);
  }

  size_t Length() const { return Length_; }

private:
  char *Out_;
  size_t Capacity_;
  size_t Length_ = 0;
};

uint64_t Magnitude(int64_t Value) {
  return Value < 0 ? uint64_t{0} - static_cast<uint64_t>(Value) : static_cast<uint64_t>(Value);
}

// One label line built in place: numbers are formatted straight into its free room, and what
// goes beyond the line's 32 characters is dropped, as the line would cut it anyway.
class TLineText {
public:
  void Append(std::string_view Part) {
    const size_t Count = Part.size() < Room() ? Part.size() : Room();
    if (Count > 0) std::memcpy(Text_ + Length_, Part.data(), Count);
    Length_ += Count;
  }
  void AppendDecimal(long double Value, int32_t Decimals, TSignStyle Sign) {
    Advance(FormatDecimal(Value, Decimals, Sign, Text_ + Length_, Room()));
  }
  void AppendCentredCoord(int64_t Value) {
    Advance(FormatCentredCoord(Value, Text_ + Length_, Room()));
  }
  void AppendInteger(int64_t Value) {
    TTextOut Out(Text_ + Length_, Room());
    if (Value < 0) Out.Put('-');
    Out.PutDigits(Magnitude(Value), 1);
    Advance(Out.Length());
  }

  std::string_view View() const { return std::string_view(Text_, Length_); }

private:
  size_t Room() const { return sizeof(Text_) - Length_; }
  void Advance(size_t Written) { Length_ += Written < Room() ? Written : Room(); }

  char Text_[kLabelLineLength] = {};
  size_t Length_ = 0;
};

}  // namespace

size_t FormatDecimal(long double Value, int32_t Decimals, TSignStyle Sign, char *Out,
                     size_t Capacity) {
  if (!std::isfinite(Value)) Value = 0;
  if (Decimals < 0) Decimals = 0;
  const bool Negative = Value < 0;
  TDecimal Digits;
  if (Value != 0) {
    Digits = ToDecimal(std::fabs(Value));
    RoundAt(Digits, Decimals);
  }
  bool Zero = true;
  for (int32_t I = 0; I < Digits.Length; ++I) Zero = Zero && Digits.Digits[I] == '0';
  TTextOut Text(Out, Capacity);
  if (Negative && !Zero) {
    Text.Put('-');
  } else if (Sign == TSignStyle::PlusOrMinus) {
    Text.Put('+');
  }
  if (Zero || Digits.Exponent < 0) {
    Text.Put('0');
  } else {
    for (int32_t Position = Digits.Exponent; Position >= 0; --Position) {
      Text.Put(DigitAt(Digits, Position));
    }
  }
  if (Decimals > 0) {
    Text.Put('.');
    for (int32_t Position = -1; Position >= -Decimals; --Position) {
      Text.Put(Zero ? '0' : DigitAt(Digits, Position));
    }
  }
  return Text.Length();
}

TCentredPoint CentredOf(TPoint P, int32_t ImageWidth, int32_t ImageHeight) {
  return TCentredPoint{int64_t{P.X} - ImageWidth / 2, int64_t{ImageHeight / 2} - P.Y};
}

size_t FormatCentredCoord(int64_t Value, char *Out, size_t Capacity) {
  TTextOut Text(Out, Capacity);
  Text.Put(Value < 0 ? '-' : '+');
  Text.PutDigits(Magnitude(Value), 3);
  return Text.Length();
}

void SetLabelLine(TLabelLine &Line, std::string_view Text) {
  const size_t Length = Text.size() < static_cast<size_t>(kLabelLineLength)
                            ? Text.size()
                            : static_cast<size_t>(kLabelLineLength);
  std::memset(Line.Text, 0, sizeof(Line.Text));
  if (Length > 0) std::memcpy(Line.Text, Text.data(), Length);
  Line.Length = static_cast<uint8_t>(Length);
}

void MakeRoiLabelText(TRoiInfo &Roi, TPoint Reference) {
  const TImageSize Size = RoiImageSize(Roi);
  const TCentredPoint Centred = CentredOf(Reference, Size.Width, Size.Height);
  TLineText Position;
  const char Letter[1] = {GetLetter(Roi)};
  Position.Append(std::string_view(Letter, 1));
  Position.Append(":");
  // The label shows a coordinate within 32 bits, as the ROI's own fields hold it.
  Position.AppendCentredCoord(ClampToInt32(Centred.X));
  Position.Append(",");
  Position.AppendCentredCoord(ClampToInt32(Centred.Y));
  SetLabelLine(Roi.Lines[0], Position.View());

  TLineText Mean;
  Mean.Append(" MN=");
  Mean.AppendDecimal(Roi.Mean, 1, TSignStyle::PlusOrMinus);
  SetLabelLine(Roi.Lines[1], Mean.View());

  TLineText Deviation;
  Deviation.Append(" SD=");
  Deviation.AppendDecimal(Roi.StdDev, 2, TSignStyle::MinusOnly);
  SetLabelLine(Roi.Lines[2], Deviation.View());

  TLineText Pixels;
  Pixels.Append(" #P=");
  Pixels.AppendInteger(Roi.PixelCount);
  SetLabelLine(Roi.Lines[3], Pixels.View());

  TLineText Area;
  Area.Append(" AR=");
  Area.AppendDecimal(Roi.Area, 1, TSignStyle::MinusOnly);
  SetLabelLine(Roi.Lines[4], Area.View());

  SetLabelLine(Roi.Lines[5], std::string_view());
}
