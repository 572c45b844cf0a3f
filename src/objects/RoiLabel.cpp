#include "objects/RoiLabel.h"

#include <cmath>
#include <cstring>

#include "objects/CombiBase.h"
#include "objects/RoiInfo.h"

namespace {

constexpr int kSignificantDigits = 18;

long double PowerOfTen(int32_t Exponent) {
  // Up to 10^27 every power is exact in extended precision, so common values scale exactly.
  if (Exponent > 27) return std::pow(10.0L, static_cast<long double>(Exponent));
  long double Power = 1;
  for (int32_t I = 0; I < Exponent; ++I) Power *= 10;
  return Power;
}

// The magnitude of a finite, non-zero value as 18 decimal digits and the power of ten of the
// first: Magnitude = 0.Digits * 10^(Exponent + 1).
struct TDecimal {
  std::string Digits;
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
  Result.Digits = std::to_string(static_cast<unsigned long long>(Scaled));
  Result.Exponent = Exponent;
  return Result;
}

// Rounds the digits at 10^-Decimals, halves up in magnitude; the digits may become one longer.
void RoundAt(TDecimal &Value, int32_t Decimals) {
  const int32_t Keep = Value.Exponent + 1 + Decimals;
  if (Keep >= static_cast<int32_t>(Value.Digits.size())) return;
  if (Keep < 0) {
    Value.Digits.clear();
    return;
  }
  const bool Up = Value.Digits[static_cast<size_t>(Keep)] >= '5';
  Value.Digits.resize(static_cast<size_t>(Keep));
  if (!Up) return;
  int32_t I = Keep - 1;
  while (I >= 0 && Value.Digits[static_cast<size_t>(I)] == '9') {
    Value.Digits[static_cast<size_t>(I)] = '0';
    --I;
  }
  if (I >= 0) {
    ++Value.Digits[static_cast<size_t>(I)];
  } else {
    Value.Digits.insert(Value.Digits.begin(), '1');
    ++Value.Exponent;
  }
}

// The digit at the decimal position Position (0 units, 1 tens, -1 tenths).
char DigitAt(const TDecimal &Value, int32_t Position) {
  const int64_t Index = int64_t{Value.Exponent} - Position;
  if (Index < 0 || Index >= static_cast<int64_t>(Value.Digits.size())) return '0';
  return Value.Digits[static_cast<size_t>(Index)];
}

}  // namespace

std::string FormatDecimal(long double Value, int32_t Decimals, TSignStyle Sign) {
  if (!std::isfinite(Value)) Value = 0;
  if (Decimals < 0) Decimals = 0;
  const bool Negative = Value < 0;
  TDecimal Digits;
  if (Value != 0) {
    Digits = ToDecimal(std::fabs(Value));
    RoundAt(Digits, Decimals);
  }
  bool Zero = true;
  for (char C : Digits.Digits) Zero = Zero && C == '0';
  std::string Text;
  if (Negative && !Zero) {
    Text += '-';
  } else if (Sign == TSignStyle::PlusOrMinus) {
    Text += '+';
  }
  if (Zero || Digits.Exponent < 0) {
    Text += '0';
  } else {
    for (int32_t Position = Digits.Exponent; Position >= 0; --Position) {
      Text += DigitAt(Digits, Position);
    }
  }
  if (Decimals > 0) {
    Text += '.';
    for (int32_t Position = -1; Position >= -Decimals; --Position) {
      Text += Zero ? '0' : DigitAt(Digits, Position);
    }
  }
  return Text;
}

std::string FormatCentredCoord(int32_t Value) {
  const int64_t Magnitude = Value < 0 ? -int64_t{Value} : int64_t{Value};
  std::string Digits = std::to_string(Magnitude);
  if (Digits.size() < 3) Digits.insert(0, 3 - Digits.size(), '0');
  return (Value < 0 ? "-" : "+") + Digits;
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
  // Centred coordinates: the image centre is (0, 0) and y grows upwards.
  const int64_t X = int64_t{Reference.X} - Size.Width / 2;
  const int64_t Y = int64_t{Size.Height / 2} - Reference.Y;
  auto Limited = [](int64_t V) {
    return static_cast<int32_t>(V < INT32_MIN ? INT32_MIN : (V > INT32_MAX ? INT32_MAX : V));
  };
  std::string Position(1, GetLetter(Roi));
  Position += ":" + FormatCentredCoord(Limited(X)) + "," + FormatCentredCoord(Limited(Y));
  SetLabelLine(Roi.Lines[0], Position);
  SetLabelLine(Roi.Lines[1], " MN=" + FormatDecimal(Roi.Mean, 1, TSignStyle::PlusOrMinus));
  SetLabelLine(Roi.Lines[2], " SD=" + FormatDecimal(Roi.StdDev, 2, TSignStyle::MinusOnly));
  SetLabelLine(Roi.Lines[3], " #P=" + std::to_string(Roi.PixelCount));
  SetLabelLine(Roi.Lines[4], " AR=" + FormatDecimal(Roi.Area, 1, TSignStyle::MinusOnly));
  SetLabelLine(Roi.Lines[5], "");
}
