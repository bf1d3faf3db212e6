/*
 * Fills each cell whose count is above zero with its danger colour, one cell at a time, then draws
 * the heroine's and the television's icons and each listed scout's icon over the fill.
 */
#include "render/MapaNebezpeci.h"

#include <algorithm>

namespace orvela {

namespace {

// Blends linearly from A toward B at T and rounds by adding 0.5 before truncating: A = 255, B =
// 140, T = 0.5 gives 197.5 + 0.5, so 198.
int Mezi(int A, int B, double T) {
  return static_cast<int>(A + (B - A) * T + 0.5);
}

platform::TBarva Mezi(const platform::TBarva& A, const platform::TBarva& B, double T) {
  return platform::TBarva(Mezi(A.Red(), B.Red(), T), Mezi(A.Green(), B.Green(), T),
                          Mezi(A.Blue(), B.Blue(), T));
}

}  // namespace

platform::TBarva BarvaNebezpeci(std::int32_t Pocet, std::int32_t Perioda) {
  // A period of 0 or 1 would make the divisor Perioda - 1 zero or negative, so it returns the
  // darkest colour first.
  if (Perioda <= 1) {
    return BarvaNejnebezpecnejsi;
  }
  // Example: Perioda 5, Pocet 3 gives T = 2 / 4 = 0.5, the first branch at 2T = 1, exactly orange;
  // Pocet 4 gives T = 0.75, the second branch at 0.5, halfway from orange to dark red.
  const std::int32_t P = std::clamp(Pocet, 1, Perioda);
  const double T = static_cast<double>(P - 1) / static_cast<double>(Perioda - 1);
  return T <= 0.5 ? Mezi(BarvaMaloNebezpecna, BarvaStredneNebezpecna, 2 * T)
                  : Mezi(BarvaStredneNebezpecna, BarvaNejnebezpecnejsi, 2 * T - 1);
}

void DrawNebezpeci(const TRenderer& Renderer, platform::TDirectDrawSurfaceCanvas& Canvas,
                   const TBludisteData& Data, const TNebezpeci& Nebezpeci) {
  for (std::int32_t Y = 0; Y < Nebezpeci.Vyska; ++Y) {
    for (std::int32_t X = 0; X < Nebezpeci.Sirka; ++X) {
      if (Nebezpeci.At(X, Y) > 0) {
        const TPoint P{X, Y};
        Renderer.DrawBunky(Canvas, &P, 1, BarvaNebezpeci(Nebezpeci.At(X, Y), Nebezpeci.Perioda));
      }
    }
  }
  // The icons come after the fill so they sit on top of the coloured squares.
  Renderer.DrawFigures(Canvas, Data);
  for (int S = 0; S < std::clamp(Data.PocetZvedu, 0, MaxZvedu); ++S) {
    const TPoint Pos = Data.Zvedove[S].Pos;
    // A scout whose start lies outside 0..MaxRozmer on either axis gets no icon.
    if (Pos.X < 0 || Pos.X > MaxRozmer || Pos.Y < 0 || Pos.Y > MaxRozmer) {
      continue;
    }
    Renderer.DrawIkona(Canvas, Pos, 0, IkonaZved);
  }
}

}  // namespace orvela
