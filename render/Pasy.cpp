/*
 * Draws a snapshot as horizontal bands through one surface a few rows tall, handing each band to a
 * consumer, and wraps this into PNG encoding. The whole scene is redrawn for each band with the
 * origin moved down, then clipped, and each band is enlarged when the scale is above 1. Pictures
 * with routes are drawn whole and passed on as a single band.
 */
#include "render/Pasy.h"

#include <algorithm>

#include "platform/graphics/Surface.h"
#include "render/Renderer.h"
#include "render/Tvary.h"

namespace orvela {

namespace {

// The scene's width and height that Snimky keeps, before its scale.
platform::TBod VelikostSceny(const TBludisteData& Data, const TSnimky& Snimky) {
  // With Orez set, the scene is the maze's drawn extent; otherwise it is the full square surface.
  return Snimky.Orez ? platform::TBod{StranaKresby(Data.Sirka), StranaKresby(Data.Vyska)}
                     : platform::TBod{VelikostPlochy, VelikostPlochy};
}

int Meritko(const TSnimky& Snimky) {
  // A scale below 1 is treated as 1.
  return std::max(1, Snimky.Meritko);
}

// The first Pocet rows of Zdroj, each pixel an M x M square, into the rows of Cil from its top.
void Zvets(const platform::TBitmapa& Zdroj, int Pocet, int M, platform::TBitmapa& Cil) {
  for (int Y = 0; Y < Pocet; ++Y) {
    const platform::TPixel* const Radek = Zdroj.Row(Y);
    platform::TPixel* Cilovy = Cil.Row(Y * M);
    for (int X = 0; X < Zdroj.Width(); ++X) {
      // fill_n returns the position just past what it wrote, so each source pixel becomes M pixels
      // side by side; the loop below then copies the widened row into the M - 1 rows under it.
      Cilovy = std::fill_n(Cilovy, M, Radek[X]);
    }
    for (int K = 1; K < M; ++K) {
      std::copy(Cil.Row(Y * M), Cil.Row(Y * M) + Cil.Width(), Cil.Row(Y * M + K));
    }
  }
}

}  // namespace

platform::TBod VelikostSnimku(const TBludisteData& Data, const TSnimky& Snimky) {
  const platform::TBod Scena = VelikostSceny(Data, Snimky);
  return {Scena.X * Meritko(Snimky), Scena.Y * Meritko(Snimky)};
}

bool DrawSnimekPoPasech(const TBludisteData& Data, const TCasovaOsa* Osa, std::int32_t Krok,
                        const TSnimky& Snimky, const platform::TPouzijPas& Pouzij, int Radku) {
  if (Snimky.Trasy) {
    const platform::TBitmapa Obraz = DrawSnimek(Data, Osa, Krok, Snimky);
    return Pouzij(Obraz, Obraz.Height());
  }
  const platform::TBod Scena = VelikostSceny(Data, Snimky);
  const int M = Meritko(Snimky);
  // With Radku 32 and M 2, each band holds 16 scene rows, which become 32 output rows; the clamp
  // keeps at least one row and at most the scene's height.
  const int Pasu = std::clamp(Radku / M, 1, Scena.Y);  // scene rows a band
  TRenderer Renderer;
  platform::TDirectDrawSurface Surface(Scena.X, Pasu);
  platform::TBitmapa Vetsi;
  if (M > 1) {
    Vetsi = platform::TBitmapa(Scena.X * M, Pasu * M);
  }
  // Moving the origin to row Y puts scene row Y on the surface's row 0, so each band is a full
  // redraw clipped to Pasu rows.
  for (int Y = 0; Y < Scena.Y; Y += Pasu) {
    Renderer.SetPocatek({0, Y});
    DrawScena(Renderer, Surface, Data, Osa, Krok, Snimky.Stopa);
    // The canvas is released before the band's pixels are read.
    Surface.Canvas().Release();
    // The last band can be shorter: a scene 820 rows high at 32 rows a band gives 25 full bands
    // and one of 20 rows.
    const int Pocet = std::min(Pasu, Scena.Y - Y);
    if (M == 1) {
      // A false return from Pouzij stops the drawing, and that false is passed back.
      if (!Pouzij(Surface.Image(), Pocet)) {
        return false;
      }
      continue;
    }
    Zvets(Surface.Image(), Pocet, M, Vetsi);
    if (!Pouzij(Vetsi, Pocet * M)) {
      return false;
    }
  }
  return true;
}

std::string ObrazekPngPoPasech(const TBludisteData& Data, const TCasovaOsa* Osa, std::int32_t Krok,
                               const TSnimky& Snimky, int Radku) {
  const platform::TBod Velikost = VelikostSnimku(Data, Snimky);
  // The encoder is given the full picture size, and the callback feeds it the bands in order.
  return platform::EncodePng(Velikost.X, Velikost.Y, [&](const platform::TPouzijPas& Pouzij) {
    return DrawSnimekPoPasech(Data, Osa, Krok, Snimky, Pouzij, Radku);
  });
}

}  // namespace orvela
