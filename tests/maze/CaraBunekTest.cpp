// The cells of a painted stroke between two cells.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "maze/CaraBunek.h"

namespace orvela {
namespace {

std::vector<TPoint> Cara(TPoint A, TPoint B) {
  std::vector<TPoint> Bunky;
  ProjdiCaru(A, B, [&](TPoint P) { Bunky.push_back(P); });
  return Bunky;
}

struct TCaraCase {
  const char* Name;
  TPoint A;
  TPoint B;
};

class ProjdiCaruTest : public ::testing::TestWithParam<TCaraCase> {};

// From A to B in side steps only, each towards B, so the line is as short as a side-step line
// can be and has no corner-only joint.
TEST_P(ProjdiCaruTest, JoinsTheEndsBySideNeighboursTowardsTheEnd) {
  const TCaraCase& C = GetParam();
  const std::vector<TPoint> Bunky = Cara(C.A, C.B);
  ASSERT_EQ(Bunky.size(),
            static_cast<std::size_t>(std::abs(C.B.X - C.A.X) + std::abs(C.B.Y - C.A.Y) + 1));
  EXPECT_EQ(Bunky.front(), C.A);
  EXPECT_EQ(Bunky.back(), C.B);
  for (std::size_t I = 1; I < Bunky.size(); ++I) {
    const int Dx = Bunky[I].X - Bunky[I - 1].X;
    const int Dy = Bunky[I].Y - Bunky[I - 1].Y;
    EXPECT_EQ(std::abs(Dx) + std::abs(Dy), 1) << "step " << I;
    EXPECT_LE(std::abs(C.B.X - Bunky[I].X), std::abs(C.B.X - Bunky[I - 1].X));
    EXPECT_LE(std::abs(C.B.Y - Bunky[I].Y), std::abs(C.B.Y - Bunky[I - 1].Y));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Strokes, ProjdiCaruTest,
    ::testing::Values(TCaraCase{"OneCell", {3, 3}, {3, 3}}, TCaraCase{"Right", {0, 0}, {5, 0}},
                      TCaraCase{"Up", {2, 9}, {2, 1}}, TCaraCase{"Diagonal", {0, 0}, {6, 6}},
                      TCaraCase{"DiagonalBack", {9, 7}, {1, 0}},
                      TCaraCase{"Steep", {4, 0}, {5, 30}}, TCaraCase{"Shallow", {0, 4}, {79, 1}},
                      TCaraCase{"IntoNegative", {2, 2}, {-3, -1}},
                      TCaraCase{"AcrossTheSurface", {0, 0}, {81, 81}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(ProjdiCaruTest, StaysCloseToTheStraightLine) {
  // From (0, 0) to (8, 2): the line's y at column x is x / 4, so each cell lies within one row
  // of it.
  for (const TPoint P : Cara({0, 0}, {8, 2})) {
    EXPECT_LE(std::abs(4 * P.Y - P.X), 4) << P.X << ", " << P.Y;
  }
  // An exact diagonal alternates, x first.
  EXPECT_EQ(Cara({0, 0}, {2, 2}), (std::vector<TPoint>{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}}));
}

}  // namespace
}  // namespace orvela
