// The copy of a picture's rows to another picture: which rows are found equal to an earlier one,
// and that the copy, reading those from the earlier rows, gives every pixel as a plain copy does.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/graphics/Prenos.h"

namespace {

using platform::TBitmapa;

// A picture of 5-pixel rows, each row the colour of its letter with its own first pixel.
TBitmapa RadkyZPismen(const std::string& Pismena) {
  TBitmapa Obraz(5, static_cast<int>(Pismena.size()));
  for (int Y = 0; Y < Obraz.Height(); ++Y) {
    const int P = Pismena[static_cast<std::size_t>(Y)];
    for (int X = 0; X < Obraz.Width(); ++X) {
      Obraz.SetPixel(X, Y, platform::PixelRgb(P, X == 0 ? 7 : P * 3, 40));
    }
  }
  return Obraz;
}

TEST(StejneRadky, AreFoundThroughTheRowAboveAndTheRowACellAbove) {
  struct TCase {
    const char* Radky;
    int Perioda;
    std::vector<std::int32_t> Prvni;
  };
  const TCase Cases[] = {
      {"AABAABCCA", 3, {0, 0, 2, 0, 0, 2, 6, 6, 8}},  // the last A is neither above nor a cell up
      {"ABABAB", 2, {0, 1, 0, 1, 0, 1}},
      {"AAAA", 10, {0, 0, 0, 0}},
      {"ABCD", 1, {0, 1, 2, 3}},
      {"", 3, {}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Radky);
    EXPECT_EQ(platform::StejneRadky(RadkyZPismen(Case.Radky), Case.Perioda), Case.Prvni);
  }
}

// Random pictures of few different rows, parts of them copied into a larger picture at an offset:
// every pixel as a plain copy gives it, and nothing outside the part written.
TEST(CopyRadky, GivesThePixelsOfAPlainCopyForAnyPart) {
  std::mt19937 Nahoda(17);
  for (int Pokus = 0; Pokus < 200; ++Pokus) {
    std::string Pismena;
    const int Vyska = 1 + static_cast<int>(Nahoda() % 30);
    for (int Y = 0; Y < Vyska; ++Y) {
      Pismena += static_cast<char>('A' + Nahoda() % 3);
    }
    const TBitmapa Zdroj = RadkyZPismen(Pismena);
    const std::vector<std::int32_t> Stejne =
        platform::StejneRadky(Zdroj, 1 + static_cast<int>(Nahoda() % 4));
    const platform::TObdelnik Odkud{static_cast<int>(Nahoda() % 5),
                                    static_cast<int>(Nahoda() % Vyska), 0, 0};
    const platform::TObdelnik Cast{Odkud.X, Odkud.Y, 1 + static_cast<int>(Nahoda() % (5 - Odkud.X)),
                                   1 + static_cast<int>(Nahoda() % (Vyska - Odkud.Y))};
    TBitmapa Cil(9, Vyska + 3, platform::PixelRgb(1, 2, 3));
    TBitmapa Okno = TBitmapa::Over(Cil.Row(2) + 3, Cast.Sirka, Cast.Vyska, Cil.Stride());
    platform::CopyRadky(Okno, Zdroj, Cast, Stejne);
    for (int Y = 0; Y < Cil.Height(); ++Y) {
      for (int X = 0; X < Cil.Width(); ++X) {
        const bool Uvnitr = X >= 3 && X < 3 + Cast.Sirka && Y >= 2 && Y < 2 + Cast.Vyska;
        const platform::TPixel Cekany =
            Uvnitr ? Zdroj.Pixel(Cast.X + X - 3, Cast.Y + Y - 2) : platform::PixelRgb(1, 2, 3);
        ASSERT_EQ(Cil.Pixel(X, Y), Cekany)
            << Pismena << ", part " << Cast.X << "," << Cast.Y << " " << Cast.Sirka << "x"
            << Cast.Vyska << ", pixel " << X << "," << Y;
      }
    }
  }
}

}  // namespace
