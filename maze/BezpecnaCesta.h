// The way past the scouts from any state of a game: the heroine on a cell at a step (the rules
// of time, moves and catching are in maze/Hlidky.h). TBludiste::FindBezpecnaCesta is the search
// from her own cell at step 0.
#pragma once

#include <cstdint>

#include "maze/Blud.h"

namespace orvela {

// Every patrol's period 2 * DelkaTrasy divides this number (the least common multiple of
// 2, 4, ..., 16), and so does the scouts' common period.
inline constexpr int MaxPerioda = 1680;

// The fewest steps from Odkud at step Krok (any step, negative ones count back along the
// patrols) to the television, never caught on the way, by the search of FindBezpecnaCesta: the
// same breadth-first order of moves (up, down, left, right, wait), the same first move kept for
// each state, the same bounds. Body[i] is her cell at step Krok + i, Body[0] = Odkud; Kroku 0
// when Odkud is the television's cell. Kroku -1 and Body empty when there is none: when a scout
// stands on Odkud at step Krok, when Odkud or the television's cell lies outside the maze or is
// not '.', or when the sizes lie outside 1..80. The heroine's own cell in D is not looked at.
TBezpecnaCesta FindBezpecnaCestaOd(const TBludisteData& D, TPoint Odkud, std::int64_t Krok);

// The same way, found while the cells of only the last KrokuVPameti steps searched are kept
// (2 or more; below 2, as many as some 512 KB hold): a way longer than that is read back by
// searching again up to the steps no longer kept. The answer does not depend on it.
TBezpecnaCesta FindBezpecnaCestaOd(const TBludisteData& D, TPoint Odkud, std::int64_t Krok,
                                   int KrokuVPameti);

}  // namespace orvela
