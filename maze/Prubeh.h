// The searches' progress step by step, for showing them as timelines: the path search's spread
// from the television, and the cells the heroine can reach in time past the scouts.
#pragma once

#include <cstdint>
#include <vector>

#include "maze/Blud.h"

namespace orvela {

// The shortest-path search's spread (maze/Cesta.h): Vzdalenost[y * Sirka + x] is cell (x, y)'s
// number of steps from the television as the search counts it (0 on the television's cell), -1
// for a cell it does not reach. Orvela is the heroine's count, the last step of the spread, when
// FindCesta finds a path (FindCesta's Delka - 1); then every cell with a count up to Orvela is
// listed and no cell beyond it. When there is no path, or the heroine stands on the
// television's cell, Orvela is -1 and Vzdalenost holds the whole spread. Empty, Orvela -1, when
// the sizes lie outside 1..80 or a figure stands outside the maze.
struct TSireni {
  std::int32_t Sirka = 0;
  std::int32_t Vyska = 0;
  std::int32_t Orvela = -1;
  std::vector<std::int32_t> Vzdalenost;
  std::int32_t At(std::int32_t X, std::int32_t Y) const {
    return Vzdalenost[static_cast<std::size_t>(Y) * static_cast<std::size_t>(Sirka) +
                      static_cast<std::size_t>(X)];
  }
};
TSireni FindSireniCesty(const TBludisteData& D);

// The reach in time of the way past the scouts: layer t is the set of cells the heroine can stand
// on at step t, having moved or waited from her cell at step 0 and never been caught (the
// breadth-first layers of FindBezpecnaCesta, each holding every state of its step). Layers
// 0..Kroku when she can reach the television (Kroku = FindBezpecnaCesta's Kroku, the first step
// whose layer holds the television's cell), otherwise 0..Perioda (PeriodaHlidek, maze/
// Nebezpeci.h), and never more than MaxVrstevDosahu layers. A layer may be empty (she is caught
// whatever she does); layer 0 is empty when a scout stands on her cell. No layers at all when the
// sizes lie outside 1..80 or her cell lies outside the maze or is not '.'.
inline constexpr std::int32_t MaxVrstevDosahu = 100000;
struct TDosah {
  std::int32_t Sirka = 0;
  std::int32_t Vyska = 0;
  std::int32_t Kroku = -1;  // the step she reaches the television, -1 when she never does
  std::int32_t Perioda = 1;
  std::int32_t Vrstev = 0;
  // Layer t's bit of cell (x, y) is bit i % 64 of word t * SlovVrstvy + i / 64, i = y * Sirka + x.
  std::size_t SlovVrstvy = 0;
  std::vector<std::uint64_t> Bity;

  bool Stoji(std::int32_t t, std::int32_t X, std::int32_t Y) const;
  // Layer t's cells in row-major order (y, then x).
  std::vector<TPoint> Bunky(std::int32_t t) const;
};
TDosah FindDosahVCase(const TBludisteData& D);

}  // namespace orvela
