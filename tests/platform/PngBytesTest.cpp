// A picture as the bytes of a PNG file, made in memory for the one writer of bytes: decoded
// back with libpng, the pixels are the picture's, stored as a palette of its colours when it has
// at most 256 and as 8-bit RGB otherwise.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "platform/graphics/PngBytes.h"
#include "tests/support/PngDecode.h"

namespace {

using platform::PixelRgb;
using platform::TBitmapa;

// Count different colours, one per pixel in rows of 16, the rest white.
TBitmapa Colours(int Count) {
  TBitmapa Obraz(16, (Count + 15) / 16, PixelRgb(255, 255, 255));
  for (int I = 0; I < Count; ++I) {
    Obraz.SetPixel(I % 16, I / 16, PixelRgb(I % 256, (I * 7) / 256, 3));
  }
  return Obraz;
}

// Obraz with every alpha byte 0xFF.
TBitmapa Nepruhledny(TBitmapa Obraz) {
  for (int Y = 0; Y < Obraz.Height(); ++Y) {
    for (int X = 0; X < Obraz.Width(); ++X) {
      Obraz.SetPixel(X, Y, 0xFF000000u | Obraz.Pixel(X, Y));
    }
  }
  return Obraz;
}

struct TPngCase {
  const char* Name;
  std::function<TBitmapa()> Obraz;
  bool Paleta;
  int Barev;  // the palette's entries
};

void PrintTo(const TPngCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class EncodePng : public testing::TestWithParam<TPngCase> {};

TEST_P(EncodePng, BytesDecodeToTheSamePixelsInTheExpectedForm) {
  const TPngCase& Case = GetParam();
  const TBitmapa Obraz = Case.Obraz();
  const std::string Png = platform::EncodePng(Obraz);
  ASSERT_EQ(Png.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);
  const testing_support::TPng Zpet = testing_support::DecodePng(Png);
  ASSERT_EQ(Zpet.Error, "");
  EXPECT_EQ(Zpet.Obraz, Nepruhledny(Obraz));
  EXPECT_EQ(Zpet.Paleta, Case.Paleta);
  EXPECT_EQ(Zpet.Barev, Case.Barev);
  EXPECT_EQ(Zpet.BitDepth, 8);
  EXPECT_FALSE(Zpet.Alfa);
}

INSTANTIATE_TEST_SUITE_P(
    Png, EncodePng,
    testing::Values(TPngCase{"ThreeColours",
                             [] {
                               TBitmapa Obraz(5, 3, PixelRgb(255, 255, 255));
                               Obraz.SetPixel(1, 2, PixelRgb(255, 0, 0));
                               Obraz.SetPixel(4, 0, PixelRgb(0, 255, 255));
                               return Obraz;
                             },
                             true, 3},
                    TPngCase{"OnePixel", [] { return TBitmapa(1, 1, PixelRgb(1, 2, 3)); }, true, 1},
                    // The most a palette holds, and one more.
                    TPngCase{"TwoHundredFiftySixColours", [] { return Colours(256); }, true, 256},
                    TPngCase{"TwoHundredFiftySevenColours", [] { return Colours(257); }, false, 0},
                    // The alpha byte is not kept: pixels differing only in it are one colour.
                    TPngCase{"AlphaIsNotKept",
                             [] {
                               TBitmapa Obraz(4, 2, 0x00102030u);
                               Obraz.SetPixel(3, 1, 0xFF102030u);
                               Obraz.SetPixel(0, 1, 0x80FFFFFFu);
                               Obraz.SetPixel(0, 0, 0x80FFFFFFu);
                               return Obraz;
                             },
                             true, 2}),
    [](const testing::TestParamInfo<TPngCase>& Info) { return std::string(Info.param.Name); });

TEST(EncodePngOfNothing, NullPictureGivesNoBytes) {
  EXPECT_TRUE(platform::EncodePng(TBitmapa()).empty());
  EXPECT_TRUE(platform::EncodePng(TBitmapa(0, 5)).empty());
}

}  // namespace
