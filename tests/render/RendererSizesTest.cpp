// The renderer on sizes outside 1..80, as a file's header may give them: no pixel coordinate
// overflows (the sanitizer build runs these), and no cell is drawn.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "render/CasoveOsy.h"
#include "render/Renderer.h"

namespace orvela {
namespace {

struct TRozmer {
  const char* Nazev;
  std::int32_t Sirka, Vyska;
};

void PrintTo(const TRozmer& P, std::ostream* Os) {
  *Os << P.Nazev;
}

class RendererSizes : public ::testing::TestWithParam<TRozmer> {};

TEST_P(RendererSizes, DrawsNoCellAndStaysWithinInt) {
  TBludisteData Data;
  Data.Sirka = GetParam().Sirka;
  Data.Vyska = GetParam().Vyska;
  for (auto& Sloupec : Data.Pole) {
    for (auto& Bunka : Sloupec) {
      Bunka = u'X';
    }
  }
  Data.OrvelaX = INT32_MIN;
  Data.TelevizorY = INT32_MIN;
  TCesta Cesta;
  Cesta.Delka = -1;
  const TRenderer Renderer;
  platform::TDirectDrawSurface Surface{VelikostPlochy, VelikostPlochy};
  Renderer.DrawBludiste(Surface, Data);
  const TOsaCesty Osa(Cesta);
  Osa.DrawCelek(Renderer, Surface.Canvas(), Data);
  DrawBarevne(Renderer, Surface.Canvas(), Osa.BunkyKroku(Data, 0), false);
  Surface.Canvas().Release();
  const platform::TBitmapa& Obraz = Surface.Image();
  // At most the grid's first line in column 0 or row 0; no wall's red anywhere.
  for (int Y = 1; Y < VelikostPlochy; ++Y) {
    for (int X = 1; X < VelikostPlochy; ++X) {
      ASSERT_EQ(Obraz.Pixel(X, Y) & 0xFFFFFFu, 0xFFFFFFu) << X << ", " << Y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RendererSizes,
                         ::testing::Values(TRozmer{"NegativeWidth", -1, 3},
                                           TRozmer{"ZeroByZero", 0, 0},
                                           TRozmer{"SmallestInt", INT32_MIN, INT32_MIN}),
                         [](const auto& Info) { return std::string(Info.param.Nazev); });

}  // namespace
}  // namespace orvela
