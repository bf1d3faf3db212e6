// The raster of shapes against the plainest painting of them: every rectangle and line of every
// shape set pixel by pixel in order over the background. Shapes that overlap, lie partly or
// wholly outside, cover the whole picture or nothing, come in any order within a shape, a
// picture smaller or larger than the image, and pictures of random shapes; drawn by a painter
// fresh or one that drew another picture before.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/graphics/Raster.h"
#include "platform/graphics/Tvary.h"

namespace platform {
namespace {

constexpr TPixel Predem = 0xFF0A0B0Cu;  // the image before the drawing

// The picture painted pixel by pixel: the background over its area within the image, then each
// shape's pixels in order.
TBitmapa Malovano(int Sirka, int Vyska, const TObrazTvaru& Obraz) {
  TBitmapa Obr(Sirka, Vyska, Predem);
  const int W = std::min(Sirka, Obraz.Sirka);
  const int H = std::min(Vyska, Obraz.Vyska);
  const auto Nastav = [&](std::int64_t X, std::int64_t Y, TBarva Barva) {
    if (X >= 0 && Y >= 0 && X < W && Y < H) {
      Obr.SetPixel(static_cast<int>(X), static_cast<int>(Y), Barva.Pixel());
    }
  };
  for (int Y = 0; Y < H; ++Y) {
    for (int X = 0; X < W; ++X) {
      Nastav(X, Y, Obraz.Pozadi);
    }
  }
  for (const TTvar& Tvar : Obraz.Tvary) {
    if (Tvar.Druh == TTvar::TDruh::Plocha) {
      for (const TObdelnik& O : Tvar.Obdelniky) {
        const std::int64_t X2 = std::min<std::int64_t>(std::int64_t{O.X} + O.Sirka, W);
        const std::int64_t Y2 = std::min<std::int64_t>(std::int64_t{O.Y} + O.Vyska, H);
        for (std::int64_t Y = std::max(O.Y, 0); Y < Y2; ++Y) {
          for (std::int64_t X = std::max(O.X, 0); X < X2; ++X) {
            Nastav(X, Y, Tvar.Barva);
          }
        }
      }
      continue;
    }
    for (const TCara& C : Tvar.Cary) {
      const std::int64_t Do = std::min(C.Do, C.Svisla ? H : W);
      for (std::int64_t T = std::max(C.Od, 0); T < Do; ++T) {
        Nastav(C.Svisla ? C.Poloha : T, C.Svisla ? T : C.Poloha, Tvar.Barva);
      }
    }
  }
  return Obr;
}

TBitmapa Nakresleno(raster::TMalirTvaru& Malir, int Sirka, int Vyska, const TObrazTvaru& Obraz) {
  TBitmapa Obr(Sirka, Vyska, Predem);
  Malir.Draw(raster::ViewOf(Obr), Obraz);
  return Obr;
}

// The first pixel where A and B differ, or "" when none does.
std::string PrvniRozdil(const TBitmapa& A, const TBitmapa& B) {
  if (A.Width() != B.Width() || A.Height() != B.Height()) {
    return "sizes differ";
  }
  for (int Y = 0; Y < A.Height(); ++Y) {
    for (int X = 0; X < A.Width(); ++X) {
      if (A.Pixel(X, Y) != B.Pixel(X, Y)) {
        return "(" + std::to_string(X) + ", " + std::to_string(Y) +
               "): " + std::to_string(A.Pixel(X, Y)) + " instead of " +
               std::to_string(B.Pixel(X, Y));
      }
    }
  }
  return "";
}

TTvar Plocha(TBarva Barva, std::vector<TObdelnik> Obdelniky) {
  TTvar Tvar;
  Tvar.Barva = Barva;
  Tvar.Obdelniky = std::move(Obdelniky);
  return Tvar;
}

TTvar Cary(TBarva Barva, std::vector<TCara> Cary) {
  TTvar Tvar;
  Tvar.Druh = TTvar::TDruh::Cary;
  Tvar.Barva = Barva;
  Tvar.Cary = std::move(Cary);
  return Tvar;
}

constexpr TBarva Cervena(255, 0, 0);
constexpr TBarva Cerna(0, 0, 0);
constexpr TBarva Modra(0, 0, 255);
constexpr TBarva Zelena(0, 200, 0);

struct TPripad {
  const char* Nazev;
  int Sirka;  // the image's
  int Vyska;
  TObrazTvaru Obraz;
};

TObrazTvaru Obraz(int Sirka, int Vyska, std::vector<TTvar> Tvary) {
  TObrazTvaru O;
  O.Sirka = Sirka;
  O.Vyska = Vyska;
  O.Pozadi = TBarva(250, 240, 230);
  O.Tvary = std::move(Tvary);
  return O;
}

std::vector<TPripad> Pripady() {
  // A grid of lines over runs of rectangles, with small areas over it at the end: as a maze.
  std::vector<TCara> Mrizka;
  std::vector<TObdelnik> Behy;
  for (int I = 0; I <= 6; ++I) {
    Mrizka.push_back(TCara{true, 7 * I, 0, 42});
  }
  for (int J = 0; J <= 6; ++J) {
    Mrizka.push_back(TCara{false, 7 * J, 0, 42});
    if (J < 6) {
      Behy.push_back(TObdelnik{7 * (J % 3) + 1, 7 * J + 1, 7 * (J % 4 + 1) - 1, 6});
    }
  }
  std::vector<TTvar> Bludiste = {Plocha(Cervena, Behy), Cary(Cerna, Mrizka),
                                 Plocha(Modra, {{3, 3, 2, 1}, {2, 4, 4, 1}, {3, 5, 2, 1}}),
                                 Plocha(Zelena, {{30, 30, 5, 5}})};
  return {
      {"Empty", 20, 10, Obraz(20, 10, {})},
      {"ShapesOverEachOtherInOrder", 30, 20,
       Obraz(
           30, 20,
           {Plocha(Cervena, {{2, 2, 20, 10}}), Plocha(Modra, {{5, 0, 3, 20}, {0, 6, 30, 2}}),
            Cary(Cerna, {{true, 6, 1, 19}, {false, 7, 0, 30}}), Plocha(Zelena, {{4, 4, 10, 10}})})},
      {"RectanglesOfAShapeInAnyOrder", 25, 25,
       Obraz(25, 25,
             {Plocha(Cervena, {{0, 20, 25, 3}, {3, 2, 4, 9}, {10, 0, 2, 25}, {1, 1, 1, 1}}),
              Plocha(Modra, {{0, 15, 25, 1}, {12, 3, 3, 3}})})},
      {"PartlyAndWhollyOutside", 16, 12,
       Obraz(16, 12,
             {Plocha(Cervena, {{-5, -5, 8, 8}, {14, 10, 10, 10}, {-30, 2, 5, 5}, {3, 40, 2, 2}}),
              Cary(Cerna, {{true, -1, 0, 12},
                           {true, 15, -4, 40},
                           {false, 11, -9, 3},
                           {false, 12, 0, 16},
                           {true, 3, 5, 5}})})},
      {"FarCoordinates", 12, 9,
       Obraz(12, 9,
             {Plocha(Cervena, {{INT_MIN / 2, 2, INT_MAX, 3}, {5, INT_MIN / 2, 2, INT_MAX}}),
              Cary(Cerna, {{true, 8, INT_MIN, INT_MAX}, {false, 7, INT_MIN, INT_MAX}}),
              Plocha(Modra, {{INT_MAX - 2, 1, 2, 2}, {1, 1, 0, 5}, {2, 2, 3, -1}})})},
      {"PictureSmallerThanTheImage", 30, 25, Obraz(20, 15, Bludiste)},
      {"PictureLargerThanTheImage", 30, 25, Obraz(60, 60, Bludiste)},
      {"AMaze", 43, 43, Obraz(43, 43, Bludiste)},
      // A large area last is drawn in the bands, small ones over them.
      {"LargeAreaLast", 40, 30,
       Obraz(40, 30,
             {Cary(Cerna, {{true, 10, 0, 30}, {false, 10, 0, 40}}), Plocha(Modra, {{0, 0, 40, 30}}),
              Plocha(Zelena, {{2, 2, 1, 1}})})},
      {"OnlyAreasAndAllSmall", 50, 50,
       Obraz(50, 50, {Plocha(Modra, {{1, 1, 3, 3}}), Plocha(Zelena, {{2, 2, 3, 3}})})},
  };
}

TEST(MalirTvaruTest, DrawsThePixelsOfPaintingTheShapesInOrder) {
  raster::TMalirTvaru Znovu;  // one painter for all the cases, one after another
  for (const TPripad& P : Pripady()) {
    SCOPED_TRACE(P.Nazev);
    const TBitmapa Ocekavany = Malovano(P.Sirka, P.Vyska, P.Obraz);
    raster::TMalirTvaru Novy;
    EXPECT_EQ(PrvniRozdil(Nakresleno(Novy, P.Sirka, P.Vyska, P.Obraz), Ocekavany), "");
    EXPECT_EQ(PrvniRozdil(Nakresleno(Znovu, P.Sirka, P.Vyska, P.Obraz), Ocekavany), "");
  }
}

TEST(MalirTvaruTest, DrawsThePixelsOfPaintingRandomShapes) {
  std::mt19937 Nahoda(24);
  const auto Cislo = [&](int Od, int Do) {
    return std::uniform_int_distribution<int>(Od, Do)(Nahoda);
  };
  raster::TMalirTvaru Malir;
  for (int Pokus = 0; Pokus < 300; ++Pokus) {
    SCOPED_TRACE(Pokus);
    const int Sirka = Cislo(1, 70);
    const int Vyska = Cislo(1, 70);
    std::vector<TTvar> Tvary;
    for (int T = Cislo(0, 8); T > 0; --T) {
      const TBarva Barva(Cislo(0, 255), Cislo(0, 255), Cislo(0, 255));
      if (Cislo(0, 2) == 0) {
        std::vector<TCara> C;
        for (int K = Cislo(0, 12); K > 0; --K) {
          const bool Svisla = Cislo(0, 1) == 1;
          const int Od = Cislo(-10, 80);
          C.push_back(TCara{Svisla, Cislo(-5, 75), Od, Od + Cislo(-2, 80)});
        }
        Tvary.push_back(Cary(Barva, std::move(C)));
      } else {
        std::vector<TObdelnik> O;
        for (int K = Cislo(0, 12); K > 0; --K) {
          O.push_back(TObdelnik{Cislo(-20, 75), Cislo(-20, 75), Cislo(-1, 40), Cislo(-1, 40)});
        }
        Tvary.push_back(Plocha(Barva, std::move(O)));
      }
    }
    const TObrazTvaru O = Obraz(Cislo(0, 80), Cislo(0, 80), std::move(Tvary));
    EXPECT_EQ(PrvniRozdil(Nakresleno(Malir, Sirka, Vyska, O), Malovano(Sirka, Vyska, O)), "");
  }
}

}  // namespace
}  // namespace platform
