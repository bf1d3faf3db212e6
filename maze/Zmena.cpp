/*
 * Records, replays and computes changes of a maze content. The TZapis setters edit the content and
 * append each edit that changes something to a TZmenaObsahu, keeping a pair's first old value;
 * DiffObsah builds the same kind of record from two contents. ApplyZmena replays a record in the
 * order made and RevertZmena walks it exactly backwards, both through the scout-table helpers Vloz
 * and Odeber. An index recorded for a scout change is right only on the table as the earlier
 * changes of the same record left it.
 */
#include "maze/Zmena.h"

#include <algorithm>

namespace orvela {
namespace {

using TDruh = TZmenaZveda::TDruh;

// Compares every MaxTrasa entry of the route, not just the first DelkaTrasy, so scouts that differ
// only in unused route entries count as different.
bool StejnyZved(const TZved& A, const TZved& B) {
  return A.Pos == B.Pos && A.DelkaTrasy == B.DelkaTrasy &&
         std::equal(A.Trasa, A.Trasa + MaxTrasa, B.Trasa);
}

// The count clamped into the table, so a count out of range cannot index past Zvedove.
int Pocet(const TBludisteData& O) {
  return std::clamp(O.PocetZvedu, 0, MaxZvedu);
}

void Vloz(TBludisteData& O, int Index, const TZved& Z) {
  const int N = Pocet(O);
  // A full table or an index past the count changes nothing; TZapis::InsertZved checks the same
  // before it records.
  if (N >= MaxZvedu || Index < 0 || Index > N) {
    return;
  }
  // E.g. N = 3, Index = 1: entries 1 and 2 move to 2 and 3, Z goes to 1 and the count becomes 4.
  std::copy_backward(O.Zvedove + Index, O.Zvedove + N, O.Zvedove + N + 1);
  O.Zvedove[Index] = Z;
  O.PocetZvedu = N + 1;
}

void Odeber(TBludisteData& O, int Index) {
  const int N = Pocet(O);
  if (Index < 0 || Index >= N) {
    return;
  }
  std::copy(O.Zvedove + Index + 1, O.Zvedove + N, O.Zvedove + Index);
  // The freed entry is reset to a default TZved, so slots past the count hold no leftover scout.
  O.Zvedove[N - 1] = TZved{};
  O.PocetZvedu = N - 1;
}

// Zpet runs a change backwards: an insertion is undone by removing at its index, a removal by
// inserting Stary back at its index.
void Proved(TBludisteData& O, const TZmenaZveda& Z, bool Zpet) {
  switch (Z.Druh) {
    case TDruh::Pridan:
      Zpet ? Odeber(O, Z.Index) : Vloz(O, Z.Index, Z.Novy);
      break;
    case TDruh::Odebran:
      Zpet ? Vloz(O, Z.Index, Z.Stary) : Odeber(O, Z.Index);
      break;
    case TDruh::Nahrazen:
      // Bounded by the table, not by the count.
      if (Z.Index >= 0 && Z.Index < MaxZvedu) {
        O.Zvedove[Z.Index] = Zpet ? Z.Stary : Z.Novy;
      }
      break;
  }
}

void SetBod(TZmenaBodu& Bod, TPoint Stary, TPoint Novy) {
  // Only the first call stores the old value; later calls only move the new one, so moves A to B
  // to C record A to C.
  if (!Bod.Zmenen) {
    Bod.Zmenen = true;
    Bod.Stary = Stary;
  }
  Bod.Novy = Novy;
}

void AppendBod(TZmenaBodu& Bod, const TZmenaBodu& Dalsi) {
  if (Dalsi.Zmenen) {
    SetBod(Bod, Dalsi.Stary, Dalsi.Novy);
  }
}

bool ZmenenBod(const TZmenaBodu& Bod) {
  // A pair moved and moved back (A to B to A) counts as no change.
  return Bod.Zmenen && !(Bod.Stary == Bod.Novy);
}

}  // namespace

bool TZmenaObsahu::Prazdna() const {
  // Cell and scout entries count even when a later entry undid them.
  return Bunky.empty() && Zvedove.empty() && !ZmenenBod(Velikost) && !ZmenenBod(Orvela) &&
         !ZmenenBod(Televizor);
}

std::size_t TZmenaObsahu::Pamet() const {
  // Capacities, not sizes, so the figure drops after Shrink.
  return sizeof(TZmenaObsahu) + Bunky.capacity() * sizeof(TZmenaBunky) +
         Zvedove.capacity() * sizeof(TZmenaZveda);
}

void TZmenaObsahu::Append(const TZmenaObsahu& Dalsi) {
  AppendBod(Velikost, Dalsi.Velikost);
  AppendBod(Orvela, Dalsi.Orvela);
  AppendBod(Televizor, Dalsi.Televizor);
  // Appending keeps the order of making, which ApplyZmena replays and RevertZmena walks backwards.
  Bunky.insert(Bunky.end(), Dalsi.Bunky.begin(), Dalsi.Bunky.end());
  Zvedove.insert(Zvedove.end(), Dalsi.Zvedove.begin(), Dalsi.Zvedove.end());
}

void TZmenaObsahu::Shrink() {
  Bunky.shrink_to_fit();
  Zvedove.shrink_to_fit();
}

void ApplyZmena(TBludisteData& O, const TZmenaObsahu& Z) {
  if (Z.Velikost.Zmenen) {
    O.Sirka = Z.Velikost.Novy.X;
    O.Vyska = Z.Velikost.Novy.Y;
  }
  // In the order made, so a cell recorded twice ends with its last Nova.
  for (const TZmenaBunky& B : Z.Bunky) {
    O.Pole[B.X][B.Y] = B.Nova;
  }
  if (Z.Orvela.Zmenen) {
    O.OrvelaX = Z.Orvela.Novy.X;
    O.OrvelaY = Z.Orvela.Novy.Y;
  }
  if (Z.Televizor.Zmenen) {
    O.TelevizorX = Z.Televizor.Novy.X;
    O.TelevizorY = Z.Televizor.Novy.Y;
  }
  // In order: each Index is valid for the table as the changes before it left it.
  for (const TZmenaZveda& S : Z.Zvedove) {
    Proved(O, S, false);
  }
}

void RevertZmena(TBludisteData& O, const TZmenaObsahu& Z) {
  // Backwards, so each change is undone on the table it produced: an insertion at 0 followed by a
  // removal at 2 is undone by re-inserting at 2, then removing at 0.
  for (auto S = Z.Zvedove.rbegin(); S != Z.Zvedove.rend(); ++S) {
    Proved(O, *S, true);
  }
  if (Z.Televizor.Zmenen) {
    O.TelevizorX = Z.Televizor.Stary.X;
    O.TelevizorY = Z.Televizor.Stary.Y;
  }
  if (Z.Orvela.Zmenen) {
    O.OrvelaX = Z.Orvela.Stary.X;
    O.OrvelaY = Z.Orvela.Stary.Y;
  }
  // Backwards, so a cell recorded twice ends with its first Stara.
  for (auto B = Z.Bunky.rbegin(); B != Z.Bunky.rend(); ++B) {
    O.Pole[B->X][B->Y] = B->Stara;
  }
  if (Z.Velikost.Zmenen) {
    O.Sirka = Z.Velikost.Stary.X;
    O.Vyska = Z.Velikost.Stary.Y;
  }
}

TZmenaObsahu DiffObsah(const TBludisteData& Pred, const TBludisteData& Po) {
  TZmenaObsahu Z;
  if (Pred.Sirka != Po.Sirka || Pred.Vyska != Po.Vyska) {
    SetBod(Z.Velikost, TPoint{Pred.Sirka, Pred.Vyska}, TPoint{Po.Sirka, Po.Vyska});
  }
  if (Pred.OrvelaX != Po.OrvelaX || Pred.OrvelaY != Po.OrvelaY) {
    SetBod(Z.Orvela, TPoint{Pred.OrvelaX, Pred.OrvelaY}, TPoint{Po.OrvelaX, Po.OrvelaY});
  }
  if (Pred.TelevizorX != Po.TelevizorX || Pred.TelevizorY != Po.TelevizorY) {
    SetBod(Z.Televizor, TPoint{Pred.TelevizorX, Pred.TelevizorY},
           TPoint{Po.TelevizorX, Po.TelevizorY});
  }
  // The larger of the two sizes, so cells inside either maze are scanned; clamped to the grid.
  const int W = std::clamp(std::max(Pred.Sirka, Po.Sirka), 0, MaxRozmer);
  const int H = std::clamp(std::max(Pred.Vyska, Po.Vyska), 0, MaxRozmer);
  const auto Uvnitr = [](const TBludisteData& O, int x, int y) {
    return x < O.Sirka && y < O.Vyska;
  };
  for (int x = 0; x < W; ++x) {
    for (int y = 0; y < H; ++y) {
      // A cell inside one maze only is taken whatever it holds: outside its maze a content's
      // cells are not part of it, and another copy of the same content may hold anything there.
      if (Pred.Pole[x][y] != Po.Pole[x][y] || Uvnitr(Pred, x, y) != Uvnitr(Po, x, y)) {
        Z.Bunky.push_back(TZmenaBunky{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                      Pred.Pole[x][y], Po.Pole[x][y]});
      }
    }
  }
  const int N = Pocet(Pred);
  const int M = Pocet(Po);
  int Zacatek = 0;
  // The length of the tables' common beginning.
  while (Zacatek < N && Zacatek < M && StejnyZved(Pred.Zvedove[Zacatek], Po.Zvedove[Zacatek])) {
    ++Zacatek;
  }
  int Konec = 0;
  // The common end, kept from overlapping the beginning: with Pred A A and Po A, Zacatek is 1 and
  // Konec stays 0.
  while (Konec < N - Zacatek && Konec < M - Zacatek &&
         StejnyZved(Pred.Zvedove[N - 1 - Konec], Po.Zvedove[M - 1 - Konec])) {
    ++Konec;
  }
  const int Stare = N - Zacatek - Konec;
  const int Nove = M - Zacatek - Konec;
  const auto Zaznam = [&](TDruh Druh, int Index, const TZved& Stary, const TZved& Novy) {
    Z.Zvedove.push_back(TZmenaZveda{Druh, static_cast<std::int8_t>(Index), Stary, Novy});
  };
  // Example: Pred A B C D and Po A X D give Zacatek 1, Konec 1, Stare 2, Nove 1: B replaced by X
  // at 1, then C removed at 2.
  for (int i = 0; i < std::min(Stare, Nove); ++i) {
    Zaznam(TDruh::Nahrazen, Zacatek + i, Pred.Zvedove[Zacatek + i], Po.Zvedove[Zacatek + i]);
  }
  for (int i = Nove; i < Stare; ++i) {
    // Every removal is at the same index: after each one, the next surplus entry has moved into
    // it.
    Zaznam(TDruh::Odebran, Zacatek + Nove, Pred.Zvedove[Zacatek + i], TZved{});
  }
  for (int i = Stare; i < Nove; ++i) {
    // Insertions in increasing index, each placed after the previous one.
    Zaznam(TDruh::Pridan, Zacatek + i, TZved{}, Po.Zvedove[Zacatek + i]);
  }
  return Z;
}

void TZapis::SetBunka(TPoint P, char16_t C) {
  // Bounds of the grid only, not of the maze; outside it the call neither writes nor records.
  if (P.X < 0 || P.X >= MaxRozmer || P.Y < 0 || P.Y >= MaxRozmer) {
    return;
  }
  char16_t& Bunka = Obsah.Pole[P.X][P.Y];
  // An unchanged character records nothing; a cell set twice records two entries.
  if (Bunka != C) {
    Zmena.Bunky.push_back(
        TZmenaBunky{static_cast<std::uint8_t>(P.X), static_cast<std::uint8_t>(P.Y), Bunka, C});
    Bunka = C;
  }
}

void TZapis::SetVelikost(TPoint Velikost) {
  const TPoint Stara{Obsah.Sirka, Obsah.Vyska};
  if (!(Stara == Velikost)) {
    // SetBod keeps the size from before this record's first change of it.
    SetBod(Zmena.Velikost, Stara, Velikost);
    Obsah.Sirka = Velikost.X;
    Obsah.Vyska = Velikost.Y;
  }
}

void TZapis::SetOrvela(TPoint P) {
  const TPoint Stary{Obsah.OrvelaX, Obsah.OrvelaY};
  if (!(Stary == P)) {
    SetBod(Zmena.Orvela, Stary, P);
    Obsah.OrvelaX = P.X;
    Obsah.OrvelaY = P.Y;
  }
}

void TZapis::SetTelevizor(TPoint P) {
  const TPoint Stary{Obsah.TelevizorX, Obsah.TelevizorY};
  if (!(Stary == P)) {
    SetBod(Zmena.Televizor, Stary, P);
    Obsah.TelevizorX = P.X;
    Obsah.TelevizorY = P.Y;
  }
}

bool TZapis::InsertZved(int Index, const TZved& Z) {
  const int N = Pocet(Obsah);
  // Checked before recording, since Vloz would skip silently and leave a record of an insertion
  // that never happened.
  if (N >= MaxZvedu || Index < 0 || Index > N) {
    return false;
  }
  Vloz(Obsah, Index, Z);
  Zmena.Zvedove.push_back(TZmenaZveda{TDruh::Pridan, static_cast<std::int8_t>(Index), {}, Z});
  return true;
}

bool TZapis::RemoveZved(int Index) {
  if (Index < 0 || Index >= Pocet(Obsah)) {
    return false;
  }
  // Recorded before Odeber, which shifts the removed scout out of its place.
  Zmena.Zvedove.push_back(
      TZmenaZveda{TDruh::Odebran, static_cast<std::int8_t>(Index), Obsah.Zvedove[Index], {}});
  Odeber(Obsah, Index);
  return true;
}

bool TZapis::ReplaceZved(int Index, const TZved& Z) {
  if (Index < 0 || Index >= Pocet(Obsah)) {
    return false;
  }
  // An identical scout records nothing, yet the call still reports success.
  if (!StejnyZved(Obsah.Zvedove[Index], Z)) {
    Zmena.Zvedove.push_back(
        TZmenaZveda{TDruh::Nahrazen, static_cast<std::int8_t>(Index), Obsah.Zvedove[Index], Z});
    Obsah.Zvedove[Index] = Z;
  }
  return true;
}

}  // namespace orvela
