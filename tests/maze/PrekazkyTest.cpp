/*
 * Tests FindPrekazky, which returns a route from the heroine to the television together with Pocet
 * (obstacle cells on it), Delka (its length), Body (its cells) and Prekazka (a mark for each
 * cell). Hand-made mazes fix the count, the marks and, where ties settle it, the whole route.
 * Further tests cover a heroine standing on the television, out-of-range fields giving Pocet -1,
 * scouts that do not block, and a full-size serpentine. Random mazes are checked against the
 * Dijkstra and brute-force oracles and against FindCesta. Every route must also give an empty
 * string from OverTrasu.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "AnalyzaOracles.h"
#include "maze/Blud.h"
#include "tests/support/maze/Oracles.h"

namespace orvela {
namespace {

using test::MazeFromRows;

using test::Text;

// Copies the first Delka cells of Body; the max with 0 keeps a negative Delka from making a
// reversed range, so such a route yields an empty vector.
std::vector<TPoint> Trasa(const TPrekazky& R) {
  return std::vector<TPoint>(R.Body, R.Body + std::max(R.Delka, 0));
}

// Only the first Delka entries are read, so marks beyond the route never count; the result is
// compared in route order against TPripad::Prekazky.
std::vector<TPoint> Oznacene(const TPrekazky& R) {
  std::vector<TPoint> Vysledek;
  for (int i = 0; i < R.Delka; ++i) {
    if (R.Prekazka[i]) {
      Vysledek.push_back(R.Body[i]);
    }
  }
  return Vysledek;
}

// PodOrvelou and PodTelevizorem are the characters left under the heroine and the television. An
// empty Trasa skips the route comparison, for mazes where equal routes leave it open.
struct TPripad {
  const char* Jmeno;
  std::vector<std::string> Radky;
  int Pocet;
  int Delka;
  std::vector<TPoint> Prekazky;  // the marked cells, in route order
  std::vector<TPoint> Trasa;     // the whole route, when it is the only one or fixed by ties
  char16_t PodOrvelou = u'.';
  char16_t PodTelevizorem = u'.';
};

// Lets gtest name a failing case by its Jmeno.
void PrintTo(const TPripad& P, std::ostream* Os) {
  *Os << P.Jmeno;
}

class FindPrekazkyCaseTest : public ::testing::TestWithParam<TPripad> {};

TEST_P(FindPrekazkyCaseTest, CountMarksAndRoute) {
  const TPripad& P = GetParam();
  auto B =
      MazeFromRows(P.Radky, {}, {.PodOrvelou = P.PodOrvelou, .PodTelevizorem = P.PodTelevizorem});
  const TPrekazky R = B->FindPrekazky();
  EXPECT_EQ(R.Pocet, P.Pocet);
  EXPECT_EQ(R.Delka, P.Delka);
  EXPECT_EQ(Text(Oznacene(R)), Text(P.Prekazky));
  if (!P.Trasa.empty()) {
    EXPECT_EQ(Text(Trasa(R)), Text(P.Trasa));
  }
  EXPECT_EQ(test::OverTrasu(*B, R), "");
}

// FewerObstaclesBeforeFewerCells shows that obstacles count before length: 7 free cells beat the 3
// cells through one X. OwnCellsNotCounted shows that the characters under the heroine and the
// television are never counted, even when they are not dots.
INSTANTIATE_TEST_SUITE_P(
    Mazes, FindPrekazkyCaseTest,
    ::testing::Values(
        TPripad{"SingleWallBetweenHalves",
                {"..X..", "&.X.#", "..X.."},
                1,
                5,
                {{2, 1}},
                {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        TPripad{"AlreadyOpen", {"&..", ".X.", "..#"}, 0, 5, {}, {}},
        TPripad{"FewerObstaclesBeforeFewerCells",
                {"&X#", ".X.", "..."},
                0,
                7,
                {},
                {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}}},
        TPripad{"TwoWallsInARow", {"&XX#"}, 2, 4, {{1, 0}, {2, 0}}, {}},
        TPripad{"TwoWallsAroundAFreeCell",
                {"&X.X#", "XX.XX", "X...X"},
                2,
                5,
                {{1, 0}, {3, 0}},
                {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        TPripad{"AnyCharacterOtherThanDotIsAnObstacle", {"&~#"}, 1, 3, {{1, 0}}, {}},
        TPripad{"OwnCellsNotCounted", {"&.#"}, 0, 3, {}, {}, u'X', u'Z'},
        TPripad{"OwnCellsSideBySide", {"&#"}, 0, 2, {}, {}, u'X', u'X'},
        TPripad{"TelevisionInAWalledRoom",
                {"&....", ".XXX.", ".X#X.", ".XXX."},
                1,
                5,
                {{1, 2}},
                {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}},
        TPripad{"OpenSquareStartsUpward", {"#.", ".&"}, 0, 3, {}, {{1, 1}, {1, 0}, {0, 0}}}));

// With no obstacle in the way the route is a shortest path, as long as FindCesta's.
TEST(FindPrekazkyTest, OpenRouteIsAsLongAsTheShortestPath) {
  auto B = MazeFromRows({"&.X....", ".XX.XX.", "...X..#", "X.....X"});
  const TPrekazky R = B->FindPrekazky();
  EXPECT_EQ(R.Pocet, 0);
  // With Pocet 0 the route must be as short as FindCesta's path.
  EXPECT_EQ(R.Delka, B->FindCesta().Delka);
  EXPECT_EQ(test::OverTrasu(*B, R), "");
}

TEST(FindPrekazkyTest, HeroineOnTheTelevisionIsARouteOfOneCell) {
  auto B = std::make_unique<TBludiste>();
  B->NewBludiste(TPoint{4, 3});
  B->SetTelevizor(TPoint{2, 1});
  B->SetOrvela(TPoint{2, 1});
  const TPrekazky R = B->FindPrekazky();
  EXPECT_EQ(R.Pocet, 0);
  // One cell, unmarked, because her cell is the goal.
  EXPECT_EQ(R.Delka, 1);
  EXPECT_EQ(R.Body[0], (TPoint{2, 1}));
  EXPECT_FALSE(R.Prekazka[0]);
}

TEST(FindPrekazkyTest, OutOfRangeGivesMinusOneAndNoRoute) {
  // The unfilled maze is tried as well as six filled ones, each broken in a single field: a
  // coordinate one past the edge or -1, a width of MaxRozmer + 1, or a height of 0.
  auto Nova = std::make_unique<TBludiste>();  // 0 x 0
  std::vector<std::unique_ptr<TBludiste>> Bludiste;
  Bludiste.push_back(std::move(Nova));
  for (const auto& Zmen : std::vector<void (*)(TBludiste&)>{
           [](TBludiste& B) { B.OrvelaX = B.Sirka; },
           [](TBludiste& B) { B.OrvelaY = -1; },
           [](TBludiste& B) { B.TelevizorY = B.Vyska; },
           [](TBludiste& B) { B.TelevizorX = -1; },
           [](TBludiste& B) { B.Sirka = MaxRozmer + 1; },
           [](TBludiste& B) { B.Vyska = 0; },
       }) {
    auto B = MazeFromRows({"&...", "...#"});
    Zmen(*B);
    Bludiste.push_back(std::move(B));
  }
  for (const auto& B : Bludiste) {
    const TPrekazky R = B->FindPrekazky();
    EXPECT_EQ(R.Pocet, -1);
    EXPECT_EQ(R.Delka, 0);
    // Even a refused search leaves Body[0] at (0, 0).
    EXPECT_EQ(R.Body[0], (TPoint{0, 0}));
  }
}

TEST(FindPrekazkyTest, ScoutsDoNotBlock) {
  auto B = MazeFromRows({"&...#"}, {{{1, 0}, u""}, {{2, 0}, u"<>"}, {{3, 0}, u"<"}});
  const TPrekazky R = B->FindPrekazky();
  EXPECT_EQ(R.Pocet, 0);
  // The scouts stand on (1, 0) to (3, 0), yet the route runs straight through them, with neither
  // obstacles nor detours.
  EXPECT_EQ(R.Delka, 5);
}

// A path longer than FindCesta's 2048 cells, in an 80 x 80 maze.
TEST(FindPrekazkyTest, SerpentineOfFullSize) {
  auto B = std::make_unique<TBludiste>();
  B->NewBludiste(TPoint{80, 80});
  // Rows 1, 3, ..., 79 become walls with one gap each, at x = 79 when y / 2 is even and at x = 0
  // otherwise, so the free rows join into one winding corridor.
  for (int y = 1; y < 80; y += 2) {
    for (int x = 0; x < 80; ++x) {
      B->Pole[x][y] = u'X';
    }
    B->Pole[(y / 2) % 2 == 0 ? 79 : 0][y] = u'.';
  }
  B->TelevizorX = 0;
  B->TelevizorY = 78;
  const TPrekazky Otevrena = B->FindPrekazky();
  EXPECT_EQ(Otevrena.Pocet, 0);
  // The heroine starts at (0, 0), and the route runs over all 40 even rows of 80 cells plus the 39
  // gaps: 40 * 80 + 39 = 3239.
  EXPECT_EQ(Otevrena.Delka, 3239);
  EXPECT_EQ(test::OverTrasu(*B, Otevrena), "");

  // With row 0 closed off, the route cuts through the wall under the heroine to (0, 2) and
  // follows the serpentine from there: 2 cells and the 3079 from (0, 2) on.
  B->Pole[79][1] = u'X';
  const TPrekazky Zavrena = B->FindPrekazky();
  EXPECT_EQ(Zavrena.Pocet, 1);
  EXPECT_EQ(Zavrena.Delka, 3081);
  EXPECT_EQ(Text(Oznacene(Zavrena)), Text({{0, 1}}));
  EXPECT_EQ(test::OverTrasu(*B, Zavrena), "");
  // DijkstraPrekazky must agree on the length of the cheapest route.
  const test::TCena Cena = test::DijkstraPrekazky(*B);
  EXPECT_EQ(Zavrena.Delka, Cena.Delka);
}

// Small random mazes: the count is the least number of cells to clear, tried set by set, and
// the route is a cheapest one by (obstacles, cells).
TEST(FindPrekazkyTest, AgreesWithTheOraclesOnRandomMazes) {
  std::mt19937 Gen(20240611);
  int Zkousene = 0;
  for (int i = 0; i < 400; ++i) {
    // The first 300 mazes are also checked by BrutePrekazky, which tries sets of up to 3 cells.
    auto B = test::NahodneBludiste(Gen, i < 300 ? 5 : 16, 2, 3);
    const TPrekazky R = B->FindPrekazky();
    SCOPED_TRACE("maze " + std::to_string(i));
    ASSERT_EQ(test::OverTrasu(*B, R), "");
    const test::TCena Cena = test::DijkstraPrekazky(*B);
    ASSERT_EQ(R.Pocet, Cena.Pocet);
    ASSERT_EQ(R.Delka, Cena.Delka);
    if (i < 300) {
      const int Brute = test::BrutePrekazky(*B, 3);
      if (Brute >= 0) {
        ++Zkousene;
        ASSERT_EQ(R.Pocet, Brute);
      } else {
        // A negative brute result means no set of 3 or fewer opens a way, so the count must be
        // larger.
        ASSERT_GT(R.Pocet, 3);
      }
    }
    const TCesta C = B->FindCesta();
    // Whenever a free path exists, the route needs no obstacle and is exactly as long as that
    // path.
    if (C.Delka > 0) {
      ASSERT_EQ(R.Pocet, 0);
      ASSERT_EQ(R.Delka, C.Delka);
    }
  }
  EXPECT_GT(Zkousene, 250);  // the brute force really decided most cases
}

}  // namespace
}  // namespace orvela
