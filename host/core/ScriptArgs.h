// How a script line becomes words, and the words after the action are read one by one with
// range checks. The first failure is kept as the line's error, so that a command can read all
// its arguments in one condition and report what was wrong without saying it again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace hostcore {

// Splits a line into words: blanks separate, double quotes group, '#' outside quotes starts
// a comment. Returns false for an unterminated quote.
bool SplitScriptLine(const std::string &Line, std::vector<std::string> &Words);

class TScriptArgs {
public:
  TScriptArgs(const std::vector<std::string> &Words, size_t First) : Words_(Words), Next_(First) {}

  size_t Remaining() const { return Words_.size() - Next_; }
  const std::string &Error() const { return Error_; }

  bool Word(const char *What, std::string &Out);
  // A whole number in Min..Max; decimal, or hexadecimal and octal with the C prefixes.
  bool Int(const char *What, long long Min, long long Max, long long &Out);
  template <typename T>
  bool Int(const char *What, long long Min, long long Max, T &Out) {
    long long Value = 0;
    if (!Int(What, Min, Max, Value)) return false;
    Out = static_cast<T>(Value);
    return true;
  }
  bool Real(const char *What, double &Out);
  // Button: left, right, middle or 0, 1, 2.
  bool Button(uint8_t &Out);
  // Shift state byte: "shift" for bit 0, "-" for none, or a number 0..255.
  bool Shift(uint8_t &Out);
  // Succeeds when every word has been read.
  bool End();

private:
  bool Fail(const std::string &What);

  const std::vector<std::string> &Words_;
  size_t Next_;
  std::string Error_;
};

}  // namespace hostcore
