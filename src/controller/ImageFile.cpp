/*
 * Decides from the stored file name alone whether an image is a bitmap; the file is never opened.
 */
#include "controller/ImageFile.h"

#include <cctype>
#include <string>

bool IsBmpImage(const TImageRecord &Image) {
  size_t Length = 0;
  while (Length < static_cast<size_t>(kFileNameLength) && Image.ImgFileName[Length] != '\0') {
    ++Length;
  }
  std::string Name(Image.ImgFileName, Length);
  size_t Start = Name.find_last_of("\\:");
  Start = Start == std::string::npos ? 0 : Start + 1;
  size_t Dot = Name.find_last_of('.');
  // In "C:\a.b\scan" the last dot is at 4 but the name starts at 7: no extension.
  if (Dot == std::string::npos || Dot < Start) return false;
  std::string Extension = Name.substr(Dot);
  for (char &C : Extension) C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
  return Extension == ".bmp";
}
