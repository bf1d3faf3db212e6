// The game's step rule, the replay of moves, taking steps back, the hint, and the search from
// any state, against the step-by-step simulator and the plain search over (cell, step).
#include "maze/Hra.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "AnalyzaOracles.h"
#include "NavrhOracles.h"
#include "maze/BezpecnaCesta.h"
#include "tests/support/maze/Oracles.h"

namespace orvela {
namespace {

using test::MazeFromRows;
using test::Text;
using test::TZvedZadani;

std::string Jmeno(TVysledekHry V) {
  switch (V) {
    case TVysledekHry::Dosazeno:
      return "reached";
    case TVysledekHry::Chycena:
      return "caught";
    case TVysledekHry::Neplatny:
      return "invalid";
    case TVysledekHry::Nedokonceno:
      return "unfinished";
  }
  return "?";
}

struct TPripadHry {
  const char* Jmeno;
  std::vector<std::string> Radky;
  std::vector<TZvedZadani> Zvedove;
  std::string Tahy;
  std::string Vysledek;
  std::int64_t Kroku;
  TPoint Bunka;
};

void PrintTo(const TPripadHry& P, std::ostream* Os) {
  *Os << P.Jmeno;
}

class PlayTahyCaseTest : public ::testing::TestWithParam<TPripadHry> {};

TEST_P(PlayTahyCaseTest, OutcomeStepAndCell) {
  const TPripadHry& P = GetParam();
  auto B = MazeFromRows(P.Radky, P.Zvedove);
  const TPrehrani V = PlayTahy(*B, P.Tahy);
  EXPECT_EQ(Jmeno(V.Vysledek), P.Vysledek);
  EXPECT_EQ(V.Kroku, P.Kroku);
  EXPECT_EQ(V.Bunka, P.Bunka) << V.Bunka.X << "," << V.Bunka.Y;
  const test::TSimulace S = test::SimulujTahy(*B, P.Tahy);
  EXPECT_EQ(S.Vysledek, P.Vysledek);
  EXPECT_EQ(S.Kroku, P.Kroku);
}

INSTANTIATE_TEST_SUITE_P(
    Mazes, PlayTahyCaseTest,
    ::testing::Values(
        TPripadHry{"StraightToTheTelevision", {"&..#"}, {}, ">>>", "reached", 3, {3, 0}},
        TPripadHry{
            "MovesAfterTheTelevisionAreNotPlayed", {"&.#"}, {}, ">>>>x", "reached", 2, {2, 0}},
        TPripadHry{"NoMovesOnTheStart", {"&.#"}, {}, "", "unfinished", 0, {0, 0}},
        TPripadHry{"WaitsOnly", {"&.#"}, {}, "...", "unfinished", 3, {0, 0}},
        TPripadHry{"HeadOnSwap", {"&.#"}, {{{1, 0}, u"<"}}, ">", "caught", 1, {1, 0}},
        TPripadHry{
            "SwapWithTheScoutComingBack", {"&...#"}, {{{3, 0}, u"<"}}, ">>>", "caught", 3, {3, 0}},
        TPripadHry{
            "SharedCellAfterTheScoutsStep", {"&..#"}, {{{2, 0}, u"<"}}, ">", "caught", 1, {1, 0}},
        TPripadHry{"ForcedWaitGetsThrough",
                   {"&...#", "XX.XX"},
                   {{{2, 0}, u"v"}},
                   ".>>>>",
                   "reached",
                   5,
                   {4, 0}},
        TPripadHry{
            "NoWaitIsCaught", {"&...#", "XX.XX"}, {{{2, 0}, u"v"}}, ">>>>", "caught", 2, {2, 0}},
        TPripadHry{"CaughtAtStepZero", {"&.#"}, {{{0, 0}, u">"}}, ">>", "caught", 0, {0, 0}},
        TPripadHry{"StandingScoutOnTheStart", {"&.#"}, {{{0, 0}, u""}}, "", "caught", 0, {0, 0}},
        TPripadHry{"IntoAWall", {"&X#", "..."}, {}, ">", "invalid", 1, {0, 0}},
        TPripadHry{"IntoAWallLaterNothingAfter", {"&X#", "..."}, {}, "v>^>>", "invalid", 3, {1, 1}},
        TPripadHry{"OutOfTheMazeLeft", {"&.#"}, {}, "<", "invalid", 1, {0, 0}},
        TPripadHry{"OutOfTheMazeUp", {"&.#"}, {}, ">^", "invalid", 2, {1, 0}},
        TPripadHry{"OntoAnObstacle", {"&~#"}, {}, ">", "invalid", 1, {0, 0}},
        TPripadHry{"UnknownCharacterIsInvalid", {"&.#"}, {}, ">x>", "invalid", 2, {1, 0}},
        TPripadHry{"CaughtOnTheTelevision", {"&.#"}, {{{2, 0}, u"v"}}, ">>", "caught", 2, {2, 0}},
        TPripadHry{"ScoutThroughAWallPassedBehind",
                   {"&X#", "..."},
                   {{{1, 0}, u"v"}},
                   "v>>^",
                   "reached",
                   4,
                   {2, 0}},
        TPripadHry{
            "ScoutOutsideNeverCatches", {"&.#"}, {{{-1, 0}, u">"}}, ">>", "reached", 2, {2, 0}}));

// Random small mazes and random strings of moves, mostly valid ones, against the simulator.
TEST(PlayTahyTest, AgreesWithTheSimulatorOnRandomMazes) {
  std::mt19937 Gen(1515);
  int Vysledky[4] = {};
  for (int i = 0; i < 600; ++i) {
    auto B = test::NahodneBludiste(Gen, 6, 5, 8);
    if (B->Pole[B->OrvelaX][B->OrvelaY] != u'.') {
      continue;
    }
    std::string Tahy;
    const int Delka = static_cast<int>(Gen() % 30);
    for (int k = 0; k < Delka; ++k) {
      Tahy += "<>^v."[Gen() % 5];
    }
    SCOPED_TRACE("maze " + std::to_string(i) + " moves " + Tahy);
    const TPrehrani V = PlayTahy(*B, Tahy);
    const test::TSimulace S = test::SimulujTahy(*B, Tahy);
    ASSERT_EQ(Jmeno(V.Vysledek), S.Vysledek);
    ASSERT_EQ(V.Kroku, S.Kroku);
    ASSERT_EQ(V.Bunka, S.Bunka);
    ++Vysledky[static_cast<int>(V.Vysledek)];
  }
  for (const int N : Vysledky) {
    EXPECT_GT(N, 20);
  }
}

// The safe way found by the search, played move by move, reaches the television in its steps.
TEST(PlayTahyTest, TheSafeWayPlayedReachesTheTelevision) {
  std::mt19937 Gen(99);
  int Hrano = 0;
  for (int i = 0; i < 300; ++i) {
    auto B = test::NahodneBludiste(Gen, 6, 4, 6);
    const TBezpecnaCesta C = B->FindBezpecnaCesta();
    if (C.Kroku < 0) {
      continue;
    }
    std::string Tahy;
    for (std::size_t t = 1; t < C.Body.size(); ++t) {
      const TPoint Z = C.Body[t - 1];
      const TPoint N = C.Body[t];
      Tahy += N.X < Z.X ? '<' : N.X > Z.X ? '>' : N.Y < Z.Y ? '^' : N.Y > Z.Y ? 'v' : '.';
    }
    const TPrehrani V = PlayTahy(*B, Tahy + ">");
    ASSERT_EQ(V.Vysledek, TVysledekHry::Dosazeno) << Tahy;
    ASSERT_EQ(V.Kroku, C.Kroku);
    ++Hrano;
  }
  EXPECT_GT(Hrano, 50);
}

TEST(HraTest, StepsBackToTheStartAndPlaysOnAfterACatch) {
  auto B = MazeFromRows({"&...#", "XX.XX"}, {{{2, 0}, u"v"}});
  THra Hra(*B);
  EXPECT_EQ(Hra.Stav(), TStavHry::Hraje);
  EXPECT_EQ(Hra.NejmeneKroku(), 5);
  EXPECT_EQ(Hra.Tahni(u'^'), TTahHry::Neplatny);
  EXPECT_EQ(Hra.Krok(), 0);
  EXPECT_EQ(Hra.Tahni(u'>'), TTahHry::Proveden);
  EXPECT_EQ(Hra.Tahni(u'>'), TTahHry::Proveden);
  EXPECT_EQ(Hra.Stav(), TStavHry::Chycena);
  EXPECT_EQ(Hra.Krok(), 2);
  EXPECT_EQ(Hra.Tahni(u'>'), TTahHry::Skoncena);
  EXPECT_FALSE(Hra.Napoveda().has_value());
  // Back over the catch: the hint is a wait on (1, 0), while the scout walks down and back.
  EXPECT_TRUE(Hra.Zpet());
  EXPECT_EQ(Hra.Stav(), TStavHry::Hraje);
  EXPECT_EQ(Hra.Bunka(), (TPoint{1, 0}));
  EXPECT_EQ(Hra.Krok(), 1);
  EXPECT_EQ(Hra.Napoveda(), (TPoint{1, 0}));
  for (const char16_t Tah : {u'.', u'>', u'>', u'>'}) {
    EXPECT_EQ(Hra.Tahni(Tah), TTahHry::Proveden);
  }
  EXPECT_EQ(Hra.Stav(), TStavHry::Dosazeno);
  EXPECT_EQ(Hra.Krok(), 5);
  EXPECT_EQ(Text(Hra.Cesta()), Text({{0, 0}, {1, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
  while (Hra.Zpet()) {
  }
  EXPECT_EQ(Hra.Krok(), 0);
  EXPECT_EQ(Hra.Bunka(), (TPoint{0, 0}));
  EXPECT_FALSE(Hra.Zpet());
}

TEST(HraTest, CaughtAtStepZeroHasNothingToTakeBack) {
  auto B = MazeFromRows({"&.#"}, {{{0, 0}, u">"}});
  THra Hra(*B);
  EXPECT_EQ(Hra.Stav(), TStavHry::Chycena);
  EXPECT_EQ(Hra.Tahni(u'>'), TTahHry::Skoncena);
  EXPECT_FALSE(Hra.Zpet());
  EXPECT_EQ(Hra.NejmeneKroku(), -1);
}

TEST(HraTest, TheGameKeepsItsOwnCopyOfTheMaze) {
  auto B = MazeFromRows({"&.#"});
  THra Hra(*B);
  B->Pole[1][0] = u'X';
  EXPECT_EQ(Hra.Tahni(u'>'), TTahHry::Proveden);
}

// After a detour the hint leads from where she stands at that step, not from the start. The
// scout stands on (2, 0) at even steps and on (2, 1) at odd ones. From the start the fewest
// steps are 5 (a wait on (1, 0), then along row 0); after the detour to (1, 1) at step 2 every
// way of 4 steps meets the scout, so 5 more steps are needed, 7 in all.
TEST(HraTest, HintFromAStateAfterADetour) {
  auto B = MazeFromRows({"&...#", "....."}, {{{2, 0}, u"v"}});
  THra Hra(*B);
  EXPECT_EQ(Hra.NejmeneKroku(), 5);
  ASSERT_EQ(Hra.Tahni(u'v'), TTahHry::Proveden);  // step 1 on (0, 1)
  ASSERT_EQ(Hra.Tahni(u'>'), TTahHry::Proveden);  // step 2 on (1, 1)
  ASSERT_EQ(Hra.Stav(), TStavHry::Hraje);
  const TBezpecnaCesta C = FindBezpecnaCestaOd(*B, Hra.Bunka(), Hra.Krok());
  ASSERT_EQ(C.Kroku, 5);
  const TPoint Prvni = *Hra.Napoveda();
  EXPECT_TRUE(Prvni == (TPoint{1, 1}) || Prvni == (TPoint{1, 0})) << Prvni.X << "," << Prvni.Y;
  EXPECT_EQ(C.Kroku, test::BfsBezpecnaOd(*B, Hra.Bunka(), Hra.Krok(), 200));
  EXPECT_EQ(Hra.Napoveda(), C.Body[1]);
  // Following the hint reaches the television in exactly that many more steps.
  const std::int64_t Cil = Hra.Krok() + C.Kroku;
  while (Hra.Stav() == TStavHry::Hraje) {
    const auto Dal = Hra.Napoveda();
    ASSERT_TRUE(Dal.has_value());
    const TPoint P = Hra.Bunka();
    const char16_t Tah = Dal->X < P.X   ? u'<'
                         : Dal->X > P.X ? u'>'
                         : Dal->Y < P.Y ? u'^'
                         : Dal->Y > P.Y ? u'v'
                                        : u'.';
    ASSERT_EQ(Hra.Tahni(Tah), TTahHry::Proveden);
  }
  EXPECT_EQ(Hra.Stav(), TStavHry::Dosazeno);
  EXPECT_EQ(Hra.Krok(), Cil);
}

TEST(HraTest, NoHintWhereNoSafeWayIsLeft) {
  // The scout walks the corridor from the television to (1, 0) and back: she cannot pass it.
  auto B = MazeFromRows({"&..#"}, {{{3, 0}, u"<<"}});
  THra Hra(*B);
  ASSERT_EQ(Hra.Tahni(u'>'), TTahHry::Proveden);
  EXPECT_EQ(FindBezpecnaCestaOd(*B, Hra.Bunka(), Hra.Krok()).Kroku, -1);
  EXPECT_FALSE(Hra.Napoveda().has_value());
}

TEST(StepRuleTest, ShareAndSwapCatchWaitAndSideStepDoNot) {
  auto B = MazeFromRows({"&..", "..."}, {{{1, 0}, u"<"}});
  // The scout: (1, 0) at even steps, (0, 0) at odd ones.
  EXPECT_TRUE(StojiZved(*B, {1, 0}, 0));
  EXPECT_TRUE(StojiZved(*B, {0, 0}, 1));
  EXPECT_FALSE(StojiZved(*B, {0, 0}, 2));
  EXPECT_TRUE(JeChycena(*B, {0, 0}, {1, 0}, 0));   // swap
  EXPECT_TRUE(JeChycena(*B, {0, 0}, {0, 0}, 0));   // the scout comes onto her cell
  EXPECT_FALSE(JeChycena(*B, {0, 0}, {0, 1}, 0));  // stepped aside
  EXPECT_TRUE(JeChycena(*B, {1, 1}, {1, 0}, 1));   // onto the cell it comes back to
  EXPECT_FALSE(JeChycena(*B, {2, 0}, {2, 0}, 5));  // far from it
  EXPECT_FALSE(JeVolna(*B, {-1, 0}));
  EXPECT_FALSE(JeVolna(*B, {3, 0}));
  EXPECT_TRUE(JeVolna(*B, {2, 1}));
  EXPECT_EQ(CilTahu({4, 4}, u'^'), (TPoint{4, 3}));
  EXPECT_EQ(CilTahu({4, 4}, u'.'), (TPoint{4, 4}));
  EXPECT_FALSE(CilTahu({4, 4}, u'w').has_value());
}

// --- The search from a state ---

TEST(FindBezpecnaCestaOdTest, FromTheStartIsTheSearchOfTheMaze) {
  std::mt19937 Gen(4242);
  for (int i = 0; i < 300; ++i) {
    auto B = test::NahodneBludiste(Gen, 6, 4, 6);
    const TBezpecnaCesta A = B->FindBezpecnaCesta();
    const TBezpecnaCesta C = FindBezpecnaCestaOd(*B, {B->OrvelaX, B->OrvelaY}, 0);
    ASSERT_EQ(A.Kroku, C.Kroku) << i;
    ASSERT_EQ(Text(A.Body), Text(C.Body)) << i;
  }
}

// Any cell at any step against the plain search started from that state; the way itself walks
// free cells without a catch from that step on.
TEST(FindBezpecnaCestaOdTest, AgreesWithThePlainSearchFromRandomStates) {
  std::mt19937 Gen(808);
  int Nalezeno = 0;
  int Nenalezeno = 0;
  for (int i = 0; i < 400; ++i) {
    auto B = test::NahodneBludiste(Gen, 5, 4, 5);
    const TPoint Odkud{static_cast<int>(Gen() % static_cast<unsigned>(B->Sirka)),
                       static_cast<int>(Gen() % static_cast<unsigned>(B->Vyska))};
    const std::int64_t Od = static_cast<std::int64_t>(Gen() % 3000) - 100;
    SCOPED_TRACE("maze " + std::to_string(i) + " from step " + std::to_string(Od));
    const TBezpecnaCesta C = FindBezpecnaCestaOd(*B, Odkud, Od);
    const std::int64_t Horizont = std::int64_t{B->Sirka} * B->Vyska * test::Perioda(*B) + 1;
    ASSERT_EQ(C.Kroku, test::BfsBezpecnaOd(*B, Odkud, Od, Horizont));
    if (C.Kroku < 0) {
      ASSERT_TRUE(C.Body.empty());
      ++Nenalezeno;
      continue;
    }
    ++Nalezeno;
    ASSERT_EQ(C.Body.size(), static_cast<std::size_t>(C.Kroku) + 1);
    ASSERT_EQ(C.Body.front(), Odkud);
    ASSERT_EQ(C.Body.back(), (TPoint{B->TelevizorX, B->TelevizorY}));
    for (std::size_t t = 1; t < C.Body.size(); ++t) {
      ASSERT_TRUE(JeVolna(*B, C.Body[t]));
      const int Vzdalenost =
          std::abs(C.Body[t].X - C.Body[t - 1].X) + std::abs(C.Body[t].Y - C.Body[t - 1].Y);
      ASSERT_LE(Vzdalenost, 1);
      ASSERT_FALSE(JeChycena(*B, C.Body[t - 1], C.Body[t], Od + static_cast<std::int64_t>(t) - 1))
          << Text(C.Body);
    }
    // A whole period of 1680 steps later the scouts stand the same: the same way.
    const TBezpecnaCesta Pozdeji = FindBezpecnaCestaOd(*B, Odkud, Od + 1680);
    ASSERT_EQ(Text(Pozdeji.Body), Text(C.Body));
  }
  EXPECT_GT(Nalezeno, 50);
  EXPECT_GT(Nenalezeno, 50);
}

TEST(FindBezpecnaCestaOdTest, OutOfRangeOrCaughtGivesNoWay) {
  auto B = MazeFromRows({"&.~", "..#"}, {{{1, 1}, u"^"}});
  // The scout: (1, 1) at even steps, (1, 0) at odd ones.
  for (const auto& [Odkud, Krok] : std::vector<std::pair<TPoint, std::int64_t>>{
           {{-1, 0}, 0}, {{0, 2}, 0}, {{2, 0}, 0}, {{1, 1}, 0}, {{1, 0}, 1}, {{1, 1}, -2}}) {
    const TBezpecnaCesta C = FindBezpecnaCestaOd(*B, Odkud, Krok);
    EXPECT_EQ(C.Kroku, -1) << Odkud.X << "," << Odkud.Y << " at " << Krok;
    EXPECT_TRUE(C.Body.empty());
  }
  const TBezpecnaCesta Tu = FindBezpecnaCestaOd(*B, {2, 1}, 3);
  EXPECT_EQ(Tu.Kroku, 0);
  EXPECT_EQ(Text(Tu.Body), Text({{2, 1}}));
}

}  // namespace
}  // namespace orvela
