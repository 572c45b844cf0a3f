// An INI file held in memory: read whole, changed in memory, written back whole.
//
// Every line is kept as it was read, with its own line ending, so writing the file back keeps
// its comments, blank lines, unknown lines and other sections byte for byte; only the lines of
// the keys written change. Section and key names compare without regard to ASCII case, and the
// first occurrence of a section or key is the one read and written, as Windows does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TIniFile {
public:
  // Files larger than this are not read: they are no settings file of ours.
  static constexpr size_t kMaxFileSize = 1 << 20;

  // An empty file that is never written.
  TIniFile() = default;
  // Reads FileName if it exists. A file that exists but cannot be read (too large, a
  // directory, no access) gives no sections and is never overwritten by UpdateFile, so that
  // nothing that was not read is lost.
  explicit TIniFile(std::string FileName);

  const std::string &FileName() const { return FileName_; }
  bool CanUpdate() const { return !FileName_.empty() && !Unreadable_; }

  void SetText(std::string_view Text);
  std::string Text() const;

  // Whether the key exists; Value is its text with surrounding blanks removed.
  bool FindValue(std::string_view Section, std::string_view Key, std::string &Value) const;
  std::string ReadString(std::string_view Section, std::string_view Key,
                         std::string_view Default) const;
  // The key's value as a decimal integer; Default when it is missing or not an integer.
  int32_t ReadInteger(std::string_view Section, std::string_view Key, int32_t Default) const;

  // Sets the key, adding it (and its section) when missing.
  void WriteString(std::string_view Section, std::string_view Key, std::string_view Value);
  void WriteInteger(std::string_view Section, std::string_view Key, int32_t Value);

  // Writes the text back to FileName, replacing the file in one step. False, with the file on
  // disk unchanged, when there is no file name, the file could not be read, or the write fails.
  bool UpdateFile() const;

private:
  struct TLine {
    std::string Text;    // without its line ending
    std::string Ending;  // "\r\n", "\n", "\r" or empty for a last line without one
  };

  // Index of the section's header line, or -1.
  int FindSection(std::string_view Section) const;
  // Index of the key's line within the section starting after Header, or -1.
  int FindKey(int Header, std::string_view Key) const;
  // One past the section's last line.
  int SectionEnd(int Header) const;
  void InsertLine(int At, std::string Text);

  std::string FileName_;
  bool Unreadable_ = false;
  std::vector<TLine> Lines_;
  std::string NewLine_ = "\r\n";
};

// Parses a whole decimal integer with optional sign and surrounding blanks.
bool ParseInt32(std::string_view Text, int32_t &Value);

}  // namespace platform
