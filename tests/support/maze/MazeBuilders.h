// Mazes for the model's tests, benchmarks and fuzzer. Every maze is returned on the heap: a
// TBludiste is large (the grid and the search's working storage).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "maze/Blud.h"

namespace orvela::test {

// A maze from its rows, row 0 first: each character is a cell as it stands ('.' free, anything
// else blocking), except '&' and '#', which put the heroine and the television on a free cell.
// A figure without its character stays at (0, 0). Every cell outside the rows holds Mimo. The
// rows must not be empty and all have the first row's length, at most 80.
std::unique_ptr<TBludiste> MazeFromRows(const std::vector<std::string>& Radky,
                                        char16_t Mimo = u'.');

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
