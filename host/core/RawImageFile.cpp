/*
 * Turns a raw image into bytes and back: a magic line, a text header of "key value" lines closed
 * by a "data" line, then 16-bit pixels, low byte first. The parser takes the keys in any order,
 * reports a bad value through Error, and checks the pixel byte count against width and height
 * before it unpacks a pixel. The file reader loads the whole file and passes it to that parser,
 * and the formatter writes the keys the parser knows.
 */
#include "core/RawImageFile.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace hostcore {
namespace {

constexpr char kMagic[] = "TAMRIVEL-HU16 1";

// Splits "key value..." at the first blank.
void SplitLine(const std::string &Line, std::string &Key, std::string &Value) {
  // Only the first blank splits, so a value may hold blanks itself: "frame 3 20" gives "frame" and
  // "3 20", and a second split gives "3" and "20". A line without a blank is all key, with an
  // empty value.
  const size_t Blank = Line.find(' ');
  Key = Line.substr(0, Blank);
  Value = Blank == std::string::npos ? std::string() : Line.substr(Blank + 1);
}

bool ParseInt(const std::string &Text, long Min, long Max, long &Out) {
  if (Text.empty()) return false;
  char *End = nullptr;
  const long Value = std::strtol(Text.c_str(), &End, 10);
  // The conversion must have consumed the whole text, so "12x" fails. Out is written only on
  // success.
  if (*End != 0 || Value < Min || Value > Max) return false;
  Out = Value;
  return true;
}

bool ParsePositive(const std::string &Text, double &Out) {
  if (Text.empty()) return false;
  char *End = nullptr;
  const double Value = std::strtod(Text.c_str(), &End);
  // Written as !(Value > 0) so that NaN, which compares false with everything, is refused along
  // with zero and negatives.
  if (*End != 0 || !(Value > 0) || !std::isfinite(Value)) return false;
  Out = Value;
  return true;
}

std::string FormatReal(double Value) {
  std::ostringstream Text;
  // Nine significant digits, not nine decimals; trailing zeros are dropped, so 1.0 is written as
  // "1".
  Text.precision(9);
  Text << Value;
  return Text.str();
}

bool ParseReal(const std::string &Text, double &Out) {
  if (Text.empty()) return false;
  char *End = nullptr;
  const double Value = std::strtod(Text.c_str(), &End);
  if (*End != 0 || !std::isfinite(Value)) return false;
  Out = Value;
  return true;
}

// The largest int32_t, so the narrowing casts below lose nothing.
constexpr long kNumberLimit = 2147483647;

// The identifying lines. Returns false for a key of none of them; Error says when the value
// is bad.
bool ParseIdentityLine(const std::string &Key, const std::string &Value, TImageIdentity &Id,
                       std::string &Error) {
  long Number = 0;
  if (Key == "study") {
    Id.StudyUid = Value;
  } else if (Key == "series") {
    Id.SeriesUid = Value;
  } else if (Key == "sop") {
    Id.SopUid = Value;
  } else if (Key == "seriesdesc") {
    Id.SeriesDescription = Value;
  } else if (Key == "modality") {
    // The converter writes "?" for a file that names none.
    if (Value != "?") Id.Modality = Value;
  } else if (Key == "seriesno" || Key == "instance") {
    if (!ParseInt(Value, -kNumberLimit, kNumberLimit, Number)) {
      Error = "bad " + Key + ": " + Value;
    } else if (Key == "seriesno") {
      Id.SeriesNumber = static_cast<int32_t>(Number);
      // Zero and negative numbers are accepted, so a separate flag tells a number that was read
      // from one that was absent.
      Id.HasSeriesNumber = true;
    } else {
      Id.InstanceNumber = static_cast<int32_t>(Number);
      Id.HasInstanceNumber = true;
    }
  } else if (Key == "frame") {
    std::string Frame;
    std::string Count;
    SplitLine(Value, Frame, Count);
    long FrameValue = 0;
    long CountValue = 0;
    // The count is parsed first because it is the upper limit for the frame, which counts from 1:
    // "3 20" passes, "21 20" does not. Both fields are set together or not at all.
    if (!ParseInt(Count, 1, kNumberLimit, CountValue) ||
        !ParseInt(Frame, 1, CountValue, FrameValue)) {
      Error = "bad frame: " + Value;
    } else {
      Id.Frame = static_cast<int32_t>(FrameValue);
      Id.FrameCount = static_cast<int32_t>(CountValue);
    }
  } else if (Key == "location") {
    if (!ParseReal(Value, Id.Location)) {
      Error = "bad location: " + Value;
    } else {
      Id.HasLocation = true;
    }
  } else {
    return false;
  }
  // True means the key was recognised, even if its value was bad; the caller tells the two apart
  // by Error.
  return true;
}

void FormatIdentity(const TImageIdentity &Id, std::string &Out) {
  if (!Id.StudyUid.empty()) Out += "study " + Id.StudyUid + "\n";
  if (!Id.SeriesUid.empty()) Out += "series " + Id.SeriesUid + "\n";
  if (!Id.SopUid.empty()) Out += "sop " + Id.SopUid + "\n";
  if (!Id.SeriesDescription.empty()) Out += "seriesdesc " + Id.SeriesDescription + "\n";
  if (!Id.Modality.empty()) Out += "modality " + Id.Modality + "\n";
  if (Id.HasSeriesNumber) Out += "seriesno " + std::to_string(Id.SeriesNumber) + "\n";
  if (Id.HasInstanceNumber) Out += "instance " + std::to_string(Id.InstanceNumber) + "\n";
  // The parser accepts only counts of 1 and up, so a count of 0 means there was no frame line.
  if (Id.FrameCount > 0) {
    Out += "frame " + std::to_string(Id.Frame) + " " + std::to_string(Id.FrameCount) + "\n";
  }
  if (Id.HasLocation) Out += "location " + FormatReal(Id.Location) + "\n";
}

}  // namespace

// The geometric mean: a square pixel of this side has the same area as the real one. Spacings of
// 0.5 and 2 give 1.
double TRawImage::PixelSpacing() const { return std::sqrt(RowSpacing * ColumnSpacing); }

bool ParseRawImage(const std::string &Bytes, TRawImage &Image, std::string &Error) {
  // Starts from the defaults, so a key missing from the header can't keep a value from an earlier
  // image. After a failure Image may be partly filled.
  Image = TRawImage();
  size_t Pos = 0;
  bool First = true;
  bool SawWidth = false;
  bool SawHeight = false;
  while (true) {
    const size_t End = Bytes.find('\n', Pos);
    if (End == std::string::npos) {
      Error = "the header has no data line";
      return false;
    }
    std::string Line = Bytes.substr(Pos, End - Pos);
    Pos = End + 1;
    // Header lines may end in CR LF as well as LF.
    if (!Line.empty() && Line.back() == '\r') Line.pop_back();
    if (First) {
      if (Line != kMagic) {
        Error = "not a TAMRIVEL-HU16 file";
        return false;
      }
      First = false;
      continue;
    }
    // Pos now stands on the first pixel byte. The line search has to end here, since a pixel byte
    // may equal a newline.
    if (Line == "data") break;
    std::string Key;
    std::string Value;
    SplitLine(Line, Key, Value);
    long Number = 0;
    if (Key == "width" || Key == "height") {
      if (!ParseInt(Value, 1, kRawImageMaxSide, Number)) {
        Error = "bad " + Key + ": " + Value;
        return false;
      }
      if (Key == "width") {
        Image.Width = static_cast<int>(Number);
        SawWidth = true;
      } else {
        Image.Height = static_cast<int>(Number);
        SawHeight = true;
      }
    } else if (Key == "spacing") {
      std::string Column;
      std::string Row;
      SplitLine(Value, Row, Column);
      if (!ParsePositive(Row, Image.RowSpacing) || !ParsePositive(Column, Image.ColumnSpacing)) {
        Error = "bad spacing: " + Value;
        return false;
      }
    } else if (Key == "window") {
      std::string Level;
      std::string Width;
      SplitLine(Value, Level, Width);
      long LevelValue = 0;
      long WidthValue = 0;
      if (!ParseInt(Level, -100000, 100000, LevelValue) ||
          !ParseInt(Width, 1, 200000, WidthValue)) {
        Error = "bad window: " + Value;
        return false;
      }
      Image.WindowLevel = static_cast<int32_t>(LevelValue);
      Image.WindowWidth = static_cast<int32_t>(WidthValue);
    } else if (Key == "name") {
      Image.Name = Value;
    } else if (Key == "unit") {
      // An empty unit leaves the default in place.
      if (!Value.empty()) Image.Unit = Value;
    } else if (Key == "scale") {
      if (!ParsePositive(Value, Image.Scale)) {
        Error = "bad scale: " + Value;
        return false;
      }
    } else if (ParseIdentityLine(Key, Value, Image.Identity, Error)) {
      if (!Error.empty()) return false;
    }
    // Other keys are notes for people (the converter writes where the slice came from).
  }
  // The other keys can fall back on defaults, but the pixel count can't be known without these
  // two.
  if (!SawWidth || !SawHeight) {
    Error = "the header lacks width or height";
    return false;
  }
  const size_t Count = static_cast<size_t>(Image.Width) * static_cast<size_t>(Image.Height);
  // Must match exactly, so trailing bytes are refused as well as missing ones: 512 x 512 needs
  // 524288.
  if (Bytes.size() - Pos != Count * 2) {
    Error = "the data holds " + std::to_string(Bytes.size() - Pos) + " bytes, not " +
            std::to_string(Count * 2);
    return false;
  }
  Image.Pixels.resize(Count);
  for (size_t Index = 0; Index < Count; ++Index) {
    const auto Low = static_cast<uint8_t>(Bytes[Pos + 2 * Index]);
    const auto High = static_cast<uint8_t>(Bytes[Pos + 2 * Index + 1]);
    // Joined as unsigned first, then reinterpreted as signed: bytes 18 FC (hex) give FC18, which
    // is -1000.
    Image.Pixels[Index] = static_cast<int16_t>(static_cast<uint16_t>(Low | High << 8));
  }
  return true;
}

bool ReadRawImage(const std::string &Path, TRawImage &Image, std::string &Error) {
  // Binary mode, because text mode on Windows would change CR LF pairs inside the pixel data.
  std::ifstream In(Path, std::ios::binary);
  if (!In) {
    Error = "cannot read " + Path;
    return false;
  }
  std::ostringstream Bytes;
  Bytes << In.rdbuf();
  // An empty file leaves Bytes empty and fails in the parser for want of a data line.
  if (!ParseRawImage(Bytes.str(), Image, Error)) {
    Error = Path + ": " + Error;
    return false;
  }
  return true;
}

std::string FormatRawImage(const TRawImage &Image) {
  std::string Out = std::string(kMagic) + "\n";
  Out += "width " + std::to_string(Image.Width) + "\n";
  Out += "height " + std::to_string(Image.Height) + "\n";
  Out += "spacing " + FormatReal(Image.RowSpacing) + " " + FormatReal(Image.ColumnSpacing) + "\n";
  Out += "window " + std::to_string(Image.WindowLevel) + " " +
         std::to_string(Image.WindowWidth) + "\n";
  // An empty unit or name gets no line, so reading the result back gives the default for it.
  if (!Image.Unit.empty()) Out += "unit " + Image.Unit + "\n";
  Out += "scale " + FormatReal(Image.Scale) + "\n";
  if (!Image.Name.empty()) Out += "name " + Image.Name + "\n";
  FormatIdentity(Image.Identity, Out);
  Out += "data\n";
  for (int16_t Value : Image.Pixels) {
    // Unsigned, so the shift brings in zeros and yields the plain high byte: -1000 is FC18 and
    // goes out as 18, then FC.
    const auto Bits = static_cast<uint16_t>(Value);
    Out += static_cast<char>(Bits & 0xFF);
    Out += static_cast<char>(Bits >> 8);
  }
  return Out;
}

}  // namespace hostcore
