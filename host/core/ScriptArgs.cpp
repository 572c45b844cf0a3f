/*
 * Cuts a script line into words and then converts them one at a time, moving Next_ past each word
 * taken. Int, Real and Button take their text through Word, so a missing word is reported in one
 * place; Shift looks before it takes. Failures in these readers go through Fail, which returns
 * false so that callers can chain reads with ||. SplitScriptLine reports only by its return value.
 */
#include "core/ScriptArgs.h"

#include <cerrno>
#include <cstdlib>

#include "tamrivel/HostRecords.h"

namespace hostcore {

bool SplitScriptLine(const std::string &Line, std::vector<std::string> &Words) {
  Words.clear();
  size_t Pos = 0;
  while (Pos < Line.size()) {
    const char C = Line[Pos];
    if (C == ' ' || C == '\t' || C == '\r' || C == '\n') {
      ++Pos;
      continue;
    }
    // '#' is looked at only where a word would begin, so a#b stays one word.
    if (C == '#') break;
    std::string Word;
    if (C == '"') {
      const size_t Close = Line.find('"', Pos + 1);
      if (Close == std::string::npos) return false;
      // The text between the quotes is taken as it stands, so "" gives an empty word.
      Word = Line.substr(Pos + 1, Close - Pos - 1);
      Pos = Close + 1;
    } else {
      while (Pos < Line.size() && Line[Pos] != ' ' && Line[Pos] != '\t' && Line[Pos] != '\r' &&
             Line[Pos] != '\n') {
        Word += Line[Pos++];
      }
    }
    Words.push_back(Word);
  }
  return true;
}

bool TScriptArgs::Word(const char *What, std::string &Out) {
  if (Remaining() == 0) return Fail(std::string("missing ") + What);
  Out = Words_[Next_++];
  return true;
}

bool TScriptArgs::Int(const char *What, long long Min, long long Max, long long &Out) {
  std::string Text;
  if (!Word(What, Text)) return false;
  errno = 0;
  char *End = nullptr;
  const long long Value = std::strtoll(Text.c_str(), &End, 0);
  // strtoll stops at the first character it cannot use, so 12x leaves End at x and fails; a value
  // too large for long long shows only in errno, which is why it is cleared first.
  if (Text.empty() || *End != 0 || errno != 0) {
    return Fail(std::string(What) + " is not a number: " + Text);
  }
  if (Value < Min || Value > Max) {
    return Fail(std::string(What) + " out of range " + std::to_string(Min) + ".." +
                std::to_string(Max) + ": " + Text);
  }
  Out = Value;
  return true;
}

bool TScriptArgs::Real(const char *What, double &Out) {
  std::string Text;
  if (!Word(What, Text)) return false;
  errno = 0;
  char *End = nullptr;
  const double Value = std::strtod(Text.c_str(), &End);
  if (Text.empty() || *End != 0 || errno != 0) {
    return Fail(std::string(What) + " is not a number: " + Text);
  }
  Out = Value;
  return true;
}

bool TScriptArgs::Button(uint8_t &Out) {
  std::string Text;
  if (!Word("button", Text)) return false;
  if (Text == "left" || Text == "0") {
    Out = kButtonLeft;
    return true;
  }
  if (Text == "right" || Text == "1") {
    Out = kButtonRight;
    return true;
  }
  if (Text == "middle" || Text == "2") {
    Out = kButtonMiddle;
    return true;
  }
  return Fail("button must be left, right, middle or 0..2: " + Text);
}

bool TScriptArgs::Shift(uint8_t &Out) {
  if (Remaining() == 0) return Fail("missing shift");
  if (Words_[Next_] == "shift") {
    ++Next_;
    Out = kShiftBit;
    return true;
  }
  if (Words_[Next_] == "-") {
    ++Next_;
    Out = 0;
    return true;
  }
  // Neither word matched and Next_ has not moved, so Int reads the same word.
  return Int("shift", 0, 255, Out);
}

bool TScriptArgs::End() {
  if (Remaining() == 0) return true;
  return Fail("unexpected argument: " + Words_[Next_]);
}

bool TScriptArgs::Fail(const std::string &What) {
  if (Error_.empty()) Error_ = What;
  return false;
}

}  // namespace hostcore
