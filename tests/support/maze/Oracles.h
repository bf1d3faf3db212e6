// Searches written independently of the model's, to check FindCesta against and to time it by.
// None allocates but MeasureVzdalenost; each reads only the cells of the maze.
#pragma once

#include <string>
#include <vector>

#include "maze/Blud.h"

namespace orvela::test {

// Working storage of FindCestaLiteral and FloodFromTelevizor, indexed [x][y] like the grid.
// Large: keep it on the heap.
struct TDoslovnaPamet {
  TPoint Fronta[MaxRozmer * MaxRozmer];
  int DelkaFronty;
  int Vzdalenost[MaxRozmer][MaxRozmer];
};

// The search exactly as first written: the queue's head is always its first entry, each removal
// moves all remaining entries one place forward, and the descent collects its cells in a list
// that is copied into the result. Its queue and list have room for every cell. Needs a size of
// 1..80 and both figures inside the maze.
TCesta FindCestaLiteral(const TBludisteData& B, TDoslovnaPamet& W);

// The lower bound of any search from the television: resets the 6400 counts, then visits every
// free cell reachable from it once, with a head index. Returns the number of cells visited.
// Needs a size of 1..80 and the television inside the maze.
int FloodFromTelevizor(const TBludisteData& B, TDoslovnaPamet& W);

// The number of steps of a shortest way from the television to the heroine through free cells
// of the maze (0 when they share a cell); -1 when there is none, when the size lies outside
// 1..80, or when a figure stands outside the maze or on a cell that is not free.
int MeasureVzdalenost(const TBludisteData& B);

// The Delka that FindCesta must give: MeasureVzdalenost + 1, or -1 when there is no way or the
// two figures share a cell.
int ExpectedDelka(const TBludisteData& B);

// Cells as "(x,y)(x,y)...", for failure messages.
std::string Text(const std::vector<TPoint>& Body);

}  // namespace orvela::test
