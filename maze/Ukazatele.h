// A level's figures, all in one call: the maze's shape, the shortest path, the fewest
// obstacles, and the way past the scouts (the rules of time, moves and catching are in
// maze/Hlidky.h) with what it asks of the player.
//
// MeasureUkazatele reads only the content it is given and keeps its working storage
// thread_local, so a copy of a document's content can be measured on any thread while the
// original is edited.
#pragma once

#include <cstdint>

#include "maze/Blud.h"

namespace orvela {

// The count of fewest-step safe ways stops here: a count of this value means this many or more.
inline constexpr std::int32_t MaxBezpecnychCest = 1000000;

// A cell's free side neighbours: the cells up, down, left and right of it that lie inside the
// maze and are '.'.
struct TUkazatele {
  std::int32_t Sirka = 0;
  std::int32_t Vyska = 0;
  // Free cells, those with exactly one free side neighbour (dead ends), those with three or
  // four (junctions), and the independent loops: side neighbour pairs of free cells less free
  // cells plus connected parts of free cells.
  std::int32_t Volnych = 0;
  std::int32_t Slepych = 0;
  std::int32_t Krizovatek = 0;
  std::int32_t Smycek = 0;
  // The shortest path (FindCesta): its cells, -1 when there is none.
  std::int32_t DelkaCesty = -1;
  // The fewest obstacles to clear (FindPrekazky's Pocet).
  std::int32_t Prekazek = -1;
  std::int32_t Zvedu = 0;
  // The scouts' common period (PeriodaHlidek).
  std::int32_t Perioda = 1;
  // The way past the scouts (FindBezpecnaCesta): its steps, -1 when there is none; the delay,
  // those steps less the shortest path's, -1 when either way is missing.
  std::int32_t Kroku = -1;
  std::int32_t Zdrzeni = -1;
  // Along the shortest path that FindCesta gives: the cells where its direction changes, and
  // the cells, both ends included, with three or four free side neighbours. -1 without a path.
  std::int32_t Odboceni = -1;
  std::int32_t Rozhodnuti = -1;
  // Along the way past the scouts that FindBezpecnaCesta gives: the steps that are waits, and
  // the least distance in side steps (|dx| + |dy|) between the heroine and a scout standing
  // inside the maze at the same step, over steps 0..Kroku. -1 without such a way; Nejblize also
  // -1 when no scout stands inside the maze at any of those steps.
  std::int32_t Cekani = -1;
  std::int32_t Nejblize = -1;
  // The distinct strings of moves ('<' '>' '^' 'v' and the wait '.') of Kroku steps that reach
  // the television without being caught, up to MaxBezpecnychCest; 0 without a safe way.
  std::int32_t BezpecnychCest = 0;

  bool ExistujeBezpecna() const { return Kroku >= 0; }
  // The shortest path's steps, -1 without one.
  std::int32_t KrokuCesty() const { return DelkaCesty > 0 ? DelkaCesty - 1 : -1; }
};

TUkazatele MeasureUkazatele(const TBludisteData& D);

// The count of fewest-step safe ways alone (TUkazatele::BezpecnychCest) for a way of Kroku
// steps, which must be the fewest (FindBezpecnaCesta's); 0 for Kroku below 0.
std::int32_t CountBezpecneCesty(const TBludisteData& D, std::int32_t Kroku);

}  // namespace orvela
