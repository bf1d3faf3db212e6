// A picture as shapes: filled areas made of pixel-aligned rectangles and lines one pixel wide,
// each in one colour, painted in their order over a background. The raster (raster::TMalirTvaru
// in Raster.h), the vector files and the printer draw the same shapes, so that they show the
// same picture. Standard C++ only.
//
// Coordinates are pixels at 100 %, x to the right and y downwards from (0, 0), the top-left
// corner of the picture.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/Bitmapa.h"

namespace platform {

// The colour (TBarva) and the rectangle (TObdelnik) are the pixel buffer's (Bitmapa.h).

// A line one pixel wide over the pixels Od <= t < Do of column Poloha (Svisla) or of row Poloha;
// drawn as vectors, the stroke along the middle of those pixels, its ends cut square at Od and
// Do.
struct TCara {
  bool Svisla = false;
  int Poloha = 0;
  int Od = 0;
  int Do = 0;
  friend bool operator==(const TCara&, const TCara&) = default;
};

// One shape in one colour: an area, the union of its rectangles, filled as one path; or lines,
// stroked as one path.
struct TTvar {
  enum class TDruh : std::uint8_t { Plocha, Cary };
  TDruh Druh = TDruh::Plocha;
  TBarva Barva;
  std::vector<TObdelnik> Obdelniky;  // Plocha
  std::vector<TCara> Cary;           // Cary
};

// The picture: Sirka x Vyska pixels of Pozadi, then its shapes in order, each over the earlier.
struct TObrazTvaru {
  int Sirka = 0;
  int Vyska = 0;
  TBarva Pozadi{255, 255, 255};
  std::vector<TTvar> Tvary;
};

// Keeps the pixels 0 <= x < Sirka, 0 <= y < Vyska of Obraz (whose size they become): each
// rectangle and line cut to that area, those that fall outside dropped, and shapes left empty
// dropped.
void Orizni(TObrazTvaru& Obraz, int Sirka, int Vyska);

}  // namespace platform
