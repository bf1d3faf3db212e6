// A picture as the bytes of a PNG file, made in memory for the one writer of bytes: decoded
// back with libpng, the pixels are the picture's, stored as a palette of its colours when it has
// at most 256 (each index in the fewest bits that hold the palette's size) and as 8-bit RGB
// otherwise.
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
  int Bitu;   // the header's bit depth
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
  EXPECT_EQ(Zpet.BitDepth, Case.Bitu);
  EXPECT_FALSE(Zpet.Alfa);
}

INSTANTIATE_TEST_SUITE_P(
    Png, EncodePng,
    testing::Values(
        TPngCase{"ThreeColours",
                 [] {
                   TBitmapa Obraz(5, 3, PixelRgb(255, 255, 255));
                   Obraz.SetPixel(1, 2, PixelRgb(255, 0, 0));
                   Obraz.SetPixel(4, 0, PixelRgb(0, 255, 255));
                   return Obraz;
                 },
                 true, 3, 2},
        TPngCase{"OnePixel", [] { return TBitmapa(1, 1, PixelRgb(1, 2, 3)); }, true, 1, 1},
        // Each depth's most colours, and one more: Colours(N) is white besides N
        // colours unless N fills its rows.
        TPngCase{"FourColours", [] { return Colours(3); }, true, 4, 2},
        TPngCase{"FiveColours", [] { return Colours(4); }, true, 5, 4},
        TPngCase{"SixteenColours", [] { return Colours(16); }, true, 16, 4},
        TPngCase{"EighteenColours", [] { return Colours(17); }, true, 18, 8},
        // The most a palette holds, and one more.
        TPngCase{"TwoHundredFiftySixColours", [] { return Colours(256); }, true, 256, 8},
        TPngCase{"TwoHundredFiftySevenColours", [] { return Colours(257); }, false, 0, 8},
        // Rows that repeat the row above, as most rows of a maze picture do, between
        // rows that do not; three pixels past the last whole byte of 2-bit indices.
        TPngCase{"RepeatedRows",
                 [] {
                   TBitmapa Obraz(11, 7, PixelRgb(255, 255, 255));
                   for (int Y = 0; Y < 7; ++Y) {
                     Obraz.SetPixel(10, Y, PixelRgb(0, 0, 0));
                     Obraz.SetPixel(Y < 3 ? 1 : 9, Y, PixelRgb(255, 0, 0));
                   }
                   Obraz.SetPixel(4, 5, PixelRgb(0, 255, 255));
                   return Obraz;
                 },
                 true, 4, 2},
        // The alpha byte is not kept: pixels differing only in it are one colour.
        TPngCase{"AlphaIsNotKept",
                 [] {
                   TBitmapa Obraz(4, 2, 0x00102030u);
                   Obraz.SetPixel(3, 1, 0xFF102030u);
                   Obraz.SetPixel(0, 1, 0x80FFFFFFu);
                   Obraz.SetPixel(0, 0, 0x80FFFFFFu);
                   return Obraz;
                 },
                 true, 2, 1}),
    [](const testing::TestParamInfo<TPngCase>& Info) { return std::string(Info.param.Name); });

TEST(EncodePngOfNothing, NullPictureGivesNoBytes) {
  EXPECT_TRUE(platform::EncodePng(TBitmapa()).empty());
  EXPECT_TRUE(platform::EncodePng(TBitmapa(0, 5)).empty());
}

}  // namespace
