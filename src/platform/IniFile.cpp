/*
 * Splits INI text into lines and answers or changes keys by scanning those lines anew on each
 * call; no index is kept, so an edit cannot leave one stale. A lookup goes from FindSection to
 * FindKey, which stops at SectionEnd, and KeyAndValue then splits the line it found. Writes
 * replace or insert whole lines in memory, and nothing reaches the disk until UpdateFile joins the
 * lines again.
 */
#include "platform/IniFile.h"

#include <limits>
#include <utility>

#include "platform/Files.h"

namespace platform {
namespace {

bool IsBlank(char C) { return C == ' ' || C == '\t'; }

// The result is a view into Text, so it is valid only as long as the caller's characters are.
std::string_view Trim(std::string_view Text) {
  while (!Text.empty() && IsBlank(Text.front())) Text.remove_prefix(1);
  while (!Text.empty() && IsBlank(Text.back())) Text.remove_suffix(1);
  return Text;
}

char LowerAscii(char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; }

// Bytes outside A to Z must match exactly, so non-ASCII letters are not folded.
bool SameName(std::string_view A, std::string_view B) {
  if (A.size() != B.size()) return false;
  for (size_t I = 0; I < A.size(); ++I) {
    if (LowerAscii(A[I]) != LowerAscii(B[I])) return false;
  }
  return true;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The line's content as INI syntax sees it: blanks trimmed and, on the first line, a UTF-8
// byte order mark dropped.
std::string_view Content(std::string_view Text, bool First) {
  // With the mark left in place, a header on the first line would not begin with '[' and its
  // section would not be found.
  if (First && Text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    Text.remove_prefix(kByteOrderMark.size());
  }
  return Trim(Text);
}

// Text after the first ']' is ignored: "[ View ] x" gives "View". A line with '[' but no ']' is no
// header and does not end a section.
bool SectionName(std::string_view Line, std::string_view &Name) {
  if (Line.empty() || Line.front() != '[') return false;
  const size_t Close = Line.find(']');
  if (Close == std::string_view::npos) return false;
  Name = Trim(Line.substr(1, Close - 1));
  return true;
}

// Splits at the first '=', so "a = b=c" gives "a" and "b=c". The outputs count only when the
// answer is true: "=x" sets both and is still refused for its empty key.
bool KeyAndValue(std::string_view Line, std::string_view &Key, std::string_view &Value) {
  if (Line.empty() || Line.front() == ';' || Line.front() == '#' || Line.front() == '[') {
    return false;
  }
  const size_t Equals = Line.find('=');
  if (Equals == std::string_view::npos) return false;
  Key = Trim(Line.substr(0, Equals));
  Value = Trim(Line.substr(Equals + 1));
  return !Key.empty();
}

}  // namespace

// Value is written only on success, so a caller's default survives bad text.
bool ParseInt32(std::string_view Text, int32_t &Value) {
  Text = Trim(Text);
  bool Negative = false;
  if (!Text.empty() && (Text.front() == '+' || Text.front() == '-')) {
    Negative = Text.front() == '-';
    Text.remove_prefix(1);
  }
  if (Text.empty()) return false;
  int64_t Magnitude = 0;
  for (char C : Text) {
    if (C < '0' || C > '9') return false;
    Magnitude = Magnitude * 10 + (C - '0');
    // The limit is 2147483648, one above the int32 maximum, because that magnitude is valid with a
    // minus sign. Testing after each digit also keeps a long row of digits from overflowing the
    // 64-bit sum.
    if (Magnitude > int64_t{std::numeric_limits<int32_t>::max()} + 1) return false;
  }
  const int64_t Signed = Negative ? -Magnitude : Magnitude;
  // Stops 2147483648 without a minus sign, the one magnitude the loop lets through that does not
  // fit.
  if (Signed > std::numeric_limits<int32_t>::max()) return false;
  Value = static_cast<int32_t>(Signed);
  return true;
}

TIniFile::TIniFile(std::string FileName) : FileName_(std::move(FileName)) {
  std::string Bytes;
  // A missing file leaves no lines but CanUpdate stays true for a named file, while a failed read
  // blocks UpdateFile.
  switch (ReadSmallFile(FileName_, kMaxFileSize, Bytes)) {
    case TReadResult::Read: SetText(Bytes); break;
    case TReadResult::Missing: break;
    case TReadResult::Failed: Unreadable_ = true; break;
  }
}

void TIniFile::SetText(std::string_view Text) {
  Lines_.clear();
  NewLine_ = "\r\n";
  bool EndingSeen = false;
  size_t Start = 0;
  // Text that ends with a line ending gets no extra empty line, so Text() returns exactly the
  // characters given here.
  while (Start < Text.size()) {
    size_t End = Text.find_first_of("\r\n", Start);
    TLine Line;
    if (End == std::string_view::npos) {
      Line.Text = std::string(Text.substr(Start));
      Start = Text.size();
    } else {
      // "\r\n" is taken as one ending, otherwise it would add an empty line. At a final '\r' the
      // comparison covers just the one character left and gives length 1.
      const size_t EndingLength = Text.compare(End, 2, "\r\n") == 0 ? 2 : 1;
      Line.Text = std::string(Text.substr(Start, End - Start));
      Line.Ending = std::string(Text.substr(End, EndingLength));
      Start = End + EndingLength;
      // Lines added later end the way the file's lines end.
      if (!EndingSeen) NewLine_ = Line.Ending;
      EndingSeen = true;
    }
    Lines_.push_back(std::move(Line));
  }
}

std::string TIniFile::Text() const {
  std::string Text;
  for (const TLine &Line : Lines_) {
    Text += Line.Text;
    Text += Line.Ending;
  }
  return Text;
}

int TIniFile::FindSection(std::string_view Section) const {
  for (size_t I = 0; I < Lines_.size(); ++I) {
    std::string_view Name;
    if (SectionName(Content(Lines_[I].Text, I == 0), Name) && SameName(Name, Section)) {
      return static_cast<int>(I);
    }
  }
  return -1;
}

// For the last section this is the number of lines, which is also a valid position for InsertLine.
int TIniFile::SectionEnd(int Header) const {
  std::string_view Name;
  size_t I = static_cast<size_t>(Header) + 1;
  while (I < Lines_.size() && !SectionName(Content(Lines_[I].Text, false), Name)) ++I;
  return static_cast<int>(I);
}

int TIniFile::FindKey(int Header, std::string_view Key) const {
  const int End = SectionEnd(Header);
  for (int I = Header + 1; I < End; ++I) {
    std::string_view Name, Value;
    if (KeyAndValue(Content(Lines_[static_cast<size_t>(I)].Text, false), Name, Value) &&
        SameName(Name, Key)) {
      return I;
    }
  }
  return -1;
}

// Value is left unchanged when the section or the key is missing.
bool TIniFile::FindValue(std::string_view Section, std::string_view Key,
                         std::string &Value) const {
  const int Header = FindSection(Section);
  if (Header < 0) return false;
  const int Line = FindKey(Header, Key);
  if (Line < 0) return false;
  std::string_view Name, Text;
  KeyAndValue(Content(Lines_[static_cast<size_t>(Line)].Text, false), Name, Text);
  Value = std::string(Text);
  return true;
}

std::string TIniFile::ReadString(std::string_view Section, std::string_view Key,
                                 std::string_view Default) const {
  std::string Value;
  if (!FindValue(Section, Key, Value)) return std::string(Default);
  return Value;
}

// A number outside the int32 range also gives Default.
int32_t TIniFile::ReadInteger(std::string_view Section, std::string_view Key,
                              int32_t Default) const {
  std::string Text;
  int32_t Value = 0;
  if (!FindValue(Section, Key, Text) || !ParseInt32(Text, Value)) return Default;
  return Value;
}

// At may run from 0 to the number of lines; the line now at At and those after it move down by
// one, so indexes found earlier may no longer fit.
void TIniFile::InsertLine(int At, std::string Text) {
  // The line before the new one needs an ending now that it is no longer the last.
  if (At > 0 && Lines_[static_cast<size_t>(At - 1)].Ending.empty()) {
    Lines_[static_cast<size_t>(At - 1)].Ending = NewLine_;
  }
  TLine Line;
  Line.Text = std::move(Text);
  Line.Ending = NewLine_;
  Lines_.insert(Lines_.begin() + At, std::move(Line));
}

void TIniFile::WriteString(std::string_view Section, std::string_view Key,
                           std::string_view Value) {
  std::string Entry = std::string(Key) + "=" + std::string(Value);
  const int Header = FindSection(Section);
  if (Header < 0) {
    const int End = static_cast<int>(Lines_.size());
    // The header takes the old line count as its index and the entry the next one: with three
    // lines they become 3 and 4.
    InsertLine(End, "[" + std::string(Section) + "]");
    InsertLine(End + 1, std::move(Entry));
    return;
  }
  const int Line = FindKey(Header, Key);
  if (Line >= 0) {
    // The whole text is replaced but the line's ending stays: "Key = 1" becomes "Key=2", without
    // the blanks.
    Lines_[static_cast<size_t>(Line)].Text = std::move(Entry);
    return;
  }
  // A new key goes after the section's last non-blank line, so blank lines that separate it
  // from the next section stay where they are.
  int At = SectionEnd(Header);
  while (At > Header + 1 && Content(Lines_[static_cast<size_t>(At - 1)].Text, false).empty()) --At;
  // With a header at 0, a key at 1, a blank line at 2 and the next header at 3, At goes from 3 to
  // 2 and the blank line stays below the new key.
  InsertLine(At, std::move(Entry));
}

void TIniFile::WriteInteger(std::string_view Section, std::string_view Key, int32_t Value) {
  WriteString(Section, Key, std::to_string(Value));
}

bool TIniFile::UpdateFile() const {
  if (!CanUpdate()) return false;
  return ReplaceFileContents(FileName_, Text());
}

}  // namespace platform
