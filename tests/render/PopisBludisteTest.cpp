// The renderer's description of the maze, the one its raster draws: rasterised by cairo it
// gives the renderer's pixels at every pitch and origin; it holds only what reaches the
// surface; and a redraw of a maze drawn before allocates no memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/graphics/Surface.h"
#include "platform/graphics/Vektor.h"
#include "render/Renderer.h"
#include "tests/support/maze/MazeBuilders.h"

namespace {

// Every allocation of the program through operator new, counted.
std::atomic<long long> Alokaci{0};

}  // namespace

void* operator new(std::size_t Bajtu) {
  Alokaci.fetch_add(1, std::memory_order_relaxed);
  if (void* Pamet = std::malloc(Bajtu == 0 ? 1 : Bajtu)) {
    return Pamet;
  }
  throw std::bad_alloc();
}
void operator delete(void* Pamet) noexcept {
  std::free(Pamet);
}
void operator delete(void* Pamet, std::size_t) noexcept {
  std::free(Pamet);
}

namespace orvela {
namespace {

// A maze whose scouts stand at its corners and on the heroine, its walls in runs of every
// length.
std::unique_ptr<TBludiste> Behy() {
  return test::MazeFromRows(
      {"&X.XX.XXX.XXXX", "XXXXXXXXXXXXXX", "..X...XX...XXX", "XXX..#..XX..X."},
      {{{0, 0}, u">"}, {{13, 3}, u"^"}, {{13, 0}, u"<"}});
}
std::unique_ptr<TBludiste> Nahodne5() {
  return test::RandomMaze(5);
}

struct TBludisteCase {
  const char* Name;
  std::unique_ptr<TBludiste> (*Make)();
};
const TBludisteCase Bludiste[] = {{"Runs", Behy}, {"Full", test::FullMaze}, {"Random5", Nahodne5}};

struct TPohledCase {
  int Roztec;
  platform::TBod Pocatek;
  int Sirka;  // the surface's
  int Vyska;
};
const TPohledCase Pohledy[] = {{3, {0, 0}, 250, 250},       {4, {-7, -3}, 97, 131},
                               {7, {15, 22}, 300, 200},     {10, {0, 0}, 820, 820},
                               {10, {-5, 33}, 123, 77},     {23, {101, 40}, 260, 300},
                               {80, {0, 0}, 170, 170},      {80, {1000, 79}, 300, 250},
                               {80, {-250, -81}, 260, 200}, {33, {-5000, 200}, 60, 60}};

TEST(PopisBludisteTest, ShapesRasterisedByCairoGiveTheRenderersPixels) {
  for (const TBludisteCase& Case : Bludiste) {
    const std::unique_ptr<TBludiste> B = Case.Make();
    for (const TPohledCase& V : Pohledy) {
      SCOPED_TRACE(std::string(Case.Name) + ", pitch " + std::to_string(V.Roztec) + " from (" +
                   std::to_string(V.Pocatek.X) + ", " + std::to_string(V.Pocatek.Y) + ")");
      TRenderer Renderer(V.Roztec);
      Renderer.SetPocatek(V.Pocatek);
      platform::TDirectDrawSurface Surface(V.Sirka, V.Vyska);
      Renderer.DrawBludiste(Surface, *B);
      Surface.Canvas().Release();
      platform::TObrazTvaru Popis;
      Renderer.PopisBludiste(Popis, *B, V.Sirka, V.Vyska, true);
      platform::Orizni(Popis, V.Sirka, V.Vyska);
      const platform::TRastr Rastr = platform::RasterizeTvary(Popis);
      ASSERT_EQ(Rastr.Sirka, V.Sirka);
      ASSERT_EQ(Rastr.Vyska, V.Vyska);
      int Rozdilu = 0;
      for (int Y = 0; Y < V.Vyska; ++Y) {
        for (int X = 0; X < V.Sirka; ++X) {
          const std::uint32_t Pixel = Surface.Image().Pixel(X, Y) & 0x00FFFFFFu;
          if (Rastr.At(X, Y) != Pixel && Rozdilu++ == 0) {
            ADD_FAILURE() << "first at (" << X << ", " << Y << "): " << std::hex << Rastr.At(X, Y)
                          << " instead of " << Pixel;
          }
        }
      }
      EXPECT_EQ(Rozdilu, 0);
    }
  }
}

// At the pitch of 80 an 820 x 820 surface shows 11 x 11 cells of the full table: the description
// holds their runs of walls, the grid lines on the surface and the icons that reach it.
TEST(PopisBludisteTest, HoldsOnlyWhatReachesTheSurface) {
  auto Data = std::make_unique<TBludisteData>();
  Data->Sirka = Data->Vyska = MaxRozmer;
  for (auto& Sloupec : Data->Pole) {
    for (char16_t& Bunka : Sloupec) {
      Bunka = u'X';
    }
  }
  Data->OrvelaX = Data->OrvelaY = 0;
  Data->TelevizorX = 79;
  Data->TelevizorY = 5;
  Data->PocetZvedu = 2;
  Data->Zvedove[0].Pos = TPoint{10, 10};
  Data->Zvedove[1].Pos = TPoint{11, 10};
  struct TCase {
    platform::TBod Pocatek;
    int SirkaBehu;         // every row's one run of walls, from pixel 1 on
    std::size_t Svislych;  // grid lines
    std::size_t Vodorovnych;
    std::size_t Ikon;  // areas after the walls and the lines
  };
  const TCase Cases[] = {
      // Columns 0..10 (the last partly): the heroine and scout 0, not scout 1 at column 11.
      {{0, 0}, 11 * 80 - 1, 11, 11, 2},
      // Columns 74..79 and the table's last line: the television alone.
      {{79 * 80 - 400, 0}, 6 * 80 - 1, 7, 11, 1},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Pocatek.X);
    TRenderer Renderer(80);
    Renderer.SetPocatek(Case.Pocatek);
    platform::TObrazTvaru Popis;
    Renderer.PopisBludiste(Popis, *Data, VelikostPlochy, VelikostPlochy, true);
    ASSERT_EQ(Popis.Tvary.size(), 2 + Case.Ikon);
    const platform::TTvar& Zdi = Popis.Tvary[0];
    EXPECT_EQ(Zdi.Barva, BarvaZdi);
    std::vector<platform::TObdelnik> Ocekavane;
    for (int Radek = 0; Radek < 11; ++Radek) {
      Ocekavane.push_back(platform::TObdelnik{1, 80 * Radek + 1, Case.SirkaBehu, 79});
    }
    EXPECT_EQ(Zdi.Obdelniky, Ocekavane);
    const platform::TTvar& Mrizka = Popis.Tvary[1];
    EXPECT_EQ(Mrizka.Druh, platform::TTvar::TDruh::Cary);
    EXPECT_EQ(Mrizka.Barva, BarvaMrizky);
    const auto Svisle = std::count_if(Mrizka.Cary.begin(), Mrizka.Cary.end(),
                                      [](const platform::TCara& C) { return C.Svisla; });
    EXPECT_EQ(static_cast<std::size_t>(Svisle), Case.Svislych);
    EXPECT_EQ(Mrizka.Cary.size() - static_cast<std::size_t>(Svisle), Case.Vodorovnych);
  }
}

// A redraw of the same scene, at every pitch the drawing changes least and most, from any
// origin, allocates nothing: the description and the painter keep their memory.
TEST(PopisBludisteTest, ARedrawAllocatesNothing) {
  for (const TBludisteCase& Case : Bludiste) {
    const std::unique_ptr<TBludiste> B = Case.Make();
    for (const TPohledCase& V : Pohledy) {
      SCOPED_TRACE(std::string(Case.Name) + ", pitch " + std::to_string(V.Roztec));
      TRenderer Renderer(V.Roztec);
      Renderer.SetPocatek(V.Pocatek);
      platform::TDirectDrawSurface Surface(V.Sirka, V.Vyska);
      Renderer.DrawBludiste(Surface, *B);
      Surface.Canvas().Release();
      const long long Pred = Alokaci.load();
      Renderer.DrawBludiste(Surface, *B);
      const long long Po = Alokaci.load();
      Surface.Canvas().Release();
      EXPECT_EQ(Po - Pred, 0);
    }
  }
}

}  // namespace
}  // namespace orvela
