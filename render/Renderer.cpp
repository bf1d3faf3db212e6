#include "render/Renderer.h"

#include <algorithm>
#include <limits>

#include "maze/Hlidky.h"
#include "maze/Krokovani.h"

namespace orvela {

namespace {

// Cells this far from the origin lie off every surface; leaving them out keeps their pixel
// coordinates within int.
bool NaDosah(TPoint Cell) {
  constexpr std::int32_t Dosah = std::numeric_limits<int>::max() / VelikostBunky - 1;
  return Cell.X >= -Dosah && Cell.X <= Dosah && Cell.Y >= -Dosah && Cell.Y <= Dosah;
}

void DrawCell(platform::TDirectDrawSurfaceCanvas& Canvas, TPoint Cell) {
  if (!NaDosah(Cell)) {
    return;
  }
  const int Left = VelikostBunky * Cell.X;
  const int Top = VelikostBunky * Cell.Y;
  Canvas.Rectangle(Left + 1, Top + 1, Left + VelikostBunky, Top + VelikostBunky);
}

void DrawIcon(const platform::TImageList& Icons, platform::TDirectDrawSurfaceCanvas& Canvas,
              TPoint Cell, int Offset, int Index) {
  if (NaDosah(Cell)) {
    Icons.Draw(Canvas, VelikostBunky * Cell.X + Offset, VelikostBunky * Cell.Y + Offset, Index);
  }
}

int PocetZvedu(const TBludisteData& Data) {
  return std::clamp(Data.PocetZvedu, 0, MaxZvedu);
}

int FloorDiv(int Value, int Divisor) {
  const int Quotient = Value / Divisor;
  return (Value % Divisor != 0 && Value < 0) ? Quotient - 1 : Quotient;
}

}  // namespace

TPoint BunkaNaPixelu(platform::TBod Pixel) {
  return TPoint{FloorDiv(Pixel.X, VelikostBunky), FloorDiv(Pixel.Y, VelikostBunky)};
}

platform::TObdelnik CtverecBunky(TPoint Cell) {
  return platform::TObdelnik{VelikostBunky * Cell.X + 1, VelikostBunky * Cell.Y + 1,
                             VelikostBunky - 1, VelikostBunky - 1};
}

TRenderer::TRenderer() : Icons_(MakeOrvelaIcons()) {}

void TRenderer::DrawBludiste(platform::TDirectDrawSurface& Surface,
                             const TBludisteData& Data) const {
  Surface.Fill(BarvaPozadi);
  platform::TDirectDrawSurfaceCanvas& Canvas = Surface.Canvas();

  // The walls first, each run of neighbouring walls in a row as one red rectangle that also
  // covers the grid lines between its cells. Those lines are drawn next, over it, so the
  // picture is the one of a square per wall, in a few long spans instead of many short ones.
  // The walls of the table's 80 columns and rows at most; a size below 1 draws no cell.
  const int Columns = std::clamp(Data.Sirka, 0, MaxRozmer);
  const int Rows = std::clamp(Data.Vyska, 0, MaxRozmer);
  Canvas.SetPenColor(BarvaZdi);
  Canvas.SetBrushColor(BarvaZdi);
  for (int Y = 0; Y < Rows; ++Y) {
    int X = 0;
    while (X < Columns) {
      if (Data.Pole[X][Y] != u'X') {
        ++X;
        continue;
      }
      const int First = X;
      while (X < Columns && Data.Pole[X][Y] == u'X') {
        ++X;
      }
      Canvas.Rectangle(VelikostBunky * First + 1, VelikostBunky * Y + 1, VelikostBunky * X,
                       VelikostBunky * Y + VelikostBunky);
    }
  }

  // The grid lines of any size as far as the surface reaches (a line past its edge is clipped
  // away), so that no pixel coordinate overflows.
  constexpr int LinesPast = VelikostPlochy / VelikostBunky + 1;
  const int GridColumns = std::clamp(Data.Sirka, 0, LinesPast);
  const int GridRows = std::clamp(Data.Vyska, 0, LinesPast);
  Canvas.SetPenColor(BarvaMrizky);
  const int Right = VelikostBunky * GridColumns;
  const int Bottom = VelikostBunky * GridRows;
  for (int I = 0; I <= GridColumns; ++I) {
    Canvas.MoveTo(VelikostBunky * I, 0);
    Canvas.LineTo(VelikostBunky * I, Bottom);
  }
  for (int J = 0; J <= GridRows; ++J) {
    Canvas.MoveTo(0, VelikostBunky * J);
    Canvas.LineTo(Right, VelikostBunky * J);
  }

  DrawFigures(Canvas, Data);
  for (int S = 0; S < PocetZvedu(Data); ++S) {
    DrawIcon(Icons_, Canvas, Data.Zvedove[S].Pos, 0, IkonaZved);
  }
}

void TRenderer::DrawBunky(platform::TDirectDrawSurfaceCanvas& Canvas, const TPoint* Cells,
                          int Count, platform::TBarva Colour) const {
  Canvas.SetPenColor(Colour);
  Canvas.SetBrushColor(Colour);
  for (int K = 0; K < Count; ++K) {
    DrawCell(Canvas, Cells[K]);
  }
}

void TRenderer::DrawPrekazky(platform::TDirectDrawSurfaceCanvas& Canvas, const TBludisteData& Data,
                             const TPrekazky& Prekazky) const {
  const int Cells = std::clamp(Prekazky.Delka, 0, MaxBodu);
  for (const bool Prekazka : {false, true}) {
    Canvas.SetPenColor(Prekazka ? BarvaPrekazek : BarvaCesty);
    Canvas.SetBrushColor(Prekazka ? BarvaPrekazek : BarvaCesty);
    for (int K = 0; K < Cells; ++K) {
      if (Prekazky.Prekazka[K] == Prekazka) {
        DrawCell(Canvas, Prekazky.Body[K]);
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
  DrawIcon(Icons_, Canvas, TPoint{Data.OrvelaX, Data.OrvelaY}, 1, IkonaOrvela);
  DrawIcon(Icons_, Canvas, TPoint{Data.TelevizorX, Data.TelevizorY}, 1, IkonaTelevizor);
}

}  // namespace orvela
