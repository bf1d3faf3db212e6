#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "maze/Blud.h"

namespace orvela {
namespace {

// A maze from its rows ('.' free, anything else blocking); '&' and '#' mark the heroine and
// the television on free cells. Cells outside the rows are left as Mimo.
std::unique_ptr<TBludiste> Bludiste(const std::vector<std::string>& Radky, char16_t Mimo = u'.') {
  auto B = std::make_unique<TBludiste>();
  for (auto& Sloupec : B->Pole) {
    for (auto& Bunka : Sloupec) {
      Bunka = Mimo;
    }
  }
  B->Vyska = static_cast<int>(Radky.size());
  B->Sirka = static_cast<int>(Radky.at(0).size());
  for (int y = 0; y < B->Vyska; ++y) {
    for (int x = 0; x < B->Sirka; ++x) {
      const char C = Radky[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      B->Pole[x][y] = (C == '&' || C == '#') ? u'.' : static_cast<char16_t>(C);
      if (C == '&') {
        B->OrvelaX = x;
        B->OrvelaY = y;
      } else if (C == '#') {
        B->TelevizorX = x;
        B->TelevizorY = y;
      }
    }
  }
  return B;
}

std::vector<TPoint> Body(const TCesta& C) {
  return C.Delka < 0 ? std::vector<TPoint>{} : std::vector<TPoint>(C.Body, C.Body + C.Delka);
}

std::string Text(const std::vector<TPoint>& Body) {
  std::ostringstream T;
  for (const TPoint P : Body) {
    T << '(' << P.X << ',' << P.Y << ')';
  }
  return T.str();
}

struct TPresnaCesta {
  const char* Jmeno;
  std::vector<std::string> Radky;
  std::vector<TPoint> Cesta;
};

// Test names and failure messages show the case by its name.
void PrintTo(const TPresnaCesta& P, std::ostream* Os) {
  *Os << P.Jmeno;
}

class FindCestaExactTest : public ::testing::TestWithParam<TPresnaCesta> {};

TEST_P(FindCestaExactTest, PathCellByCell) {
  auto B = Bludiste(GetParam().Radky);
  const TCesta C = B->FindCesta();
  EXPECT_EQ(C.Delka, static_cast<int>(GetParam().Cesta.size()));
  EXPECT_EQ(Text(Body(C)), Text(GetParam().Cesta));
}

INSTANTIATE_TEST_SUITE_P(
    TieBreak, FindCestaExactTest,
    ::testing::Values(
        TPresnaCesta{"Staircase6x4FromCorner",
                     {"#.....", "......", "......", ".....&"},
                     {{5, 3}, {5, 2}, {4, 2}, {4, 1}, {3, 1}, {3, 0}, {2, 0}, {1, 0}, {0, 0}}},
        TPresnaCesta{"Staircase6x4Exchanged",
                     {"&.....", "......", "......", ".....#"},
                     {{0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}},
        TPresnaCesta{
            "Open3x5BottomRow", {"...", "...", "...", "...", "&.#"}, {{0, 4}, {1, 4}, {2, 4}}},
        TPresnaCesta{"DiagonalStartsUpward", {"#..", ".&.", "..."}, {{1, 1}, {1, 0}, {0, 0}}},
        TPresnaCesta{
            "UpBeforeDown", {"...", "&X#", "..."}, {{0, 1}, {0, 0}, {1, 0}, {2, 0}, {2, 1}}},
        TPresnaCesta{
            "LeftBeforeRight", {".&.", ".X.", ".#."}, {{1, 0}, {0, 0}, {0, 1}, {0, 2}, {1, 2}}},
        TPresnaCesta{"Neighbours", {"&#"}, {{0, 0}, {1, 0}}},
        TPresnaCesta{"NeighboursVertical", {"#", "&"}, {{0, 1}, {0, 0}}},
        TPresnaCesta{"AroundAWall",
                     {"&X#", ".X.", "..."},
                     {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}}},
        TPresnaCesta{"LastRowAndColumnCorridor",
                     {"&XXX", ".XX.", ".XX#", "...."},
                     {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}, {3, 2}}}),
    [](const auto& Info) { return std::string(Info.param.Jmeno); });

struct TZadnaCesta {
  const char* Jmeno;
  std::vector<std::string> Radky;
};

// Test names and failure messages show the case by its name.
void PrintTo(const TZadnaCesta& P, std::ostream* Os) {
  *Os << P.Jmeno;
}

class FindCestaNoneTest : public ::testing::TestWithParam<TZadnaCesta> {};

TEST_P(FindCestaNoneTest, GivesMinusOneAndWritesNoCell) {
  auto B = Bludiste(GetParam().Radky);
  const TCesta C = B->FindCesta();
  EXPECT_EQ(C.Delka, -1);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(C.Body[i], (TPoint{0, 0}));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FindCestaNoneTest,
                         ::testing::Values(TZadnaCesta{"WalledOff", {"&.X..", "..X.#", "XXX.."}},
                                           // Without '&' the heroine stays at (0, 0).
                                           TZadnaCesta{"HeroineOnObstacle", {"Y.", ".#"}},
                                           TZadnaCesta{"HeroineOnWall", {"X..", "...", "..#"}},
                                           // Free cells outside the maze are never entered.
                                           TZadnaCesta{"OnlyWayLiesOutside", {"&..", "XXX", "#.."}},
                                           TZadnaCesta{"OnlyWayBelowLastRow", {"&X#"}}),
                         [](const auto& Info) { return std::string(Info.param.Jmeno); });

TEST(FindCesta, HeroineOnTelevisionCellHasNoPath) {
  auto B = Bludiste({"...", "...", "..."});
  B->OrvelaX = B->TelevizorX = 1;
  B->OrvelaY = B->TelevizorY = 1;
  EXPECT_EQ(B->FindCesta().Delka, -1);
}

TEST(FindCesta, TelevisionOnObstacleNeedsTheObstacleSet) {
  // The same maze with the television's cell free finds the path; the obstacle alone refuses it.
  auto B = Bludiste({"&...", "...."});
  B->TelevizorX = 3;
  B->TelevizorY = 1;
  EXPECT_EQ(B->FindCesta().Delka, 5);
  B->Pole[3][1] = u'Z';
  const TCesta C = B->FindCesta();
  EXPECT_EQ(C.Delka, -1);
  // The descent went as far as the television's neighbour, yet no cell reached the result.
  for (const TPoint P : C.Body) {
    ASSERT_EQ(P, (TPoint{0, 0}));
  }
}

TEST(FindCesta, NewAndSingleCellMazes) {
  auto B = std::make_unique<TBludiste>();
  EXPECT_EQ(B->FindCesta().Delka, -1);
  ASSERT_EQ(B->NewBludiste(TPoint{1, 1}), 0);
  EXPECT_EQ(B->FindCesta().Delka, -1);
  ASSERT_EQ(B->NewBludiste(TPoint{2, 1}), 0);
  EXPECT_EQ(B->FindCesta().Delka, 2);
}

struct TMimo {
  const char* Jmeno;
  std::int32_t Sirka, Vyska;
  TPoint Orvela, Televizor;
};

// Test names and failure messages show the case by its name.
void PrintTo(const TMimo& P, std::ostream* Os) {
  *Os << P.Jmeno;
}

class FindCestaOutOfRangeTest : public ::testing::TestWithParam<TMimo> {};

// Sizes and positions the operations never produce but a file or a caller can leave: the search
// must report no path without touching memory outside the grids (the sanitizer build checks).
TEST_P(FindCestaOutOfRangeTest, GivesMinusOne) {
  auto B = std::make_unique<TBludiste>();
  ASSERT_EQ(B->NewBludiste(TPoint{80, 80}), 0);
  const TMimo& P = GetParam();
  B->Sirka = P.Sirka;
  B->Vyska = P.Vyska;
  B->OrvelaX = P.Orvela.X;
  B->OrvelaY = P.Orvela.Y;
  B->TelevizorX = P.Televizor.X;
  B->TelevizorY = P.Televizor.Y;
  EXPECT_EQ(B->FindCesta().Delka, -1);
}

INSTANTIATE_TEST_SUITE_P(Cases, FindCestaOutOfRangeTest,
                         ::testing::Values(TMimo{"WidthZero", 0, 5, {0, 0}, {0, 1}},
                                           TMimo{"HeightNegative", 5, -3, {0, 0}, {1, 0}},
                                           TMimo{"Width81", 81, 5, {0, 0}, {80, 0}},
                                           TMimo{"HeightHuge", 5, 1000000, {0, 0}, {0, 1}},
                                           TMimo{"TelevisionRight", 10, 10, {0, 0}, {10, 0}},
                                           TMimo{"TelevisionNegative", 10, 10, {0, 0}, {0, -1}},
                                           TMimo{"TelevisionFar", 10, 10, {0, 0}, {5000, 5000}},
                                           TMimo{"HeroineBelow", 10, 10, {0, 10}, {0, 0}},
                                           TMimo{"HeroineNegative", 10, 10, {-1, 0}, {0, 0}}),
                         [](const auto& Info) { return std::string(Info.param.Jmeno); });

TEST(FindCesta, ScoutsDoNotBlockAndNothingPersistentChanges) {
  auto B = Bludiste({"&.X", "X.X", "X.#"});
  B->AddZved(TPoint{1, 1}, u"^v");
  B->AddZved(TPoint{1, 0}, u"");
  TBludisteData Pred;
  B->GetData(Pred);
  const TCesta Prvni = B->FindCesta();
  const TCesta Druha = B->FindCesta();
  EXPECT_EQ(Text(Body(Prvni)), "(0,0)(1,0)(1,1)(1,2)(2,2)");
  EXPECT_EQ(Text(Body(Druha)), Text(Body(Prvni)));
  TBludisteData Po;
  B->GetData(Po);
  EXPECT_EQ(std::memcmp(&Pred, &Po, sizeof Pred), 0);
}

// Independent breadth-first distance from the television, over free cells of the maze.
int Vzdalenost(const TBludiste& B) {
  std::vector<int> D(static_cast<std::size_t>(B.Sirka * B.Vyska), -1);
  const auto I = [&](int x, int y) { return static_cast<std::size_t>(y * B.Sirka + x); };
  std::deque<TPoint> Fronta{TPoint{B.TelevizorX, B.TelevizorY}};
  D[I(B.TelevizorX, B.TelevizorY)] = 0;
  while (!Fronta.empty()) {
    const TPoint P = Fronta.front();
    Fronta.pop_front();
    for (const TPoint S : {TPoint{1, 0}, TPoint{-1, 0}, TPoint{0, 1}, TPoint{0, -1}}) {
      const TPoint N{P.X + S.X, P.Y + S.Y};
      if (N.X >= 0 && N.X < B.Sirka && N.Y >= 0 && N.Y < B.Vyska && B.Pole[N.X][N.Y] == u'.' &&
          D[I(N.X, N.Y)] < 0) {
        D[I(N.X, N.Y)] = D[I(P.X, P.Y)] + 1;
        Fronta.push_back(N);
      }
    }
  }
  return D[I(B.OrvelaX, B.OrvelaY)];
}

// The path is a chain of neighbouring free cells of the maze from the heroine to the
// television, as long as the shortest one.
void OverCestu(const TBludiste& B, const TCesta& C, int Vzdal) {
  ASSERT_EQ(C.Delka, Vzdal + 1);
  EXPECT_EQ(C.Body[0], (TPoint{B.OrvelaX, B.OrvelaY}));
  EXPECT_EQ(C.Body[C.Delka - 1], (TPoint{B.TelevizorX, B.TelevizorY}));
  for (int i = 0; i < C.Delka; ++i) {
    const TPoint P = C.Body[i];
    ASSERT_TRUE(P.X >= 0 && P.X < B.Sirka && P.Y >= 0 && P.Y < B.Vyska) << i;
    ASSERT_EQ(B.Pole[P.X][P.Y], u'.') << i;
    if (i > 0) {
      const TPoint Q = C.Body[i - 1];
      ASSERT_EQ(std::abs(P.X - Q.X) + std::abs(P.Y - Q.Y), 1) << i;
    }
  }
}

TEST(FindCesta, RandomMazesMatchIndependentDistance) {
  std::mt19937 Gen(777);
  const auto Nahoda = [&](int Od, int Do) { return std::uniform_int_distribution<>(Od, Do)(Gen); };
  auto B = std::make_unique<TBludiste>();
  int Nalezeno = 0;
  int Nenalezeno = 0;
  for (int Kolo = 0; Kolo < 400; ++Kolo) {
    SCOPED_TRACE(Kolo);
    B->Sirka = Nahoda(1, 80);
    B->Vyska = Nahoda(1, 80);
    const int Hustota = Nahoda(0, 45);  // percent of walls
    for (int x = 0; x < MaxRozmer; ++x) {
      for (int y = 0; y < MaxRozmer; ++y) {
        // Outside the maze everything is free: a search that leaks out finds shortcuts.
        const bool Uvnitr = x < B->Sirka && y < B->Vyska;
        B->Pole[x][y] = Uvnitr && Nahoda(0, 99) < Hustota ? u'X' : u'.';
      }
    }
    B->OrvelaX = Nahoda(0, B->Sirka - 1);
    B->OrvelaY = Nahoda(0, B->Vyska - 1);
    B->TelevizorX = Nahoda(0, B->Sirka - 1);
    B->TelevizorY = Nahoda(0, B->Vyska - 1);
    B->Pole[B->OrvelaX][B->OrvelaY] = u'.';
    B->Pole[B->TelevizorX][B->TelevizorY] = u'.';
    const TCesta C = B->FindCesta();
    const int D = Vzdalenost(*B);
    if (D <= 0) {
      EXPECT_EQ(C.Delka, -1);
      ++Nenalezeno;
    } else {
      OverCestu(*B, C, D);
      ++Nalezeno;
    }
  }
  // The table of random mazes exercises both outcomes.
  EXPECT_GT(Nalezeno, 100);
  EXPECT_GT(Nenalezeno, 20);
}

// 40 free rows of 80 joined at alternate ends; the one path from end to end has 3239 cells.
std::unique_ptr<TBludiste> Had() {
  std::vector<std::string> Radky;
  for (int y = 0; y < 80; ++y) {
    if (y % 2 == 0) {
      Radky.push_back(std::string(80, '.'));
    } else {
      std::string R(80, 'X');
      R[(y / 2) % 2 == 0 ? 79 : 0] = '.';
      Radky.push_back(R);
    }
  }
  Radky[0][0] = '&';
  Radky[78][0] = '#';  // row 78 is entered from its right end
  return Bludiste(Radky, u'X');
}

TEST(FindCesta, SerpentineLongerThan2048IsFoundWhole) {
  auto B = Had();
  const TCesta C = B->FindCesta();
  ASSERT_EQ(C.Delka, 3239);
  OverCestu(*B, C, Vzdalenost(*B));
}

TEST(FindCesta, OpenMazeCornersAndStaircase) {
  auto B = std::make_unique<TBludiste>();
  ASSERT_EQ(B->NewBludiste(TPoint{80, 80}), 0);
  const TCesta C = B->FindCesta();
  ASSERT_EQ(C.Delka, 159);
  EXPECT_EQ(C.Body[0], (TPoint{0, 0}));
  // From (0, 0) toward (79, 79): down first, then right, alternating.
  EXPECT_EQ(C.Body[1], (TPoint{0, 1}));
  EXPECT_EQ(C.Body[2], (TPoint{1, 1}));
  EXPECT_EQ(C.Body[157], (TPoint{78, 79}));
  OverCestu(*B, C, Vzdalenost(*B));
}

}  // namespace
}  // namespace orvela
