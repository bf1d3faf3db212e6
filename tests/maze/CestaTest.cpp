#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "maze/Blud.h"
#include "maze/Cesta.h"
#include "tests/support/maze/MazeBuilders.h"
#include "tests/support/maze/Oracles.h"

namespace orvela {
namespace {

using test::MazeFromRows;

std::vector<TPoint> Body(const TCesta& C) {
  return C.Delka < 0 ? std::vector<TPoint>{} : std::vector<TPoint>(C.Body, C.Body + C.Delka);
}

using test::Text;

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
  auto B = MazeFromRows(GetParam().Radky);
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
  auto B = MazeFromRows(GetParam().Radky);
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
  auto B = MazeFromRows({"...", "...", "..."});
  B->OrvelaX = B->TelevizorX = 1;
  B->OrvelaY = B->TelevizorY = 1;
  EXPECT_EQ(B->FindCesta().Delka, -1);
}

TEST(FindCesta, TelevisionOnObstacleNeedsTheObstacleSet) {
  // The same maze with the television's cell free finds the path; the obstacle alone refuses it.
  auto B = MazeFromRows({"&...", "...."});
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
  auto B = MazeFromRows({"&.X", "X.X", "X.#"}, {{{1, 1}, u"^v"}, {{1, 0}, u""}});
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

// Whole results, all 6400 entries of Body included, against the search as first written, and
// the path against an independent distance.
TEST(FindCesta, RandomMazesMatchTheLiteralSearch) {
  auto W = std::make_unique<test::TDoslovnaPamet>();
  int Nalezeno = 0;
  int Nenalezeno = 0;
  for (std::uint32_t Kolo = 0; Kolo < 400; ++Kolo) {
    SCOPED_TRACE(Kolo);
    auto B = test::RandomMaze(777 + Kolo);
    const auto C = std::make_unique<TCesta>(B->FindCesta());
    const auto Doslovna = std::make_unique<TCesta>(test::FindCestaLiteral(*B, *W));
    ASSERT_EQ(C->Delka, Doslovna->Delka);
    ASSERT_EQ(Text(Body(*C)), Text(Body(*Doslovna)));
    ASSERT_TRUE(std::equal(C->Body, C->Body + MaxBodu, Doslovna->Body));
    const int D = test::MeasureVzdalenost(*B);
    if (D <= 0) {
      EXPECT_EQ(C->Delka, -1);
      ++Nenalezeno;
    } else {
      OverCestu(*B, *C, D);
      ++Nalezeno;
    }
  }
  // The table of random mazes exercises both outcomes.
  EXPECT_GT(Nalezeno, 100);
  EXPECT_GT(Nenalezeno, 20);
}

TEST(FindCesta, SerpentineLongerThan2048IsFoundWhole) {
  auto B = test::SerpentineMaze();
  const TCesta C = B->FindCesta();
  ASSERT_EQ(C.Delka, 3239);
  OverCestu(*B, C, test::MeasureVzdalenost(*B));
}

TEST(FindCesta, OpenMazeCornersAndStaircase) {
  auto B = test::OpenMaze();
  const TCesta C = B->FindCesta();
  ASSERT_EQ(C.Delka, 159);
  EXPECT_EQ(C.Body[0], (TPoint{0, 0}));
  // From (0, 0) toward (79, 79): down first, then right, alternating.
  EXPECT_EQ(C.Body[1], (TPoint{0, 1}));
  EXPECT_EQ(C.Body[2], (TPoint{1, 1}));
  EXPECT_EQ(C.Body[157], (TPoint{78, 79}));
  OverCestu(*B, C, test::MeasureVzdalenost(*B));
}

// The phases over the framed grid, as other searches use them.

constexpr std::int32_t Znacka = 7;  // what the working storage held before

std::unique_ptr<TPracovniPamet> ZnackovanaPamet() {
  auto P = std::make_unique<TPracovniPamet>();
  std::fill(&P->Vzdalenost[0][0],
            &P->Vzdalenost[0][0] + TPracovniPamet::SRamem * TPracovniPamet::SRamem, Znacka);
  std::fill(std::begin(P->Fronta), std::end(P->Fronta), Znacka);
  P->DelkaFronty = P->ZacatekFronty = Znacka;
  return P;
}

TEST(PrepareVzdalenost, FramesTheMazeAndLeavesTheColumnsBeyond) {
  // Cells outside the rows are free: the frame must block them all the same.
  auto B = MazeFromRows({".X.", "k.."});
  auto P = ZnackovanaPamet();
  ASSERT_TRUE(PrepareVzdalenost(*B, *P));
  EXPECT_EQ(P->DelkaFronty, 0);
  EXPECT_EQ(P->ZacatekFronty, 0);
  for (int x = -1; x <= MaxRozmer; ++x) {
    for (int y = -1; y <= MaxRozmer; ++y) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      std::int32_t Ocekavane = Zablokovana;
      if (x > 3) {
        Ocekavane = Znacka;
      } else if (LiesInside(*B, x, y)) {
        Ocekavane = B->Pole[x][y] == u'.' ? Nedosazena : Zablokovana;
      }
      ASSERT_EQ((&P->Vzdalenost[0][0])[IndexOfBunka(x, y)], Ocekavane);
      ASSERT_EQ(P->Vzdalenost[x + 1][y + 1], Ocekavane);
    }
  }
  EXPECT_EQ(BunkaOfIndex(IndexOfBunka(2, 1)), (TPoint{2, 1}));
  EXPECT_EQ(BunkaOfIndex(0), (TPoint{-1, -1}));
}

TEST(PrepareVzdalenost, RefusesASizeOutsideTheGridAndWritesNothing) {
  for (const TPoint Rozmer :
       {TPoint{0, 5}, TPoint{5, 0}, TPoint{81, 5}, TPoint{5, 81}, TPoint{-1, 5}}) {
    SCOPED_TRACE(testing::Message() << Rozmer.X << "x" << Rozmer.Y);
    auto B = test::OpenMaze();
    B->Sirka = Rozmer.X;
    B->Vyska = Rozmer.Y;
    auto P = ZnackovanaPamet();
    ASSERT_FALSE(PrepareVzdalenost(*B, *P));
    EXPECT_TRUE(std::all_of(&P->Vzdalenost[0][0],
                            &P->Vzdalenost[0][0] + TPracovniPamet::SRamem * TPracovniPamet::SRamem,
                            [](std::int32_t v) { return v == Znacka; }));
    EXPECT_EQ(P->DelkaFronty, Znacka);
  }
}

// The spread stops where the search as first written stops its first phase: the same counts,
// and the same cells waiting in the queue, in the same order.
TEST(SpreadFromTelevizor, StopsWithTheLiteralSearchsCountsAndQueue) {
  auto W = std::make_unique<test::TDoslovnaPamet>();
  auto P = ZnackovanaPamet();
  int Nalezeno = 0;
  for (std::uint32_t Kolo = 0; Kolo < 100; ++Kolo) {
    SCOPED_TRACE(Kolo);
    auto B = test::RandomMaze(4242 + Kolo);
    test::FindCestaLiteral(*B, *W);
    ASSERT_TRUE(PrepareVzdalenost(*B, *P));
    const bool Nalezena = SpreadFromTelevizor(*B, *P);
    Nalezeno += Nalezena;
    EXPECT_EQ(Nalezena, test::ExpectedDelka(*B) > 0);
    for (int x = 0; x < B->Sirka; ++x) {
      for (int y = 0; y < B->Vyska; ++y) {
        const int Doslovne = W->Vzdalenost[x][y];
        const std::int32_t Ocekavane =
            Doslovne >= 0 ? Doslovne : (B->Pole[x][y] == u'.' ? Nedosazena : Zablokovana);
        ASSERT_EQ(P->Vzdalenost[x + 1][y + 1], Ocekavane) << x << "," << y;
      }
    }
    const int Ceka = P->DelkaFronty - P->ZacatekFronty;
    ASSERT_EQ(Ceka, Nalezena ? W->DelkaFronty : 0);
    for (int i = 0; i < Ceka; ++i) {
      ASSERT_EQ(BunkaOfIndex(P->Fronta[P->ZacatekFronty + i]), W->Fronta[i]) << i;
    }
  }
  EXPECT_GT(Nalezeno, 30);
}

// A TCesta that already holds cells: the search writes Delka and the path's cells, no more.
TEST(FindCestaOverStorage, WritesOnlyThePathIntoTheResult) {
  const auto Vysledek = std::make_unique<TCesta>();
  std::fill(std::begin(Vysledek->Body), std::end(Vysledek->Body), TPoint{-5, -5});
  auto P = ZnackovanaPamet();
  auto B = MazeFromRows({"#.....", "......", "......", ".....&"});
  FindCesta(*B, *P, *Vysledek);
  ASSERT_EQ(Vysledek->Delka, 9);
  EXPECT_EQ(Text(Body(*Vysledek)), "(5,3)(5,2)(4,2)(4,1)(3,1)(3,0)(2,0)(1,0)(0,0)");
  EXPECT_TRUE(std::all_of(Vysledek->Body + 9, std::end(Vysledek->Body), [](TPoint Bod) {
    return Bod == TPoint{-5, -5};
  }));

  // No path: the television's cell is not free, and the descent would stall beside it.
  std::fill(std::begin(Vysledek->Body), std::end(Vysledek->Body), TPoint{-5, -5});
  B->Pole[0][0] = u'k';
  FindCesta(*B, *P, *Vysledek);
  EXPECT_EQ(Vysledek->Delka, -1);
  EXPECT_TRUE(std::all_of(std::begin(Vysledek->Body), std::end(Vysledek->Body), [](TPoint Bod) {
    return Bod == TPoint{-5, -5};
  }));
}

TEST(DescendFromOrvela, StallsBesideATelevisionThatIsNotFree) {
  auto B = MazeFromRows({"&..", "..#"});
  B->Pole[2][1] = u'k';
  auto P = ZnackovanaPamet();
  ASSERT_TRUE(PrepareVzdalenost(*B, *P));
  ASSERT_TRUE(SpreadFromTelevizor(*B, *P));
  const auto Vysledek = std::make_unique<TCesta>();
  Vysledek->Delka = 99;
  EXPECT_FALSE(DescendFromOrvela(*B, *P, *Vysledek));
  EXPECT_EQ(Vysledek->Delka, 99);
  // Down first, then right: it stood beside the television when the budget ran out, and
  // wrote no further cell.
  EXPECT_EQ(Vysledek->Body[0], (TPoint{0, 0}));
  EXPECT_EQ(Vysledek->Body[1], (TPoint{0, 1}));
  EXPECT_EQ(Vysledek->Body[2], (TPoint{1, 1}));
  EXPECT_EQ(Vysledek->Body[3], (TPoint{0, 0}));
}

}  // namespace
}  // namespace orvela
