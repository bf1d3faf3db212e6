// The path search in its phases over the framed grid of TPracovniPamet, for FindCesta and for
// other searches and tests that share its working storage.
//
// The framed grid: Vzdalenost is the maze with a frame of one cell on every side; cell (x, y)
// is entry [x + 1][y + 1], at flat index IndexOfBunka(x, y) from &Vzdalenost[0][0]. Framing
// puts Nedosazena into every free cell of the maze and Zablokovana into every other cell of the
// maze and into the frame, so that a neighbour of a cell inside the maze needs no range test.
// Framing writes columns 0..Sirka+1 whole, the frame's rows and the rows below the maze as
// Zablokovana too; the columns beyond keep what they held.
// During a search a count of 0 or more is a reached cell's number of steps from the television;
// that cell is free, except the television's own, whose count is 0 whatever it holds.
// Fronta holds flat indices; its waiting entries are Fronta[ZacatekFronty..DelkaFronty-1].
#pragma once

#include <cstdint>

#include "maze/Blud.h"

namespace orvela {

inline constexpr std::int32_t Nedosazena = -1;   // a free cell the spread has not reached
inline constexpr std::int32_t Zablokovana = -2;  // not free, or outside the maze

// Flat index steps to the four neighbours, in the search's order: up, down, left, right.
inline constexpr int Smery[4] = {-1, 1, -TPracovniPamet::SRamem, TPracovniPamet::SRamem};

// The flat index of cell (X, Y) of the maze in the framed grid, and back.
constexpr int IndexOfBunka(std::int32_t X, std::int32_t Y) {
  return (X + 1) * TPracovniPamet::SRamem + (Y + 1);
}
// Index is one of the grid's flat indices, 0..SRamem*SRamem-1.
constexpr TPoint BunkaOfIndex(int Index) {
  const auto I = static_cast<std::uint32_t>(Index);
  constexpr std::uint32_t S = TPracovniPamet::SRamem;
  return TPoint{static_cast<std::int32_t>(I / S) - 1, static_cast<std::int32_t>(I % S) - 1};
}

// Whether (X, Y) is a cell of the maze: 0..Sirka-1 x 0..Vyska-1.
constexpr bool LiesInside(const TBludisteData& Obsah, std::int32_t X, std::int32_t Y) {
  return X >= 0 && X < Obsah.Sirka && Y >= 0 && Y < Obsah.Vyska;
}

// Frames Obsah's grid into Pamet.Vzdalenost and empties the queue. false, writing nothing, when
// Sirka or Vyska lies outside 1..80.
bool PrepareVzdalenost(const TBludisteData& Obsah, TPracovniPamet& Pamet);

// Breadth first from the television over the framed grid, taking neighbours up, down, left,
// right; a cell's count is set as it enters the queue. Stops when the heroine's cell comes to the
// queue's head after a removal (true) or the queue runs empty (false); Pamet's queue is left as
// it stood. Needs the grid framed and both figures inside the maze.
bool SpreadFromTelevizor(const TBludisteData& Obsah, TPracovniPamet& Pamet);

// The descent from the heroine: each cycle tries the four directions in the search's order from
// the latest cell, stepping to a free reached neighbour with a smaller count, with a stall budget
// of 10 cycles. true when it entered the television's cell: Vysledek.Delka and Body[0..Delka-1]
// hold the path. false when the budget ran out: Delka is not written, but Body's first entries
// hold the cells it went through. Needs a spread that returned true.
bool DescendFromOrvela(const TBludisteData& Obsah, const TPracovniPamet& Pamet, TCesta& Vysledek);

// The three phases: the shortest path from the heroine to the television through '.' cells.
// Delka -1, and no entry of Body written, when there is none or the size or a figure's position
// is out of range.
void FindCesta(const TBludisteData& Obsah, TPracovniPamet& Pamet, TCesta& Vysledek);

}  // namespace orvela
