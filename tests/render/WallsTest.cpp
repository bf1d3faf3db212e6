// The maze's picture pixel by pixel against the rule it follows, for patterns of walls that
// put neighbouring walls in runs of every length, at the maze's edges and past its width.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "render/Renderer.h"

namespace orvela {
namespace {

struct TWallsCase {
  const char* Name;
  int Sirka;
  int Vyska;
  std::function<bool(int X, int Y)> Zed;  // which entries of the table hold a wall
};

void PrintTo(const TWallsCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

// What pixel (X, Y) shows: the grid lines without their end points (a vertical line for each
// I in 0..Sirka over rows 0..10·Vyska-1, a horizontal one for each J in 0..Vyska over columns
// 0..10·Sirka-1), the squares of the walls in the table's drawn part, white elsewhere.
platform::TPixel Expected(const TBludisteData& Data, int X, int Y) {
  const int Right = VelikostBunky * Data.Sirka;
  const int Bottom = VelikostBunky * Data.Vyska;
  const bool Vertical = X % VelikostBunky == 0 && X <= Right && Y < Bottom;
  const bool Horizontal = Y % VelikostBunky == 0 && Y <= Bottom && X < Right;
  if (Vertical || Horizontal) {
    return 0x000000u;
  }
  const int CellX = X / VelikostBunky;
  const int CellY = Y / VelikostBunky;
  const bool Drawn =
      CellX < std::min(Data.Sirka, MaxRozmer) && CellY < std::min(Data.Vyska, MaxRozmer);
  return Drawn && Data.Pole[CellX][CellY] == u'X' ? 0xFF0000u : 0xFFFFFFu;
}

class WallsTest : public ::testing::TestWithParam<TWallsCase> {};

TEST_P(WallsTest, EveryPixelFollowsTheGridAndTheWalls) {
  const TWallsCase& Case = GetParam();
  auto Data = std::make_unique<TBludisteData>();
  Data->Sirka = Case.Sirka;
  Data->Vyska = Case.Vyska;
  for (int X = 0; X < MaxRozmer; ++X) {
    for (int Y = 0; Y < MaxRozmer; ++Y) {
      Data->Pole[X][Y] = Case.Zed(X, Y) ? u'X' : u'.';
    }
  }
  // The figures off the surface, so that every pixel is the grid's or a wall's.
  Data->OrvelaX = Data->TelevizorX = -100;
  const TRenderer Renderer;
  platform::TDirectDrawSurface Surface(VelikostPlochy, VelikostPlochy);
  Renderer.DrawBludiste(Surface, *Data);
  const platform::TBitmapa& Image = Surface.Image();
  int Wrong = 0;
  for (int Y = 0; Y < Image.Height(); ++Y) {
    for (int X = 0; X < Image.Width(); ++X) {
      const platform::TPixel Pixel = Image.Pixel(X, Y) & 0xFFFFFFu;
      if (Pixel != Expected(*Data, X, Y) && ++Wrong <= 5) {
        ADD_FAILURE() << "pixel " << X << ", " << Y << " is " << std::hex << Pixel;
      }
    }
  }
  EXPECT_EQ(Wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Renderer, WallsTest,
    ::testing::Values(
        TWallsCase{"FullTable", MaxRozmer, MaxRozmer, [](int, int) { return true; }},
        TWallsCase{"Checkerboard", MaxRozmer, MaxRozmer,
                   [](int X, int Y) { return (X + Y) % 2 == 0; }},
        // Row y holds runs of y + 1 walls with one free cell between them, so the runs end
        // on the last column in some rows and one cell short of it in others.
        TWallsCase{"RunsOfEveryLength", 13, 12, [](int X, int Y) { return X % (Y + 2) != Y + 1; }},
        TWallsCase{"OneFreeCellInAFullRow", 9, 3, [](int X, int Y) { return Y != 1 || X != 4; }},
        // Walls in the table past the maze's width and height are not part of the picture.
        TWallsCase{"WallsPastTheSizeAreLeftOut", 3, 2, [](int, int) { return true; }},
        // A size past the table: the walls of its 80 columns, the grid clipped at the surface.
        TWallsCase{"WiderAndTallerThanTheTable", MaxRozmer + 2, MaxRozmer + 1,
                   [](int, int) { return true; }},
        TWallsCase{"NoCells", 0, 0, [](int, int) { return true; }}),
    [](const ::testing::TestParamInfo<TWallsCase>& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace orvela
