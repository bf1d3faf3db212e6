#include "maze/Generator.h"

#include <algorithm>

namespace orvela {
namespace {

constexpr int MaxPokoju = (MaxRozmer + 1) / 2 * ((MaxRozmer + 1) / 2);

// The room lattice of one maze: room (i, j) stands on cell (2i, 2j) and has the index
// i + j * Sloupcu.
struct TMrizka {
  int Sloupcu = 0;
  int Radku = 0;

  int Pocet() const { return Sloupcu * Radku; }
  TPoint Bunka(int Pokoj) const { return {Pokoj % Sloupcu * 2, Pokoj / Sloupcu * 2}; }

  // The neighbours of every room in the order up, down, left, right, those that exist:
  // Kam[p][0..Pocet[p]-1].
  void Sousede(std::int16_t (*Kam)[4], std::uint8_t* PocetSousedu) const {
    for (int J = 0; J < Radku; ++J) {
      for (int I = 0; I < Sloupcu; ++I) {
        const int P = I + J * Sloupcu;
        int N = 0;
        if (J > 0) {
          Kam[P][N++] = static_cast<std::int16_t>(P - Sloupcu);
        }
        if (J < Radku - 1) {
          Kam[P][N++] = static_cast<std::int16_t>(P + Sloupcu);
        }
        if (I > 0) {
          Kam[P][N++] = static_cast<std::int16_t>(P - 1);
        }
        if (I < Sloupcu - 1) {
          Kam[P][N++] = static_cast<std::int16_t>(P + 1);
        }
        PocetSousedu[P] = static_cast<std::uint8_t>(N);
      }
    }
  }
};

// Opens the passage between two neighbouring rooms.
void Propoj(TBludiste& B, const TMrizka& M, int Odkud, int Kam) {
  const TPoint A = M.Bunka(Odkud);
  const TPoint C = M.Bunka(Kam);
  B.Pole[(A.X + C.X) / 2][(A.Y + C.Y) / 2] = u'.';
}

// The free cell farthest from (0, 0) along the maze's passages that is a room; of several,
// the one with the lowest row, then the lowest column. The free cells form a tree, so a
// breadth-first walk from (0, 0) reaches every one of them.
TPoint NejvzdalenejsiPokoj(const TBludiste& B) {
  std::int16_t Vzdalenost[MaxRozmer][MaxRozmer];
  std::int16_t Fronta[MaxRozmer * MaxRozmer][2];
  for (int x = 0; x < B.Sirka; ++x) {
    for (int y = 0; y < B.Vyska; ++y) {
      Vzdalenost[x][y] = -1;
    }
  }
  int Zacatek = 0;
  int Konec = 0;
  Vzdalenost[0][0] = 0;
  Fronta[Konec][0] = 0;
  Fronta[Konec][1] = 0;
  ++Konec;
  while (Zacatek < Konec) {
    const int X = Fronta[Zacatek][0];
    const int Y = Fronta[Zacatek][1];
    ++Zacatek;
    const int Smery[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (const auto& S : Smery) {
      const int NX = X + S[0];
      const int NY = Y + S[1];
      if (NX >= 0 && NX < B.Sirka && NY >= 0 && NY < B.Vyska && B.Pole[NX][NY] == u'.' &&
          Vzdalenost[NX][NY] < 0) {
        Vzdalenost[NX][NY] = static_cast<std::int16_t>(Vzdalenost[X][Y] + 1);
        Fronta[Konec][0] = static_cast<std::int16_t>(NX);
        Fronta[Konec][1] = static_cast<std::int16_t>(NY);
        ++Konec;
      }
    }
  }
  TPoint Nej{0, 0};
  int NejD = 0;
  for (int y = 0; y < B.Vyska; y += 2) {
    for (int x = 0; x < B.Sirka; x += 2) {
      if (Vzdalenost[x][y] > NejD) {
        NejD = Vzdalenost[x][y];
        Nej = {x, y};
      }
    }
  }
  return Nej;
}

}  // namespace

std::uint8_t GenerateBludiste(TBludiste& B, TPoint Size, std::uint64_t Seed) {
  if (B.NewBludiste(Size) != 0) {
    return 1;
  }
  for (int x = 0; x < B.Sirka; ++x) {
    for (int y = 0; y < B.Vyska; ++y) {
      if (x % 2 != 0 || y % 2 != 0) {
        B.Pole[x][y] = u'X';
      }
    }
  }

  const TMrizka M{(B.Sirka + 1) / 2, (B.Vyska + 1) / 2};
  TSplitMix64 Nahoda(Seed);
  // Wilson's algorithm. VeStromu marks the rooms joined so far; from each room outside the
  // tree a random walk runs until it meets the tree, Dalsi[p] keeping the exit last taken from
  // room p, so that following Dalsi from the walk's start traces the walk with its loops erased.
  bool VeStromu[MaxPokoju];
  std::int16_t Dalsi[MaxPokoju];
  std::int16_t Kam[MaxPokoju][4];
  std::uint8_t PocetSousedu[MaxPokoju];
  M.Sousede(Kam, PocetSousedu);
  std::fill(VeStromu, VeStromu + M.Pocet(), false);
  VeStromu[Nahoda.Below(static_cast<std::uint32_t>(M.Pocet()))] = true;
  for (int Start = 0; Start < M.Pocet(); ++Start) {
    for (int P = Start; !VeStromu[P]; P = Dalsi[P]) {
      Dalsi[P] = Kam[P][Nahoda.Below(PocetSousedu[P])];
    }
    for (int P = Start; !VeStromu[P]; P = Dalsi[P]) {
      VeStromu[P] = true;
      Propoj(B, M, P, Dalsi[P]);
    }
  }

  const TPoint Televizor = NejvzdalenejsiPokoj(B);
  B.TelevizorX = Televizor.X;
  B.TelevizorY = Televizor.Y;
  return 0;
}

}  // namespace orvela
