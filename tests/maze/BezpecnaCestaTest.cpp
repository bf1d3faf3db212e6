#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "AnalyzaOracles.h"
#include "maze/BezpecnaCesta.h"
#include "maze/Blud.h"
#include "maze/Hlidky.h"
#include "maze/Uroven.h"
#include "tests/support/maze/Oracles.h"

namespace orvela {
namespace {

using test::MazeFromRows;
using test::TZvedZadani;

using test::Text;

TEST(ZvedNaKrokuTest, PatrolGoesForthAndBack) {
  TBludiste B;
  B.AddZved(TPoint{5, 5}, u">>v");
  const std::vector<TPoint> Ocekavane{{5, 5}, {6, 5}, {7, 5}, {7, 6}, {7, 5}, {6, 5},
                                      {5, 5}, {6, 5}, {7, 5}, {7, 6}, {7, 5}, {6, 5}};
  std::vector<TPoint> Skutecne;
  for (int t = 0; t < 12; ++t) {
    Skutecne.push_back(ZvedNaKroku(B.Zvedove[0], t));
  }
  EXPECT_EQ(Text(Skutecne), Text(Ocekavane));
  EXPECT_EQ(ZvedNaKroku(B.Zvedove[0], -1), (TPoint{6, 5}));
  EXPECT_EQ(ZvedNaKroku(B.Zvedove[0], 6'000'000'000'003), (TPoint{7, 6}));
}

TEST(ZvedNaKrokuTest, WithoutMovesTheScoutStandsStill) {
  TBludiste B;
  B.AddZved(TPoint{-3, 2}, u"");
  for (const std::int64_t t : {0, 1, 2, 7, 1680, -5}) {
    EXPECT_EQ(ZvedNaKroku(B.Zvedove[0], t), (TPoint{-3, 2}));
  }
}

TEST(ZvedNaKrokuTest, AgreesWithTheForthAndBackList) {
  std::mt19937 Gen(77);
  for (int i = 0; i < 100; ++i) {
    auto B = test::NahodneBludiste(Gen, 10, 5, 8);
    for (int z = 0; z < B->PocetZvedu; ++z) {
      for (std::int64_t t = 0; t < 40; ++t) {
        ASSERT_EQ(ZvedNaKroku(B->Zvedove[z], t), test::ZvedVCase(B->Zvedove[z], t));
      }
    }
  }
}

struct TPripad {
  const char* Jmeno;
  std::vector<std::string> Radky;
  std::vector<TZvedZadani> Zvedove;
  int Kroku;
  bool Ceka;  // the way has a wait
};

void PrintTo(const TPripad& P, std::ostream* Os) {
  *Os << P.Jmeno;
}

class FindBezpecnaCestaCaseTest : public ::testing::TestWithParam<TPripad> {};

TEST_P(FindBezpecnaCestaCaseTest, StepsAndWay) {
  const TPripad& P = GetParam();
  auto B = MazeFromRows(P.Radky, P.Zvedove);
  const TBezpecnaCesta C = B->FindBezpecnaCesta();
  EXPECT_EQ(C.Kroku, P.Kroku);
  EXPECT_EQ(test::OverBezpecnou(*B, C), "") << Text(C.Body);
  EXPECT_EQ(C.Kroku, test::BfsBezpecna(*B, test::HorizontBezpecne(*B)));
  const bool Ceka = std::adjacent_find(C.Body.begin(), C.Body.end()) != C.Body.end();
  EXPECT_EQ(Ceka, P.Ceka) << Text(C.Body);
}

// The corridor of CrtCorridor: she waits on (0, 0) until she can run through (1, 0) .. (5, 0)
// without a stop. The scout on cell (x, 0) leaves it for one step of its period 2 L, at the
// steps r = L (start on the cell, L - 1 steps in place, then up) or r = 0 (start above it, down,
// then in place). With L = 8, 7, 3, 5, 1 and these choices she enters (x, 0) at step 1671 + x,
// the first step that fits all five periods (common period 1680), and reaches the television
// at step 1677.
const std::vector<TZvedZadani> Strazci{{{1, 0}, u"aaaaaaa^"},
                                       {{2, 0}, u"aaaaaa^"},
                                       {{3, -1}, u"vaa"},
                                       {{4, 0}, u"aaaa^"},
                                       {{5, -1}, u"v"}};

INSTANTIATE_TEST_SUITE_P(
    Mazes, FindBezpecnaCestaCaseTest,
    ::testing::Values(
        TPripad{"NoScoutsShortestPath", {"&...#"}, {}, 4, false},
        TPripad{"ScoutBlocksUntilItWalksAway", {"&...#", "XX.XX"}, {{{2, 0}, u"v"}}, 5, true},
        TPripad{"ScoutOnTheTelevisionWhenSheArrives", {"&.#"}, {{{2, 0}, u"v"}}, 3, true},
        TPripad{"HeadOnSwapIsCaught", {"&.#"}, {{{1, 0}, u"<"}}, -1, false},
        TPripad{"NoPassingInACorridor", {"&...#"}, {{{3, 0}, u"<<"}}, -1, false},
        TPripad{"SideStepAvoidsTheSwap", {"&.#", "..."}, {{{1, 0}, u"<"}}, 4, false},
        TPripad{"ScoutOnTheStartCell", {"&.#"}, {{{0, 0}, u">"}}, -1, false},
        TPripad{"StandingScoutOnTheOnlyPassage", {"&..#", "X.XX"}, {{{2, 0}, u""}}, -1, false},
        TPripad{"ScoutOutsideTheMazeNeverMeetsHer", {"&.#"}, {{{-1, 0}, u"^^"}}, 2, false},
        TPripad{"ScoutThroughWalls",
                {"&.X", "X.X", "X.#"},
                {{{2, 0}, u"<vvv"}},  // (2,0) (1,0) (1,1) (1,2) (1,3) and back
                5,
                true},
        TPripad{"CrtCorridor", {"&.....#"}, Strazci, 1677, true}));

TEST(FindBezpecnaCestaTest, CommonPeriodOfTheCorridorIs1680) {
  auto B = MazeFromRows({"&.....#"}, Strazci);
  EXPECT_EQ(test::Perioda(*B), 1680);
  const TBezpecnaCesta C = B->FindBezpecnaCesta();
  ASSERT_EQ(C.Kroku, 1677);
  // The last run, without a stop, from the first step that fits every period.
  const std::vector<TPoint> Konec(C.Body.begin() + 1671, C.Body.end());
  EXPECT_EQ(Text(Konec), Text({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}));
}

TEST(FindBezpecnaCestaTest, HeroineOnTheTelevisionTakesNoStep) {
  auto B = MazeFromRows({"&.."}, {{{2, 0}, u"<"}});
  B->TelevizorX = B->OrvelaX;
  B->TelevizorY = B->OrvelaY;
  const TBezpecnaCesta C = B->FindBezpecnaCesta();
  EXPECT_EQ(C.Kroku, 0);
  EXPECT_EQ(Text(C.Body), Text({{0, 0}}));
}

TEST(FindBezpecnaCestaTest, OutOfRangeOrOnAnObstacleGivesNoWay) {
  std::vector<std::unique_ptr<TBludiste>> Bludiste;
  Bludiste.push_back(std::make_unique<TBludiste>());  // 0 x 0
  for (const auto& Zmen : std::vector<void (*)(TBludiste&)>{
           [](TBludiste& B) { B.OrvelaX = B.Sirka; },
           [](TBludiste& B) { B.OrvelaY = -1; },
           [](TBludiste& B) { B.TelevizorY = B.Vyska; },
           [](TBludiste& B) { B.TelevizorX = -1; },
           [](TBludiste& B) { B.Sirka = MaxRozmer + 1; },
           [](TBludiste& B) { B.Vyska = 0; },
           [](TBludiste& B) { B.Pole[B.OrvelaX][B.OrvelaY] = u'X'; },
           [](TBludiste& B) { B.Pole[B.TelevizorX][B.TelevizorY] = u'X'; },
       }) {
    auto B = MazeFromRows({"&...", "...#"});
    Zmen(*B);
    Bludiste.push_back(std::move(B));
  }
  for (const auto& B : Bludiste) {
    const TBezpecnaCesta C = B->FindBezpecnaCesta();
    EXPECT_EQ(C.Kroku, -1);
    EXPECT_TRUE(C.Body.empty());
  }
}

// Small random mazes against the search over (cell, step) without a modulo. Mazes of all sizes
// follow each other, so the reused buffer is checked as well.
TEST(FindBezpecnaCestaTest, AgreesWithThePlainSearchOnRandomMazes) {
  std::mt19937 Gen(4242);
  int Zdrzene = 0;  // the scouts made her way longer than the shortest path
  int Zamcene = 0;  // the scouts closed every way that exists without them
  for (int i = 0; i < 400; ++i) {
    auto B = i < 300 ? test::NahodneBludiste(Gen, 5, 4, 4) : test::NahodneBludiste(Gen, 3, 3, 8);
    SCOPED_TRACE("maze " + std::to_string(i));
    const TBezpecnaCesta C = B->FindBezpecnaCesta();
    ASSERT_EQ(test::OverBezpecnou(*B, C), "") << Text(C.Body);
    ASSERT_EQ(C.Kroku, test::BfsBezpecna(*B, test::HorizontBezpecne(*B)));
    const TCesta Cesta = B->FindCesta();
    if (Cesta.Delka > 0) {
      if (C.Kroku < 0) {
        ++Zamcene;
      } else {
        ASSERT_GE(C.Kroku, Cesta.Delka - 1);
        Zdrzene += C.Kroku > Cesta.Delka - 1 ? 1 : 0;
      }
      if (B->PocetZvedu == 0) {
        ASSERT_EQ(C.Kroku, Cesta.Delka - 1);
      }
    } else if (B->OrvelaX != B->TelevizorX || B->OrvelaY != B->TelevizorY) {
      ASSERT_EQ(C.Kroku, -1);
    }
  }
  EXPECT_GT(Zdrzene, 10) << Zamcene;
  EXPECT_GT(Zamcene, 10) << Zdrzene;
}

// The way itself, point by point, against the plain search that scans every cell at every step,
// from step 0 and from other steps, with the search keeping the default number of steps or
// only a few (then a long way is read back by searching again). Small random mazes, generated
// levels of more than 64 rows or columns and the open 80 x 80 maze.
TEST(FindBezpecnaCestaTest, WayPointByPointAgreesWithThePlainSearch) {
  std::mt19937 Gen(2718);
  std::vector<std::unique_ptr<TBludiste>> Bludiste;
  for (int i = 0; i < 300; ++i) {
    Bludiste.push_back(i % 3 == 2 ? test::NahodneBludiste(Gen, 8, 6, 8)
                                  : test::NahodneBludiste(Gen, 5, 4, 4));
  }
  const struct {
    TPoint Rozmer;
    int Zvedu;
  } Urovne[] = {{{20, 70}, 12}, {{70, 20}, 12}, {{66, 66}, 10}, {{30, 80}, 20}};
  for (const auto& U : Urovne) {
    for (std::uint64_t Seed = 1; Seed <= 2; ++Seed) {
      auto B = std::make_unique<TBludiste>();
      TZadaniUrovne Zadani;
      Zadani.Zvedu = U.Zvedu;
      Zadani.Braid = 60;
      GenerateUroven(*B, U.Rozmer, Seed, Zadani);
      Bludiste.push_back(std::move(B));
    }
  }
  // The largest maze with every cell free: every cell is queued by the flood fill.
  auto Otevrene = test::OpenMaze();
  Otevrene->AddZved(TPoint{40, 40}, u"vvvv>>>>");
  Otevrene->AddZved(TPoint{78, 79}, u"^^<<");
  Bludiste.push_back(std::move(Otevrene));
  const int Pameti[] = {0, 2, 5};
  int Cest = 0;
  int Dlouhych = 0;  // ways of more steps than the common period
  int Znovu = 0;     // ways read back by searching again
  for (std::size_t i = 0; i < Bludiste.size(); ++i) {
    const TBludiste& B = *Bludiste[i];
    const std::int64_t Krok = i % 2 == 0 ? 0 : static_cast<std::int64_t>(Gen() % 4000) - 2000;
    SCOPED_TRACE("maze " + std::to_string(i) + " from step " + std::to_string(Krok));
    const TPoint Odkud{B.OrvelaX, B.OrvelaY};
    const TBezpecnaCesta Ocekavana = test::BfsBezpecnaCesta(B, Odkud, Krok);
    for (const int Pamet : Pameti) {
      const TBezpecnaCesta C = FindBezpecnaCestaOd(B, Odkud, Krok, Pamet);
      ASSERT_EQ(C.Kroku, Ocekavana.Kroku) << "keeping " << Pamet;
      ASSERT_EQ(Text(C.Body), Text(Ocekavana.Body)) << "keeping " << Pamet;
      Znovu += Pamet > 0 && C.Kroku >= Pamet ? 1 : 0;
    }
    Cest += Ocekavana.Kroku > 0 ? 1 : 0;
    Dlouhych += Ocekavana.Kroku >= test::Perioda(B) && test::Perioda(B) > 1 ? 1 : 0;
  }
  EXPECT_GT(Cest, 100) << Dlouhych << " " << Znovu;
  EXPECT_GT(Dlouhych, 8);
  EXPECT_GT(Znovu, 100);
}

// Each search prepares only the layers it reaches: a search after one that used all
// 1680 of them (the corridor's way takes 1677 steps) still finds its own way, on mazes of all
// sizes and periods.
TEST(FindBezpecnaCestaTest, AfterASearchThatUsedEveryLayer) {
  auto Koridor = MazeFromRows({"&.....#"}, Strazci);
  std::mt19937 Gen(977);
  int Cest = 0;
  for (int i = 0; i < 150; ++i) {
    ASSERT_EQ(Koridor->FindBezpecnaCesta().Kroku, 1677);
    auto B = i % 2 == 0 ? test::NahodneBludiste(Gen, 5, 4, 4) : test::NahodneBludiste(Gen, 3, 3, 8);
    SCOPED_TRACE("maze " + std::to_string(i));
    const TBezpecnaCesta C = B->FindBezpecnaCesta();
    ASSERT_EQ(test::OverBezpecnou(*B, C), "") << Text(C.Body);
    ASSERT_EQ(C.Kroku, test::BfsBezpecna(*B, test::HorizontBezpecne(*B)));
    Cest += C.Kroku > 0 ? 1 : 0;
  }
  EXPECT_GT(Cest, 30);
}

// The working buffer belongs to the thread: searches on two threads at once do not disturb
// each other.
TEST(FindBezpecnaCestaTest, SearchesOnTwoThreadsAtOnce) {
  auto Koridor = MazeFromRows({"&.....#"}, Strazci);
  auto Blok = MazeFromRows({"&...#", "XX.XX"}, {{{2, 0}, u"v"}});
  const auto Opakuj = [](const TBludiste* B, int Ocekavane, bool* Dobre) {
    for (int i = 0; i < 20; ++i) {
      *Dobre = *Dobre && B->FindBezpecnaCesta().Kroku == Ocekavane;
    }
  };
  bool DobreKoridor = true;
  bool DobreBlok = true;
  std::thread Prvni(Opakuj, Koridor.get(), 1677, &DobreKoridor);
  std::thread Druhe(Opakuj, Blok.get(), 5, &DobreBlok);
  Prvni.join();
  Druhe.join();
  EXPECT_TRUE(DobreKoridor);
  EXPECT_TRUE(DobreBlok);
}

}  // namespace
}  // namespace orvela
