// The zoomed picture of a surface, made without smoothing: at a zoom level each surface pixel
// becomes a square of screen pixels; at a cell pitch each cell of the surface's grid becomes a
// cell of that pitch with its grid line one pixel wide.
#pragma once

#include "platform/graphics/Bitmapa.h"

namespace platform {

// Fills Cil (32-bit pixels) with Zdroj at Procent % (1 or more): Cil's pixel (x, y) shows the
// zoomed picture's pixel (Pocatek.X + x, Pocatek.Y + y), that is Zdroj's pixel
// (floor(100 (Pocatek.X + x) / Procent), floor(100 (Pocatek.Y + y) / Procent)); where that
// lies outside Zdroj, the pixel is Pozadi.
void ZoomNearest(const TBitmapa& Zdroj, int Procent, TBod Pocatek, TBitmapa& Cil, TPixel Pozadi);

// A picture made of cells of Modul pixels (2 or more) from one grid line to the next, zoomed to
// cells of Roztec pixels (1 or more): each cell's first pixel (its grid line) stays one pixel,
// its other Modul - 1 pixels spread over the other Roztec - 1, each zoomed pixel showing the
// source pixel under its centre. At Roztec = Modul every pixel is itself. One axis at a time:
struct TMrizkaZvetseni {
  int Modul = 10;
  int Roztec = 10;

  // The source pixel that zoomed pixel Z shows (any int, also before 0).
  int Zdroj(int Z) const;
  // The first zoomed pixel that shows source pixel S or one after it: for S past a picture's
  // last pixel, the zoomed size of S pixels.
  int Zvetseny(int S) const;
  // The same for points, in fractions of a pixel: continuous, increasing, linear within a
  // cell's grid line and within the rest of the cell, each the other's inverse; the point
  // Zdroj(Z + 0.5) of a zoomed pixel's centre lies in the source pixel Zdroj(Z).
  double Zvetseny(double S) const;
  double Zdroj(double Z) const;
};

// Fills Cil with Zdroj zoomed by Mrizka: Cil's pixel (x, y) shows Zdroj's pixel
// (Mrizka.Zdroj(Pocatek.X + x), Mrizka.Zdroj(Pocatek.Y + y)); where that lies outside Zdroj,
// the pixel is Pozadi.
void ZoomMrizkou(const TBitmapa& Zdroj, TMrizkaZvetseni Mrizka, TBod Pocatek, TBitmapa& Cil,
                 TPixel Pozadi);

}  // namespace platform
