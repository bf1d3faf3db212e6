// The scene as shapes: rasterised by cairo at 100 %, every timeline's whole, steps and trail
// give the raster renderer's pixels exactly; and the shapes are the ones described: a rectangle
// per run of walls, a line per grid line, an icon as one area of its pixels' runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/Surface.h"
#include "platform/graphics/Vektor.h"
#include "render/CasoveOsy.h"
#include "render/OsyNavrhu.h"
#include "render/Renderer.h"
#include "render/Tvary.h"
#include "tests/support/maze/MazeBuilders.h"

namespace orvela {
namespace {

using platform::TCara;
using platform::TObdelnik;
using platform::TTvar;

// A maze with scouts that also has a way past them: the scouts patrol the maze's right side.
std::unique_ptr<TBludiste> SeZvedy() {
  return test::MazeFromRows({"&.......X.", "..XXX...X.", "......X...", ".X.X....X.", "...X..X..#"},
                            {{{7, 0}, u"vv"}, {{7, 4}, u"^"}});
}

struct TBludisteCase {
  const char* Name;
  std::unique_ptr<TBludiste> (*Make)();
};

std::unique_ptr<TBludiste> Nahodne7() {
  return test::RandomMaze(7);
}
std::unique_ptr<TBludiste> Nahodne11() {
  return test::RandomMaze(11);
}

const TBludisteCase Bludiste[] = {{"Serpentine", test::SerpentineMaze},
                                  {"Full", test::FullMaze},
                                  {"Random7", Nahodne7},
                                  {"Random11", Nahodne11},
                                  {"Scouts", SeZvedy}};

// Every timeline the window and the tool draw, for B; null for those without a result.
std::vector<std::pair<std::string, std::shared_ptr<const TCasovaOsa>>> Osy(TBludiste& B) {
  std::vector<std::pair<std::string, std::shared_ptr<const TCasovaOsa>>> Osy;
  Osy.emplace_back("none", nullptr);
  Osy.emplace_back("path", OsaHledaniCesty(B, B.FindCesta()));
  if (TBezpecnaCesta Bezpecna = B.FindBezpecnaCesta(); Bezpecna.Kroku != -1) {
    Osy.emplace_back("safe", std::make_shared<TOsaBezpecne>(std::move(Bezpecna)));
  }
  if (const TPrekazky Prekazky = B.FindPrekazky(); Prekazky.Pocet != -1) {
    Osy.emplace_back("obstacles", std::make_shared<TOsaPrekazek>(Prekazky));
  }
  Osy.emplace_back("spread", MakeOsaSireni(B));
  Osy.emplace_back("reach", MakeOsaDosahu(B));
  return Osy;
}

// The pixels that differ between the raster renderer's scene and the shapes drawn by cairo,
// with the first of them named in *Prvni.
int Rozdilu(const TBludisteData& B, const TCasovaOsa* Osa, std::int32_t Krok, bool Stopa,
            std::string* Prvni) {
  platform::TDirectDrawSurface Surface(VelikostPlochy, VelikostPlochy);
  const TRenderer Renderer;
  DrawScena(Renderer, Surface, B, Osa, Krok, Stopa);
  Surface.Canvas().Release();
  const platform::TRastr Rastr = platform::RasterizeTvary(PopisScenu(B, Osa, Krok, Stopa));
  if (Rastr.Sirka != VelikostPlochy || Rastr.Vyska != VelikostPlochy) {
    *Prvni = "raster of the wrong size";
    return -1;
  }
  int Pocet = 0;
  for (int Y = 0; Y < VelikostPlochy; ++Y) {
    const platform::TPixel* Radek = Surface.Image().Row(Y);
    for (int X = 0; X < VelikostPlochy; ++X) {
      const std::uint32_t Ocekavano = Radek[X] & 0x00FFFFFFu;
      if (Rastr.At(X, Y) != Ocekavano && Pocet++ == 0) {
        *Prvni = "(" + std::to_string(X) + ", " + std::to_string(Y) + ") " +
                 std::to_string(Rastr.At(X, Y)) + " instead of " + std::to_string(Ocekavano);
      }
    }
  }
  return Pocet;
}

TEST(TvaryTest, ShapesRasterisedGiveTheRenderersPixelsForEveryTimelineAndStep) {
  for (const TBludisteCase& Case : Bludiste) {
    const std::unique_ptr<TBludiste> B = Case.Make();
    for (const auto& [Nazev, Osa] : Osy(*B)) {
      // The whole, the first and the last step, and a step in the middle with its trail.
      struct TKrok {
        std::int32_t Krok;
        bool Stopa;
      };
      std::vector<TKrok> Kroky = {{-1, false}};
      const std::int32_t Posledni = Osa != nullptr ? Osa->PosledniKrok(*B) : -1;
      if (Posledni >= 0) {
        Kroky.insert(Kroky.end(), {{0, false}, {Posledni / 2, true}, {Posledni, false}});
      }
      for (const auto [Krok, Stopa] : Kroky) {
        std::string Prvni;
        EXPECT_EQ(Rozdilu(*B, Osa.get(), Krok, Stopa, &Prvni), 0)
            << Case.Name << ", " << Nazev << ", step " << Krok << (Stopa ? ", trail" : "")
            << ": first at " << Prvni;
      }
    }
  }
}

// The shapes of one colour among Tvary.
std::vector<const TTvar*> VBarve(const platform::TObrazTvaru& Obraz, platform::TBarva Barva) {
  std::vector<const TTvar*> Tvary;
  for (const TTvar& Tvar : Obraz.Tvary) {
    if (Tvar.Barva == Barva) {
      Tvary.push_back(&Tvar);
    }
  }
  return Tvary;
}

TEST(TvaryTest, WallsAreOneRectanglePerRunGridLinesAreLinesIconsAreAreasOfRuns) {
  const std::unique_ptr<TBludiste> B = test::MazeFromRows({"XX.X", "&..#", "XXXX"});
  const platform::TObrazTvaru Obraz = PopisScenu(*B, nullptr, -1, false);
  EXPECT_EQ(Obraz.Sirka, VelikostPlochy);
  EXPECT_EQ(Obraz.Vyska, VelikostPlochy);

  const std::vector<const TTvar*> Zdi = VBarve(Obraz, BarvaZdi);
  ASSERT_EQ(Zdi.size(), 1u);
  EXPECT_EQ(Zdi[0]->Druh, TTvar::TDruh::Plocha);
  const std::vector<TObdelnik> Behy = {{1, 1, 19, 9}, {31, 1, 9, 9}, {1, 21, 39, 9}};
  EXPECT_EQ(Zdi[0]->Obdelniky, Behy);

  const std::vector<const TTvar*> Mrizka = VBarve(Obraz, BarvaMrizky);
  const auto Cary = std::find_if(Mrizka.begin(), Mrizka.end(),
                                 [](const TTvar* T) { return T->Druh == TTvar::TDruh::Cary; });
  ASSERT_NE(Cary, Mrizka.end());
  std::vector<TCara> Ocekavane;
  for (int I = 0; I <= 4; ++I) {
    Ocekavane.push_back(TCara{true, 10 * I, 0, 30});
  }
  for (int J = 0; J <= 3; ++J) {
    Ocekavane.push_back(TCara{false, 10 * J, 0, 40});
  }
  EXPECT_EQ((*Cary)->Cary, Ocekavane);

  // The heroine's letter O on cell (0, 1), one pixel in from its corner: its runs, row by row.
  const std::vector<TObdelnik> Orvela = {
      {4, 12, 3, 1}, {3, 13, 1, 1}, {7, 13, 1, 1}, {2, 14, 1, 1}, {8, 14, 1, 1}, {2, 15, 1, 1},
      {8, 15, 1, 1}, {2, 16, 1, 1}, {8, 16, 1, 1}, {3, 17, 1, 1}, {7, 17, 1, 1}, {4, 18, 3, 1}};
  const bool MaOrvelu = std::any_of(Mrizka.begin(), Mrizka.end(), [&](const TTvar* T) {
    return T->Druh == TTvar::TDruh::Plocha && T->Obdelniky == Orvela;
  });
  EXPECT_TRUE(MaOrvelu);
}

TEST(TvaryTest, PathCellsAreNineByNineSquaresInTheStepsColours) {
  const std::unique_ptr<TBludiste> B = test::MazeFromRows({"&..", "XX.", "#.."});
  const TOsaCesty Osa(B->FindCesta());
  const platform::TObrazTvaru Obraz = PopisScenu(*B, &Osa, -1, false);
  const std::vector<const TTvar*> Cesta = VBarve(Obraz, BarvaCesty);
  ASSERT_EQ(Cesta.size(), 1u);
  std::vector<TObdelnik> Ctverce;
  for (const TPoint P : {TPoint{0, 0}, TPoint{1, 0}, TPoint{2, 0}, TPoint{2, 1}, TPoint{2, 2},
                         TPoint{1, 2}, TPoint{0, 2}}) {
    Ctverce.push_back(TObdelnik{10 * P.X + 1, 10 * P.Y + 1, 9, 9});
  }
  std::vector<TObdelnik> Nakreslene = Cesta[0]->Obdelniky;
  const auto Poradi = [](const TObdelnik& A, const TObdelnik& C) {
    return std::pair(A.Y, A.X) < std::pair(C.Y, C.X);
  };
  std::sort(Ctverce.begin(), Ctverce.end(), Poradi);
  std::sort(Nakreslene.begin(), Nakreslene.end(), Poradi);
  EXPECT_EQ(Nakreslene, Ctverce);

  // Step 3 with its trail: steps 0..2 in the lighter tint, step 3 in aqua.
  const platform::TObrazTvaru Krok = PopisScenu(*B, &Osa, 3, true);
  ASSERT_EQ(VBarve(Krok, SvetlejsiOdstin(BarvaCesty)).size(), 3u);
  ASSERT_EQ(VBarve(Krok, BarvaCesty).size(), 1u);
  EXPECT_EQ(VBarve(Krok, BarvaCesty)[0]->Obdelniky, (std::vector<TObdelnik>{{21, 11, 9, 9}}));
}

}  // namespace
}  // namespace orvela
