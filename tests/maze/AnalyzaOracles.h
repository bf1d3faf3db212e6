// Slow, plain reference answers for the obstacle count and the way past the scouts, and the
// checks of a returned route or way. They share no code with the model's searches: the scouts'
// cells come from an explicit forth-and-back list, and the searches are textbook ones.
//
// Cells are (x, y) as in the model; only cells inside the maze are ever looked at.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "maze/Blud.h"
#include "tests/support/maze/MazeBuilders.h"

namespace orvela::test {

// A random maze of 1..MaxStrana columns and rows, about a third of its cells obstacles, the two
// figures on random cells (not always free ones), and up to MaxZvedu scouts with up to MaxTahu
// moves (mostly real moves, now and then a step in place or a start outside the maze).
std::unique_ptr<TBludiste> NahodneBludiste(std::mt19937& Gen, int MaxStrana, int MaxZvedu,
                                           int MaxTahu);

// --- The obstacle count ---

// The least number of cells, other than '.' and other than the heroine's and the television's
// own, that must become '.' to join the two through '.' cells, found by trying every set of
// at most MaxSada such cells; -1 when more are needed or the positions lie outside the maze.
int BrutePrekazky(const TBludisteData& D, int MaxSada);

// The least (obstacles, cells) of a route from the heroine to the television, by Dijkstra's
// search over that pair compared obstacles first; {-1, 0} when out of range.
struct TCena {
  int Pocet = -1;
  int Delka = 0;
};
TCena DijkstraPrekazky(const TBludisteData& D);

// Empty when R is a route from the heroine to the television inside the maze whose marks are
// exactly its obstacle cells (endpoints excluded), Pocet of them, with Delka cells; otherwise
// what is wrong.
std::string OverTrasu(const TBludisteData& D, const TPrekazky& R);

// --- The way past the scouts ---

// Scout Z's cell at step t >= 0, from the list Pos, Trasa[0..L-1], Trasa[L-2..0].
TPoint ZvedVCase(const TZved& Z, std::int64_t t);

// The least common multiple of the patrols' periods 2 * DelkaTrasy (1 without patrols).
std::int64_t Perioda(const TBludisteData& D);

// The fewest steps to the television, by a plain search over (cell, step) without any modulo
// that keeps the set of cells she can stand on at each step, up to Horizont steps; -1 when
// she is not there by then or the sizes or positions are out of range.
std::int64_t BfsBezpecna(const TBludisteData& D, std::int64_t Horizont);

// The way itself, from Odkud at step Krok (scouts at their cells of step Krok + t), by a plain
// search over (cell, step modulo the period) that scans every cell at every step: a cell's
// state at step t + 1 comes from a cell of those first reached at step t by the first of the
// moves up (from the cell below), down (from above), left (from the right), right (from the
// left) and the wait that is not caught. The period is the least common multiple of each
// scout's least period of the cells that count (free, inside, reached from Odkud through free
// cells; the others as if empty), over the scouts with such a cell. The empty answer when
// there is no way, a scout stands on Odkud at step Krok, or the cells or sizes are out of
// range.
TBezpecnaCesta BfsBezpecnaCesta(const TBludisteData& D, TPoint Odkud, std::int64_t Krok);

// A horizon beyond any shortest way: cells * Perioda + 1.
std::int64_t HorizontBezpecne(const TBludisteData& D);

// Empty when C is a way from the heroine to the television on free cells inside the maze, each
// step a move to a neighbour or a wait, never caught, with Kroku == Body.size() - 1, or when C
// is the empty answer; otherwise what is wrong.
std::string OverBezpecnou(const TBludisteData& D, const TBezpecnaCesta& C);

}  // namespace orvela::test
