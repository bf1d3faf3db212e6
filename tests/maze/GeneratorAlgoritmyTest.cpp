// The generator's algorithms and braiding: every maze perfect on the lattice of rooms, the
// character of each algorithm measured, Wilson's mazes byte for byte as recorded, and the dead
// ends braiding leaves.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "maze/Generator.h"

namespace orvela {
namespace {

const TAlgoritmus Algoritmy[] = {TAlgoritmus::Wilson, TAlgoritmus::Backtracker, TAlgoritmus::Prim,
                                 TAlgoritmus::Kruskal, TAlgoritmus::Division};

bool Volna(const TBludiste& B, int x, int y) {
  return x >= 0 && x < B.Sirka && y >= 0 && y < B.Vyska && B.Pole[x][y] == u'.';
}

int VolnychSousedu(const TBludiste& B, int x, int y) {
  return Volna(B, x, y - 1) + Volna(B, x, y + 1) + Volna(B, x - 1, y) + Volna(B, x + 1, y);
}

// The free cells' figures: cells, side-neighbour pairs, connected components, dead ends.
struct TGraf {
  int Bunek = 0;
  int Hran = 0;
  int Casti = 0;
  int Slepych = 0;
};

TGraf Graf(const TBludiste& B) {
  TGraf G;
  std::vector<int> Cast(static_cast<std::size_t>(B.Sirka * B.Vyska), -1);
  for (int y = 0; y < B.Vyska; ++y) {
    for (int x = 0; x < B.Sirka; ++x) {
      if (!Volna(B, x, y)) {
        continue;
      }
      ++G.Bunek;
      G.Hran += Volna(B, x + 1, y) + Volna(B, x, y + 1);
      G.Slepych += VolnychSousedu(B, x, y) == 1;
      if (Cast[static_cast<std::size_t>(y * B.Sirka + x)] >= 0) {
        continue;
      }
      std::vector<TPoint> Fronta{{x, y}};
      Cast[static_cast<std::size_t>(y * B.Sirka + x)] = G.Casti;
      for (std::size_t i = 0; i < Fronta.size(); ++i) {
        const TPoint P = Fronta[i];
        for (const TPoint N : {TPoint{P.X, P.Y - 1}, TPoint{P.X, P.Y + 1}, TPoint{P.X - 1, P.Y},
                               TPoint{P.X + 1, P.Y}}) {
          if (Volna(B, N.X, N.Y) && Cast[static_cast<std::size_t>(N.Y * B.Sirka + N.X)] < 0) {
            Cast[static_cast<std::size_t>(N.Y * B.Sirka + N.X)] = G.Casti;
            Fronta.push_back(N);
          }
        }
      }
      ++G.Casti;
    }
  }
  return G;
}

// The room farthest from (0, 0) (lowest row, then column, of several), by a plain search.
TPoint NejdalPokoj(const TBludiste& B) {
  std::vector<int> D(static_cast<std::size_t>(B.Sirka * B.Vyska), -1);
  std::vector<TPoint> Fronta{{0, 0}};
  D[0] = 0;
  for (std::size_t i = 0; i < Fronta.size(); ++i) {
    const TPoint P = Fronta[i];
    for (const TPoint N :
         {TPoint{P.X, P.Y - 1}, TPoint{P.X, P.Y + 1}, TPoint{P.X - 1, P.Y}, TPoint{P.X + 1, P.Y}}) {
      if (Volna(B, N.X, N.Y) && D[static_cast<std::size_t>(N.Y * B.Sirka + N.X)] < 0) {
        D[static_cast<std::size_t>(N.Y * B.Sirka + N.X)] =
            D[static_cast<std::size_t>(P.Y * B.Sirka + P.X)] + 1;
        Fronta.push_back(N);
      }
    }
  }
  TPoint Nej{0, 0};
  int NejD = 0;
  for (int y = 0; y < B.Vyska; y += 2) {
    for (int x = 0; x < B.Sirka; x += 2) {
      if (D[static_cast<std::size_t>(y * B.Sirka + x)] > NejD) {
        NejD = D[static_cast<std::size_t>(y * B.Sirka + x)];
        Nej = {x, y};
      }
    }
  }
  return Nej;
}

// The cells of the lattice: rooms free, corners walls, the rest '.' or 'X'.
void ExpectLattice(const TBludiste& B) {
  for (int x = 0; x < B.Sirka; ++x) {
    for (int y = 0; y < B.Vyska; ++y) {
      const char16_t C = B.Pole[x][y];
      if (x % 2 == 0 && y % 2 == 0) {
        ASSERT_EQ(C, u'.') << x << "," << y;
      } else if (x % 2 != 0 && y % 2 != 0) {
        ASSERT_EQ(C, u'X') << x << "," << y;
      } else {
        ASSERT_TRUE(C == u'.' || C == u'X') << x << "," << y;
      }
    }
  }
}

class AlgorithmPerfectTest
    : public ::testing::TestWithParam<std::tuple<TAlgoritmus, TPoint, std::uint64_t>> {};

TEST_P(AlgorithmPerfectTest, OneJoinedTreeOnTheLattice) {
  const auto [A, Size, Seed] = GetParam();
  auto B = std::make_unique<TBludiste>();
  ASSERT_EQ(GenerateBludiste(*B, Size, Seed, A, 0), 0);
  ASSERT_EQ(B->Sirka, Size.X);
  ASSERT_EQ(B->Vyska, Size.Y);
  EXPECT_EQ(B->PocetZvedu, 0);
  ExpectLattice(*B);
  const TGraf G = Graf(*B);
  EXPECT_EQ(G.Casti, 1);
  EXPECT_EQ(G.Hran, G.Bunek - 1);  // a tree: one path between any two free cells
  EXPECT_EQ((TPoint{B->OrvelaX, B->OrvelaY}), (TPoint{0, 0}));
  EXPECT_EQ((TPoint{B->TelevizorX, B->TelevizorY}), NejdalPokoj(*B));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, AlgorithmPerfectTest,
    ::testing::Combine(::testing::ValuesIn(Algoritmy),
                       ::testing::Values(TPoint{1, 1}, TPoint{2, 1}, TPoint{1, 7}, TPoint{3, 3},
                                         TPoint{4, 5}, TPoint{2, 80}, TPoint{21, 15},
                                         TPoint{41, 41}, TPoint{80, 79}, TPoint{80, 80}),
                       ::testing::Values(0u, 1u, 77u, 0xFFFFFFFFFFFFFFFFu)),
    [](const auto& Info) {
      const TPoint S = std::get<1>(Info.param);
      return std::string(NameOfAlgoritmus(std::get<0>(Info.param))) + "_" + std::to_string(S.X) +
             "x" + std::to_string(S.Y) + "_" + std::to_string(Info.index % 4);
    });

TEST(GeneratorAlgorithmTest, NamesBothWays) {
  for (const TAlgoritmus A : Algoritmy) {
    EXPECT_EQ(AlgoritmusOfName(NameOfAlgoritmus(A)), A);
  }
  EXPECT_EQ(NameOfAlgoritmus(TAlgoritmus::Backtracker), "backtracker");
  EXPECT_FALSE(AlgoritmusOfName("Wilson").has_value());
  EXPECT_FALSE(AlgoritmusOfName("").has_value());
}

TEST(GeneratorAlgorithmTest, EachAlgorithmDrawsItsOwnMazesSameSeedSameMaze) {
  auto A = std::make_unique<TBludiste>();
  auto B = std::make_unique<TBludiste>();
  for (const TAlgoritmus X : Algoritmy) {
    ASSERT_EQ(GenerateBludiste(*A, {31, 29}, 5, X, 30), 0);
    ASSERT_EQ(GenerateBludiste(*B, {31, 29}, 5, X, 30), 0);
    EXPECT_EQ(A->SaveToBytes(), B->SaveToBytes()) << NameOfAlgoritmus(X);
    ASSERT_EQ(GenerateBludiste(*B, {31, 29}, 6, X, 30), 0);
    EXPECT_NE(A->SaveToBytes(), B->SaveToBytes()) << NameOfAlgoritmus(X);
    for (const TAlgoritmus Y : Algoritmy) {
      if (X != Y) {
        ASSERT_EQ(GenerateBludiste(*B, {31, 29}, 5, Y, 30), 0);
        EXPECT_NE(A->SaveToBytes(), B->SaveToBytes())
            << NameOfAlgoritmus(X) << " " << NameOfAlgoritmus(Y);
      }
    }
  }
}

TEST(GeneratorAlgorithmTest, BraidOutOfRangeLeavesTheMazeAlone) {
  auto B = std::make_unique<TBludiste>();
  ASSERT_EQ(GenerateBludiste(*B, {9, 9}, 1), 0);
  const std::string Pred = B->SaveToBytes();
  EXPECT_EQ(GenerateBludiste(*B, {9, 9}, 2, TAlgoritmus::Prim, 101), 2);
  EXPECT_EQ(GenerateBludiste(*B, {9, 9}, 2, TAlgoritmus::Prim, -1), 2);
  EXPECT_EQ(GenerateBludiste(*B, {0, 9}, 2, TAlgoritmus::Prim, 50), 1);
  EXPECT_EQ(B->SaveToBytes(), Pred);
}

// Wilson's mazes, with and without the algorithm named, are the bytes recorded before the other
// algorithms came.
TEST(GeneratorAlgorithmTest, WilsonGivesTheRecordedFiles) {
  struct TZaznam {
    const char* Soubor;
    TPoint Size;
    std::uint64_t Seed;
  };
  const TZaznam Zaznamy[] = {
      {"wilson_80x80_seed7.txt", {80, 80}, 7},
      {"wilson_1x1_seed0.txt", {1, 1}, 0},
      {"wilson_33x64_seed18446744073709551615.txt", {33, 64}, 0xFFFFFFFFFFFFFFFFu},
      {"wilson_2x5_seed1.txt", {2, 5}, 1},
      {"wilson_41x41_seed2026.txt", {41, 41}, 2026},
  };
  auto B = std::make_unique<TBludiste>();
  for (const TZaznam& Z : Zaznamy) {
    std::ifstream F(std::string(ORVELA_MAZE_FIXTURES) + "/" + Z.Soubor, std::ios::binary);
    const std::string Ocekavane{std::istreambuf_iterator<char>(F),
                                std::istreambuf_iterator<char>()};
    ASSERT_FALSE(Ocekavane.empty()) << Z.Soubor;
    ASSERT_EQ(GenerateBludiste(*B, Z.Size, Z.Seed), 0);
    EXPECT_EQ(B->SaveToBytes(), Ocekavane) << Z.Soubor;
    ASSERT_EQ(GenerateBludiste(*B, Z.Size, Z.Seed, TAlgoritmus::Wilson, 0), 0);
    EXPECT_EQ(B->SaveToBytes(), Ocekavane) << Z.Soubor;
  }
}

// The mean over 100 seeds of the dead ends and of the corridors' length (free cells per maximal
// straight run of free cells, across and down).
struct TPovaha {
  double Slepych = 0;
  double Chodba = 0;
};

TPovaha Povaha(TAlgoritmus A, TPoint Size) {
  TPovaha P;
  auto B = std::make_unique<TBludiste>();
  const int Pokusu = 100;
  for (int Seed = 0; Seed < Pokusu; ++Seed) {
    GenerateBludiste(*B, Size, static_cast<std::uint64_t>(Seed), A, 0);
    P.Slepych += Graf(*B).Slepych;
    // A corridor is a chain of free cells with two free neighbours between two others.
    int Chodeb = 0;
    int Bunek = 0;
    for (int y = 0; y < B->Vyska; ++y) {
      for (int x = 0; x < B->Sirka; ++x) {
        if (!Volna(*B, x, y)) {
          continue;
        }
        const int N = VolnychSousedu(*B, x, y);
        if (N == 2) {
          ++Bunek;
        } else {
          Chodeb += N;  // each end of a chain (a dead end, a junction) starts one per side
        }
      }
    }
    P.Chodba += Chodeb > 0 ? static_cast<double>(Bunek) / (Chodeb / 2.0) : 0;
  }
  P.Slepych /= Pokusu;
  P.Chodba /= Pokusu;
  return P;
}

TEST(GeneratorAlgorithmTest, BacktrackerHasFewerDeadEndsAndLongerCorridorsThanPrim) {
  const TPovaha Backtracker = Povaha(TAlgoritmus::Backtracker, {41, 41});
  const TPovaha Prim = Povaha(TAlgoritmus::Prim, {41, 41});
  const TPovaha Wilson = Povaha(TAlgoritmus::Wilson, {41, 41});
  EXPECT_LT(Backtracker.Slepych, Prim.Slepych);
  EXPECT_GT(Backtracker.Chodba, Prim.Chodba);
  // Wilson's uniform trees lie between the two.
  EXPECT_LT(Backtracker.Slepych, Wilson.Slepych);
  EXPECT_LT(Wilson.Slepych, Prim.Slepych);
  // The backtracker's dead ends are well under half of Prim's.
  EXPECT_LT(Backtracker.Slepych * 2, Prim.Slepych) << Backtracker.Slepych << " " << Prim.Slepych;
}

// Recursive division's walls: in a large maze some wall runs straight across the whole maze
// but for one gap.
TEST(GeneratorAlgorithmTest, DivisionDrawsAWallAcrossTheWholeMaze) {
  auto B = std::make_unique<TBludiste>();
  for (std::uint64_t Seed = 0; Seed < 20; ++Seed) {
    ASSERT_EQ(GenerateBludiste(*B, {41, 41}, Seed, TAlgoritmus::Division, 0), 0);
    int Celych = 0;
    for (int c = 1; c < 41; c += 2) {
      int SloupecPruchodu = 0;
      int RadekPruchodu = 0;
      for (int k = 0; k < 41; k += 2) {
        SloupecPruchodu += B->Pole[c][k] == u'.';
        RadekPruchodu += B->Pole[k][c] == u'.';
      }
      Celych += (SloupecPruchodu == 1) + (RadekPruchodu == 1);
    }
    EXPECT_GE(Celych, 1) << Seed;
  }
}

class BraidTest : public ::testing::TestWithParam<TAlgoritmus> {};

TEST_P(BraidTest, OpensTheShareOfDeadEndsAndKeepsTheMazeBefore) {
  const TAlgoritmus A = GetParam();
  auto Pred = std::make_unique<TBludiste>();
  auto B = std::make_unique<TBludiste>();
  for (const TPoint Size : {TPoint{41, 41}, TPoint{20, 13}, TPoint{1, 9}, TPoint{3, 1}}) {
    for (std::uint64_t Seed = 0; Seed < 10; ++Seed) {
      ASSERT_EQ(GenerateBludiste(*Pred, Size, Seed, A, 0), 0);
      const int Slepych = Graf(*Pred).Slepych;
      for (const int Procent : {0, 1, 25, 50, 100}) {
        SCOPED_TRACE(std::to_string(Size.X) + "x" + std::to_string(Size.Y) + " seed " +
                     std::to_string(Seed) + " braid " + std::to_string(Procent));
        ASSERT_EQ(GenerateBludiste(*B, Size, Seed, A, Procent), 0);
        ExpectLattice(*B);
        // Braiding only opens passages of the maze before it.
        int Otevrenych = 0;
        for (int x = 0; x < Size.X; ++x) {
          for (int y = 0; y < Size.Y; ++y) {
            if (Pred->Pole[x][y] == u'.') {
              ASSERT_EQ(B->Pole[x][y], u'.');
            }
            Otevrenych += Pred->Pole[x][y] != B->Pole[x][y];
          }
        }
        const TGraf G = Graf(*B);
        EXPECT_EQ(G.Casti, 1);
        EXPECT_EQ(G.Hran - G.Bunek + 1, Otevrenych);  // each opening is one loop
        const int Vybranych = Slepych * Procent / 100;
        // Each opening joins one or two chosen dead ends; at most the chosen ones are opened.
        EXPECT_LE(Otevrenych, Vybranych);
        EXPECT_GE(G.Slepych, Slepych - 2 * Otevrenych);
        EXPECT_LE(G.Slepych, Slepych - Otevrenych);
        EXPECT_EQ((TPoint{B->TelevizorX, B->TelevizorY}), NejdalPokoj(*B));
        if (Procent == 100) {
          // No dead end is left with a wall to a neighbouring room.
          for (int x = 0; x < Size.X; x += 2) {
            for (int y = 0; y < Size.Y; y += 2) {
              if (VolnychSousedu(*B, x, y) != 1) {
                continue;
              }
              const int Smery[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
              for (const auto& [dx, dy] : Smery) {
                const int rx = x + 2 * dx;
                const int ry = y + 2 * dy;
                if (rx >= 0 && rx < Size.X && ry >= 0 && ry < Size.Y) {
                  EXPECT_EQ(B->Pole[x + dx][y + dy], u'.') << x << "," << y;
                }
              }
            }
          }
        }
      }
    }
  }
}

TEST(BraidTest, HalfTheDeadEndsOfALargeMazeGoAndAllRemovableAtAHundred) {
  auto B = std::make_unique<TBludiste>();
  ASSERT_EQ(GenerateBludiste(*B, {79, 79}, 3, TAlgoritmus::Prim, 0), 0);
  const int Slepych = Graf(*B).Slepych;
  ASSERT_GT(Slepych, 400);
  ASSERT_EQ(GenerateBludiste(*B, {79, 79}, 3, TAlgoritmus::Prim, 50), 0);
  const int Zbyva = Graf(*B).Slepych;
  // Half of them chosen; an opening between two dead ends removes two.
  EXPECT_LE(Zbyva, Slepych - Slepych / 2);
  EXPECT_GE(Zbyva, Slepych - 2 * (Slepych / 2));
  ASSERT_EQ(GenerateBludiste(*B, {79, 79}, 3, TAlgoritmus::Prim, 100), 0);
  // In an odd-sided maze every room has a wall to a neighbour unless it has all passages open.
  EXPECT_EQ(Graf(*B).Slepych, 0);
}

INSTANTIATE_TEST_SUITE_P(Algorithms, BraidTest, ::testing::ValuesIn(Algoritmy),
                         [](const auto& Info) {
                           return std::string(NameOfAlgoritmus(Info.param));
                         });

}  // namespace
}  // namespace orvela
