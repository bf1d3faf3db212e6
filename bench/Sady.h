// Sets of different 80 x 80 mazes for the search benchmarks, so that no benchmark repeats one
// maze and lets the branch predictor learn it, and the floor every search is compared with: a
// flood fill from the television whose only branch is its loop, over the same sets.
//
// Four kinds, PocetBludist mazes each, the same every run: generated (GenerateBludiste, seeds
// 0, 1, ...), open with one cell in twenty a wall, serpentine (the free even rows joined through
// one gap in each odd row, the gaps at random columns) and random with 30 % walls. The benchmark
// runs cycle through a set, one maze per iteration. A set's mazes together are far larger than
// the caches, so a maze is searched cold, as a maze a file has just given.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "maze/Blud.h"
#include "maze/Generator.h"

namespace orvela_bench {

using orvela::MaxRozmer;
using orvela::TBludisteData;
using orvela::TPoint;

inline constexpr int PocetBludist = 1000;
inline constexpr int PocetDruhu = 4;

inline const char* JmenoDruhu(int Druh) {
  static const char* const Jmena[PocetDruhu] = {"Generated80", "OpenWalls80", "Serpentine80",
                                                "Random30pct80"};
  return Jmena[Druh];
}

namespace detail {

inline TPoint NahodnaVolna(const TBludisteData& B, std::mt19937& Gen) {
  for (;;) {
    const TPoint P{static_cast<std::int32_t>(Gen() % MaxRozmer),
                   static_cast<std::int32_t>(Gen() % MaxRozmer)};
    if (B.Pole[P.X][P.Y] == u'.') {
      return P;
    }
  }
}

inline void Vyplnit(TBludisteData& B, char16_t Znak) {
  B.Sirka = MaxRozmer;
  B.Vyska = MaxRozmer;
  B.PocetZvedu = 0;
  for (auto& Sloupec : B.Pole) {
    std::fill(std::begin(Sloupec), std::end(Sloupec), Znak);
  }
}

// Cells walls with probability Procent / 100; the heroine at (0, 0), the television at (79, 79),
// both free.
inline void Nahodne(TBludisteData& B, std::mt19937& Gen, unsigned Procent) {
  Vyplnit(B, u'.');
  for (auto& Sloupec : B.Pole) {
    for (char16_t& C : Sloupec) {
      C = Gen() % 100 < Procent ? u'X' : u'.';
    }
  }
  B.Pole[0][0] = u'.';
  B.Pole[MaxRozmer - 1][MaxRozmer - 1] = u'.';
  B.OrvelaX = 0;
  B.OrvelaY = 0;
  B.TelevizorX = MaxRozmer - 1;
  B.TelevizorY = MaxRozmer - 1;
}

inline void Had(TBludisteData& B, std::mt19937& Gen) {
  Vyplnit(B, u'.');
  for (int y = 1; y < MaxRozmer; y += 2) {
    for (int x = 0; x < MaxRozmer; ++x) {
      B.Pole[x][y] = u'X';
    }
    B.Pole[Gen() % MaxRozmer][y] = u'.';
  }
  B.OrvelaX = 0;
  B.OrvelaY = 0;
  B.TelevizorX = static_cast<std::int32_t>(Gen() % MaxRozmer);
  B.TelevizorY = MaxRozmer - 2;
}

}  // namespace detail

// Set Druh (0..3): PocetBludist mazes, each 80 x 80 with both figures on free cells. The random
// kind places them on random free cells, and some of its mazes have no path.
inline std::vector<TBludisteData> SadaBludist(int Druh) {
  std::vector<TBludisteData> Sada(PocetBludist);
  std::mt19937 Gen(20261217u + static_cast<unsigned>(Druh));
  auto B = std::make_unique<orvela::TBludiste>();
  for (int i = 0; i < PocetBludist; ++i) {
    TBludisteData& D = Sada[static_cast<std::size_t>(i)];
    switch (Druh) {
      case 0:
        orvela::GenerateBludiste(*B, TPoint{MaxRozmer, MaxRozmer}, static_cast<std::uint64_t>(i));
        static_cast<TBludisteData&>(D) = *B;
        break;
      case 1:
        detail::Nahodne(D, Gen, 5);
        break;
      case 2:
        detail::Had(D, Gen);
        break;
      default: {
        detail::Nahodne(D, Gen, 30);
        const TPoint O = detail::NahodnaVolna(D, Gen);
        const TPoint T = detail::NahodnaVolna(D, Gen);
        D.OrvelaX = O.X;
        D.OrvelaY = O.Y;
        D.TelevizorX = T.X;
        D.TelevizorY = T.Y;
        break;
      }
    }
  }
  return Sada;
}

// The floor: the framed grid of counts (-1 a free cell not reached, -2 a wall or the frame, as
// the search's), then breadth first from the television over every reachable free cell. Each
// neighbour is written into the queue's next entry whatever it holds, and the queue's end and
// the count move on by whether it was a free cell not reached: no branch but the loop's. Returns
// the cells visited.
struct TZaplava {
  static constexpr int S = MaxRozmer + 2;
  std::int32_t V[S * S];
  std::int32_t Fronta[MaxRozmer * MaxRozmer + 4];

  int Zaplav(const TBludisteData& B) {
    for (int x = 0; x < S; ++x) {
      std::fill(V + x * S, V + (x + 1) * S, -2);
    }
    for (int x = 0; x < B.Sirka; ++x) {
      std::int32_t* const Sloupec = V + (x + 1) * S + 1;
      const char16_t* const Bunky = B.Pole[x];
      for (int y = 0; y < MaxRozmer; ++y) {
        Sloupec[y] = -1 - static_cast<std::int32_t>(Bunky[y] != u'.');
      }
      std::fill(Sloupec + B.Vyska, V + (x + 2) * S, -2);
    }
    const int Tv = (B.TelevizorX + 1) * S + B.TelevizorY + 1;
    Fronta[0] = Tv;
    V[Tv] = 0;
    int Konec = 1;
    for (int Hlava = 0; Hlava < Konec; ++Hlava) {
      const int H = Fronta[Hlava];
      const std::int32_t d1 = V[H] + 2;  // the count of a neighbour, plus 1
      for (const int n : {H - 1, H + 1, H - S, H + S}) {
        const std::int32_t Nova = static_cast<std::int32_t>(V[n] == -1);
        Fronta[Konec] = n;
        Konec += Nova;
        V[n] += Nova * d1;
      }
    }
    return Konec;
  }
};

}  // namespace orvela_bench
