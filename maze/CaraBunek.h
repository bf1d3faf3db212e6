// The cells a straight stroke crosses from one cell to another, for painting with the mouse.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "maze/Blud.h"

namespace orvela {

// Calls Bunka for every cell of a line from A to B, A first and B last: |dx| + |dy| + 1 cells,
// each a side neighbour of the one before (no two cells meet at a corner only, so that a wall
// drawn this way has no gap a path could slip through). Each step goes along the axis whose next
// cell boundary the straight line from A's centre to B's centre meets first; at a tie, where the
// line passes through a corner, it goes along x.
template <class F>
void ProjdiCaru(TPoint A, TPoint B, F&& Bunka) {
  const std::int64_t Nx = std::llabs(std::int64_t{B.X} - A.X);
  const std::int64_t Ny = std::llabs(std::int64_t{B.Y} - A.Y);
  const std::int32_t Sx = B.X > A.X ? 1 : -1;
  const std::int32_t Sy = B.Y > A.Y ? 1 : -1;
  TPoint P = A;
  Bunka(P);
  for (std::int64_t Ix = 0, Iy = 0; Ix < Nx || Iy < Ny;) {
    // The x boundary lies at (2 Ix + 1) / (2 Nx) of the way, the y boundary at
    // (2 Iy + 1) / (2 Ny); compared without division.
    if (Iy == Ny || (Ix < Nx && (2 * Ix + 1) * Ny <= (2 * Iy + 1) * Nx)) {
      P.X += Sx;
      ++Ix;
    } else {
      P.Y += Sy;
      ++Iy;
    }
    Bunka(P);
  }
}

}  // namespace orvela
