/*
 * Checks the default generator: for every size and seed in the tables, the maze is a tree on the
 * room lattice with Orvela at (0, 0), the Televizor on the farthest room and FindCesta agreeing
 * with a breadth-first search. Out-of-range sizes leave the maze's data byte for byte as it was. A
 * seed reproduces the same maze whatever was generated before. A chi-square test over a 5 x 3 maze
 * checks that spanning trees are drawn evenly, and TSplitMix64's outputs and Below's range are
 * checked directly.
 */
#include "maze/Generator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace orvela {
namespace {

// Bounds come first, so a neighbour off the maze counts as a wall and Pole is never read out of
// range.
bool Volna(const TBludiste& B, int x, int y) {
  return x >= 0 && x < B.Sirka && y >= 0 && y < B.Vyska && B.Pole[x][y] == u'.';
}

// Step counts from (0, 0) along free cells inside the maze, -1 where not reached.
std::vector<std::vector<int>> Vzdalenosti(const TBludiste& B) {
  // Indexed [x][y] like Pole. The search is breadth-first, so a cell's first visit gives its
  // shortest step count.
  std::vector<std::vector<int>> D(B.Sirka, std::vector<int>(B.Vyska, -1));
  std::vector<TPoint> Fronta{{0, 0}};
  D[0][0] = 0;
  // Fronta grows while it is walked, so it is walked by index; push_back would invalidate an
  // iterator.
  for (std::size_t i = 0; i < Fronta.size(); ++i) {
    const TPoint P = Fronta[i];
    const TPoint Sousede[4] = {{P.X, P.Y - 1}, {P.X, P.Y + 1}, {P.X - 1, P.Y}, {P.X + 1, P.Y}};
    for (const TPoint S : Sousede) {
      if (Volna(B, S.X, S.Y) && D[S.X][S.Y] < 0) {
        D[S.X][S.Y] = D[P.X][P.Y] + 1;
        Fronta.push_back(S);
      }
    }
  }
  return D;
}

struct TVelikost {
  int Sirka;
  int Vyska;
};

class GeneratorPerfectTest : public ::testing::TestWithParam<std::tuple<TVelikost, std::uint64_t>> {
};

TEST_P(GeneratorPerfectTest, EveryFreeCellJoinedByExactlyOnePath) {
  const auto [Velikost, Seed] = GetParam();
  auto B = std::make_unique<TBludiste>();
  ASSERT_EQ(GenerateBludiste(*B, {Velikost.Sirka, Velikost.Vyska}, Seed), 0);
  ASSERT_EQ(B->Sirka, Velikost.Sirka);
  ASSERT_EQ(B->Vyska, Velikost.Vyska);
  EXPECT_EQ(B->PocetZvedu, 0);
  EXPECT_EQ(B->OrvelaX, 0);
  EXPECT_EQ(B->OrvelaY, 0);

  int Volnych = 0;
  int Sousedstvi = 0;
  // Scans the whole MaxRozmer square, so cells beyond Sirka and Vyska must read '.' too, whatever
  // the maze held before.
  for (int x = 0; x < MaxRozmer; ++x) {
    for (int y = 0; y < MaxRozmer; ++y) {
      const char16_t C = B->Pole[x][y];
      if (x >= B->Sirka || y >= B->Vyska) {
        ASSERT_EQ(C, u'.') << "outside the maze at " << x << "," << y;
        continue;
      }
      if (x % 2 == 0 && y % 2 == 0) {
        ASSERT_EQ(C, u'.') << "room at " << x << "," << y;
      } else if (x % 2 != 0 && y % 2 != 0) {
        ASSERT_EQ(C, u'X') << "corner at " << x << "," << y;
      } else {
        ASSERT_TRUE(C == u'.' || C == u'X') << "passage at " << x << "," << y;
      }
      if (C == u'.') {
        ++Volnych;
        // Only the right and down neighbours are counted, so each adjacent pair of free cells
        // counts once.
        Sousedstvi += Volna(*B, x + 1, y) + Volna(*B, x, y + 1);
      }
    }
  }
  // Together with the connectedness check below, edges equal to cells minus one makes the free
  // cells a tree.
  EXPECT_EQ(Sousedstvi, Volnych - 1);

  const auto D = Vzdalenosti(*B);
  int Dosazenych = 0;
  int NejD = -1;
  TPoint Nej;
  for (int y = 0; y < B->Vyska; ++y) {
    for (int x = 0; x < B->Sirka; ++x) {
      Dosazenych += D[x][y] >= 0;
      // Only rooms, at even coordinates, are candidates. The strict > keeps the first in row-major
      // order on ties.
      if (x % 2 == 0 && y % 2 == 0 && D[x][y] > NejD) {
        NejD = D[x][y];
        Nej = {x, y};
      }
    }
  }
  EXPECT_EQ(Dosazenych, Volnych) << "the free cells are not one component";
  EXPECT_EQ(B->TelevizorX, Nej.X);
  EXPECT_EQ(B->TelevizorY, Nej.Y);

  const TCesta C = B->FindCesta();
  // NejD steps span NejD + 1 cells. When the start is the only room (1 x 1, or 2 x 1, where x = 1
  // is a passage), NejD is 0 and no path is expected, so -1.
  EXPECT_EQ(C.Delka, NejD == 0 ? -1 : NejD + 1);
}

const TVelikost Velikosti[] = {{1, 1},   {2, 1},   {1, 2},   {2, 2},  {3, 3},   {4, 5},
                               {5, 4},   {1, 80},  {80, 1},  {2, 80}, {21, 15}, {79, 79},
                               {80, 79}, {79, 80}, {80, 80}, {33, 64}};
const std::uint64_t Seeds[] = {0, 1, 42, 0xFFFFFFFFFFFFFFFFu};

INSTANTIATE_TEST_SUITE_P(Sizes, GeneratorPerfectTest,
                         ::testing::Combine(::testing::ValuesIn(Velikosti),
                                            ::testing::ValuesIn(Seeds)),
                         [](const auto& Info) {
                           const TVelikost V = std::get<0>(Info.param);
                           // Combine varies the last parameter fastest, so the index modulo the
                           // four seeds gives the seed's position.
                           return std::to_string(V.Sirka) + "x" + std::to_string(V.Vyska) +
                                  "_seed" + std::to_string(Info.index % std::size(Seeds));
                         });

TEST(GeneratorTest, SizeOutOfRangeLeavesTheMazeAlone) {
  auto B = std::make_unique<TBludiste>();
  ASSERT_EQ(GenerateBludiste(*B, {7, 5}, 3), 0);
  B->AddZved({2, 2}, u">v");
  // Copies only the TBludisteData base, including the added Zved, so memcmp below compares just
  // the maze's data.
  const auto Pred = std::make_unique<TBludisteData>(*B);
  for (const TPoint Size :
       {TPoint{0, 5}, TPoint{5, 0}, TPoint{81, 5}, TPoint{5, 81}, TPoint{-1, 5}, TPoint{5, -80}}) {
    // Each size has one side of 0, 81 or below zero, and each must return 1 without touching the
    // maze.
    EXPECT_EQ(GenerateBludiste(*B, Size, 3), 1) << Size.X << "x" << Size.Y;
    EXPECT_EQ(
        std::memcmp(static_cast<const TBludisteData*>(B.get()), Pred.get(), sizeof(TBludisteData)),
        0)
        << Size.X << "x" << Size.Y;
  }
}

TEST(GeneratorTest, OneByOneHasHeroineAndTelevisionOnTheOneRoom) {
  auto B = std::make_unique<TBludiste>();
  ASSERT_EQ(GenerateBludiste(*B, {1, 1}, 9), 0);
  EXPECT_EQ(B->Pole[0][0], u'.');
  EXPECT_EQ((TPoint{B->OrvelaX, B->OrvelaY}), (TPoint{0, 0}));
  EXPECT_EQ((TPoint{B->TelevizorX, B->TelevizorY}), (TPoint{0, 0}));
}

TEST(GeneratorTest, SameSeedSameMazeOtherSeedOtherMaze) {
  auto A = std::make_unique<TBludiste>();
  auto B = std::make_unique<TBludiste>();
  ASSERT_EQ(GenerateBludiste(*A, {41, 37}, 1234), 0);
  // B starts from another maze: nothing of it may show through.
  ASSERT_EQ(GenerateBludiste(*B, {80, 80}, 99), 0);
  B->AddZved({3, 3}, u"<<");
  // B is regenerated over an 80 x 80 maze that holds a Zved, so any leftover cell or scout would
  // make it differ from A.
  ASSERT_EQ(GenerateBludiste(*B, {41, 37}, 1234), 0);
  // The scout table's unused entries are no part of the maze.
  EXPECT_EQ(std::memcmp(A->Pole, B->Pole, sizeof(A->Pole)), 0);
  EXPECT_EQ(std::tie(A->Sirka, A->Vyska, A->OrvelaX, A->OrvelaY, A->TelevizorX, A->TelevizorY,
                     A->PocetZvedu),
            std::tie(B->Sirka, B->Vyska, B->OrvelaX, B->OrvelaY, B->TelevizorX, B->TelevizorY,
                     B->PocetZvedu));
  ASSERT_EQ(GenerateBludiste(*B, {41, 37}, 1235), 0);
  EXPECT_NE(std::memcmp(A->Pole, B->Pole, sizeof(A->Pole)), 0);
}

// The passages of a 5 x 3 maze (3 x 2 rooms) as a bit set; the lattice has exactly 15
// spanning trees, and a uniform draw gives each about one fifteenth of the mazes.
TEST(GeneratorTest, SpanningTreesOfASmallLatticeAreEquallyLikely) {
  // Three of these passages join rooms across row 0, across row 2 and down at y = 1. Each spanning
  // tree of the six rooms opens five of the seven.
  const TPoint Pruchody[] = {{1, 0}, {3, 0}, {1, 2}, {3, 2}, {0, 1}, {2, 1}, {4, 1}};
  std::map<unsigned, int> Cetnost;
  const int Pokusu = 15000;
  auto B = std::make_unique<TBludiste>();
  for (int Seed = 0; Seed < Pokusu; ++Seed) {
    ASSERT_EQ(GenerateBludiste(*B, {5, 3}, static_cast<std::uint64_t>(Seed)), 0);
    unsigned Maska = 0;
    for (unsigned i = 0; i < std::size(Pruchody); ++i) {
      // Bit i is set when passage i is open, so each tree gives a distinct mask.
      Maska |= (B->Pole[Pruchody[i].X][Pruchody[i].Y] == u'.') << i;
    }
    ++Cetnost[Maska];
  }
  ASSERT_EQ(Cetnost.size(), 15u);
  const double Ocekavano = Pokusu / 15.0;
  double ChiKvadrat = 0;
  for (const auto& [Maska, N] : Cetnost) {
    // Ocekavano is 15000 / 15 = 1000 draws per tree.
    ChiKvadrat += (N - Ocekavano) * (N - Ocekavano) / Ocekavano;
  }
  // The 0.999 quantile of the chi-square distribution with 14 degrees of freedom.
  EXPECT_LT(ChiKvadrat, 36.12);
}

TEST(SplitMix64Test, KnownOutputsOfSeedZero) {
  TSplitMix64 R(0);
  EXPECT_EQ(R.Next(), 0xE220A8397B1DCDAFu);
  EXPECT_EQ(R.Next(), 0x6E789E6AA1B965F4u);
  EXPECT_EQ(R.Next(), 0x06C45D188009454Fu);
}

TEST(SplitMix64Test, BelowStaysInRangeAndCoversItEvenly) {
  TSplitMix64 R(7);
  // A bound of 1 must always give 0. 0x80000001 and 0xFFFFFFFF test bounds near the top of the
  // 32-bit range.
  for (const std::uint32_t N : {1u, 2u, 3u, 5u, 1600u, 0x80000001u, 0xFFFFFFFFu}) {
    for (int i = 0; i < 1000; ++i) {
      ASSERT_LT(R.Below(N), N) << N;
    }
  }
  int Cetnost[3] = {};
  const int Pokusu = 30000;
  for (int i = 0; i < Pokusu; ++i) {
    ++Cetnost[R.Below(3)];
  }
  for (const int N : Cetnost) {
    // Each of the three values is expected 10000 times, give or take 400.
    EXPECT_NEAR(N, Pokusu / 3, 400);
  }
}

}  // namespace
}  // namespace orvela
