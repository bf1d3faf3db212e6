// The scouts' patrols in time, as FindBezpecnaCesta sees them.
//
// Time runs in steps. At step 0 every figure stands on its start cell; at each step the heroine
// moves to a free ('.') neighbouring cell inside the maze or waits, and every scout moves one
// cell along its patrol. A patrol goes forth along Pos, Trasa[0], ..., Trasa[L-1] and back the
// same way, again and again (L = DelkaTrasy clamped to 0..8): its period is 2 * L steps, and a
// scout with L = 0 stands still. A patrol cell that is not free or lies outside the maze does
// not stop the scout; it simply cannot meet the heroine there.
//
// The heroine is caught at step t (0 included, the last step included) when she stands on a
// cell where a scout stands, and at step t + 1 when she and a scout swapped cells between
// steps t and t + 1.
#pragma once

#include <algorithm>
#include <cstdint>

#include "maze/Blud.h"

namespace orvela {

// The cell on which scout Z stands at step t; a negative t counts back along the same patrol.
inline TPoint ZvedNaKroku(const TZved& Z, std::int64_t t) {
  const std::int64_t L = std::clamp<std::int64_t>(Z.DelkaTrasy, 0, MaxTrasa);
  if (L == 0) {
    return Z.Pos;
  }
  const std::int64_t Perioda = 2 * L;
  const std::int64_t r = ((t % Perioda) + Perioda) % Perioda;
  const std::int64_t k = r <= L ? r : Perioda - r;
  return k == 0 ? Z.Pos : Z.Trasa[k - 1];
}

}  // namespace orvela
