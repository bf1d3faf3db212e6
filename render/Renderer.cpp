/*
 * Maps cells to pixels through a grid of pitch and origin, and draws the maze two ways: as a
 * description made of shapes (runs of walls, grid lines, icons traced into rectangles) painted by
 * the raster, and directly on a canvas for cells and icons. TSkladba rewrites a description's
 * shapes in place so their memory carries over between redraws. The constructor clamps the pitch,
 * builds the icons one pixel smaller than the pitch, and traces them into shapes once. Pixel
 * positions are computed in 64 bits and tested for reaching the surface before they are narrowed
 * to int.
 */
#include "render/Renderer.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "maze/Hlidky.h"
#include "maze/Krokovani.h"
#include "platform/graphics/Raster.h"

namespace orvela {

namespace {

using std::int64_t;

int PocetZvedu(const TBludisteData& Data) {
  return std::clamp(Data.PocetZvedu, 0, MaxZvedu);
}

// C++ division truncates toward zero; this rounds down instead. With a divisor of 10, -7 gives
// quotient 0 and remainder -7, so the result is -1, while 7 gives 0.
int64_t FloorDiv(int64_t Value, int64_t Divisor) {
  const int64_t Quotient = Value / Divisor;
  return (Value % Divisor != 0 && Value < 0) ? Quotient - 1 : Quotient;
}

// A pixel coordinate within int: far beyond every surface it only has to stay beyond it.
int VInt(int64_t Value) {
  // Clamping to half of int's range leaves room for small later sums, such as R.X + 1 in Ctverec.
  return static_cast<int>(std::clamp<int64_t>(Value, INT_MIN / 2, INT_MAX / 2));
}

// The renderer's icons as shapes at (0, 0), read from their image list: each drawn over a
// surface of a colour no icon uses, the pixels that changed are its visible ones, merged into
// runs along each row, one area per colour.
std::array<std::vector<platform::TTvar>, 3> IkonyJakoTvary(const platform::TImageList& Ikony,
                                                           int Strana) {
  constexpr std::uint32_t Nikde = 0x123456;
  std::array<std::vector<platform::TTvar>, 3> Tvary;
  for (std::size_t Index = 0; Index < Tvary.size(); ++Index) {
    std::vector<platform::TTvar>& Ikona = Tvary[Index];
    platform::TDirectDrawSurface Surface(Strana, Strana);
    Surface.Fill(Nikde);
    Ikony.Draw(Surface.Canvas(), 0, 0, static_cast<int>(Index));
    Surface.Canvas().Release();
    const platform::TBitmapa& Obraz = Surface.Image();
    for (int Y = 0; Y < Strana; ++Y) {
      int X = 0;
      while (X < Strana) {
        // The mask drops the top byte so that only the colour channels are compared.
        const std::uint32_t Hodnota = Obraz.Pixel(X, Y) & 0x00FFFFFFu;
        if (Hodnota == Nikde) {
          ++X;
          continue;
        }
        const int Prvni = X;
        // A run extends while the colour stays the same, and each run becomes a rectangle one
        // pixel high.
        while (X < Strana && (Obraz.Pixel(X, Y) & 0x00FFFFFFu) == Hodnota) {
          ++X;
        }
        const platform::TBarva Barva = platform::TBarva::OfPixel(Hodnota);
        // Areas are found by colour, and a colour seen for the first time is added at the end, so
        // areas keep the order in which their colours first appear.
        auto Tvar = std::find_if(Ikona.begin(), Ikona.end(),
                                 [&](const platform::TTvar& T) { return T.Barva == Barva; });
        if (Tvar == Ikona.end()) {
          Tvar = Ikona.insert(Tvar, platform::TTvar{});
          Tvar->Barva = Barva;
        }
        Tvar->Obdelniky.push_back(platform::TObdelnik{Prvni, Y, X - Prvni, 1});
      }
    }
  }
  return Tvary;
}

}  // namespace

// The shapes of Obraz from Pocet on made anew; Hotovo drops those left over.
class TRenderer::TSkladba {
 public:
  // Pocet_ is the index of the next shape slot to overwrite.
  TSkladba(platform::TObrazTvaru& Obraz, std::size_t Pocet) : Obraz_(Obraz), Pocet_(Pocet) {}
  // The next shape, empty, of Druh in Barva.
  platform::TTvar& Novy(platform::TTvar::TDruh Druh, platform::TBarva Barva);
  void Hotovo();

 private:
  platform::TObrazTvaru& Obraz_;
  std::size_t Pocet_;
};

platform::TTvar& TRenderer::TSkladba::Novy(platform::TTvar::TDruh Druh, platform::TBarva Barva) {
  // Existing slots are reused and a new one is appended only when every slot is taken; clearing
  // Obdelniky keeps its vector's capacity.
  if (Pocet_ == Obraz_.Tvary.size()) {
    Obraz_.Tvary.emplace_back();
  }
  platform::TTvar& Tvar = Obraz_.Tvary[Pocet_++];
  Tvar.Druh = Druh;
  Tvar.Barva = Barva;
  Tvar.Obdelniky.clear();
  Tvar.Cary.clear();
  return Tvar;
}

void TRenderer::TSkladba::Hotovo() {
  // Drops the slots past Pocet_ that a larger earlier picture left behind.
  Obraz_.Tvary.resize(Pocet_);
}

TPoint BunkaNaPixelu(platform::TBod Pixel) {
  return TMrizka{}.Bunka(Pixel);
}

platform::TObdelnik CtverecBunky(TPoint Cell) {
  return TMrizka{}.Ctverec(Cell);
}

platform::TBod TMrizka::Roh(TPoint Cell) const {
  // Example: pitch 10, origin (5, 0), cell (2, 3) gives the corner (15, 30).
  return platform::TBod{VInt(int64_t{Roztec} * Cell.X - Pocatek.X),
                        VInt(int64_t{Roztec} * Cell.Y - Pocatek.Y)};
}

platform::TObdelnik TMrizka::Ctverec(TPoint Cell) const {
  const platform::TBod R = Roh(Cell);
  // The square skips the grid line: at pitch 10 with origin 0, cell (2, 3) gives x 21, y 31, 9 x
  // 9.
  return platform::TObdelnik{R.X + 1, R.Y + 1, Roztec - 1, Roztec - 1};
}

platform::TObdelnik TMrizka::Oblast(TPoint Cell, int Sirka, int Vyska) const {
  const platform::TBod R = Roh(Cell);
  // The + 1 takes in the far grid line: 2 x 1 cells at pitch 10 cover 21 x 11 pixels.
  return platform::TObdelnik{R.X, R.Y, VInt(int64_t{Roztec} * Sirka + 1),
                             VInt(int64_t{Roztec} * Vyska + 1)};
}

TPoint TMrizka::Bunka(platform::TBod Pixel) const {
  // Adds the origin back and then rounds down, so pixel -1 at origin 0 lies in cell -1, not cell
  // 0.
  return TPoint{static_cast<std::int32_t>(FloorDiv(int64_t{Pixel.X} + Pocatek.X, Roztec)),
                static_cast<std::int32_t>(FloorDiv(int64_t{Pixel.Y} + Pocatek.Y, Roztec))};
}

// Mrizka_ is declared first, so its clamped pitch is set before Icons_ and IkonyTvaru_ are built
// from it, one pixel smaller so the icons fill the square.
TRenderer::TRenderer(int Roztec)
    : Mrizka_{std::clamp(Roztec, MinRoztec, MaxRoztec), {}},
      Icons_(MakeOrvelaIcons(Mrizka_.Roztec - 1)),
      IkonyTvaru_(IkonyJakoTvary(Icons_, Mrizka_.Roztec - 1)) {}

void TRenderer::SetPocatek(platform::TBod Pocatek) {
  Mrizka_.Pocatek = platform::TBod{VInt(Pocatek.X), VInt(Pocatek.Y)};
}

void TRenderer::DrawBludiste(platform::TDirectDrawSurface& Surface,
                             const TBludisteData& Data) const {
  // One description and one painter per thread, their memory kept from one redraw to the next.
  thread_local platform::TObrazTvaru Popis;
  thread_local platform::raster::TMalirTvaru Malir;
  platform::TDirectDrawSurfaceCanvas& Canvas = Surface.Canvas();
  platform::TBitmapa& Target = Canvas.Target();
  PopisBludiste(Popis, Data, Target.Width(), Target.Height(), true);
  Malir.Draw(platform::raster::ViewOf(Target), Popis);
}

void TRenderer::PopisBludiste(platform::TObrazTvaru& Obraz, const TBludisteData& Data, int Sirka,
                              int Vyska, bool Figury) const {
  Obraz.Sirka = Sirka;
  Obraz.Vyska = Vyska;
  Obraz.Pozadi = platform::TBarva::OfPixel(BarvaPozadi);
  // Starting at 0 rewrites the description's shapes from the first one.
  TSkladba Skladba(Obraz, 0);
  const int P = Mrizka_.Roztec;
  const int64_t OX = Mrizka_.Pocatek.X;
  const int64_t OY = Mrizka_.Pocatek.Y;

  // The walls of the table's 80 columns and rows at most, of the cells that reach the surface;
  // a size below 1 has no cell.
  const int Columns = std::clamp(Data.Sirka, 0, MaxRozmer);
  const int Rows = std::clamp(Data.Vyska, 0, MaxRozmer);
  // Gives the range from the cell holding pixel Od to one past the cell holding Do, clamped to
  // 0..Pocet. With pitch 10, Od 0, Do 820 and 80 columns, 0..83 is clamped to 0..80.
  const auto Dosah = [P](int64_t Od, int64_t Do, int Pocet) {
    return std::pair<int, int>(
        static_cast<int>(std::clamp<int64_t>(FloorDiv(Od, P), 0, Pocet)),
        static_cast<int>(std::clamp<int64_t>(FloorDiv(Do, P) + 1, 0, Pocet)));
  };
  const auto [FirstColumn, EndColumn] = Dosah(OX, OX + Sirka, Columns);
  const auto [FirstRow, EndRow] = Dosah(OY, OY + Vyska, Rows);
  platform::TTvar& Zdi = Skladba.Novy(platform::TTvar::TDruh::Plocha, BarvaZdi);
  // Room for the most runs the rows can hold, each written in its place, the rest cut off.
  std::vector<platform::TObdelnik>& Behy = Zdi.Obdelniky;
  // A row of n cells holds at most (n + 1) / 2 separate runs, since runs alternate with gaps (5
  // cells hold 3). Reserving the space up front lets Beh write without reallocating, and the list
  // is trimmed below.
  Behy.resize(static_cast<std::size_t>(std::max(EndRow - FirstRow, 0)) *
              static_cast<std::size_t>((std::max(EndColumn - FirstColumn, 0) + 1) / 2));
  platform::TObdelnik* Beh = Behy.data();
  // The rows' and columns' pixels fit in int: the cells reach the surface.
  const int Vlevo = static_cast<int>(int64_t{P} * FirstColumn - OX);
  for (int Y = FirstRow; Y < EndRow; ++Y) {
    const int Nahore = static_cast<int>(int64_t{P} * Y + 1 - OY);
    int X = FirstColumn;
    while (X < EndColumn) {
      // Pole is indexed by column first, then row.
      if (Data.Pole[X][Y] != u'X') {
        ++X;
        continue;
      }
      const int First = X;
      while (X < EndColumn && Data.Pole[X][Y] == u'X') {
        ++X;
      }
      *Beh++ = platform::TObdelnik{Vlevo + P * (First - FirstColumn) + 1, Nahore,
                                   P * (X - First) - 1, P - 1};
    }
  }
  Behy.resize(static_cast<std::size_t>(Beh - Behy.data()));

  // The grid lines of any size as far as the surface reaches (a line past its edge is cut
  // away), so that no pixel coordinate overflows: the vertical line I over the rows 0..P Vyska
  // - 1, the horizontal line J over the columns 0..P Sirka - 1, from the first that reaches the
  // surface.
  const auto LinesPast = [P](int64_t Konec) {
    return std::max<int64_t>(0, FloorDiv(Konec, P) + 2);
  };
  const int64_t GridColumns = std::clamp<int64_t>(Data.Sirka, 0, LinesPast(OX + Sirka));
  const int64_t GridRows = std::clamp<int64_t>(Data.Vyska, 0, LinesPast(OY + Vyska));
  const int64_t Right = P * GridColumns;
  const int64_t Bottom = P * GridRows;
  platform::TTvar& Mrizka = Skladba.Novy(platform::TTvar::TDruh::Cary, BarvaMrizky);
  // The lines Od..Do (of 0..Pocet) that lie on the pixels 0..Delka - 1 seen from Posun.
  const auto NaPlose = [P](int64_t Posun, int Delka, int64_t Pocet) {
    return std::pair<int64_t, int64_t>(std::max<int64_t>(-FloorDiv(-Posun, P), 0),
                                       std::min(Pocet, FloorDiv(Posun + Delka - 1, P)));
  };
  const auto [FirstLine, LastLine] = NaPlose(OX, Sirka, GridColumns);
  for (int64_t I = FirstLine; I <= LastLine; ++I) {
    Mrizka.Cary.push_back(platform::TCara{true, VInt(P * I - OX), VInt(-OY), VInt(Bottom - OY)});
  }
  const auto [FirstRowLine, LastRowLine] = NaPlose(OY, Vyska, GridRows);
  for (int64_t J = FirstRowLine; J <= LastRowLine; ++J) {
    Mrizka.Cary.push_back(platform::TCara{false, VInt(P * J - OY), VInt(-OX), VInt(Right - OX)});
  }

  if (Figury) {
    // Offset 1 puts the figures on the square; the scouts below use offset 0, on the grid corner.
    AddIkona(Skladba, TPoint{Data.OrvelaX, Data.OrvelaY}, 1, IkonaOrvela, Sirka, Vyska);
    AddIkona(Skladba, TPoint{Data.TelevizorX, Data.TelevizorY}, 1, IkonaTelevizor, Sirka, Vyska);
  }
  for (int S = 0; S < PocetZvedu(Data); ++S) {
    AddIkona(Skladba, Data.Zvedove[S].Pos, 0, IkonaZved, Sirka, Vyska);
  }
  // Drops any shapes left over from a larger earlier description.
  Skladba.Hotovo();
}

void TRenderer::PopisIkonu(platform::TObrazTvaru& Obraz, TPoint Cell, int Posun, int Index,
                           int Sirka, int Vyska) const {
  // Starting at the current size appends after the shapes already there and leaves them untouched.
  TSkladba Skladba(Obraz, Obraz.Tvary.size());
  AddIkona(Skladba, Cell, Posun, Index, Sirka, Vyska);
  Skladba.Hotovo();
}

void TRenderer::AddIkona(TSkladba& Skladba, TPoint Cell, int Posun, int Index, int Sirka,
                         int Vyska) const {
  if (Index < 0 || Index >= static_cast<int>(IkonyTvaru_.size())) {
    return;
  }
  const int P = Mrizka_.Roztec;
  const int64_t Left = int64_t{P} * Cell.X - Mrizka_.Pocatek.X + Posun;
  const int64_t Top = int64_t{P} * Cell.Y - Mrizka_.Pocatek.Y + Posun;
  // If the P-pixel box at Left, Top misses the surface, the icon adds no shapes.
  if (Left + P <= 0 || Top + P <= 0 || Left >= Sirka || Top >= Vyska) {
    return;
  }
  for (const platform::TTvar& Tvar : IkonyTvaru_[static_cast<std::size_t>(Index)]) {
    platform::TTvar& Novy = Skladba.Novy(platform::TTvar::TDruh::Plocha, Tvar.Barva);
    for (const platform::TObdelnik& O : Tvar.Obdelniky) {
      // The test above leaves Left between -P and Sirka, and likewise Top, so the casts fit in
      // int.
      Novy.Obdelniky.push_back(platform::TObdelnik{static_cast<int>(Left) + O.X,
                                                   static_cast<int>(Top) + O.Y, O.Sirka, O.Vyska});
    }
  }
}

void TRenderer::DrawBunky(platform::TDirectDrawSurfaceCanvas& Canvas, const TPoint* Cells,
                          int Count, platform::TBarva Colour) const {
  // The pen and brush colours are set even when no cell follows.
  Canvas.SetPenColor(Colour);
  Canvas.SetBrushColor(Colour);
  if (Count <= 0) {
    return;
  }
  const platform::TBitmapa& Target = Canvas.Target();
  const int P = Mrizka_.Roztec;
  for (int K = 0; K < Count; ++K) {
    const int64_t Left = int64_t{P} * Cells[K].X - Mrizka_.Pocatek.X;
    const int64_t Top = int64_t{P} * Cells[K].Y - Mrizka_.Pocatek.Y;
    // The same cull as DrawIkona: a cell wholly off the target is skipped.
    if (Left + P <= 0 || Top + P <= 0 || Left >= Target.Width() || Top >= Target.Height()) {
      continue;
    }
    Canvas.Rectangle(static_cast<int>(Left + 1), static_cast<int>(Top + 1),
                     static_cast<int>(Left + P), static_cast<int>(Top + P));
  }
}

void TRenderer::DrawIkona(platform::TDirectDrawSurfaceCanvas& Canvas, TPoint Cell, int Posun,
                          int Index) const {
  const int P = Mrizka_.Roztec;
  const int64_t Left = int64_t{P} * Cell.X - Mrizka_.Pocatek.X + Posun;
  const int64_t Top = int64_t{P} * Cell.Y - Mrizka_.Pocatek.Y + Posun;
  const platform::TBitmapa& Target = Canvas.Target();
  if (Left + P <= 0 || Top + P <= 0 || Left >= Target.Width() || Top >= Target.Height()) {
    return;
  }
  Icons_.Draw(Canvas, static_cast<int>(Left), static_cast<int>(Top), Index);
}

void TRenderer::DrawPrekazky(platform::TDirectDrawSurfaceCanvas& Canvas, const TBludisteData& Data,
                             const TPrekazky& Prekazky) const {
  const int Cells = std::clamp(Prekazky.Delka, 0, MaxBodu);
  // Free cells are drawn first and obstacles second, so an obstacle's yellow ends up over any aqua
  // on the same cell.
  for (const bool Prekazka : {false, true}) {
    const platform::TBarva Barva = Prekazka ? BarvaPrekazek : BarvaCesty;
    for (int K = 0; K < Cells; ++K) {
      if (Prekazky.Prekazka[K] == Prekazka) {
        DrawBunky(Canvas, &Prekazky.Body[K], 1, Barva);
      }
    }
  }
  DrawFigures(Canvas, Data);
}

void TRenderer::DrawBezpecnaCesta(platform::TDirectDrawSurfaceCanvas& Canvas,
                                  const TBludisteData& Data, const TBezpecnaCesta& Cesta) const {
  DrawBunky(Canvas, Cesta.Body.data(), static_cast<int>(Cesta.Body.size()), BarvaCesty);
  DrawFigures(Canvas, Data);
}

void TRenderer::DrawFigures(platform::TDirectDrawSurfaceCanvas& Canvas,
                            const TBludisteData& Data) const {
  // The television is drawn after the heroine, so it is on top when both share a cell.
  DrawIkona(Canvas, TPoint{Data.OrvelaX, Data.OrvelaY}, 1, IkonaOrvela);
  DrawIkona(Canvas, TPoint{Data.TelevizorX, Data.TelevizorY}, 1, IkonaTelevizor);
}

}  // namespace orvela
