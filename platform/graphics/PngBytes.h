// A picture as the bytes of a PNG file, made in memory through libpng so that the one writer of
// bytes (orvela::ReplaceFile) can write it whole or not at all.
//
// A picture of at most 256 colours (every maze picture) becomes a palette image, its palette
// the colours in the order first met row by row, each index in the fewest bits PNG allows for
// the palette's size (1 bit for 2 colours, 2 for 4, 4 for 16, else 8: a maze picture of 3 or 4
// colours is written in a quarter of the bytes); one of more colours an 8-bit RGB image.
// Pixels are taken as opaque colours: an alpha channel is not kept.
#pragma once

#include <string>

#include "platform/graphics/Bitmapa.h"

namespace platform {

// The PNG file of Obraz; empty for a null picture or when encoding fails.
std::string EncodePng(const TBitmapa& Obraz);

}  // namespace platform
