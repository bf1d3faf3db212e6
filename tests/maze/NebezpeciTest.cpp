// The scouts' common period and the danger counts, against a count of every scout at every step.
#include "maze/Nebezpeci.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "AnalyzaOracles.h"
#include "NavrhOracles.h"

namespace orvela {
namespace {

using test::MazeFromRows;
using test::TZvedZadani;

TEST(PeriodaHlidekTest, LeastCommonMultipleOfTwiceTheMoves) {
  struct TPripad {
    std::vector<std::u16string> Tahy;
    std::int32_t Perioda;
  };
  const TPripad Pripady[] = {
      {{}, 1},
      {{u""}, 1},
      {{u"", u""}, 1},
      {{u">"}, 2},
      {{u">", u"<<"}, 4},
      {{u">>>", u"<<"}, 12},
      // A patrol of steps in place still counts its moves.
      {{u"aaa"}, 6},
      // Only the first 8 moves are kept.
      {{u">>>>>>>>>>"}, 16},
      {{u"aaaaaaaa", u"aaaaaaa", u"aaaaa", u"aaa"}, 1680},
  };
  for (const TPripad& P : Pripady) {
    std::vector<TZvedZadani> Zvedove;
    for (const auto& T : P.Tahy) {
      Zvedove.push_back({{0, 0}, T});
    }
    auto B = MazeFromRows({"&.#"}, Zvedove);
    EXPECT_EQ(PeriodaHlidek(*B), P.Perioda) << P.Tahy.size();
    EXPECT_EQ(PeriodaHlidek(*B), test::Perioda(*B));
  }
}

TEST(CountNebezpeciTest, HandMadeCounts) {
  // ">>" from (1, 0): (1, 0) at step 0, (2, 0) at 1 and 3, (3, 0) at 2, period 4. A scout
  // standing on (4, 1) holds it at every step; one half outside counts only inside.
  auto B = MazeFromRows({"&....", "....#"}, {{{1, 0}, u">>"}, {{4, 1}, u""}, {{-1, 1}, u">"}});
  const TNebezpeci N = CountNebezpeci(*B);
  EXPECT_EQ(N.Perioda, 4);
  ASSERT_EQ(N.Sirka, 5);
  ASSERT_EQ(N.Vyska, 2);
  EXPECT_EQ(N.At(1, 0), 1);
  EXPECT_EQ(N.At(2, 0), 2);
  EXPECT_EQ(N.At(3, 0), 1);
  EXPECT_EQ(N.At(4, 1), 4);
  // The third scout: (-1, 1) and (0, 1): on (0, 1) at the odd steps.
  EXPECT_EQ(N.At(0, 1), 2);
  EXPECT_EQ(N.At(0, 0), 0);
  // Two scouts on one cell at one step count that step once.
  auto Dva = MazeFromRows({"&.#"}, {{{1, 0}, u""}, {{1, 0}, u">"}});
  const TNebezpeci M = CountNebezpeci(*Dva);
  EXPECT_EQ(M.Perioda, 2);
  EXPECT_EQ(M.At(1, 0), 2);
  EXPECT_EQ(M.At(2, 0), 1);
}

TEST(CountNebezpeciTest, AgreesWithEveryScoutAtEveryStepOnRandomMazes) {
  std::mt19937 Gen(2024);
  int Pocitanych = 0;
  for (int i = 0; i < 300; ++i) {
    auto B = test::NahodneBludiste(Gen, 8, 6, 8);
    const TNebezpeci N = CountNebezpeci(*B);
    ASSERT_EQ(N.Perioda, test::Perioda(*B)) << i;
    ASSERT_EQ(N.Pocet, test::NebezpeciBrute(*B)) << i;
    for (const std::int32_t C : N.Pocet) {
      ASSERT_LE(C, N.Perioda);
      Pocitanych += C > 0 ? 1 : 0;
    }
  }
  EXPECT_GT(Pocitanych, 300);
}

TEST(CountNebezpeciTest, SizesOutOfRangeGiveNoCells) {
  TBludisteData D;
  EXPECT_TRUE(CountNebezpeci(D).Pocet.empty());
  D.Sirka = 81;
  D.Vyska = 5;
  EXPECT_TRUE(CountNebezpeci(D).Pocet.empty());
}

}  // namespace
}  // namespace orvela
