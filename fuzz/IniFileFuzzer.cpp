// The settings file's parser on arbitrary bytes. Whatever the file holds, reading it keeps every
// byte (written back unchanged it is the same file), the label setting reads as a number or the
// default, and writing the setting makes exactly that value read back, also after the written
// text is read again. The integer reader agrees with a plain reference reading.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/IniFile.h"

namespace {

[[noreturn]] void Broken(const char *What) {
  std::fprintf(stderr, "ini_file_fuzzer: %s\n", What);
  __builtin_trap();
}

void Expect(bool Holds, const char *What) {
  if (!Holds) Broken(What);
}

// Blanks around, an optional sign, one or more decimal digits, a value within 32 bits.
bool ReferenceInt32(std::string_view Text, int32_t &Value) {
  size_t Begin = 0, End = Text.size();
  while (Begin < End && (Text[Begin] == ' ' || Text[Begin] == '\t')) ++Begin;
  while (End > Begin && (Text[End - 1] == ' ' || Text[End - 1] == '\t')) --End;
  bool Negative = false;
  if (Begin < End && (Text[Begin] == '+' || Text[Begin] == '-')) Negative = Text[Begin++] == '-';
  if (Begin == End) return false;
  long long Magnitude = 0;
  for (size_t I = Begin; I < End; ++I) {
    if (Text[I] < '0' || Text[I] > '9') return false;
    Magnitude = Magnitude * 10 + (Text[I] - '0');
    if (Magnitude > 2147483648LL) return false;
  }
  const long long Signed = Negative ? -Magnitude : Magnitude;
  if (Signed > 2147483647LL) return false;
  Value = static_cast<int32_t>(Signed);
  return true;
}

constexpr char kSection[] = "CombiInfo";
constexpr char kKey[] = "BkSts";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  const std::string_view Bytes(reinterpret_cast<const char *>(Data), Size);

  int32_t Parsed = 0, Reference = 0;
  const bool Number = platform::ParseInt32(Bytes, Parsed);
  Expect(Number == ReferenceInt32(Bytes, Reference), "integer reader and reference disagree");
  Expect(!Number || Parsed == Reference, "integer reader reads another value");

  platform::TIniFile Ini;
  Ini.SetText(Bytes);
  Expect(Ini.Text() == Bytes, "the text read is not kept byte for byte");

  std::string Value;
  const bool Found = Ini.FindValue(kSection, kKey, Value);
  const int32_t Read = Ini.ReadInteger(kSection, kKey, 0);
  int32_t Expected = 0;
  if (Found && ReferenceInt32(Value, Expected)) {
    Expect(Read == Expected, "the setting reads as another number");
  } else {
    Expect(Read == 0, "a missing or malformed setting does not read as the default");
  }

  // Whatever was there, the written value is what reads back, now and from the written text.
  const int32_t Written = Size > 0 ? static_cast<int32_t>(Data[0]) - 100 : 1;
  Ini.WriteInteger(kSection, kKey, Written);
  Expect(Ini.ReadInteger(kSection, kKey, -12345) == Written, "the written value does not read back");
  const std::string Text = Ini.Text();
  platform::TIniFile Again;
  Again.SetText(Text);
  Expect(Again.Text() == Text, "the written text is not kept byte for byte");
  Expect(Again.ReadInteger(kSection, kKey, -12345) == Written,
         "the written value does not read back from the file's text");
  // A second write of the same key replaces it rather than adding another.
  Again.WriteInteger(kSection, kKey, Written);
  Expect(Again.Text() == Text, "writing the same value again changes the file");
  return 0;
}
