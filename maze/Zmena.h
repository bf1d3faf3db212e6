// A change of a maze's content as what changed, for undo and redo: the cells with their old and
// new characters, the size and the figures' old and new positions, and the scout table's
// insertions, removals and replacements in the order they were made.
//
// A change is made either by recording edits as they happen (TZapis, which every operation of
// maze/Upravy.h uses) or afterwards from two contents (DiffObsah). ApplyZmena makes it again on
// the content it was made from (redo); RevertZmena undoes it on the content it led to (undo). A
// recorded change holds only the cells whose character changed, so it restores the whole grid,
// cells outside the maze included, of the very record it was made on; a difference holds enough
// to restore any copy of the same content. Applied to any other content both still write the
// recorded values, no more (a scout change the table cannot take is left out).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "maze/Blud.h"

namespace orvela {

// One cell's change: cell (X, Y) of the grid went from Stara to Nova.
struct TZmenaBunky {
  std::uint8_t X = 0;
  std::uint8_t Y = 0;
  char16_t Stara = 0;
  char16_t Nova = 0;
};

// A pair of coordinates that changed from Stary to Novy (the size as X width, Y height, or a
// figure's cell); nothing when Zmenen is false.
struct TZmenaBodu {
  bool Zmenen = false;
  TPoint Stary;
  TPoint Novy;
};

// One change of the scout table at Index: a scout inserted there (the later ones move up one
// place), removed from there (the later ones move down, the freed last entry becomes a default
// TZved, as RemoveZved does), or replaced.
struct TZmenaZveda {
  enum class TDruh : std::uint8_t { Pridan, Odebran, Nahrazen };
  TDruh Druh = TDruh::Pridan;
  std::int8_t Index = 0;
  TZved Stary;  // the scout removed or replaced
  TZved Novy;   // the scout inserted or the replacement
};

// What one step changed. A stroke of n cells takes sizeof(TZmenaObsahu) (112 bytes on a 64-bit
// system) and 6 bytes a cell once shrunk; a scout added, removed or replaced one TZmenaZveda.
struct TZmenaObsahu {
  TZmenaBodu Velikost;
  TZmenaBodu Orvela;
  TZmenaBodu Televizor;
  std::vector<TZmenaBunky> Bunky;    // in the order made
  std::vector<TZmenaZveda> Zvedove;  // in the order made

  // True when nothing is recorded: no cell, no scout and no pair whose old and new values
  // differ.
  bool Prazdna() const;
  // The bytes the change occupies: the object and its lists' capacities.
  std::size_t Pamet() const;
  // Adds Dalsi, a change made after this one, so that this one makes both: the lists are
  // appended, a pair keeps its first old and takes the latest new value.
  void Append(const TZmenaObsahu& Dalsi);
  // Gives the lists' spare capacity back, once the change is complete.
  void Shrink();
};

// Makes Zmena on Obsah: the size and every cell's and pair's new value, then the scout table's
// changes in order.
void ApplyZmena(TBludisteData& Obsah, const TZmenaObsahu& Zmena);
// Undoes Zmena on Obsah: the scout table's changes backwards, then every pair's and cell's old
// value (cells backwards) and the old size.
void RevertZmena(TBludisteData& Obsah, const TZmenaObsahu& Zmena);

// The change from Pred to Po: the size, the figures, every cell of the grid inside both mazes
// that differs and every cell inside one of them only, and the scout table's difference (the
// entries between the tables' common beginning and end replaced, then the surplus removed or
// added). Applied to any content equal to Pred's (the cells outside the maze aside) it gives
// Po's content; reverted on any content equal to Po's, Pred's.
TZmenaObsahu DiffObsah(const TBludisteData& Pred, const TBludisteData& Po);

// Edits a content and records each edit that changes something into a TZmenaObsahu (appended to
// what it holds). Nothing is checked but the grid's and the table's bounds; the operations of
// maze/Upravy.h check first.
class TZapis {
 public:
  TZapis(TBludisteData& Obsah, TZmenaObsahu& Zmena) : Obsah(Obsah), Zmena(Zmena) {}

  // Cell P of the grid (0..79 each) set to C; nothing outside the grid.
  void SetBunka(TPoint P, char16_t C);
  void SetVelikost(TPoint Velikost);
  void SetOrvela(TPoint P);
  void SetTelevizor(TPoint P);
  // Inserts Z at Index (0..PocetZvedu) while the table has room; false, nothing changed,
  // otherwise.
  bool InsertZved(int Index, const TZved& Z);
  // Removes / replaces scout Index (0..PocetZvedu-1); false, nothing changed, otherwise.
  bool RemoveZved(int Index);
  bool ReplaceZved(int Index, const TZved& Z);

  TBludisteData& Data() { return Obsah; }

 private:
  TBludisteData& Obsah;
  TZmenaObsahu& Zmena;
};

}  // namespace orvela
