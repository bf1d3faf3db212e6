// Plain reference answers for the game, the danger counts and the searches' progress, written
// apart from the model: the scouts' cells come from the forth-and-back list of AnalyzaOracles.h
// and every rule is spelled out here again, step by step.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "maze/Blud.h"

namespace orvela::test {

// A replay of Tahy from step 0 by the rules: Vysledek "reached", "caught", "invalid" or
// "unfinished", Kroku and Bunka as PlayTahy reports them.
struct TSimulace {
  std::string Vysledek;
  std::int64_t Kroku = 0;
  TPoint Bunka;
};
TSimulace SimulujTahy(const TBludisteData& D, const std::string& Tahy);

// The sets of cells she can stand on at steps 0..Kroku, from Odkud at step Od, by a search over
// (cell, step) without a modulo; the last set is the first that holds the television's cell, or
// the set of step Od + Horizont. Each set in row-major order.
std::vector<std::vector<TPoint>> VrstvyDosahu(const TBludisteData& D, TPoint Odkud, std::int64_t Od,
                                              std::int64_t Horizont);

// The fewest steps from Odkud at step Od to the television by VrstvyDosahu, -1 when not within
// Horizont steps, when Odkud or the television is not a free cell inside the maze, or when a
// scout stands on Odkud at step Od.
std::int64_t BfsBezpecnaOd(const TBludisteData& D, TPoint Odkud, std::int64_t Od,
                           std::int64_t Horizont);

// For each cell (row-major) the number of steps 0..P-1 (P the common period) on which a scout
// stands on it, by looking at every scout at every step.
std::vector<std::int32_t> NebezpeciBrute(const TBludisteData& D);

// Step counts from the television through free cells (row-major, -1 unreached), by a plain
// breadth-first search.
std::vector<std::int32_t> VzdalenostiOdTelevize(const TBludisteData& D);

}  // namespace orvela::test
