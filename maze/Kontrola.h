// Whether a maze's content can be written to its file and read back equal, and the checks the
// editing tools make before they change a cell, place a figure or add a scout.
//
// The file (maze/BludFile.cpp) writes a row cell by cell: the heroine's cell as '&', the
// television's as '#', a cell where scouts start as '@' and the scout's moves for each of them,
// any other cell as its character's byte. Reading takes '&', '#' and '@' as free cells with the
// figure on them, and after '@' every move character ('<' '>' '^' 'v') as the scout's moves. So
// the content reads back equal only when:
//  - the width and the height lie in 1..80 and the scout count in 0..64;
//  - every cell holds a character the code page has a byte for that stands for itself in a row
//    (not '&', '#', '@', LF, CR or Ctrl-Z);
//  - the heroine and the television stand inside the maze on two different free ('.') cells;
//  - every scout starts inside the maze on a free cell of its own, not on a figure's cell;
//  - every scout's patrol is what its move string makes (each step a side neighbour of the one
//    before, at most 8, the rest repeating the last cell), and
//  - no cell right of a scout's start holds a move character, which would join the scout's run.
// "Equal" is StejneBludiste below: the reader adds the scouts in reading order, so the table's
// order is not kept.
#pragma once

#include <cstdint>

#include "maze/Blud.h"

namespace orvela {

// What makes a content unsavable, in the order CheckObsah looks for it.
enum class TVadaObsahu : std::uint8_t {
  Zadna = 0,           // none: the content reads back equal
  Rozmer,              // the width or the height lies outside 1..80
  PocetZvedu,          // the scout count lies outside 0..64 (MuzeZvedStat: the table is full)
  ZnakBunky,           // a cell holds a character the file cannot hold in a cell
  FiguraMimo,          // the heroine or the television stands outside the maze
  FiguraNaPrekazce,    // the heroine's or the television's cell is not '.'
  FiguryNaJedneBunce,  // the heroine and the television share a cell
  ZvedMimo,            // a scout starts outside the maze
  ZvedNaPrekazce,      // a scout starts on a cell that is not '.'
  ZvedNaFigure,        // a scout starts on the heroine's or the television's cell
  DvaZvedove,          // two scouts start on one cell
  TrasaZveda,          // a scout's patrol is not what a move string makes
  TahZaZvedem,         // the cell right of a scout's start holds a move character
  BunkaMimo,           // (the tools' checks) the cell lies outside the maze
  ZvedNaBunce,         // (the tools' checks) a scout starts on the cell
};

// The first fault found, with the cell where it lies (the scout's start for the scouts' faults;
// (0, 0) for Rozmer and PocetZvedu) and the scout's index in the table (-1 when no scout).
struct TKontrolaObsahu {
  TVadaObsahu Vada = TVadaObsahu::Zadna;
  TPoint Bunka;
  std::int32_t Zved = -1;
};

// The two figures, for MuzeFiguraStat.
enum class TFigura : std::uint8_t { Orvela, Televizor };

// Looks for the faults listed above: the size and the count first, then the cells row by row
// from the top, each row left to right, then the heroine, the television, and the scouts in
// table order (each scout's faults in the order listed).
TKontrolaObsahu CheckObsah(const TBludisteData& Obsah);
// True when Save followed by Load gives content equal to Obsah (CheckObsah finds nothing).
bool LzeUlozit(const TBludisteData& Obsah);

// True when a cell may hold C in the file: the code page has a byte for C that stands for
// itself in a row.
bool JeZnakBunky(char16_t C);
// True for the characters of a scout's moves: '<' '>' '^' 'v'.
bool JeZnakTahu(char16_t C);
// True when Z's patrol is what AddZved makes of a move string: DelkaTrasy in 0..8, each of the
// first DelkaTrasy cells a side neighbour of the one before (Pos first), the rest repeating the
// last.
bool JeTrasaZTahu(const TZved& Z);

// The checks the tools make on a savable content, so that it stays savable. Zadna when allowed,
// otherwise what forbids it.
// A new scout at Bunka: the table has room (PocetZvedu), the cell lies inside (BunkaMimo), is
// free (ZvedNaPrekazce), holds no figure (ZvedNaFigure) and no scout's start (DvaZvedove), and
// the cell right of it holds no move character (TahZaZvedem).
TVadaObsahu MuzeZvedStat(const TBludisteData& Obsah, TPoint Bunka);
// Figura moved to Bunka: the cell lies inside (BunkaMimo), is free (FiguraNaPrekazce), holds no
// scout's start (ZvedNaBunce) and not the other figure (FiguryNaJedneBunce). Its own cell is
// allowed.
TVadaObsahu MuzeFiguraStat(const TBludisteData& Obsah, TPoint Bunka, TFigura Figura);
// Cell Bunka set to C: the cell lies inside (BunkaMimo), the file can hold C (ZnakBunky), a
// cell with a figure (FiguraNaPrekazce) or a scout's start (ZvedNaPrekazce) stays '.', and a
// move character never comes right of a scout's start (TahZaZvedem).
TVadaObsahu MuzeBunkaByt(const TBludisteData& Obsah, TPoint Bunka, char16_t C);

// True when A and B are the same maze as the file holds it: the sizes, the cells inside the
// maze, the figures' positions, and the same scouts (start, patrol and its length), the table's
// order aside. Cells outside the maze and unused table entries do not count.
bool StejneBludiste(const TBludisteData& A, const TBludisteData& B);

}  // namespace orvela
