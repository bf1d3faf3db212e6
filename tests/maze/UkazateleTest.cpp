// The level's figures in one call, against plain reference answers: the count of fewest-step
// safe ways by enumerating every move string on tiny mazes, the closest approach and the waits
// by stepping the scouts along the way, the turns and decision points on hand-made mazes.
#include "maze/Ukazatele.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "AnalyzaOracles.h"
#include "maze/Blud.h"
#include "tests/support/maze/MazeBuilders.h"

namespace orvela {
namespace {

using test::MazeFromRows;
using test::TZvedZadani;

// The number of strings of N moves that play from step 0 to the television at step N, never
// caught and never on it before: every string is walked, step by step, with the scouts' cells
// from the forth-and-back list.
class TVycet {
 public:
  TVycet(const TBludisteData& D, std::int64_t N) : D(D), N(N) {}

  std::int64_t Pocet() {
    const TPoint Start{D.OrvelaX, D.OrvelaY};
    if (!Volna(Start) || Stoji(Start, 0)) {
      return 0;
    }
    return Dal(Start, 0);
  }

 private:
  bool Volna(TPoint P) const {
    return P.X >= 0 && P.X < D.Sirka && P.Y >= 0 && P.Y < D.Vyska && D.Pole[P.X][P.Y] == u'.';
  }
  bool Stoji(TPoint P, std::int64_t t) const {
    for (int i = 0; i < D.PocetZvedu; ++i) {
      if (test::ZvedVCase(D.Zvedove[i], t) == P) {
        return true;
      }
    }
    return false;
  }
  bool Prohozeni(TPoint Z, TPoint Na, std::int64_t t) const {
    for (int i = 0; i < D.PocetZvedu; ++i) {
      if (test::ZvedVCase(D.Zvedove[i], t) == Na && test::ZvedVCase(D.Zvedove[i], t + 1) == Z) {
        return true;
      }
    }
    return false;
  }
  std::int64_t Dal(TPoint P, std::int64_t t) {
    if (P == TPoint{D.TelevizorX, D.TelevizorY}) {
      return t == N ? 1 : 0;
    }
    if (t == N) {
      return 0;
    }
    std::int64_t Soucet = 0;
    const TPoint Kam[5] = {{P.X, P.Y - 1}, {P.X, P.Y + 1}, {P.X - 1, P.Y}, {P.X + 1, P.Y}, P};
    for (const TPoint Na : Kam) {
      if (!Volna(Na) || Stoji(Na, t + 1) || (!(Na == P) && Prohozeni(P, Na, t))) {
        continue;
      }
      Soucet += Dal(Na, t + 1);
    }
    return Soucet;
  }

  const TBludisteData& D;
  std::int64_t N;
};

TEST(UkazateleOracleTest, CountOfFewestStepWaysMatchesEveryMoveString) {
  std::mt19937 Gen(2323);
  int Porovnano = 0;
  int VicCest = 0;
  for (int i = 0; i < 2000; ++i) {
    auto B = test::NahodneBludiste(Gen, 5, 3, 4);
    const std::int64_t N = test::BfsBezpecna(*B, test::HorizontBezpecne(*B));
    const TUkazatele U = MeasureUkazatele(*B);
    ASSERT_EQ(U.Kroku, N);
    if (N < 0) {
      ASSERT_EQ(U.BezpecnychCest, 0);
      continue;
    }
    if (N > 12) {
      continue;  // too many strings to walk
    }
    const std::int64_t Ocekavany = TVycet(*B, N).Pocet();
    ASSERT_EQ(U.BezpecnychCest, Ocekavany) << "maze " << i << ", " << N << " steps";
    ++Porovnano;
    VicCest += Ocekavany > 1 ? 1 : 0;
  }
  std::cout << Porovnano << " mazes compared, " << VicCest << " with more than one way\n";
  EXPECT_GT(Porovnano, 800);
  EXPECT_GT(VicCest, 150);
}

// On larger mazes, a count over all cells at every step (no cell left out), stopped at the
// limit: the same as the model's, which keeps only the cells near enough the television.
TEST(UkazateleOracleTest, CountOnLargerMazesMatchesTheCountOverEveryCell) {
  std::mt19937 Gen(8);
  int Porovnano = 0;
  for (int i = 0; i < 150; ++i) {
    auto B = test::NahodneBludiste(Gen, 14, 10, 8);
    const std::int64_t N = test::BfsBezpecna(*B, 40);  // only ways of up to 40 steps
    if (N < 0) {
      continue;
    }
    const auto Volna = [&](TPoint P) {
      return P.X >= 0 && P.X < B->Sirka && P.Y >= 0 && P.Y < B->Vyska && B->Pole[P.X][P.Y] == u'.';
    };
    const auto Zved = [&](TPoint P, std::int64_t t) {
      for (int z = 0; z < B->PocetZvedu; ++z) {
        if (test::ZvedVCase(B->Zvedove[z], t) == P) {
          return true;
        }
      }
      return false;
    };
    const auto Prohozeni = [&](TPoint Z, TPoint Na, std::int64_t t) {
      for (int z = 0; z < B->PocetZvedu; ++z) {
        if (test::ZvedVCase(B->Zvedove[z], t) == Na && test::ZvedVCase(B->Zvedove[z], t + 1) == Z) {
          return true;
        }
      }
      return false;
    };
    const auto I = [&](TPoint P) { return static_cast<std::size_t>(P.Y * B->Sirka + P.X); };
    std::vector<std::int64_t> Pocet(static_cast<std::size_t>(B->Sirka * B->Vyska), 0);
    std::vector<std::int64_t> Dalsi(Pocet.size(), 0);
    Pocet[I({B->OrvelaX, B->OrvelaY})] = 1;
    for (std::int64_t t = 0; t < N; ++t) {
      std::fill(Dalsi.begin(), Dalsi.end(), 0);
      for (int x = 0; x < B->Sirka; ++x) {
        for (int y = 0; y < B->Vyska; ++y) {
          const std::int64_t P = Pocet[I({x, y})];
          if (P == 0) {
            continue;
          }
          const TPoint Kam[5] = {{x, y - 1}, {x, y + 1}, {x - 1, y}, {x + 1, y}, {x, y}};
          for (const TPoint Na : Kam) {
            if (Volna(Na) && !Zved(Na, t + 1) &&
                (Na == TPoint{x, y} || !Prohozeni({x, y}, Na, t))) {
              Dalsi[I(Na)] = std::min<std::int64_t>(Dalsi[I(Na)] + P, MaxBezpecnychCest);
            }
          }
        }
      }
      std::swap(Pocet, Dalsi);
    }
    const std::int64_t Ocekavany = Pocet[I({B->TelevizorX, B->TelevizorY})];
    ASSERT_EQ(MeasureUkazatele(*B).BezpecnychCest, Ocekavany) << "maze " << i;
    ++Porovnano;
  }
  EXPECT_GT(Porovnano, 50);
}

// Open mazes without scouts from corner to corner: the ways are the orderings of the moves
// right and down, a binomial coefficient, exact below the limit and the limit above it.
TEST(UkazateleOracleTest, CountIsExactUpToTheLimitAndStopsThere) {
  const struct {
    int Strana;
    std::int32_t Pocet;
  } Pripady[] = {{1, 1},
                 {2, 2},
                 {5, 70},
                 {11, 184756},
                 {12, 705432},
                 {13, MaxBezpecnychCest},
                 {80, MaxBezpecnychCest}};
  for (const auto& P : Pripady) {
    // 1 x 1: she stands on the television, one way of no steps.
    auto B = std::make_unique<TBludiste>();
    ASSERT_EQ(B->NewBludiste({P.Strana, P.Strana}), 0);
    EXPECT_EQ(MeasureUkazatele(*B).BezpecnychCest, P.Pocet) << P.Strana;
  }
}

TEST(UkazateleOracleTest, ClosestApproachAndWaitsFollowTheSafeWayStepByStep) {
  std::mt19937 Gen(99);
  int SeZvedy = 0;
  int SCekanim = 0;
  for (int i = 0; i < 400; ++i) {
    auto B = test::NahodneBludiste(Gen, 9, 6, 8);
    const TBezpecnaCesta C = B->FindBezpecnaCesta();
    ASSERT_EQ(test::OverBezpecnou(*B, C), "");
    const TUkazatele U = MeasureUkazatele(*B);
    ASSERT_EQ(U.Kroku, C.Kroku);
    ASSERT_EQ(U.ExistujeBezpecna(), C.Kroku >= 0);
    if (C.Kroku < 0) {
      EXPECT_EQ(U.Cekani, -1);
      EXPECT_EQ(U.Nejblize, -1);
      continue;
    }
    int Cekani = 0;
    int Nejblize = -1;
    for (std::int64_t t = 0; t <= C.Kroku; ++t) {
      const TPoint O = C.Body[static_cast<std::size_t>(t)];
      if (t > 0 && O == C.Body[static_cast<std::size_t>(t - 1)]) {
        ++Cekani;
      }
      for (int z = 0; z < B->PocetZvedu; ++z) {
        const TPoint S = test::ZvedVCase(B->Zvedove[z], t);
        if (S.X < 0 || S.X >= B->Sirka || S.Y < 0 || S.Y >= B->Vyska) {
          continue;
        }
        const int d = std::abs(S.X - O.X) + std::abs(S.Y - O.Y);
        Nejblize = Nejblize < 0 ? d : std::min(Nejblize, d);
      }
    }
    ASSERT_EQ(U.Cekani, Cekani) << "maze " << i;
    ASSERT_EQ(U.Nejblize, Nejblize) << "maze " << i;
    ASSERT_NE(U.Nejblize, 0);  // a scout on her cell would have caught her
    const TCesta P = B->FindCesta();
    ASSERT_EQ(U.Zdrzeni, P.Delka > 0 ? C.Kroku - (P.Delka - 1) : -1);
    SeZvedy += Nejblize >= 0 ? 1 : 0;
    SCekanim += Cekani > 0 ? 1 : 0;
  }
  EXPECT_GT(SeZvedy, 100);
  EXPECT_GT(SCekanim, 10);
}

struct TTvar {
  const char* Jmeno;
  std::vector<std::string> Radky;
  std::vector<TZvedZadani> Zvedove;
  int Odboceni;
  int Rozhodnuti;
  int Cekani;
  int Nejblize;
  int Cest;
};

void PrintTo(const TTvar& P, std::ostream* Os) {
  *Os << P.Jmeno;
}

class UkazateleCaseTest : public ::testing::TestWithParam<TTvar> {};

TEST_P(UkazateleCaseTest, TurnsDecisionsWaitsApproachWays) {
  const TTvar& P = GetParam();
  auto B = MazeFromRows(P.Radky, P.Zvedove);
  const TUkazatele U = MeasureUkazatele(*B);
  EXPECT_EQ(U.Odboceni, P.Odboceni);
  EXPECT_EQ(U.Rozhodnuti, P.Rozhodnuti);
  EXPECT_EQ(U.Cekani, P.Cekani);
  EXPECT_EQ(U.Nejblize, P.Nejblize);
  EXPECT_EQ(U.BezpecnychCest, P.Cest);
}

INSTANTIATE_TEST_SUITE_P(
    Mazes, UkazateleCaseTest,
    ::testing::Values(
        TTvar{"Corridor", {"&...#"}, {}, 0, 0, 0, -1, 1},
        TTvar{"OneTurn", {"&..", "XX.", "XX#"}, {}, 1, 0, 0, -1, 1},
        // The crossing in the middle has four free neighbours; the ends one each.
        TTvar{"Crossing", {"X.X", "&.#", "X.X"}, {}, 0, 1, 0, -1, 1},
        // Both the heroine's cell and the cell of the turn have three free neighbours.
        TTvar{"EndsCount", {".X.", "&..", ".X#"}, {}, 1, 2, 0, -1, 1},
        TTvar{"NoPath", {"&X#"}, {}, -1, -1, -1, -1, 0},
        // A scout walks across the corridor's middle: she must wait at the start, the one way
        // of three steps, and the scout comes within one cell.
        TTvar{"WaitForTheScout", {"X.X", "&.#", "X.X"}, {{{1, 0}, u"vv"}}, 0, 1, 1, 1, 1}),
    [](const auto& I) { return std::string(I.param.Jmeno); });

// The same figures on several threads at once, each from its own copy of the content.
TEST(UkazateleThreadsTest, ThreadsMeasuringAtOnceGetTheFiguresMeasuredAlone) {
  std::vector<std::unique_ptr<TBludiste>> Bludiste;
  std::vector<TUkazatele> Sami;
  std::mt19937 Gen(5);
  for (int i = 0; i < 4; ++i) {
    Bludiste.push_back(test::NahodneBludiste(Gen, 30, 12, 8));
    Sami.push_back(MeasureUkazatele(*Bludiste.back()));
  }
  bool Shoda[4] = {true, true, true, true};
  std::vector<std::thread> Vlakna;
  for (int i = 0; i < 4; ++i) {
    Vlakna.emplace_back([&, i] {
      for (int k = 0; k < 30 && Shoda[i]; ++k) {
        const TUkazatele U = MeasureUkazatele(*Bludiste[static_cast<std::size_t>(i)]);
        const TUkazatele& S = Sami[static_cast<std::size_t>(i)];
        Shoda[i] = U.Kroku == S.Kroku && U.BezpecnychCest == S.BezpecnychCest &&
                   U.Nejblize == S.Nejblize && U.Odboceni == S.Odboceni &&
                   U.Prekazek == S.Prekazek && U.Smycek == S.Smycek;
      }
    });
  }
  for (auto& V : Vlakna) {
    V.join();
  }
  for (const bool S : Shoda) {
    EXPECT_TRUE(S);
  }
}

}  // namespace
}  // namespace orvela
