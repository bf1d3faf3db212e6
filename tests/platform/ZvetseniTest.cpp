// The zoomed picture of a surface against its rule, pixel by pixel: the source pixel
// floor(100 (origin + x) / level) of every shown pixel, the background outside the source, at
// whole and other levels and at origins before, inside and past the source.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/graphics/Zvetseni.h"

namespace {

int Podlaha(std::int64_t Citatel, int Jmenovatel) {
  std::int64_t Podil = Citatel / Jmenovatel;
  if (Citatel % Jmenovatel != 0 && Citatel < 0) {
    --Podil;
  }
  return static_cast<int>(Podil);
}

struct TZoomCase {
  const char* Name;
  int Procent;
  platform::TBod Pocatek;
};

class ZoomNearest : public ::testing::TestWithParam<TZoomCase> {};

TEST_P(ZoomNearest, EveryPixelIsItsSourcePixelOrTheBackground) {
  const TZoomCase& C = GetParam();
  platform::TBitmapa Zdroj(37, 23);
  for (int Y = 0; Y < Zdroj.Height(); ++Y) {
    for (int X = 0; X < Zdroj.Width(); ++X) {
      Zdroj.SetPixel(X, Y, platform::PixelRgb(X * 7, Y * 11, (X * Y) % 256));
    }
  }
  const platform::TPixel Pozadi = platform::PixelRgb(1, 2, 3);
  platform::TBitmapa Cil(61, 45);
  platform::ZoomNearest(Zdroj, C.Procent, C.Pocatek, Cil, Pozadi);
  int Spatne = 0;
  std::string Prvni;
  for (int Y = 0; Y < Cil.Height(); ++Y) {
    for (int X = 0; X < Cil.Width(); ++X) {
      const int SX = Podlaha(std::int64_t{C.Pocatek.X + X} * 100, C.Procent);
      const int SY = Podlaha(std::int64_t{C.Pocatek.Y + Y} * 100, C.Procent);
      const bool Uvnitr = SX >= 0 && SY >= 0 && SX < Zdroj.Width() && SY < Zdroj.Height();
      const platform::TPixel Ocekavany = Uvnitr ? Zdroj.Pixel(SX, SY) : (Pozadi | 0xFF000000u);
      if (Cil.Pixel(X, Y) != Ocekavany && Spatne++ == 0) {
        Prvni = std::to_string(X) + ", " + std::to_string(Y);
      }
    }
  }
  EXPECT_EQ(Spatne, 0) << "the first at " << Prvni;
}

INSTANTIATE_TEST_SUITE_P(Levels, ZoomNearest,
                         ::testing::Values(TZoomCase{"Whole2AtTheStart", 200, {0, 0}},
                                           TZoomCase{"Whole3InsideAPixel", 300, {7, 5}},
                                           TZoomCase{"Whole4BeforeTheSource", 400, {-9, -6}},
                                           TZoomCase{"Whole6PastTheEnd", 600, {190, 120}},
                                           TZoomCase{"Whole8", 800, {13, 3}},
                                           TZoomCase{"Half150", 150, {5, 4}},
                                           TZoomCase{"Odd125BeforeTheSource", 125, {-3, -1}},
                                           TZoomCase{"Whole5NotAListedLevel", 500, {11, 2}},
                                           TZoomCase{"Exact100", 100, {4, 4}}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
