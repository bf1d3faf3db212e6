// Copying a picture to another one, such as the window's image, in the least time: a picture of
// the maze repeats most of its rows (the inside of each cell row, and often the rows a cell
// above), and a row equal to an earlier one is copied from the row just written or from that
// earlier row, which the processor's cache still holds, so that the picture's memory is read
// only for its different rows.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/Bitmapa.h"

namespace platform {

// For each row Y of Obraz the first row equal to it in every pixel, found through row Y - 1 and
// row Y - Perioda (the rows a cell above, in a picture of cells of Perioda pixels): Y itself
// when neither is equal.
std::vector<std::int32_t> StejneRadky(const TBitmapa& Obraz, int Perioda);

// Zdroj's pixels of Odkud (which must lie inside Zdroj) to Cil's pixels from (0, 0) on, Cil being
// at least Odkud's size. Stejne is StejneRadky(Zdroj, ...), and only tells the copy where to read.
void CopyRadky(TBitmapa& Cil, const TBitmapa& Zdroj, TObdelnik Odkud,
               const std::vector<std::int32_t>& Stejne);

}  // namespace platform
