// The thumbnail command: the maze's drawn area as a PNG picture no larger than a square of a
// given size, for the file managers' thumbnails. Plain C++, no toolkit and no display.
#pragma once

#include <ostream>
#include <string>

#include "maze/Blud.h"
#include "platform/graphics/Bitmapa.h"

namespace orvela::cli {

// The largest size a thumbnail may be asked for.
inline constexpr int MaxVelikostMiniatury = 4096;

// The drawn area of B (1 to 80 cells each way), as render --crop draws it at the cell pitch of
// 10 pixels, fitted into Velikost x Velikost pixels (1..MaxVelikostMiniatury) at a whole pitch:
// - when the area (10 W + 1 by 10 H + 1) fits, enlarged by the largest whole factor that fits;
// - else at the largest pitch P of 2 to 9 at which P W + 1 by P H + 1 fits: each cell's grid
//   line at its top and left, then P - 1 pixels taken evenly from its 9 x 9 square;
// - else, when the cells fit, one pixel per cell: the middle of its square;
// - else those pixels shrunk, each thumbnail pixel the cell under its position.
platform::TBitmapa DrawMiniatura(const TBludisteData& B, int Velikost);

// Reads Soubor and writes its thumbnail of Velikost as the PNG file Vystup through the one
// writer of bytes. Exit status 0, or 2 when the file could not be read or Vystup could not be
// written (the reason on Err).
int RunThumbnail(const std::string& Soubor, const std::string& Vystup, int Velikost,
                 std::ostream& Err);

}  // namespace orvela::cli
