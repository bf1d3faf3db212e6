// Stepping along a search's result: how the step buttons move the step shown, and which cells
// a step shows. Pure functions of the maze's content and the latest search.
//
// A step is -1 for the whole path (or the whole patrols) and 0, 1, ... for one step. With scouts
// in the maze the steps walk the patrols (steps 0..7, each scout's Trasa[step]); without them
// they walk the path (steps 0..Delka-1, the path's cell Body[step]).
#pragma once

#include <cstdint>

#include "maze/Blud.h"

namespace orvela {

inline constexpr int NejvyssiKrokHlidek = MaxTrasa - 1;  // the patrols' last step

// True when the steps walk the scouts' patrols rather than the path.
inline bool JsouHlidky(const TBludisteData& Data) {
  return Data.PocetZvedu > 0;
}

// The step after a step button with Tag was pressed at step Krok: Tag 1 moves one step on, up to
// the last step of the path (DelkaCesty - 1) or of the patrols; Tag -1 moves one step back, down
// to -1; any other tag, or a step at its bound, leaves Krok as it is.
std::int32_t PosunKrok(std::int32_t Krok, int Tag, bool Hlidky, std::int32_t DelkaCesty);

// The cells step Krok shows: every scout's patrol cell, or the one path cell. A step outside the
// patrol (0..7) or outside the path's first min(Delka, MaxBodu) cells shows none; so does -1.
// The scouts counted are the first PocetZvedu of the table, within its capacity.
struct TBunkyKroku {
  int Pocet = 0;
  TPoint Bunky[MaxZvedu];
};
TBunkyKroku BunkyKroku(const TBludisteData& Data, const TCesta& Cesta, std::int32_t Krok);

}  // namespace orvela
