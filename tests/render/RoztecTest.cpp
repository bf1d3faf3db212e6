// The renderer at whole pitches from 3 to 80, against an independent drawing of its rules: each
// grid line one pixel wide at every multiple of the pitch (its end points left out), each wall
// and path cell a square of pitch - 1 pixels inside its lines, the icons' 9 x 9 pictures scaled
// to the square by the pixel under each centre, every colour as at the pitch of 10, and a
// picture from an origin the same as the scene from that pixel on.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "render/CasoveOsy.h"
#include "render/Renderer.h"

namespace orvela {
namespace {

using platform::TBod;
using platform::TPixel;

constexpr TPixel Bila = 0xFFFFFFu;
constexpr TPixel Cerna = 0x000000u;
constexpr TPixel Cervena = 0xFF0000u;
constexpr TPixel Azurova = 0x00FFFFu;

// The three icons' 9 x 9 pictures as the pitch of 10 draws them (each drawn alone over a colour
// no icon uses): true where a pixel shows.
using TObrazek = std::array<std::array<bool, 9>, 9>;
std::array<TObrazek, 3> Obrazky() {
  std::array<TObrazek, 3> Vysledek{};
  const TRenderer Renderer;
  for (int I = 0; I < 3; ++I) {
    platform::TDirectDrawSurface Plocha(9, 9);
    Plocha.Fill(0x123456);
    Renderer.Icons().Draw(Plocha.Canvas(), 0, 0, I);
    for (int Y = 0; Y < 9; ++Y) {
      for (int X = 0; X < 9; ++X) {
        Vysledek[I][Y][X] = (Plocha.Image().Pixel(X, Y) & 0xFFFFFFu) != 0x123456u;
      }
    }
  }
  return Vysledek;
}

// The fixture: a 13 x 12 maze whose row y holds runs of y + 1 walls with a free cell between
// them, the heroine and the television on free cells, three scouts (one at the table's edge),
// and a path of a few cells, one under the heroine.
std::unique_ptr<TBludisteData> Bludiste() {
  auto Data = std::make_unique<TBludisteData>();
  Data->Sirka = 13;
  Data->Vyska = 12;
  for (int X = 0; X < MaxRozmer; ++X) {
    for (int Y = 0; Y < MaxRozmer; ++Y) {
      Data->Pole[X][Y] = X % (Y + 2) != Y + 1 ? u'X' : u'.';
    }
  }
  Data->OrvelaX = 1;
  Data->OrvelaY = 0;
  Data->TelevizorX = 11;
  Data->TelevizorY = 10;
  Data->PocetZvedu = 3;
  Data->Zvedove[0].Pos = {4, 3};
  Data->Zvedove[1].Pos = {12, 11};
  Data->Zvedove[2].Pos = {0, 5};
  return Data;
}

TCesta Cesta() {
  TCesta C;
  const TPoint Body[] = {{1, 0}, {1, 1}, {2, 1}, {3, 1}, {3, 2}, {7, 6}};
  for (const TPoint B : Body) {
    C.Body[C.Delka++] = B;
  }
  return C;
}

// The independent drawing: the pixel of the scene (whole path over the maze) at scene pixel
// (X, Y) and pitch P, from the rules alone.
class TPravidla {
 public:
  TPravidla(const TBludisteData& Data, const TCesta& Cesta, int P)
      : Data_(Data), Cesta_(Cesta), P_(P), Obrazky_(Obrazky()) {}

  TPixel At(long long X, long long Y) const {
    // Painting order, last first: the figures drawn again last, the path's squares, the scouts'
    // icons at their grid corners, the grid lines, the walls' squares.
    if (Ikona(X, Y, Data_.OrvelaX, Data_.OrvelaY, 1, IkonaOrvela) ||
        Ikona(X, Y, Data_.TelevizorX, Data_.TelevizorY, 1, IkonaTelevizor)) {
      return Cerna;
    }
    for (int K = 0; K < Cesta_.Delka; ++K) {
      if (Ctverec(X, Y, Cesta_.Body[K])) {
        return Azurova;
      }
    }
    for (int S = 0; S < Data_.PocetZvedu; ++S) {
      if (Ikona(X, Y, Data_.Zvedove[S].Pos.X, Data_.Zvedove[S].Pos.Y, 0, IkonaZved)) {
        return Cerna;
      }
    }
    const long long Sirka = static_cast<long long>(P_) * Data_.Sirka;
    const long long Vyska = static_cast<long long>(P_) * Data_.Vyska;
    const bool Svisla = X % P_ == 0 && X >= 0 && X <= Sirka && Y >= 0 && Y < Vyska;
    const bool Vodorovna = Y % P_ == 0 && Y >= 0 && Y <= Vyska && X >= 0 && X < Sirka;
    if (Svisla || Vodorovna) {
      return Cerna;
    }
    if (X < 0 || Y < 0 || X >= Sirka || Y >= Vyska) {
      return Bila;
    }
    const TPoint Bunka{static_cast<int>(X / P_), static_cast<int>(Y / P_)};
    return Data_.Pole[Bunka.X][Bunka.Y] == u'X' ? Cervena : Bila;
  }

 private:
  // Pixel (X, Y) inside Cell's square of P - 1 pixels.
  bool Ctverec(long long X, long long Y, TPoint Cell) const {
    const long long Levy = static_cast<long long>(P_) * Cell.X + 1;
    const long long Horni = static_cast<long long>(P_) * Cell.Y + 1;
    return X >= Levy && Y >= Horni && X < Levy + P_ - 1 && Y < Horni + P_ - 1;
  }

  // A visible pixel of icon Index drawn Posun pixels from the grid corner of cell (CX, CY),
  // scaled to P - 1 pixels: its pixel (x, y) is the picture's pixel under its centre.
  bool Ikona(long long X, long long Y, int CX, int CY, int Posun, int Index) const {
    const int Strana = P_ - 1;
    const long long LX = X - (static_cast<long long>(P_) * CX + Posun);
    const long long LY = Y - (static_cast<long long>(P_) * CY + Posun);
    if (LX < 0 || LY < 0 || LX >= Strana || LY >= Strana) {
      return false;
    }
    const auto Zdroj = [Strana](long long L) {
      return static_cast<int>(((2 * L + 1) * 9) / (2 * Strana));
    };
    return Obrazky_[static_cast<std::size_t>(Index)][static_cast<std::size_t>(Zdroj(LY))]
                   [static_cast<std::size_t>(Zdroj(LX))];
  }

  const TBludisteData& Data_;
  const TCesta& Cesta_;
  int P_;
  std::array<TObrazek, 3> Obrazky_;
};

struct TRoztecCase {
  const char* Name;
  int Roztec;
  TBod Pocatek;  // the scene's pixel at the surface's (0, 0)
  int Sirka;     // the surface's size
  int Vyska;
};

void PrintTo(const TRoztecCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class RoztecTest : public ::testing::TestWithParam<TRoztecCase> {};

TEST_P(RoztecTest, EveryPixelFollowsTheRulesAtThePitch) {
  const TRoztecCase& C = GetParam();
  const auto Data = Bludiste();
  const TCesta Cesta = orvela::Cesta();
  TRenderer Renderer(C.Roztec);
  ASSERT_EQ(Renderer.Roztec(), C.Roztec);
  Renderer.SetPocatek(C.Pocatek);
  platform::TDirectDrawSurface Surface(C.Sirka, C.Vyska);
  const TOsaCesty Osa(Cesta);
  DrawScena(Renderer, Surface, *Data, &Osa, -1, false);
  Surface.Canvas().Release();

  const TPravidla Pravidla(*Data, Cesta, C.Roztec);
  const platform::TBitmapa& Obraz = Surface.Image();
  int Spatne = 0;
  for (int Y = 0; Y < Obraz.Height(); ++Y) {
    for (int X = 0; X < Obraz.Width(); ++X) {
      const TPixel Ma = Pravidla.At(static_cast<long long>(C.Pocatek.X) + X,
                                    static_cast<long long>(C.Pocatek.Y) + Y);
      const TPixel Je = Obraz.Pixel(X, Y) & 0xFFFFFFu;
      if (Je != Ma && ++Spatne <= 5) {
        ADD_FAILURE() << "pixel " << X << ", " << Y << " is " << std::hex << Je << ", not " << Ma;
      }
    }
  }
  EXPECT_EQ(Spatne, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pitches, RoztecTest,
    ::testing::Values(TRoztecCase{"Pitch3Whole", 3, {0, 0}, 60, 50},
                      TRoztecCase{"Pitch7Whole", 7, {0, 0}, 120, 100},
                      TRoztecCase{"Pitch7FromInsideACell", 7, {17, 9}, 90, 80},
                      TRoztecCase{"Pitch10TheSurface", 10, {0, 0}, VelikostPlochy, VelikostPlochy},
                      TRoztecCase{"Pitch10FromAGridLine", 10, {30, 20}, 97, 101},
                      TRoztecCase{"Pitch23FromInsideACell", 23, {51, 38}, 260, 240},
                      TRoztecCase{"Pitch23BeforeTheScene", 23, {-7, -30}, 200, 150},
                      TRoztecCase{"Pitch80Whole", 80, {0, 0}, 13 * 80 + 5, 12 * 80 + 5},
                      TRoztecCase{"Pitch80PastTheMaze", 80, {800, 700}, 300, 300}),
    [](const ::testing::TestParamInfo<TRoztecCase>& Info) { return std::string(Info.param.Name); });

// The grid and the walls measured on the picture itself: along a row through the middle of a row
// of walls, the grid lines are single black pixels and the squares runs of pitch - 1 red ones;
// the same down a column.
TEST(RoztecObrazTest, LinesAreOnePixelAndSquaresPitchLessOne) {
  auto Data = std::make_unique<TBludisteData>();
  Data->Sirka = 6;
  Data->Vyska = 5;
  for (auto& Sloupec : Data->Pole) {
    for (char16_t& Bunka : Sloupec) {
      Bunka = u'X';
    }
  }
  Data->OrvelaX = Data->TelevizorX = -100;
  for (const int P : {3, 7, 10, 23, 80}) {
    SCOPED_TRACE(P);
    const TRenderer Renderer(P);
    platform::TDirectDrawSurface Surface(6 * P + 1, 5 * P + 1);
    Renderer.DrawBludiste(Surface, *Data);
    const platform::TBitmapa& Obraz = Surface.Image();
    // Runs of one colour along Count pixels read by At.
    const auto Behy = [](int Count, auto At) {
      std::vector<std::pair<TPixel, int>> Vysledek;
      for (int I = 0; I < Count; ++I) {
        const TPixel Pixel = At(I) & 0xFFFFFFu;
        if (!Vysledek.empty() && Vysledek.back().first == Pixel) {
          ++Vysledek.back().second;
        } else {
          Vysledek.emplace_back(Pixel, 1);
        }
      }
      return Vysledek;
    };
    const int Stred = P + P / 2;
    const auto Radek = Behy(Obraz.Width(), [&](int X) { return Obraz.Pixel(X, Stred); });
    const auto Sloupec = Behy(Obraz.Height(), [&](int Y) { return Obraz.Pixel(Stred, Y); });
    for (const auto& [Nalezene, Bunek] : {std::pair{Radek, 6}, std::pair{Sloupec, 5}}) {
      ASSERT_EQ(Nalezene.size(), static_cast<std::size_t>(2 * Bunek + 1));
      for (std::size_t I = 0; I < Nalezene.size(); ++I) {
        EXPECT_EQ(Nalezene[I].first, I % 2 == 0 ? Cerna : Cervena) << "run " << I;
        EXPECT_EQ(Nalezene[I].second, I % 2 == 0 ? 1 : P - 1) << "run " << I;
      }
    }
  }
}

// The pitch of 10 is the surface's picture: the renderer made for it draws what the default one
// draws, also the figures and a timeline's cells, and a picture from an origin is that picture
// from there.
TEST(RoztecObrazTest, PitchTenFromAnOriginIsTheSurfacesPictureFromThere) {
  const auto Data = Bludiste();
  const TCesta Cesta = orvela::Cesta();
  const TOsaCesty Osa(Cesta);
  const TRenderer Vychozi;
  platform::TDirectDrawSurface Cela(VelikostPlochy, VelikostPlochy);
  DrawScena(Vychozi, Cela, *Data, &Osa, 3, true);
  TRenderer Renderer(VelikostBunky);
  for (const TBod Pocatek : {TBod{0, 0}, TBod{13, 27}, TBod{40, 0}, TBod{-5, 8}}) {
    SCOPED_TRACE(testing::Message() << Pocatek.X << ", " << Pocatek.Y);
    Renderer.SetPocatek(Pocatek);
    platform::TDirectDrawSurface Cast(150, 130);
    DrawScena(Renderer, Cast, *Data, &Osa, 3, true);
    const platform::TBitmapa Ocekavany = Cela.Image().Copy(Pocatek.X, Pocatek.Y, 150, 130);
    int Spatne = 0;
    for (int Y = 0; Y < 130; ++Y) {
      for (int X = 0; X < 150; ++X) {
        // Left of and above the surface the scene is white, where the surface has no pixel.
        const bool Mimo = Pocatek.X + X < 0 || Pocatek.Y + Y < 0;
        const TPixel Ma = Mimo ? Bila : Ocekavany.Pixel(X, Y) & 0xFFFFFFu;
        Spatne += (Cast.Image().Pixel(X, Y) & 0xFFFFFFu) != Ma ? 1 : 0;
      }
    }
    EXPECT_EQ(Spatne, 0);
  }
}

}  // namespace
}  // namespace orvela
