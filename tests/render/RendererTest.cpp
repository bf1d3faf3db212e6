// The renderer on its own: no widget and no application object, only a surface in memory.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "render/CasoveOsy.h"
#include "render/Renderer.h"
#include "tests/support/maze/MazeBuilders.h"

namespace orvela {
namespace {

struct TPixelCase {
  const char* Name;
  platform::TBod Pixel;
  TPoint Cell;
};

class BunkaNaPixeluTest : public ::testing::TestWithParam<TPixelCase> {};

TEST_P(BunkaNaPixeluTest, GivesTheCellWhoseGridSquareHoldsThePixel) {
  EXPECT_EQ(BunkaNaPixelu(GetParam().Pixel), GetParam().Cell);
}

INSTANTIATE_TEST_SUITE_P(
    Pixels, BunkaNaPixeluTest,
    ::testing::Values(TPixelCase{"Origin", {0, 0}, {0, 0}},
                      TPixelCase{"LastOfCellZero", {9, 9}, {0, 0}},
                      TPixelCase{"GridLineStartsTheNextCell", {10, 20}, {1, 2}},
                      TPixelCase{"LastPixelOfTheSurface", {819, 819}, {81, 81}},
                      TPixelCase{"LastCellOfTheLargestMaze", {799, 795}, {79, 79}},
                      TPixelCase{"JustLeftOfTheSurface", {-1, 5}, {-1, 0}},
                      TPixelCase{"AboveTheSurface", {15, -10}, {1, -1}},
                      TPixelCase{"FurtherAbove", {15, -11}, {1, -2}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(CtverecBunkyTest, IsTheNinePixelSquareInsideTheGridLines) {
  EXPECT_EQ(CtverecBunky({0, 0}), (platform::TObdelnik{1, 1, 9, 9}));
  EXPECT_EQ(CtverecBunky({3, 2}), (platform::TObdelnik{31, 21, 9, 9}));
  // Every pixel of the square maps back to its cell; the grid lines belong to no square.
  for (int Y = 0; Y < 30; ++Y) {
    for (int X = 0; X < 30; ++X) {
      const bool OnGrid = X % 10 == 0 || Y % 10 == 0;
      EXPECT_EQ(CtverecBunky(BunkaNaPixelu({X, Y})).Contains({X, Y}), !OnGrid) << X << ", " << Y;
    }
  }
}

class RendererTest : public ::testing::Test {
 protected:
  platform::TPixel Pixel(int X, int Y) const { return Surface.Image().Pixel(X, Y) & 0xFFFFFFu; }
  TRenderer Renderer;
  platform::TDirectDrawSurface Surface{VelikostPlochy, VelikostPlochy};
};

TEST_F(RendererTest, DrawsTheMazeWithoutAWindow) {
  // 'Q' at (1, 1) is an obstacle that is no wall: it shows nothing.
  const auto B = test::MazeFromRows({"&X.", ".Q#"});
  TBludisteData Data;
  B->GetData(Data);
  Renderer.DrawBludiste(Surface, Data);
  EXPECT_TRUE(Surface.Canvas().Holding());
  EXPECT_EQ(Pixel(0, 0), 0x000000u);    // grid corner
  EXPECT_EQ(Pixel(30, 19), 0x000000u);  // the right grid line
  EXPECT_EQ(Pixel(29, 20), 0x000000u);  // the bottom grid line
  EXPECT_EQ(Pixel(30, 20), 0xFFFFFFu);  // lines leave out their end point: the far corner
  EXPECT_EQ(Pixel(31, 5), 0xFFFFFFu);   // right of the maze
  EXPECT_EQ(Pixel(5, 21), 0xFFFFFFu);   // below the maze
  for (int Y = 1; Y <= 9; ++Y) {
    for (int X = 11; X <= 19; ++X) {
      EXPECT_EQ(Pixel(X, Y), 0xFF0000u) << X << ", " << Y;
    }
  }
  EXPECT_EQ(Pixel(19, 19), 0xFFFFFFu);
}

TEST_F(RendererTest, CellsFarOffTheSurfaceAreLeftOut) {
  TBludisteData Data;
  Data.Sirka = 2;
  Data.Vyska = 2;
  Data.PocetZvedu = 1;
  Data.Zvedove[0].Pos = {INT32_MAX, INT32_MIN};
  for (TPoint& P : Data.Zvedove[0].Trasa) {
    P = {INT32_MIN, INT32_MAX};
  }
  Data.Zvedove[0].DelkaTrasy = MaxTrasa;
  TCesta Cesta;
  Cesta.Delka = 1;
  Cesta.Body[0] = {INT32_MAX / 10, -3};
  Renderer.DrawBludiste(Surface, Data);
  const platform::TBitmapa Before = Surface.Image();
  // The patrols' timeline, whole and step by step, then the path's.
  const TOsaHlidek Hlidky;
  Hlidky.DrawCelek(Renderer, Surface.Canvas(), Data);
  for (int K = 0; K < MaxTrasa; ++K) {
    DrawBarevne(Renderer, Surface.Canvas(), Hlidky.BunkyKroku(Data, K), false);
  }
  Data.PocetZvedu = 0;
  const TOsaCesty Osa(Cesta);
  Osa.DrawCelek(Renderer, Surface.Canvas(), Data);
  DrawBarevne(Renderer, Surface.Canvas(), Osa.BunkyKroku(Data, 0), false);
  EXPECT_EQ(Surface.Image(), Before);
}

}  // namespace
}  // namespace orvela
