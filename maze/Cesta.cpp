#include <algorithm>

#include "maze/Blud.h"

namespace orvela {
namespace {

constexpr std::int32_t Nedosazena = -1;   // a free cell the spread has not reached
constexpr std::int32_t Zablokovana = -2;  // not free, or outside the maze

bool UvnitrBludiste(const TBludiste& B, std::int32_t X, std::int32_t Y) {
  return X >= 0 && X < B.Sirka && Y >= 0 && Y < B.Vyska;
}

}  // namespace

// Breadth first from the television, taking neighbours up, down, left, right; stops when the
// heroine's cell comes to the queue's head after a removal. Then the descent from the heroine:
// each cycle tries the four directions in the same order from the latest cell, stepping to a
// free reached neighbour with a smaller count, with a stall budget of 10 cycles.
//
// The counts live in a framed grid (see Vzdalenost), so a neighbour outside the maze reads as
// blocked; that is the same as the range tests up y >= 1, down y < Vyska-1, left x >= 1,
// right x < Sirka-1 on the cell itself. A count of 0 or more marks a reached cell, which is
// free, except the television's own cell, whose count is 0 whatever it holds.
TCesta TBludiste::FindCesta() {
  TCesta Vysledek;
  Vysledek.Delka = -1;
  if (Sirka < 1 || Sirka > MaxRozmer || Vyska < 1 || Vyska > MaxRozmer ||
      !UvnitrBludiste(*this, OrvelaX, OrvelaY) || !UvnitrBludiste(*this, TelevizorX, TelevizorY)) {
    return Vysledek;
  }

  // Only the maze and its frame are ever read below: columns 0..Sirka+1, rows 0..Vyska+1. The
  // sizes are copied to locals: stores into the grid could alias the fields, which would keep
  // the loop from being vectorised.
  const int W = Sirka;
  const int H = Vyska;
  std::fill(Vzdalenost[0], Vzdalenost[0] + H + 2, Zablokovana);
  for (int x = 0; x < W; ++x) {
    std::int32_t* const Sloupec = Vzdalenost[x + 1];
    const char16_t* const Bunky = Pole[x];
    Sloupec[0] = Zablokovana;
    for (int y = 0; y < H; ++y) {
      Sloupec[y + 1] = Nedosazena - static_cast<std::int32_t>(Bunky[y] != u'.');
    }
    Sloupec[H + 1] = Zablokovana;
  }
  std::fill(Vzdalenost[W + 1], Vzdalenost[W + 1] + H + 2, Zablokovana);

  std::int32_t* const V = &Vzdalenost[0][0];
  const auto Index = [](int x, int y) { return (x + 1) * SRamem + (y + 1); };
  const int Televizor = Index(TelevizorX, TelevizorY);
  const int Orvela = Index(OrvelaX, OrvelaY);
  // Up, down, left, right.
  constexpr int Smery[4] = {-1, 1, -SRamem, SRamem};

  // Phase 1. Each cell enters the queue at most once (its count is set as it enters), so the
  // 6400 entries of Fronta always suffice.
  // The queue's ends are kept in locals (stores into V could alias the fields) and written
  // back when the phase ends.
  Fronta[0] = Televizor;
  int Zacatek = 0;
  int Konec = 1;
  V[Televizor] = 0;
  bool Nalezena = false;
  for (;;) {
    const int Hlava = Fronta[Zacatek];
    const std::int32_t d = V[Hlava] + 1;
    for (const int Smer : Smery) {
      const int n = Hlava + Smer;
      if (V[n] == Nedosazena) {
        V[n] = d;
        Fronta[Konec] = n;
        ++Konec;
      }
    }
    ++Zacatek;
    if (Zacatek == Konec) {
      break;
    }
    if (Fronta[Zacatek] == Orvela) {
      Nalezena = true;
      break;
    }
  }
  ZacatekFronty = Zacatek;
  DelkaFronty = Konec;
  if (!Nalezena) {
    return Vysledek;
  }

  // Phase 2. Every step lowers the count by at least 1 from the heroine's count, which is below
  // 6400, so the list never holds more than 6400 cells.
  const bool TelevizorVolny = Pole[TelevizorX][TelevizorY] == u'.';
  std::int32_t Seznam[MaxBodu];  // flat indices into V
  int Pocet = 1;
  Seznam[0] = Orvela;
  int Aktualni = Orvela;
  int Rozpocet = 10;
  for (;;) {
    --Rozpocet;
    for (int s = 0; s < 4; ++s) {
      const int n = Aktualni + Smery[s];
      const std::int32_t v = V[n];
      if (v < 0 || v >= V[Aktualni] || (v == 0 && !TelevizorVolny)) {
        continue;
      }
      Seznam[Pocet] = n;
      ++Pocet;
      Aktualni = n;
      if (n == Televizor) {
        Vysledek.Delka = Pocet;
        for (int i = 0; i < Pocet; ++i) {
          Vysledek.Body[i] = TPoint{Seznam[i] / SRamem - 1, Seznam[i] % SRamem - 1};
        }
        return Vysledek;
      }
      ++Rozpocet;
    }
    if (Rozpocet <= 0) {
      return Vysledek;
    }
  }
}

}  // namespace orvela
