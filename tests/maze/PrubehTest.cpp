// The searches' progress: the path search's spread against a plain breadth-first search from the
// television, and the reach in time against the sets of a search over (cell, step) without a
// modulo.
#include "maze/Prubeh.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "AnalyzaOracles.h"
#include "NavrhOracles.h"
#include "maze/Nebezpeci.h"
#include "tests/support/maze/MazeBuilders.h"
#include "tests/support/maze/Oracles.h"

namespace orvela {
namespace {

using test::MazeFromRows;
using test::Text;

// The television is at (0, 0) and the heroine at (4, 0), step 4. The spread stops there, so (5, 0)
// and (6, 0) stay -1, while (1, 1) gets 2 through (1, 0).
TEST(FindSireniCestyTest, CountsUpToTheHeroinesOnALine) {
  auto B = MazeFromRows({"#...&..", "X.XXXXX"});
  const TSireni S = FindSireniCesty(*B);
  EXPECT_EQ(S.Orvela, 4);
  const std::vector<std::int32_t> Ocekavane{0,  1, 2,  3,  4,  -1, -1,  // the row beyond her: none
                                            -1, 2, -1, -1, -1, -1, -1};
  EXPECT_EQ(S.Vzdalenost, Ocekavane);
  EXPECT_EQ(S.At(1, 1), 2);
}

TEST(FindSireniCestyTest, WithoutAPathTheWholeSpread) {
  auto B = MazeFromRows({"#.X&", "..X."});
  const TSireni S = FindSireniCesty(*B);
  // The wall column cuts her off, so Orvela is -1, and the spread covers only the television's
  // side.
  EXPECT_EQ(S.Orvela, -1);
  EXPECT_EQ(S.Vzdalenost, (std::vector<std::int32_t>{0, 1, -1, -1, 1, 2, -1, -1}));
  auto Stejne = MazeFromRows({"&.."});
  Stejne->TelevizorX = 0;
  // A television on her own cell also gives -1.
  EXPECT_EQ(FindSireniCesty(*Stejne).Orvela, -1);
  TBludisteData Prazdne;
  EXPECT_TRUE(FindSireniCesty(Prazdne).Vzdalenost.empty());
}

TEST(FindSireniCestyTest, AgreesWithAPlainSearchAndThePath) {
  for (std::uint32_t Seed = 0; Seed < 300; ++Seed) {
    auto B = test::RandomMaze(Seed);
    const TSireni S = FindSireniCesty(*B);
    const TCesta C = B->FindCesta();
    ASSERT_EQ(S.Orvela, C.Delka < 0 ? -1 : C.Delka - 1) << Seed;
    const std::vector<std::int32_t> Plne = test::VzdalenostiOdTelevize(*B);
    ASSERT_EQ(S.Vzdalenost.size(), Plne.size());
    for (std::size_t i = 0; i < Plne.size(); ++i) {
      // When she is reached, cells farther than her step are cut to -1; otherwise the full
      // distances stand.
      const std::int32_t Ocekavana = S.Orvela >= 0 && Plne[i] > S.Orvela ? -1 : Plne[i];
      ASSERT_EQ(S.Vzdalenost[i], Ocekavana) << Seed << " cell " << i;
    }
    // The path's cells stand at the steps of the spread, from the heroine down to 0.
    for (int i = 0; i < C.Delka; ++i) {
      // Path cell i lies Delka - 1 - i steps from the television, because the path ends there.
      ASSERT_EQ(S.At(C.Body[i].X, C.Body[i].Y), C.Delka - 1 - i) << Seed;
    }
  }
}

TEST(FindDosahVCaseTest, CorridorWithAForcedWait) {
  // The scout alternates between (2, 0) at even steps and (2, 1) at odd steps.
  auto B = MazeFromRows({"&...#", "XX.XX"}, {{{2, 0}, u"v"}});
  const TDosah R = FindDosahVCase(*B);
  EXPECT_EQ(R.Kroku, 5);
  // Six layers for steps 0 to 5: she waits at (1, 0) until step 3, when the scout is at (2, 1).
  ASSERT_EQ(R.Vrstev, 6);
  const std::vector<std::vector<TPoint>> Ocekavane{
      {{0, 0}},
      {{0, 0}, {1, 0}},
      {{0, 0}, {1, 0}},
      {{0, 0}, {1, 0}, {2, 0}},
      {{0, 0}, {1, 0}, {3, 0}},  // not (2, 1): a swap; not (2, 0): the scout comes back
      {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}},
  };
  for (int t = 0; t < R.Vrstev; ++t) {
    EXPECT_EQ(Text(R.Bunky(t)), Text(Ocekavane[static_cast<std::size_t>(t)])) << t;
  }
  // A step past the last layer, or a cell outside the maze, is never stood on.
  EXPECT_FALSE(R.Stoji(6, 0, 0));
  EXPECT_FALSE(R.Stoji(0, -1, 0));
}

TEST(FindDosahVCaseTest, NeverReachedStopsAtTheCommonPeriod) {
  // Its patrol "<<" gives a period of 4. Without reaching the television the layers run over steps
  // 0 to 4, Perioda + 1 of them.
  auto B = MazeFromRows({"&...#"}, {{{3, 0}, u"<<"}});
  const TDosah R = FindDosahVCase(*B);
  EXPECT_EQ(R.Kroku, -1);
  EXPECT_EQ(R.Perioda, 4);
  EXPECT_EQ(R.Vrstev, 5);
  auto Chycena = MazeFromRows({"&.#"}, {{{0, 0}, u""}});
  const TDosah C = FindDosahVCase(*Chycena);
  // The scout on her start gives period 1 and two layers, both empty, because she is caught at
  // once.
  EXPECT_EQ(C.Vrstev, 2);
  EXPECT_TRUE(C.Bunky(0).empty());
  EXPECT_TRUE(C.Bunky(1).empty());
  auto NaZdi = MazeFromRows({"&.#"}, {}, {.PodOrvelou = u'X'});
  // A heroine standing on a wall has no layers at all.
  EXPECT_EQ(FindDosahVCase(*NaZdi).Vrstev, 0);
}

TEST(FindDosahVCaseTest, AgreesWithThePlainSetsAndTheSafeWay) {
  std::mt19937 Gen(31337);
  int Dosazeno = 0;
  for (int i = 0; i < 300; ++i) {
    auto B = test::NahodneBludiste(Gen, 6, 4, 6);
    SCOPED_TRACE("maze " + std::to_string(i));
    const TDosah R = FindDosahVCase(*B);
    // A start on a non-dot cell has no layers, so the comparison is skipped.
    if (B->Pole[B->OrvelaX][B->OrvelaY] != u'.') {
      ASSERT_EQ(R.Vrstev, 0);
      continue;
    }
    const TBezpecnaCesta C = B->FindBezpecnaCesta();
    ASSERT_EQ(R.Kroku, C.Kroku);
    ASSERT_EQ(R.Perioda, PeriodaHlidek(*B));
    // The horizon is the safe way's step count when there is one, and the period otherwise; the
    // layers must then number horizon + 1.
    const std::int64_t Horizont = C.Kroku >= 0 ? C.Kroku : R.Perioda;
    const auto Vrstvy = test::VrstvyDosahu(*B, {B->OrvelaX, B->OrvelaY}, 0, Horizont);
    ASSERT_EQ(R.Vrstev, static_cast<std::int32_t>(Horizont) + 1);
    ASSERT_EQ(static_cast<std::size_t>(R.Vrstev), Vrstvy.size());
    for (int t = 0; t < R.Vrstev; ++t) {
      ASSERT_EQ(Text(R.Bunky(t)), Text(Vrstvy[static_cast<std::size_t>(t)])) << t;
    }
    // The safe way's cell at each step is one she can stand on then.
    for (std::size_t t = 0; t < C.Body.size(); ++t) {
      // The safe way's cell at each step must be in that step's layer.
      ASSERT_TRUE(R.Stoji(static_cast<std::int32_t>(t), C.Body[t].X, C.Body[t].Y));
    }
    // Counts the mazes with a way of at least one step, so the final check knows that enough real
    // searches took place.
    Dosazeno += C.Kroku > 0 ? 1 : 0;
  }
  EXPECT_GT(Dosazeno, 50);
}

}  // namespace
}  // namespace orvela
