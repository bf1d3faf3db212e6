// Shapes (platform/graphics/Tvary.h) drawn by cairo: as an SVG or PDF file in memory, made so that
// the one writer of bytes (orvela::ReplaceFile) can write it whole or not at all, and as pixels.
// Standard C++ and cairo only: a program without Qt can write them.
//
// Meritko scales the picture: the file is Meritko times the shapes' size, every shape scaled
// with it, so that the picture scales without steps. One pixel at 100 % is one SVG px (a CSS
// pixel, 1/96 in) and 3/4 of a PDF point.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/Tvary.h"

namespace platform {

// PDF points per pixel at 100 %.
inline constexpr double BodyNaPixel = 0.75;

// The SVG file of Obraz; empty when cairo fails.
std::string EncodeSvg(const TObrazTvaru& Obraz, int Meritko = 1);
// The PDF file of Obraz, one page of its size; empty when cairo fails.
std::string EncodePdf(const TObrazTvaru& Obraz, int Meritko = 1);

// Pixels drawn by cairo, 0xRRGGBB each, row by row.
struct TRastr {
  int Sirka = 0;
  int Vyska = 0;
  std::vector<std::uint32_t> Pixely;
  std::uint32_t At(int X, int Y) const {
    return Pixely[static_cast<std::size_t>(Y) * static_cast<std::size_t>(Sirka) +
                  static_cast<std::size_t>(X)];
  }
};

// Obraz rasterised by cairo at Meritko times its size, antialiased as cairo draws by default;
// an empty raster when cairo fails.
TRastr RasterizeTvary(const TObrazTvaru& Obraz, int Meritko = 1);

}  // namespace platform
