// A picture as the bytes of a PNG file, made in memory through libpng so that the one writer of
// bytes (orvela::ReplaceFile) can write it whole or not at all.
//
// A picture of at most 256 colours (every maze picture) becomes a palette image, its palette
// the colours in the order first met row by row, each index in the fewest bits PNG allows for
// the palette's size (1 bit for 2 colours, 2 for 4, 4 for 16, else 8: a maze picture of 3 or 4
// colours is written in a quarter of the bytes); one of more colours an 8-bit RGB image.
// Pixels are taken as opaque colours: an alpha channel is not kept.
#pragma once

#include <functional>
#include <string>

#include "platform/graphics/Bitmapa.h"

namespace platform {

// The PNG file of Obraz; empty for a null picture or when encoding fails.
std::string EncodePng(const TBitmapa& Obraz);

// One band of a picture's rows: the first Radku rows of Pas, which is as wide as the picture.
// False stops the bands.
using TPouzijPas = std::function<bool(const TBitmapa& Pas, int Radku)>;
// Gives a picture's bands in turn from the top to Pouzij; false when Pouzij stopped them or
// they could not be made. Called again, it gives the same rows.
using TPasy = std::function<bool(const TPouzijPas& Pouzij)>;

// The PNG file of the Sirka x Vyska picture that Pasy gives band by band, byte for byte the
// file of the whole picture: a palette picture is read once and only its different rows are
// kept (a picture of more colours is read a second time, as RGB rows). Empty when the bands do
// not make up the picture or encoding fails.
std::string EncodePng(int Sirka, int Vyska, const TPasy& Pasy);

}  // namespace platform
