// The zoomed picture of a surface against its rule, pixel by pixel: the source pixel
// floor(100 (origin + x) / level) of every shown pixel, the background outside the source, at
// whole and other levels and at origins before, inside and past the source. Then a grid's cells
// zoomed to a pitch: the grid line one pixel, the rest of a cell spread over the rest of the
// pitch by the pixel under each centre, and the way back from a source pixel to its first
// zoomed pixel and between points.
#include <gtest/gtest.h>

#include <cmath>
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

// One axis of a grid of Modul pixels a cell at Roztec pixels a cell, from the rule alone: zoomed
// pixel Z in cell c = floor(Z / Roztec) at W = Z - c Roztec shows the source pixel c Modul when
// W = 0 (the grid line) and otherwise c Modul + 1 + floor((W - 1/2) (Modul - 1) / (Roztec - 1)),
// the inside pixel under its centre.
int ZdrojPravidla(int Z, int Modul, int Roztec) {
  const int Bunka = Podlaha(Z, Roztec);
  const int W = Z - Bunka * Roztec;
  if (W == 0) {
    return Bunka * Modul;
  }
  return Bunka * Modul + 1 + static_cast<int>(std::floor((W - 0.5) * (Modul - 1) / (Roztec - 1)));
}

struct TMrizkaCase {
  const char* Name;
  int Modul;
  int Roztec;
  platform::TBod Pocatek;
};

class ZoomMrizkou : public ::testing::TestWithParam<TMrizkaCase> {};

TEST_P(ZoomMrizkou, EveryPixelIsTheSourcePixelUnderItsCentre) {
  const TMrizkaCase& C = GetParam();
  const platform::TMrizkaZvetseni M{C.Modul, C.Roztec};
  platform::TBitmapa Zdroj(41, 33);
  for (int Y = 0; Y < Zdroj.Height(); ++Y) {
    for (int X = 0; X < Zdroj.Width(); ++X) {
      Zdroj.SetPixel(X, Y, platform::PixelRgb(X * 5, Y * 7, (X + 3 * Y) % 256));
    }
  }
  const platform::TPixel Pozadi = platform::PixelRgb(1, 2, 3);
  platform::TBitmapa Cil(97, 71);
  platform::ZoomMrizkou(Zdroj, M, C.Pocatek, Cil, Pozadi);
  int Spatne = 0;
  for (int Y = 0; Y < Cil.Height(); ++Y) {
    for (int X = 0; X < Cil.Width(); ++X) {
      const int SX = ZdrojPravidla(C.Pocatek.X + X, C.Modul, C.Roztec);
      const int SY = ZdrojPravidla(C.Pocatek.Y + Y, C.Modul, C.Roztec);
      const bool Uvnitr = SX >= 0 && SY >= 0 && SX < Zdroj.Width() && SY < Zdroj.Height();
      const platform::TPixel Ocekavany = Uvnitr ? Zdroj.Pixel(SX, SY) : Pozadi;
      Spatne += Cil.Pixel(X, Y) != Ocekavany ? 1 : 0;
    }
  }
  EXPECT_EQ(Spatne, 0);

  // Per axis, over some cells either side of 0: the rule, the first zoomed pixel of each source
  // pixel, and the points' way there and back.
  for (int Z = -3 * C.Roztec; Z < 5 * C.Roztec; ++Z) {
    ASSERT_EQ(M.Zdroj(Z), ZdrojPravidla(Z, C.Modul, C.Roztec)) << "zoomed pixel " << Z;
    const double Bod = M.Zdroj(Z + 0.5);
    ASSERT_EQ(static_cast<int>(std::floor(Bod)), M.Zdroj(Z)) << "the centre of " << Z;
    ASSERT_NEAR(M.Zvetseny(Bod), Z + 0.5, 1e-9) << Z;
  }
  for (int S = -3 * C.Modul; S < 5 * C.Modul; ++S) {
    const int Prvni = M.Zvetseny(S);
    ASSERT_GE(M.Zdroj(Prvni), S) << "source pixel " << S;
    ASSERT_LT(M.Zdroj(Prvni - 1), S) << "source pixel " << S;
  }
  // A maze of 10 cells with its last grid line is 10 pitches and one pixel.
  EXPECT_EQ(M.Zvetseny(10 * C.Modul + 1), 10 * C.Roztec + 1);
}

INSTANTIATE_TEST_SUITE_P(Pitches, ZoomMrizkou,
                         ::testing::Values(TMrizkaCase{"Pitch3", 10, 3, {0, 0}},
                                           TMrizkaCase{"Pitch7BeforeTheSource", 10, 7, {-9, -4}},
                                           TMrizkaCase{"Pitch10IsTheSource", 10, 10, {3, 2}},
                                           TMrizkaCase{"Pitch15", 10, 15, {17, 40}},
                                           TMrizkaCase{"Pitch23PastTheEnd", 10, 23, {700, 600}},
                                           TMrizkaCase{"Pitch80", 10, 80, {75, 161}},
                                           TMrizkaCase{"Module4Pitch9", 4, 9, {5, 5}}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
