/*
 * Checks when IsBmpImage takes the file name in an image record for a BMP: the last path component
 * has to end in .bmp, in upper or lower case. The table cases start from a zeroed record, so a
 * zero byte ends the name; the last test fills the field completely and leaves no such end.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "controller/ImageFile.h"

namespace {

struct TCase {
  const char *Name;
  bool Bmp;
};

class ImageFileTest : public ::testing::TestWithParam<TCase> {};

TEST_P(ImageFileTest, ExtensionRule) {
  auto Image = std::make_unique<TImageRecord>();
  std::memset(Image.get(), 0, sizeof(TImageRecord));
  std::memcpy(Image->ImgFileName, GetParam().Name, std::strlen(GetParam().Name));
  EXPECT_EQ(IsBmpImage(*Image), GetParam().Bmp) << GetParam().Name;
}

INSTANTIATE_TEST_SUITE_P(
    Names, ImageFileTest,
    ::testing::Values(TCase{"A.BMP", true}, TCase{"scan01.bmp", true},
                      TCase{"C:\\data\\SCAN01.Bmp", true}, TCase{"a.bmp.dcm", false},
                      TCase{"CT_small.dcm", false}, TCase{"", false}, TCase{"bmp", false},
                      TCase{"dir.bmp\\image", false}, TCase{"C:image.bmp", true},
                      TCase{"C:.bmp\\x", false}, TCase{".bmp", true}));

TEST(ImageFileName, AllHundredTwentyEightCharactersCountWithoutAZeroByte) {
  auto Image = std::make_unique<TImageRecord>();
  std::memset(Image.get(), 'x', sizeof(TImageRecord));
  // 124 + 4 = 128, so the extension takes the last four characters of the field.
  std::memcpy(Image->ImgFileName + 124, ".bmp", 4);
  // The bytes after the name are 'x' too: reading past the 128 would give ".bmpxxxx...".
  EXPECT_TRUE(IsBmpImage(*Image)) << "the name is read to its 128th character and no further";
}

}  // namespace
