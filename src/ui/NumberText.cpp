#include "ui/NumberText.h"

#include <algorithm>

#include "objects/RoiInfo.h"

bool ParseWholeNumber(const std::string &Text, int32_t &Number) {
  size_t At = 0;
  bool Negative = false;
  if (At < Text.size() && (Text[At] == '+' || Text[At] == '-')) {
    Negative = Text[At] == '-';
    ++At;
  }
  if (At == Text.size()) return false;
  // Far beyond 32 bits the value stops growing, so no digit string can overflow it.
  constexpr int64_t kCeiling = int64_t{1} << 40;
  int64_t Value = 0;
  for (; At < Text.size(); ++At) {
    const char Digit = Text[At];
    if (Digit < '0' || Digit > '9') return false;
    Value = std::min(Value * 10 + (Digit - '0'), kCeiling);
  }
  Number = ClampToInt32(Negative ? -Value : Value);
  return true;
}
