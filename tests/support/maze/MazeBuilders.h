// Mazes for every test, the benchmarks and the fuzzer: MazeFromRows, the one builder of a maze
// from text rows, and a few whole mazes. Every maze is returned on the heap: a TBludiste is
// large (its grid and its scouts).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "maze/Blud.h"

namespace orvela::test {

// A scout to add to a maze: where it starts and its moves, as TBludiste::AddZved takes them.
struct TZvedZadani {
  TPoint Pos;
  std::u16string Tahy;
};

// The cells a maze from rows gets where its rows say nothing.
struct TRadkyVolby {
  char16_t Mimo = u'.';            // every cell outside the rows (all 6400 are filled)
  char16_t PodOrvelou = u'.';      // the cell under '&'
  char16_t PodTelevizorem = u'.';  // the cell under '#'
};

// The one maze builder of the tests: a maze from its rows, row 0 first, written in the maze
// file's characters:
//   '&'   the heroine, on a cell holding Volby.PodOrvelou ('.' unless given);
//   '#'   the television, on a cell holding Volby.PodTelevizorem;
//   '@'   a scout that stands still (no moves), on a free cell; these scouts come first in the
//         table, in reading order. (The file writes a scout's moves after its '@'; here a
//         scout that moves is given in Zvedove, so that every row keeps one character a cell.)
//   other the cell itself: '.' free, 'X' wall, any other character an obstacle.
// Then each scout of Zvedove is added in turn by AddZved (its start is not tested against the
// maze, so a scout may start outside it). A figure without its character stays at (0, 0); the
// lines after the rows (Dodatek) are empty. Throws std::invalid_argument for no rows, more than
// 80 rows or columns, rows of different lengths, a character above 0x7F, or more than 64
// scouts.
//   MazeFromRows({"&.X", ".@.", "X.#"}, {{{0, 1}, u">>"}})
std::unique_ptr<TBludiste> MazeFromRows(const std::vector<std::string>& Radky,
                                        const std::vector<TZvedZadani>& Zvedove = {},
                                        const TRadkyVolby& Volby = {});

// 80 x 80, every cell free, the heroine at (0, 0), the television at (79, 79).
std::unique_ptr<TBludiste> OpenMaze();

// 80 x 80: 40 free rows (the even ones) joined at alternate ends through the odd rows, which are
// walls but for one cell. The heroine at (0, 0) and the television at (0, 78) are the ends of
// the one path, 3239 cells long.
std::unique_ptr<TBludiste> SerpentineMaze();

// 80 x 80 with one cell in five a wall, the heroine at (0, 0), the television at (79, 79) and 64
// scouts on free cells, each with the 8 moves ">>v<<^v>". The same maze every call.
std::unique_ptr<TBludiste> FullMaze();

// A random maze from Seed: width and height 1..80, 0 to 45 percent walls, the heroine and the
// television on free cells picked at random (they may share one), no scouts. Every cell outside
// the maze is free, so that a search that leaks out of the maze finds shortcuts.
std::unique_ptr<TBludiste> RandomMaze(std::uint32_t Seed);

}  // namespace orvela::test
