#include "render/Renderer.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "maze/Hlidky.h"
#include "maze/Krokovani.h"
#include "platform/graphics/Raster.h"

namespace orvela {

namespace {

using std::int64_t;

int PocetZvedu(const TBludisteData& Data) {
  return std::clamp(Data.PocetZvedu, 0, MaxZvedu);
}

int64_t FloorDiv(int64_t Value, int64_t Divisor) {
  const int64_t Quotient = Value / Divisor;
  return (Value % Divisor != 0 && Value < 0) ? Quotient - 1 : Quotient;
}

// A pixel coordinate within int: far beyond every surface it only has to stay beyond it.
int VInt(int64_t Value) {
  return static_cast<int>(std::clamp<int64_t>(Value, INT_MIN / 2, INT_MAX / 2));
}

// A span's end within the row's reach: a coordinate left of it or past its end keeps to one
// pixel beyond it, so that nothing overflows.
int NaRadku(int64_t Value, int Sirka) {
  return static_cast<int>(std::clamp<int64_t>(Value, -1, int64_t{Sirka} + 1));
}

}  // namespace

TPoint BunkaNaPixelu(platform::TBod Pixel) {
  return TMrizka{}.Bunka(Pixel);
}

platform::TObdelnik CtverecBunky(TPoint Cell) {
  return TMrizka{}.Ctverec(Cell);
}

platform::TBod TMrizka::Roh(TPoint Cell) const {
  return platform::TBod{VInt(int64_t{Roztec} * Cell.X - Pocatek.X),
                        VInt(int64_t{Roztec} * Cell.Y - Pocatek.Y)};
}

platform::TObdelnik TMrizka::Ctverec(TPoint Cell) const {
  const platform::TBod R = Roh(Cell);
  return platform::TObdelnik{R.X + 1, R.Y + 1, Roztec - 1, Roztec - 1};
}

platform::TObdelnik TMrizka::Oblast(TPoint Cell, int Sirka, int Vyska) const {
  const platform::TBod R = Roh(Cell);
  return platform::TObdelnik{R.X, R.Y, VInt(int64_t{Roztec} * Sirka + 1),
                             VInt(int64_t{Roztec} * Vyska + 1)};
}

TPoint TMrizka::Bunka(platform::TBod Pixel) const {
  return TPoint{static_cast<std::int32_t>(FloorDiv(int64_t{Pixel.X} + Pocatek.X, Roztec)),
                static_cast<std::int32_t>(FloorDiv(int64_t{Pixel.Y} + Pocatek.Y, Roztec))};
}

TRenderer::TRenderer(int Roztec)
    : Mrizka_{std::clamp(Roztec, MinRoztec, MaxRoztec), {}},
      Icons_(MakeOrvelaIcons(Mrizka_.Roztec - 1)) {}

void TRenderer::SetPocatek(platform::TBod Pocatek) {
  Mrizka_.Pocatek = platform::TBod{VInt(Pocatek.X), VInt(Pocatek.Y)};
}

void TRenderer::DrawBludiste(platform::TDirectDrawSurface& Surface,
                             const TBludisteData& Data) const {
  platform::TDirectDrawSurfaceCanvas& Canvas = Surface.Canvas();
  const platform::raster::TPixelView View = platform::raster::ViewOf(Canvas.Target());
  const int P = Mrizka_.Roztec;
  const int64_t OX = Mrizka_.Pocatek.X;
  const int64_t OY = Mrizka_.Pocatek.Y;
  const platform::TPixel Bila = 0xFF000000u | BarvaPozadi;
  const platform::TPixel Cerna = BarvaMrizky.Pixel();
  const platform::TPixel Cervena = BarvaZdi.Pixel();

  // The walls of the table's 80 columns and rows at most; a size below 1 draws no cell. The
  // grid lines of any size as far as the surface reaches (a line past its edge is clipped
  // away), so that no pixel coordinate overflows.
  const int Columns = std::clamp(Data.Sirka, 0, MaxRozmer);
  const int Rows = std::clamp(Data.Vyska, 0, MaxRozmer);
  const auto LinesPast = [P](int64_t Konec) {
    return std::max<int64_t>(0, FloorDiv(Konec, P) + 2);
  };
  const int64_t GridColumns = std::clamp<int64_t>(Data.Sirka, 0, LinesPast(OX + View.Width));
  const int64_t GridRows = std::clamp<int64_t>(Data.Vyska, 0, LinesPast(OY + View.Height));
  const int64_t Right = P * GridColumns;  // the horizontal lines' end, left out
  const int64_t Bottom = P * GridRows;    // the last horizontal line's row
  // The columns of cells that reach the surface.
  const int FirstColumn = static_cast<int>(std::clamp<int64_t>(FloorDiv(OX, P), 0, Columns));
  const int EndColumn =
      static_cast<int>(std::clamp<int64_t>(FloorDiv(OX + View.Width, P) + 1, 0, Columns));

  int Y = 0;
  while (Y < View.Height) {
    const int64_t SceneY = OY + Y;
    if (SceneY < 0 || SceneY > Bottom) {
      // White up to the scene's first row, or to the end.
      const int End =
          SceneY < 0 ? static_cast<int>(std::min<int64_t>(View.Height, -OY)) : View.Height;
      platform::raster::DrawSpan(View, Y, 0, View.Width, Bila);
      platform::raster::RepeatRadek(View, Y, Y + 1, End);
      Y = End;
      continue;
    }
    const int64_t Row = SceneY / P;
    const int64_t InRow = SceneY % P;
    if (InRow == 0) {
      // A horizontal line; above the last one, the last vertical line's pixel too.
      platform::raster::DrawSpan(View, Y, 0, View.Width, Bila);
      platform::raster::DrawSpan(View, Y, NaRadku(-OX, View.Width),
                                 NaRadku(Right + (Row < GridRows ? 1 : 0) - OX, View.Width), Cerna);
      ++Y;
      continue;
    }
    // The inside of cell row Row, drawn on its first row on the surface and copied to the rest:
    // white, each run of walls as one red span over the lines between its cells, then the
    // vertical lines over them.
    const int End = static_cast<int>(std::min<int64_t>(View.Height, Y + (P - InRow)));
    platform::raster::DrawSpan(View, Y, 0, View.Width, Bila);
    if (Row < Rows) {
      int X = FirstColumn;
      while (X < EndColumn) {
        if (Data.Pole[X][Row] != u'X') {
          ++X;
          continue;
        }
        const int First = X;
        while (X < EndColumn && Data.Pole[X][Row] == u'X') {
          ++X;
        }
        platform::raster::DrawSpan(View, Y, NaRadku(int64_t{P} * First + 1 - OX, View.Width),
                                   NaRadku(int64_t{P} * X - OX, View.Width), Cervena);
      }
    }
    // The lines I = 0..GridColumns, from the first that reaches the surface.
    const int64_t FirstLine = std::clamp<int64_t>(FloorDiv(OX, P), 0, GridColumns + 1);
    const int64_t Lines = GridColumns + 1 - FirstLine;
    if (Lines > 0) {
      platform::raster::DrawBody(View, Y, VInt(P * FirstLine - OX), P,
                                 static_cast<int>(std::min<int64_t>(Lines, INT_MAX)), Cerna);
    }
    platform::raster::RepeatRadek(View, Y, Y + 1, End);
    Y = End;
  }

  DrawFigures(Canvas, Data);
  for (int S = 0; S < PocetZvedu(Data); ++S) {
    DrawIkona(Canvas, Data.Zvedove[S].Pos, 0, IkonaZved);
  }
}

void TRenderer::DrawBunky(platform::TDirectDrawSurfaceCanvas& Canvas, const TPoint* Cells,
                          int Count, platform::TBarva Colour) const {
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
  DrawIkona(Canvas, TPoint{Data.OrvelaX, Data.OrvelaY}, 1, IkonaOrvela);
  DrawIkona(Canvas, TPoint{Data.TelevizorX, Data.TelevizorY}, 1, IkonaTelevizor);
}

}  // namespace orvela
