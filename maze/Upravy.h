// The editing operations of the tools: lines, rectangles, the fill, the block of cells with its
// copy, cut, clear, flips, rotation, move and paste and its text form, and the resize.
//
// Every operation works on a content (a TBludiste binds to it), returns a status, and on any
// status but Hotovo changes nothing. On Hotovo, when Zmena is given, what it changed is appended
// to *Zmena (maze/Zmena.h), so that the step can be undone and redone; Hotovo with nothing
// appended means the content stayed as it was. On a savable content (maze/Kontrola.h) every
// operation leaves a savable one: a cell where a figure stands or a scout starts keeps '.', no
// move character comes right of a scout's start, and a scout is only added where
// MuzeZvedStat allows it. The operations that take two cells take them in any order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "maze/Blud.h"
#include "maze/Kontrola.h"
#include "maze/Zmena.h"

namespace orvela {

enum class TStavUpravy : std::uint8_t {
  Hotovo = 0,          // done
  MimoBludiste,        // the cell or the rectangle does not lie inside the maze
  NevhodnyZnak,        // the file cannot hold the value in a cell (maze/Kontrola.h, JeZnakBunky)
  ChranenaBunka,       // the fill's cell, or a cell a flip, rotation or move would change, is
                       // one MuzeBunkaByt keeps: a figure's or scout's cell, or one right of a
                       // scout's start for a move character
  Nevejde,             // the block would not lie inside the maze
  ZvedNelzeUmistit,    // a flip, rotation or move would leave a scout where none can stand
  FiguryNaJedneBunce,  // the heroine and the television would share a cell
  SpatnyRozmer,        // a width or height outside 1..80 (the maze's, the new one or the text's)
  Vypadne,             // the resize would leave a figure or a scout outside the maze
  SpatnyText,          // the text is not a block's rows
};

// "Umistit Orvelu" / "Umistit televizor": Figura moved to Bunka when MuzeFiguraStat allows it;
// otherwise its result, and nothing changed.
TVadaObsahu PlaceFigura(TBludisteData& Obsah, TPoint Bunka, TFigura Figura,
                        TZmenaObsahu* Zmena = nullptr);
// "Pridat zveda": a scout starting at Bunka with the moves Tahy (the first 8 kept) added at the
// table's end when MuzeZvedStat allows it; otherwise its result, or TrasaZveda for a character
// in Tahy that is not a move, and nothing changed.
TVadaObsahu PlaceZved(TBludisteData& Obsah, TPoint Bunka, std::u16string_view Tahy,
                      TZmenaObsahu* Zmena = nullptr);
// "Upravit hlidku": scout Index's patrol made anew from the moves Tahy (the first 8 kept), as
// PlaceZved makes one, its start staying; false, nothing changed, for an index outside the table
// or a character in Tahy that is not a move.
bool SetTrasaZveda(TBludisteData& Obsah, int Index, std::u16string_view Tahy,
                   TZmenaObsahu* Zmena = nullptr);
// "Odebrat zveda": removes the last scout of the table that starts at Bunka; false when none
// does.
bool DeleteZved(TBludisteData& Obsah, TPoint Bunka, TZmenaObsahu* Zmena = nullptr);

// A rectangle of cells: Sirka columns from X and Vyska rows from Y.
struct TObdelnik {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::int32_t Sirka = 0;
  std::int32_t Vyska = 0;
  friend bool operator==(const TObdelnik&, const TObdelnik&) = default;
};

// The rectangle whose opposite corners are cells A and B, in any order.
TObdelnik ObdelnikZRohu(TPoint A, TPoint B);

// Cells A to B as ProjdiCaru (maze/CaraBunek.h) walks them, set to Hodnota: the tools' line and
// the stroke from the last painted cell. Cells outside the maze are left out, and so is every
// cell MuzeBunkaByt forbids (a figure's or a scout's cell keeps '.'). NevhodnyZnak for a value
// the file cannot hold; MimoBludiste when the maze's size lies outside 1..80.
TStavUpravy PaintCara(TBludisteData& Obsah, TPoint A, TPoint B, char16_t Hodnota,
                      TZmenaObsahu* Zmena = nullptr);

// The outline (or, with Plny, every cell) of the rectangle spanned by A and B, set to Hodnota,
// under PaintCara's rules; the part outside the maze is left out.
TStavUpravy PaintObdelnik(TBludisteData& Obsah, TPoint A, TPoint B, char16_t Hodnota, bool Plny,
                          TZmenaObsahu* Zmena = nullptr);

// The fill: the region of Bunka, every cell reached from it through side neighbours holding the
// same character, set to Hodnota. Unless Hodnota is '.', the region leaves out (and does not
// pass through) the figures' cells, the scouts' starts and, for a move character, the cells right
// of a scout's start. MimoBludiste for a cell outside the maze, NevhodnyZnak, ChranenaBunka when
// Bunka itself is left out. Filling with the cell's own character changes nothing.
TStavUpravy FillOblast(TBludisteData& Obsah, TPoint Bunka, char16_t Hodnota,
                       TZmenaObsahu* Zmena = nullptr);

// A rectangle of cells with what stands on them, positions counted from its top left cell.
struct TBlok {
  std::int32_t Sirka = 0;
  std::int32_t Vyska = 0;
  std::vector<char16_t> Bunky;  // row by row: the cell (x, y) is Bunky[y * Sirka + x]
  bool SOrvelou = false;        // the heroine stands on Orvela
  TPoint Orvela;
  bool STelevizorem = false;  // the television stands on Televizor
  TPoint Televizor;
  std::vector<TZved> Zvedove;  // each start inside the block; the patrol moves along with it

  char16_t Bunka(int x, int y) const { return Bunky[static_cast<std::size_t>(y * Sirka + x)]; }
  // Mirrors the block left to right / top to bottom: cells, figures, scouts and their patrols.
  void FlipVodorovne();
  void FlipSvisle();
  // A quarter turn clockwise: a block of Vyska columns and Sirka rows, whose top right cell is
  // the old top left one.
  void RotateDoprava();
};

// The block of rectangle R, which must lie inside the maze (MimoBludiste). Needs nothing else
// of Obsah; Blok is replaced.
TStavUpravy CopyBlok(const TBludisteData& Obsah, TObdelnik R, TBlok& Blok);
// "Smazat": every cell of R becomes '.' and the scouts that start inside R are removed; the
// figures stay.
TStavUpravy ClearBlok(TBludisteData& Obsah, TObdelnik R, TZmenaObsahu* Zmena = nullptr);
// CopyBlok, then ClearBlok.
TStavUpravy CutBlok(TBludisteData& Obsah, TObdelnik R, TBlok& Blok, TZmenaObsahu* Zmena = nullptr);

// Places Blok with its top left cell at Cil; the whole block must lie inside the maze (Nevejde,
// also for a block without cells or with fewer than Sirka * Vyska, or a maze outside 1..80).
// What stood in the rectangle is replaced: its cells take the block's characters and the scouts
// that started there are removed. The block's figures move the heroine or the television there
// (FiguryNaJedneBunce when that would put both on one cell), and their cells become '.'; a
// figure that the block does not move keeps its cell, which stays '.'. A cell MuzeBunkaByt forbids
// keeps what it held. The block's scouts are added, in the block's order, where MuzeZvedStat allows
// them once the cells are placed (the table holds 64); *Odmitnuto, when given, gets how many were
// not.
TStavUpravy PasteBlok(TBludisteData& Obsah, const TBlok& Blok, TPoint Cil, int* Odmitnuto = nullptr,
                      TZmenaObsahu* Zmena = nullptr);

// The selection's operations in the maze: R's block taken out (as ClearBlok), turned, and placed
// again (as PasteBlok) with its top left cell at R's. Each is refused with MimoBludiste when R
// does not lie inside the maze, with ChranenaBunka when a cell of the block would not take its
// character (a figure outside the block stands there, or a scout's start outside the block is
// left of a move character), with ZvedNelzeUmistit when a scout of the block would not be added
// again, and with PasteBlok's statuses.
TStavUpravy FlipVodorovne(TBludisteData& Obsah, TObdelnik R, TZmenaObsahu* Zmena = nullptr);
TStavUpravy FlipSvisle(TBludisteData& Obsah, TObdelnik R, TZmenaObsahu* Zmena = nullptr);
// The turned block covers {R.X, R.Y, R.Vyska, R.Sirka}; Nevejde when that leaves the maze.
TStavUpravy RotateDoprava(TBludisteData& Obsah, TObdelnik R, TZmenaObsahu* Zmena = nullptr);
// Moves R's block by Posun: placed at (R.X + Posun.X, R.Y + Posun.Y), Nevejde outside the maze.
TStavUpravy MoveBlok(TBludisteData& Obsah, TObdelnik R, TPoint Posun,
                     TZmenaObsahu* Zmena = nullptr);

// The block as the maze file's rows: one line per row, each ended by CR LF; a cell as its
// character, the heroine's as '&', the television's as '#', a scout's start as '@' followed by
// its moves ('<' '>' '^' 'v').
std::u16string BlokToText(const TBlok& Blok);
// A block from rows in that form, from any program: a line ends at LF, CR is dropped wherever it
// stands, one newline at the end of the text adds no row; '&', '#' and '@' stand on free cells,
// '@' takes the move characters after it (the first 8 are kept). The widest row gives the width,
// shorter rows are filled with '.'. SpatnyText for a text without a cell, for a second heroine
// or television, and for a character the file cannot hold in a cell
// (Ctrl-Z included); SpatnyRozmer for more than 80 rows or cells in a row. Blok is replaced only
// on Hotovo.
TStavUpravy ParseBlok(std::u16string_view Text, TBlok& Blok);

// Where the old content stays when the maze is resized.
enum class TKotva : std::uint8_t {
  VlevoNahore,
  Nahore,
  VpravoNahore,
  Vlevo,
  Stred,
  Vpravo,
  VlevoDole,
  Dole,
  VpravoDole
};

// What a refused resize would have left outside the maze.
struct TVypadle {
  bool Orvela = false;
  bool Televizor = false;
  std::vector<std::int32_t> Zvedove;  // the scouts' indices, in table order
};

// The shift of the old content in a resize from Stara to Nova with Kotva: along each axis 0 at
// the start, the whole difference at the end, and half of it (rounded towards zero) in the
// middle, so that a resize back with the same anchor gives the old positions again.
TPoint PosunKotvy(TPoint Stara, TPoint Nova, TKotva Kotva);

// The maze becomes Velikost.X wide and Velikost.Y high, the old content shifted by PosunKotvy:
// cells that fall outside are dropped, new cells are '.', the figures and the scouts (starts and
// patrols) move with the content. SpatnyRozmer for a size, old or new, outside 1..80; Vypadne,
// with *Vypadle (when given) naming each, when a figure or a scout would fall outside.
TStavUpravy ResizeBludiste(TBludisteData& Obsah, TPoint Velikost, TKotva Kotva,
                           TZmenaObsahu* Zmena = nullptr, TVypadle* Vypadle = nullptr);

}  // namespace orvela
