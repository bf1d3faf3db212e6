// The scouts' routes drawn over a picture, checked against the drawing's rules on tiny mazes:
// the line through the cells' centres, nothing drawn away from the route, an arrow at each move
// pointing along it, a mark where the patrol turns back, the strong and light looks, the pitch,
// and clipping at the picture's edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "render/Trasy.h"

namespace orvela {
namespace {

constexpr platform::TPixel Bila = 0xFFFFFFFF;

TZved ZvedZ(TPoint Start, const std::string& Tahy) {
  TZved Z;
  Z.Pos = Start;
  TPoint P = Start;
  for (const char T : Tahy) {
    P.X += T == '>' ? 1 : T == '<' ? -1 : 0;
    P.Y += T == 'v' ? 1 : T == '^' ? -1 : 0;
    Z.Trasa[Z.DelkaTrasy++] = P;
  }
  return Z;
}

TPoint Bunka(const TZved& Z, int K) {
  return K == 0 ? Z.Pos : Z.Trasa[K - 1];
}

struct TPripad {
  const char* Nazev;
  int Rozestup;
  TPoint Start;
  const char* Tahy;
  bool Silna;
};

void PrintTo(const TPripad& P, std::ostream* Out) {
  *Out << P.Nazev;
}

class TrasaPravidlaTest : public ::testing::TestWithParam<TPripad> {};

// Every pixel of the band Sirka wide along the line between two consecutive centres has the
// route's colour; every pixel farther from the route than an arrow or a mark reaches stays white.
TEST_P(TrasaPravidlaTest, DrawsTheLineThroughTheCentresAndNothingAwayFromIt) {
  const TPripad& P = GetParam();
  const TZved Z = ZvedZ(P.Start, P.Tahy);
  const int R = P.Rozestup;
  platform::TBitmapa Obraz(6 * R + 1, 6 * R + 1, Bila);
  DrawTrasu(Obraz, Z, R, P.Silna);
  const platform::TPixel Barva = (P.Silna ? BarvaVybraneTrasy : BarvaTrasy).Pixel();
  const int W = SirkaCaryTrasy(R, P.Silna);
  const int Dosah = std::max(2, R * 3 / 10);  // how far an arrow or a mark reaches from the line
  struct TUsek {
    int X0, Y0, X1, Y1;
  };
  std::vector<TUsek> Useky;
  for (int K = 0; K < Z.DelkaTrasy; ++K) {
    const TPoint A = Bunka(Z, K);
    const TPoint B = Bunka(Z, K + 1);
    const int AX = R * A.X + R / 2;
    const int AY = R * A.Y + R / 2;
    const int BX = R * B.X + R / 2;
    const int BY = R * B.Y + R / 2;
    Useky.push_back({std::min(AX, BX), std::min(AY, BY), std::max(AX, BX), std::max(AY, BY)});
  }
  int Cary = 0;
  for (int Y = 0; Y < Obraz.Height(); ++Y) {
    for (int X = 0; X < Obraz.Width(); ++X) {
      bool NaCare = false;
      int Vzdalenost = 1 << 20;  // Chebyshev distance to the nearest segment
      for (const TUsek& U : Useky) {
        const int DX = std::max({U.X0 - X, 0, X - U.X1});
        const int DY = std::max({U.Y0 - Y, 0, Y - U.Y1});
        Vzdalenost = std::min(Vzdalenost, std::max(DX, DY));
        const bool Vodorovny = U.Y0 == U.Y1;
        const int Kolmo = Vodorovny ? Y - U.Y0 : X - U.X0;
        const bool Uvnitr = Vodorovny ? X >= U.X0 && X <= U.X1 : Y >= U.Y0 && Y <= U.Y1;
        NaCare = NaCare || (Uvnitr && Kolmo >= -(W / 2) && Kolmo <= W - 1 - W / 2);
      }
      if (NaCare) {
        ++Cary;
        EXPECT_EQ(Obraz.Pixel(X, Y), Barva) << "line pixel " << X << ", " << Y;
      } else if (Vzdalenost > Dosah) {
        EXPECT_EQ(Obraz.Pixel(X, Y), Bila) << "pixel away from the route " << X << ", " << Y;
      }
    }
  }
  EXPECT_GE(Cary, (R + 1) * W);
}

INSTANTIATE_TEST_SUITE_P(Routes, TrasaPravidlaTest,
                         ::testing::Values(TPripad{"RightDownStrong", 10, {1, 1}, ">v", true},
                                           TPripad{"RightDownLight", 10, {1, 1}, ">v", false},
                                           TPripad{"ForthAndBackStrong", 10, {2, 2}, "><^v", true},
                                           TPripad{
                                               "EightMovesLight", 10, {1, 1}, ">>>vv<<^", false},
                                           TPripad{"PitchTwenty", 20, {1, 1}, "v>^", true},
                                           TPripad{"PitchFive", 5, {1, 1}, ">>v", true}),
                         [](const auto& Info) { return std::string(Info.param.Nazev); });

// One move right from cell (0, 0) to (1, 0) at pitch 10, strong: the line spans x 5..15 on rows
// 4..6, the arrow's tip at (11, 5) with its base seven pixels tall on column 8, and the mark
// around (1, 0)'s centre (15, 5) on the square 12..18 by 2..8.
TEST(TrasaTest, PutsTheArrowOnTheMoveAndTheMarkWhereItTurnsBack) {
  platform::TBitmapa Obraz(31, 21, Bila);
  DrawTrasu(Obraz, ZvedZ({0, 0}, ">"), 10, true);
  const platform::TPixel M = BarvaVybraneTrasy.Pixel();
  struct TBod {
    int X, Y;
    platform::TPixel Barva;
  };
  const TBod Body[] = {
      {5, 5, M},     {15, 5, M},    {5, 3, Bila},  {5, 7, Bila}, {4, 5, Bila},  // the line
      {11, 5, M},    {13, 3, Bila}, {8, 2, M},     {8, 8, M},    {7, 2, Bila},  // the arrow
      {9, 2, Bila},  {9, 3, M},     {10, 3, Bila}, {12, 2, M},   {18, 8, M},    // the mark
      {18, 2, M},    {12, 8, M},    {17, 3, Bila}, {15, 8, M},   {15, 9, Bila},
      {19, 5, Bila}, {0, 0, Bila},
  };
  for (const TBod& B : Body) {
    EXPECT_EQ(Obraz.Pixel(B.X, B.Y), B.Barva) << B.X << ", " << B.Y;
  }
}

// A mark on every cell where the patrol turns back: its last cell and the cell where a move is
// followed by its opposite; none on a cell it only passes.
TEST(TrasaTest, MarksEveryCellWhereThePatrolTurnsBack) {
  platform::TBitmapa Obraz(51, 31, Bila);
  // (1, 1) > (2, 1) > (3, 1) < (2, 1): it turns on (3, 1) and ends on (2, 1).
  DrawTrasu(Obraz, ZvedZ({1, 1}, ">><"), 10, false);
  const auto Znacka = [&](TPoint C) {
    // The mark's two top corners, which no line and at most one arrow of a horizontal route
    // reach.
    return Obraz.Pixel(10 * C.X + 2, 10 * C.Y + 2) == BarvaTrasy.Pixel() &&
           Obraz.Pixel(10 * C.X + 8, 10 * C.Y + 2) == BarvaTrasy.Pixel();
  };
  EXPECT_TRUE(Znacka({3, 1}));
  EXPECT_TRUE(Znacka({2, 1}));
  EXPECT_FALSE(Znacka({1, 1}));
  platform::TBitmapa Rovne(51, 31, Bila);
  DrawTrasu(Rovne, ZvedZ({1, 1}, ">>"), 10, false);
  EXPECT_EQ(Rovne.Pixel(22, 12), Bila) << "no mark on a cell passed";
  EXPECT_EQ(Rovne.Pixel(32, 12), BarvaTrasy.Pixel()) << "the mark on the last cell";
}

// A step that is not a side step (a patrol that wrapped around the grid) draws no line, and a
// route leaving the picture is clipped at its edge.
TEST(TrasaTest, SkipsStepsBetweenCellsThatAreNotNeighboursAndClips) {
  TZved Z;
  Z.Pos = {0, 0};
  Z.Trasa[0] = {2, 0};
  Z.DelkaTrasy = 1;
  platform::TBitmapa Obraz(31, 11, Bila);
  DrawTrasu(Obraz, Z, 10, true);
  EXPECT_EQ(Obraz.Pixel(10, 5), Bila);
  EXPECT_EQ(Obraz.Pixel(22, 2), BarvaVybraneTrasy.Pixel()) << "the mark on the last cell";

  platform::TBitmapa Okraj(11, 11, Bila);
  DrawTrasu(Okraj, ZvedZ({0, 0}, "^<"), 10, true);
  EXPECT_EQ(Okraj.Pixel(5, 0), BarvaVybraneTrasy.Pixel());
  EXPECT_EQ(Okraj.Pixel(5, 7), Bila);
}

// The view's look: every other scout's route light, the selected one strong and drawn as the
// patrol being edited; the export's: every route strong.
TEST(TrasaTest, DrawsTheSelectedScoutStrongOverTheOthersLight) {
  TBludisteData Data;
  Data.Sirka = 4;
  Data.Vyska = 4;
  Data.PocetZvedu = 2;
  Data.Zvedove[0] = ZvedZ({0, 0}, ">");
  Data.Zvedove[1] = ZvedZ({0, 2}, ">");
  const TZved Nahled = ZvedZ({0, 2}, "v");
  const auto Obraz = [&](bool Vsechny, std::int32_t Vybrany, const TZved* N) {
    platform::TBitmapa B(41, 41, Bila);
    DrawTrasy(B, Data, 10, Vsechny, Vybrany, N);
    return B;
  };
  const platform::TPixel Silna = BarvaVybraneTrasy.Pixel();
  const platform::TPixel Slaba = BarvaTrasy.Pixel();
  const platform::TBitmapa Vse = Obraz(true, 1, nullptr);
  EXPECT_EQ(Vse.Pixel(6, 5), Slaba);
  EXPECT_EQ(Vse.Pixel(6, 4), Bila) << "a light line is one pixel wide";
  EXPECT_EQ(Vse.Pixel(6, 24), Silna) << "the selected line is three pixels wide";
  const platform::TBitmapa Upraveny = Obraz(true, 1, &Nahled);
  EXPECT_EQ(Upraveny.Pixel(8, 25), Bila) << "the patrol being edited replaces the stored one";
  EXPECT_EQ(Upraveny.Pixel(5, 28), Silna);
  const platform::TBitmapa Jen = Obraz(false, 1, nullptr);
  EXPECT_EQ(Jen.Pixel(6, 5), Bila) << "without Vsechny only the selected route";
  EXPECT_EQ(Jen.Pixel(6, 24), Silna);
  EXPECT_EQ(Obraz(false, -1, nullptr), platform::TBitmapa(41, 41, Bila));
  platform::TBitmapa Export(41, 41, Bila);
  DrawTrasyExportu(Export, Data, 10);
  EXPECT_EQ(Export.Pixel(6, 4), Silna);
  EXPECT_EQ(Export.Pixel(6, 24), Silna);
}

}  // namespace
}  // namespace orvela
