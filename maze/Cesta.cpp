#include "maze/Cesta.h"

#include <algorithm>

namespace orvela {
namespace {

constexpr int SRamem = TPracovniPamet::SRamem;

// TBludiste::FindCesta's working storage: one per thread, zeroed once, never part of a maze.
thread_local TPracovniPamet Pamet;

}  // namespace

// The frame makes a neighbour outside the maze read as blocked; that is the same as the range
// tests up y >= 1, down y < Vyska-1, left x >= 1, right x < Sirka-1 on the cell itself.
bool PrepareVzdalenost(const TBludisteData& Obsah, TPracovniPamet& Pamet) {
  // The sizes are copied to locals: stores into the grid could alias the fields.
  const int W = Obsah.Sirka;
  const int H = Obsah.Vyska;
  if (W < 1 || W > MaxRozmer || H < 1 || H > MaxRozmer) {
    return false;
  }
  auto& V = Pamet.Vzdalenost;
  std::fill(V[0], V[0] + SRamem, Zablokovana);
  for (int x = 0; x < W; ++x) {
    std::int32_t* const Sloupec = V[x + 1];
    const char16_t* const Bunky = Obsah.Pole[x];
    // All 80 rows, then the frame over the rows below the maze: a loop of a fixed count is
    // vectorised at -O2 as well.
    for (int y = 0; y < MaxRozmer; ++y) {
      Sloupec[y + 1] = Nedosazena - static_cast<std::int32_t>(Bunky[y] != u'.');
    }
    Sloupec[0] = Zablokovana;
    std::fill(Sloupec + H + 1, Sloupec + SRamem, Zablokovana);
  }
  std::fill(V[W + 1], V[W + 1] + SRamem, Zablokovana);
  Pamet.ZacatekFronty = 0;
  Pamet.DelkaFronty = 0;
  return true;
}

// Each cell enters the queue at most once (its count is set as it enters), so the 6400 entries
// of Fronta always suffice. Only a head that follows a removal is compared with the heroine's
// cell, so the television's own cell is never taken for hers.
bool SpreadFromTelevizor(const TBludisteData& Obsah, TPracovniPamet& Pamet) {
  std::int32_t* const V = &Pamet.Vzdalenost[0][0];
  std::int32_t* const Fronta = Pamet.Fronta;
  const int Televizor = IndexOfBunka(Obsah.TelevizorX, Obsah.TelevizorY);
  const int Orvela = IndexOfBunka(Obsah.OrvelaX, Obsah.OrvelaY);
  // The queue's ends are kept in locals (stores into V could alias the fields) and written back
  // when the phase ends.
  Fronta[0] = Televizor;
  int Zacatek = 0;
  int Konec = 1;
  V[Televizor] = 0;
  bool Nalezena = false;
  for (;;) {
    const int Hlava = Fronta[Zacatek];
    const std::int32_t d = V[Hlava] + 1;
    const auto Zkus = [&](int n) {
      if (V[n] == Nedosazena) {
        V[n] = d;
        Fronta[Konec] = n;
        ++Konec;
      }
    };
    // Written out rather than looped over Smery: every build then keeps the four tests apart.
    Zkus(Hlava + Smery[0]);
    Zkus(Hlava + Smery[1]);
    Zkus(Hlava + Smery[2]);
    Zkus(Hlava + Smery[3]);
    ++Zacatek;
    if (Zacatek == Konec) {
      break;
    }
    if (Fronta[Zacatek] == Orvela) {
      Nalezena = true;
      break;
    }
  }
  Pamet.ZacatekFronty = Zacatek;
  Pamet.DelkaFronty = Konec;
  return Nalezena;
}

// A count of 0 or more marks a reached cell, which is free, except the television's own cell.
// Every step lowers the count by at least 1 from the heroine's count, which is below 6400, so
// the path never holds more than 6400 cells.
bool DescendFromOrvela(const TBludisteData& Obsah, const TPracovniPamet& Pamet, TCesta& Vysledek) {
  const std::int32_t* const V = &Pamet.Vzdalenost[0][0];
  TPoint* const Body = Vysledek.Body;
  const int Televizor = IndexOfBunka(Obsah.TelevizorX, Obsah.TelevizorY);
  // A step goes to a count in Nejnizsi..Pocitadlo-1: the count 0 is the television's, which is
  // entered only when it is free. Pocitadlo, the current cell's count, is kept in a local:
  // stores into Body could alias V.
  const std::uint32_t Nejnizsi = Obsah.Pole[Obsah.TelevizorX][Obsah.TelevizorY] == u'.' ? 0 : 1;
  int Aktualni = IndexOfBunka(Obsah.OrvelaX, Obsah.OrvelaY);
  std::int32_t Pocitadlo = V[Aktualni];
  Body[0] = TPoint{Obsah.OrvelaX, Obsah.OrvelaY};
  int Pocet = 1;
  int Rozpocet = 10;
  enum TKrok { Zadny, Krok, Cil };
  const auto Zkus = [&](int Smer) {
    const int n = Aktualni + Smer;
    const std::int32_t v = V[n];
    // Compared in unsigned: a negative count wraps above every count.
    if (static_cast<std::uint32_t>(v) - Nejnizsi >=
        static_cast<std::uint32_t>(Pocitadlo) - Nejnizsi) {
      return Zadny;
    }
    Body[Pocet] = BunkaOfIndex(n);
    ++Pocet;
    Aktualni = n;
    Pocitadlo = v;
    if (n == Televizor) {
      return Cil;
    }
    ++Rozpocet;
    return Krok;
  };
  // A cycle tries up, down, left, right. After a step up the try down would lead back to a
  // higher count, and after a step left the try right: those tries are left out, as they always
  // fail.
  for (;;) {
    --Rozpocet;
    TKrok Svisle = Zkus(Smery[0]);
    if (Svisle == Zadny) {
      Svisle = Zkus(Smery[1]);
    }
    if (Svisle == Cil) {
      break;
    }
    TKrok Vodorovne = Zkus(Smery[2]);
    if (Vodorovne == Zadny) {
      Vodorovne = Zkus(Smery[3]);
    }
    if (Vodorovne == Cil) {
      break;
    }
    if (Rozpocet <= 0) {
      return false;
    }
  }
  Vysledek.Delka = Pocet;
  return true;
}

void FindCesta(const TBludisteData& Obsah, TPracovniPamet& Pamet, TCesta& Vysledek) {
  Vysledek.Delka = -1;
  if (!LiesInside(Obsah, Obsah.OrvelaX, Obsah.OrvelaY) ||
      !LiesInside(Obsah, Obsah.TelevizorX, Obsah.TelevizorY) || !PrepareVzdalenost(Obsah, Pamet) ||
      !SpreadFromTelevizor(Obsah, Pamet)) {
    return;
  }
  // From a spread over the framed grid every reached cell but the television's has a
  // neighbour one step closer, so the descent stalls only beside a television that is not free
  // and never enters it: that descent is not begun, and Body stays unwritten.
  if (Obsah.Pole[Obsah.TelevizorX][Obsah.TelevizorY] == u'.') {
    DescendFromOrvela(Obsah, Pamet, Vysledek);
  }
}

TCesta TBludiste::FindCesta() const {
  TCesta Vysledek;
  orvela::FindCesta(*this, Pamet, Vysledek);
  return Vysledek;
}

}  // namespace orvela
