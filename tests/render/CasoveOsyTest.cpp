// The design timelines' steps and the trail: every step's cells against a direct computation
// from the search's result, and the trail's picture against the union of the earlier steps
// drawn straight through the renderer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "maze/Generator.h"
#include "maze/Hlidky.h"
#include "maze/Prubeh.h"
#include "maze/Uroven.h"
#include "render/CasoveOsy.h"
#include "render/OsyNavrhu.h"
#include "render/Renderer.h"
#include "tests/support/maze/MazeBuilders.h"

namespace orvela {
namespace {

// A named maze maker; Name becomes the instance's suffix through the lambda at 313, so each must
// be a distinct identifier, and Make builds a fresh maze for every test that asks.
struct TBludisteCase {
  const char* Name;
  std::unique_ptr<TBludiste> (*Make)();
};

// A generated maze of 41 by 37 cells, built with the arguments as they stand.
std::unique_ptr<TBludiste> Generovane() {
  auto B = std::make_unique<TBludiste>();
  GenerateBludiste(*B, TPoint{41, 37}, 5);
  return B;
}
std::unique_ptr<TBludiste> Nahodne7() {
  return test::RandomMaze(7);
}
std::unique_ptr<TBludiste> Nahodne11() {
  return test::RandomMaze(11);
}
std::unique_ptr<TBludiste> Otevrene() {
  return test::OpenMaze();
}
// Few cells: the heroine beside the television.
std::unique_ptr<TBludiste> Sousede() {
  // Three rows of three cells, read through MazeFromRows.
  return test::MazeFromRows({"X.X", "&#.", "..X"});
}

// The order here is the order of the instantiated tests; each test calls Make for its own maze.
const TBludisteCase Bludiste[] = {{"Serpentine", test::SerpentineMaze},
                                  {"Open", Otevrene},
                                  {"Generated", Generovane},
                                  {"Random7", Nahodne7},
                                  {"Random11", Nahodne11},
                                  {"Neighbours", Sousede}};

// The cells whose count is Krok, row by row: the spread's step straight from the search.
std::vector<TPoint> PrimoKrok(const TSireni& S, std::int32_t Krok) {
  // Rows outer and columns inner, so the cells come in row-major order, the order BunkyKroku is
  // compared in at 254.
  std::vector<TPoint> Bunky;
  for (std::int32_t Y = 0; Y < S.Vyska; ++Y) {
    for (std::int32_t X = 0; X < S.Sirka; ++X) {
      if (S.At(X, Y) == Krok) {
        Bunky.push_back({X, Y});
      }
    }
  }
  return Bunky;
}

// Strips the colours, checking each one against Barva with a non-fatal check, so every wrong
// colour is reported and the cells stay in their order for the comparison.
std::vector<TPoint> Bunky(const std::vector<TBarevnaBunka>& B, platform::TBarva Barva) {
  std::vector<TPoint> V;
  for (const TBarevnaBunka& C : B) {
    EXPECT_EQ(C.Barva, Barva);
    V.push_back(C.Bunka);
  }
  return V;
}

class SireniTest : public ::testing::TestWithParam<TBludisteCase> {};

TEST_P(SireniTest, EveryStepShowsTheCellsOfItsCountInRowMajorOrder) {
  auto B = GetParam().Make();
  const auto Osa = MakeOsaSireni(*B);
  ASSERT_NE(Osa, nullptr);
  // The search's own result, the reference the timeline is checked against.
  const TSireni Primo = FindSireniCesty(*B);
  const std::int32_t Posledni = Osa->PosledniKrok(*B);
  // Steps run from 0 to one less than the path's length: a path of Delka 12 gives steps 0 to 11.
  ASSERT_EQ(Posledni, B->FindCesta().Delka - 1);
  std::size_t Celkem = 0;
  for (std::int32_t K = 0; K <= Posledni; ++K) {
    const std::vector<TPoint> Ocekavane = PrimoKrok(Primo, K);
    ASSERT_EQ(Bunky(Osa->BunkyKroku(*B, K), BarvaCesty), Ocekavane) << "step " << K;
    // Every count from 0 to the last step has at least one cell.
    ASSERT_FALSE(Ocekavane.empty()) << "step " << K;
    Celkem += Ocekavane.size();
  }
  // Already follows from 255: Posledni + 1 steps of at least one cell each.
  EXPECT_GT(Celkem, static_cast<std::size_t>(Posledni));
  // Outside 0..Posledni a step shows no cell.
  EXPECT_TRUE(Osa->BunkyKroku(*B, -1).empty());
  EXPECT_TRUE(Osa->BunkyKroku(*B, Posledni + 1).empty());
}

// The pictures of two scenes are the same, pixel for pixel.
void ExpectSameImage(const platform::TDirectDrawSurface& A, const platform::TDirectDrawSurface& B,
                     const std::string& Kde) {
  // A fatal assertion here returns only from this helper, so the pixel loop never reads past the
  // smaller surface.
  ASSERT_EQ(A.Width(), B.Width());
  ASSERT_EQ(A.Height(), B.Height());
  int Jinych = 0;
  for (int Y = 0; Y < A.Height(); ++Y) {
    for (int X = 0; X < A.Width(); ++X) {
      // Counts every differing pixel rather than stopping at the first.
      Jinych += A.Image().Pixel(X, Y) != B.Image().Pixel(X, Y) ? 1 : 0;
    }
  }
  EXPECT_EQ(Jinych, 0) << Kde;
}

TEST_P(SireniTest, TrailIsTheUnionOfTheEarlierStepsInTheLighterTint) {
  auto B = GetParam().Make();
  const auto Osa = MakeOsaSireni(*B);
  ASSERT_NE(Osa, nullptr);
  const TSireni Primo = FindSireniCesty(*B);
  const std::int32_t Posledni = Osa->PosledniKrok(*B);
  const TRenderer Renderer;
  platform::TDirectDrawSurface Scena(VelikostPlochy, VelikostPlochy);
  platform::TDirectDrawSurface Ocekavana(VelikostPlochy, VelikostPlochy);
  // The first, a third, a half and the last step; small mazes repeat some, Posledni 2 giving 0, 1,
  // 0, 1, 2, and with Posledni 0 step 1 is skipped at 287.
  for (const std::int32_t Krok : {0, 1, Posledni / 3, Posledni / 2, Posledni}) {
    if (Krok > Posledni) {
      continue;
    }
    DrawScena(Renderer, Scena, *B, Osa.get(), Krok, true);
    // Released before the pixels are compared, as the expected surface's canvas is at 308.
    Scena.Canvas().Release();
    // The maze, every cell counted below Krok in the lighter tint, the step's own, the figures.
    Renderer.DrawBludiste(Ocekavana, *B);
    std::vector<TPoint> Drive;
    for (std::int32_t Y = 0; Y < Primo.Vyska; ++Y) {
      for (std::int32_t X = 0; X < Primo.Sirka; ++X) {
        // Only counts from 0 up to Krok - 1; negative counts stay out of the trail.
        if (Primo.At(X, Y) >= 0 && Primo.At(X, Y) < Krok) {
          Drive.push_back({X, Y});
        }
      }
    }
    const std::vector<TPoint> Ted = PrimoKrok(Primo, Krok);
    auto& Canvas = Ocekavana.Canvas();
    // Earlier cells in the lighter tint first, then the step's own cells in the full colour, then
    // the figures over both, the layering DrawScena must give.
    Renderer.DrawBunky(Canvas, Drive.data(), static_cast<int>(Drive.size()),
                       SvetlejsiOdstin(BarvaCesty));
    Renderer.DrawBunky(Canvas, Ted.data(), static_cast<int>(Ted.size()), BarvaCesty);
    Renderer.DrawFigures(Canvas, *B);
    Canvas.Release();
    ExpectSameImage(Scena, Ocekavana, "step " + std::to_string(Krok));
  }
}

INSTANTIATE_TEST_SUITE_P(Mazes, SireniTest, ::testing::ValuesIn(Bludiste),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A level of 31 x 31 with 12 scouts: the reach in time has many steps, and the scouts' cells
// lie over the heroine's.
std::unique_ptr<TBludiste> Uroven() {
  auto B = std::make_unique<TBludiste>();
  TZadaniUrovne Z;
  Z.Zvedu = 12;
  // A non-fatal check, as a function returning a value cannot use a fatal assertion; the maze is
  // returned whatever the result.
  EXPECT_EQ(GenerateUroven(*B, TPoint{31, 31}, 3, Z).Vysledek, 0);
  return B;
}

TEST(DosahTest, EveryStepShowsItsLayerInRowMajorOrderThenTheScouts) {
  auto B = Uroven();
  const auto Osa = MakeOsaDosahu(*B);
  ASSERT_NE(Osa, nullptr);
  const TDosah Primo = FindDosahVCase(*B);
  // As at 250, the last step is one less than the number of layers.
  ASSERT_EQ(Osa->PosledniKrok(*B), Primo.Vrstev - 1);
  // More than 10 layers keeps the steps 1, 4 and the last used at 365 distinct.
  ASSERT_GT(Primo.Vrstev, 10);
  for (std::int32_t K = 0; K < Primo.Vrstev; ++K) {
    std::vector<TBarevnaBunka> Ocekavane;
    for (std::int32_t Y = 0; Y < B->Vyska; ++Y) {
      for (std::int32_t X = 0; X < B->Sirka; ++X) {
        // The layer's cells in row-major order, followed at 342 by each scout's cell at step K in
        // scout order.
        if (Primo.Stoji(K, X, Y)) {
          Ocekavane.push_back({{X, Y}, BarvaCesty});
        }
      }
    }
    for (int S = 0; S < B->PocetZvedu; ++S) {
      Ocekavane.push_back({ZvedNaKroku(B->Zvedove[S], K), BarvaHlidek});
    }
    const auto Skutecne = Osa->BunkyKroku(*B, K);
    // The sizes are checked first, so the indexed loop below stays within both vectors.
    ASSERT_EQ(Skutecne.size(), Ocekavane.size()) << "step " << K;
    for (std::size_t I = 0; I < Ocekavane.size(); ++I) {
      ASSERT_EQ(Skutecne[I].Bunka, Ocekavane[I].Bunka) << "step " << K << ", cell " << I;
      ASSERT_EQ(Skutecne[I].Barva, Ocekavane[I].Barva) << "step " << K << ", cell " << I;
    }
  }
  // One past the last layer shows no cell.
  EXPECT_TRUE(Osa->BunkyKroku(*B, Primo.Vrstev).empty());
}

// Layers overlap and the scouts' maroon falls over the heroine's aqua, so the order counts:
// each earlier step's layer, then its scouts, in the lighter tints.
TEST(DosahTest, TrailDrawsEachEarlierStepInOrder) {
  auto B = Uroven();
  const auto Osa = MakeOsaDosahu(*B);
  ASSERT_NE(Osa, nullptr);
  const TDosah Primo = FindDosahVCase(*B);
  const TRenderer Renderer;
  platform::TDirectDrawSurface Scena(VelikostPlochy, VelikostPlochy);
  platform::TDirectDrawSurface Ocekavana(VelikostPlochy, VelikostPlochy);
  for (const std::int32_t Krok : {1, 4, Primo.Vrstev - 1}) {
    DrawScena(Renderer, Scena, *B, Osa.get(), Krok, true);
    Scena.Canvas().Release();
    Renderer.DrawBludiste(Ocekavana, *B);
    auto& Canvas = Ocekavana.Canvas();
    // T runs up to Krok itself: steps before it in the lighter tints, step Krok in the full
    // colours, each step's scouts after its layer so they cover it.
    for (std::int32_t T = 0; T <= Krok; ++T) {
      const bool Drive = T < Krok;
      for (const TPoint& P : Primo.Bunky(T)) {
        Renderer.DrawBunky(Canvas, &P, 1, Drive ? SvetlejsiOdstin(BarvaCesty) : BarvaCesty);
      }
      for (int S = 0; S < B->PocetZvedu; ++S) {
        const TPoint P = ZvedNaKroku(B->Zvedove[S], T);
        Renderer.DrawBunky(Canvas, &P, 1, Drive ? SvetlejsiOdstin(BarvaHlidek) : BarvaHlidek);
      }
    }
    // The figures go on last, over every layer and scout.
    Renderer.DrawFigures(Canvas, *B);
    Canvas.Release();
    ExpectSameImage(Scena, Ocekavana, "step " + std::to_string(Krok));
  }
}

}  // namespace
}  // namespace orvela
