// Where the scouts are dangerous: on how many steps of their common period some scout stands on
// each cell of the maze.
#pragma once

#include <cstdint>
#include <vector>

#include "maze/Blud.h"

namespace orvela {

// The scouts' common period: the least common multiple of 2 * DelkaTrasy (clamped to 0..8) over
// the first PocetZvedu scouts that have moves; 1 when none has. Always a divisor of 1680.
std::int32_t PeriodaHlidek(const TBludisteData& D);

// Pocet[y * Sirka + x] is the number of the steps 0..Perioda-1 on which at least one scout
// stands on cell (x, y) of the maze (0..Perioda). Cells outside the maze are never counted, so
// a patrol that passes outside it leaves no count there. Empty for sizes outside 1..80.
struct TNebezpeci {
  std::int32_t Perioda = 1;
  std::int32_t Sirka = 0;
  std::int32_t Vyska = 0;
  std::vector<std::int32_t> Pocet;
  std::int32_t At(std::int32_t X, std::int32_t Y) const {
    return Pocet[static_cast<std::size_t>(Y) * static_cast<std::size_t>(Sirka) +
                 static_cast<std::size_t>(X)];
  }
};
TNebezpeci CountNebezpeci(const TBludisteData& D);

}  // namespace orvela
