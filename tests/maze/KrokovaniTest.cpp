// How the step buttons move the step, and which cells a step shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "maze/Krokovani.h"

namespace orvela {
namespace {

// One button press to check: Krok is the step shown before it, with -1 standing for the whole
// maze, Tag the button, Hlidky whether steps run through the patrol instead of the found path,
// DelkaCesty the path's length with -1 for no path, and Expected the step after the press.
struct TPosunCase {
  const char* Name;
  std::int32_t Krok;
  int Tag;
  bool Hlidky;
  std::int32_t DelkaCesty;
  std::int32_t Expected;
};

class PosunKrokTest : public ::testing::TestWithParam<TPosunCase> {};

TEST_P(PosunKrokTest, MovesWithinTheBounds) {
  const TPosunCase& C = GetParam();
  EXPECT_EQ(PosunKrok(C.Krok, C.Tag, C.Hlidky, C.DelkaCesty), C.Expected);
}

// The cases expect path steps to stay between 0 and DelkaCesty - 1, so with a path of 5, forward
// stops at 4. A path of length 0 or -1 keeps the step at -1. A step already beyond a shorter path
// is not moved forward, and going back lowers it by one (9 becomes 8). In patrol mode the length
// is ignored and steps end at 7. Tags 0 and 2 leave the step unchanged.
INSTANTIATE_TEST_SUITE_P(Steps, PosunKrokTest,
                         ::testing::Values(TPosunCase{"ForwardFromWhole", -1, 1, false, 5, 0},
                                           TPosunCase{"ForwardInPath", 2, 1, false, 5, 3},
                                           TPosunCase{"ForwardAtPathEnd", 4, 1, false, 5, 4},
                                           TPosunCase{"ForwardWithNoPath", -1, 1, false, -1, -1},
                                           TPosunCase{"ForwardWithEmptyPath", -1, 1, false, 0, -1},
                                           TPosunCase{"ForwardBeyondAShorterPath", 9, 1, false, 5,
                                                      9},
                                           TPosunCase{"BackInPath", 3, -1, false, 5, 2},
                                           TPosunCase{"BackToWhole", 0, -1, false, 5, -1},
                                           TPosunCase{"BackAtWhole", -1, -1, false, 5, -1},
                                           TPosunCase{"BackFromBeyondThePath", 9, -1, false, 5, 8},
                                           TPosunCase{"ForwardInPatrol", 6, 1, true, 2, 7},
                                           TPosunCase{"ForwardAtPatrolEnd", 7, 1, true, 200, 7},
                                           TPosunCase{"PatrolIgnoresThePath", 3, 1, true, -1, 4},
                                           TPosunCase{"BackInPatrol", 0, -1, true, 5, -1},
                                           TPosunCase{"OtherTag", 2, 0, false, 5, 2},
                                           TPosunCase{"TagTwo", 2, 2, true, 5, 2}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Copies the first Pocet entries of Bunky into a vector, so EXPECT_EQ can compare and print the
// shown cells as one value.
std::vector<TPoint> Cells(const TBunkyKroku& B) {
  return std::vector<TPoint>(B.Bunky, B.Bunky + B.Pocet);
}

TEST(BunkyKrokuTest, PathStepShowsItsOneCellWithinTheFoundPath) {
  TBludisteData Data;
  TCesta Cesta;
  Cesta.Delka = 3;
  Cesta.Body[0] = {1, 1};
  Cesta.Body[1] = {1, 2};
  Cesta.Body[2] = {2, 2};
  Cesta.Body[3] = {7, 7};  // written by no search: beyond the path
  EXPECT_EQ(Cells(BunkyKroku(Data, Cesta, 0)), (std::vector<TPoint>{{1, 1}}));
  EXPECT_EQ(Cells(BunkyKroku(Data, Cesta, 2)), (std::vector<TPoint>{{2, 2}}));
  // With Delka 3 only steps 0 to 2 are path steps. Body[3] holds a real point so that a read past
  // Delka would show up as a cell.
  EXPECT_TRUE(Cells(BunkyKroku(Data, Cesta, 3)).empty());
  EXPECT_TRUE(Cells(BunkyKroku(Data, Cesta, -1)).empty());
  // A length of -1 means no path was found, so even step 0 shows nothing.
  Cesta.Delka = -1;
  EXPECT_TRUE(Cells(BunkyKroku(Data, Cesta, 0)).empty());
}

TEST(BunkyKrokuTest, PatrolStepShowsEachScoutsCellOfThatStep) {
  TBludisteData Data;
  Data.PocetZvedu = 2;
  // The patrols are laid out so that step K puts scout 0 at (K, 0) and scout 1 at (0, K), which
  // makes each expected cell name its own step.
  for (int K = 0; K < MaxTrasa; ++K) {
    Data.Zvedove[0].Trasa[K] = {K, 0};
    Data.Zvedove[1].Trasa[K] = {0, K};
  }
  // Only the first PocetZvedu entries may be read, so this point must never appear.
  Data.Zvedove[2].Trasa[0] = {9, 9};  // not in use
  TCesta Cesta;
  Cesta.Delka = 1;
  EXPECT_EQ(Cells(BunkyKroku(Data, Cesta, 0)), (std::vector<TPoint>{{0, 0}, {0, 0}}));
  EXPECT_EQ(Cells(BunkyKroku(Data, Cesta, 7)), (std::vector<TPoint>{{7, 0}, {0, 7}}));
  // Patrol steps run from 0 to 7, and both step 8 and the whole view (-1) show no cells.
  EXPECT_TRUE(Cells(BunkyKroku(Data, Cesta, 8)).empty());
  EXPECT_TRUE(Cells(BunkyKroku(Data, Cesta, -1)).empty());
  // A count beyond the table stops at its capacity.
  Data.PocetZvedu = 1000;
  EXPECT_EQ(BunkyKroku(Data, Cesta, 1).Pocet, MaxZvedu);
}

}  // namespace
}  // namespace orvela
