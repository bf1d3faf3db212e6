// Copying a picture to another one, such as the window's image, in the least time: a picture of
// the maze repeats most of its rows (the inside of each cell row), and a row that repeats the row
// above it is copied from the row just written, which the processor's cache still holds, so that
// the picture's memory is read only for its distinct rows.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/Bitmapa.h"

namespace platform {

// For each row Y of Obraz whether it equals row Y - 1 in every pixel; row 0 never does.
std::vector<std::uint8_t> OpakovaneRadky(const TBitmapa& Obraz);

// Zdroj's pixels of Odkud (which must lie inside Zdroj) to Cil's pixels from (0, 0) on, Cil being
// at least Odkud's size. Opakovane is OpakovaneRadky(Zdroj), and only tells the copy where to read.
void CopyRadky(TBitmapa& Cil, const TBitmapa& Zdroj, TObdelnik Odkud,
               const std::vector<std::uint8_t>& Opakovane);

}  // namespace platform
