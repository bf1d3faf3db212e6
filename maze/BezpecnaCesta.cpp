// FindBezpecnaCesta: the fewest steps from the heroine to the television while the scouts walk
// their patrols (the rules of time, moves and catching are in maze/Hlidky.h).
//
// The scouts' cells repeat with the common period P of their patrols (the least common multiple
// of each patrol's own period, which divides 2 * DelkaTrasy, so P <= 1680), so a state is the
// heroine's cell and the step modulo P. The states are searched breadth first, step by step,
// each step's states in the order they were reached, trying the moves up, down, left, right and
// then the wait; no state is visited twice, and each keeps the move that reached it first in 4
// bits. Only the scouts that can ever meet her count: a patrol cell that is not free, lies
// outside the maze or cannot be reached from her cell through free cells is as if empty.
//
// Working storage: a thread_local buffer of about half a byte per state (at most 80 * 80 * 1680
// states, some 5.6 MB) and a few arrays per cell, allocated on the first search of a thread and
// kept for the later ones. The maze object holds none of it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <vector>

#include "maze/Blud.h"
#include "maze/Hlidky.h"

namespace orvela {
namespace {

// An entry of Prujezd that no step ever passes.
constexpr std::int32_t Blokovana = std::numeric_limits<std::int32_t>::max();

// A state's 4 bits: 0 not yet visited, 1 + the index of the move that reached it (see Tahy),
// Start for the heroine's cell at step 0.
constexpr std::uint8_t Start = 6;
constexpr int Ceka = 4;  // the index of the wait among the moves

struct TBezpecnaPrace {
  // Cells carry a frame of one cell on every side: cell (x, y) is entry (x + 1) * S + y + 1.
  int S = 0;
  int Bunek = 0;     // framed cells
  int Tahy[5] = {};  // up, down, left, right, wait
  int Orvela = 0;
  int Televizor = 0;
  // Per framed cell: Blokovana when she can never stand on it, else the last step at which a
  // scout stood on it (-1 before any).
  std::vector<std::int32_t> Prujezd;
  std::vector<std::uint8_t> Dosah;  // the cells reached from hers through free cells
  // Hlidky[r * PocetHlidek + k]: the framed cell of counted scout k at steps r modulo Perioda,
  // -1 where it cannot meet her.
  int Perioda = 1;
  int PocetHlidek = 0;
  std::vector<std::int32_t> Hlidky;
  // Stopy: the states' 4 bits, Perioda layers of BajtuVrstvy bytes, cell n in the low bits of
  // byte n / 2 for even n and in the high bits for odd n.
  std::size_t BajtuVrstvy = 0;
  std::vector<std::uint8_t> Stopy;
  std::vector<std::int32_t> Vlna;    // the states of the current step
  std::vector<std::int32_t> Dalsi;   // those of the next step
  std::vector<std::int32_t> Vymeny;  // pairs (from, to): a scout's move in the current step
};

thread_local TBezpecnaPrace Prace;

template <typename T>
void Zvetsi(std::vector<T>& V, std::size_t Potreba) {
  if (V.size() < Potreba) {
    V.resize(Potreba);
  }
}

// The framed grid of the cells she can stand on, and those she can reach without the scouts.
// False when the sizes or positions are out of range, or no way through free cells exists.
bool PreparePole(const TBludisteData& D, TBezpecnaPrace& P) {
  const auto Uvnitr = [&](int X, int Y) { return X >= 0 && X < D.Sirka && Y >= 0 && Y < D.Vyska; };
  if (D.Sirka < 1 || D.Sirka > MaxRozmer || D.Vyska < 1 || D.Vyska > MaxRozmer ||
      !Uvnitr(D.OrvelaX, D.OrvelaY) || !Uvnitr(D.TelevizorX, D.TelevizorY) ||
      D.Pole[D.OrvelaX][D.OrvelaY] != u'.' || D.Pole[D.TelevizorX][D.TelevizorY] != u'.') {
    return false;
  }
  const int W = D.Sirka;
  const int H = D.Vyska;
  P.S = H + 2;
  P.Bunek = (W + 2) * P.S;
  const int Tahy[5] = {-1, 1, -P.S, P.S, 0};
  std::copy(Tahy, Tahy + 5, P.Tahy);
  P.Orvela = (D.OrvelaX + 1) * P.S + D.OrvelaY + 1;
  P.Televizor = (D.TelevizorX + 1) * P.S + D.TelevizorY + 1;

  const auto Bunek = static_cast<std::size_t>(P.Bunek);
  Zvetsi(P.Prujezd, Bunek);
  Zvetsi(P.Dosah, Bunek);
  Zvetsi(P.Vlna, Bunek);
  Zvetsi(P.Dalsi, Bunek);
  std::fill_n(P.Prujezd.begin(), Bunek, Blokovana);
  std::fill_n(P.Dosah.begin(), Bunek, std::uint8_t{0});
  for (int x = 0; x < W; ++x) {
    for (int y = 0; y < H; ++y) {
      if (D.Pole[x][y] == u'.') {
        P.Prujezd[static_cast<std::size_t>((x + 1) * P.S + y + 1)] = -1;
      }
    }
  }

  // Flood fill from her cell, with Vlna as the queue.
  int Hlava = 0;
  int Konec = 0;
  P.Vlna[static_cast<std::size_t>(Konec++)] = P.Orvela;
  P.Dosah[static_cast<std::size_t>(P.Orvela)] = 1;
  while (Hlava < Konec) {
    const int c = P.Vlna[static_cast<std::size_t>(Hlava++)];
    for (int m = 0; m < Ceka; ++m) {
      const auto n = static_cast<std::size_t>(c + P.Tahy[m]);
      if (P.Prujezd[n] != Blokovana && P.Dosah[n] == 0) {
        P.Dosah[n] = 1;
        P.Vlna[static_cast<std::size_t>(Konec++)] = static_cast<std::int32_t>(n);
      }
    }
  }
  return P.Dosah[static_cast<std::size_t>(P.Televizor)] != 0;
}

// The counted scouts' cells for every step modulo the common period.
void PrepareHlidky(const TBludisteData& D, TBezpecnaPrace& P) {
  constexpr int MaxKolo = 2 * MaxTrasa;
  struct THlidka {
    std::int32_t Bunky[MaxKolo];
    int Perioda;
  };
  THlidka Hlidky[MaxZvedu];
  int Pocet = 0;
  long Perioda = 1;
  const int Zvedu = std::clamp(D.PocetZvedu, 0, MaxZvedu);
  for (int i = 0; i < Zvedu; ++i) {
    const TZved& Z = D.Zvedove[i];
    const int Kolo = std::max(1, 2 * std::clamp(Z.DelkaTrasy, 0, MaxTrasa));
    THlidka& H = Hlidky[Pocet];
    bool Potka = false;
    for (int k = 0; k < Kolo; ++k) {
      const TPoint B = ZvedNaKroku(Z, k);
      H.Bunky[k] = -1;
      if (B.X >= 0 && B.X < D.Sirka && B.Y >= 0 && B.Y < D.Vyska) {
        const int n = (B.X + 1) * P.S + B.Y + 1;
        if (P.Dosah[static_cast<std::size_t>(n)] != 0) {
          H.Bunky[k] = n;
          Potka = true;
        }
      }
    }
    if (!Potka) {
      continue;
    }
    // The least period of the cells that count; it divides Kolo.
    H.Perioda = Kolo;
    for (int p = 1; p < Kolo; ++p) {
      if (Kolo % p == 0 && std::equal(H.Bunky + p, H.Bunky + Kolo, H.Bunky)) {
        H.Perioda = p;
        break;
      }
    }
    Perioda = std::lcm(Perioda, static_cast<long>(H.Perioda));
    ++Pocet;
  }
  P.Perioda = static_cast<int>(Perioda);
  P.PocetHlidek = Pocet;
  Zvetsi(P.Hlidky, static_cast<std::size_t>(P.Perioda) * static_cast<std::size_t>(Pocet));
  std::int32_t* Radek = P.Hlidky.data();
  for (int r = 0; r < P.Perioda; ++r) {
    for (int k = 0; k < Pocet; ++k) {
      *Radek++ = Hlidky[k].Bunky[r % Hlidky[k].Perioda];
    }
  }
  P.BajtuVrstvy = static_cast<std::size_t>(P.Bunek + 1) / 2;
  const std::size_t Stop = static_cast<std::size_t>(P.Perioda) * P.BajtuVrstvy;
  Zvetsi(P.Stopy, Stop);
  std::fill_n(P.Stopy.begin(), Stop, std::uint8_t{0});
  Zvetsi(P.Vymeny, 2 * static_cast<std::size_t>(MaxZvedu));
}

// The bits of state (cell n, layer) live in Vrstva[n / 2] at this shift.
constexpr int Posun(int n) {
  return (n & 1) * 4;
}

// Breadth first over (cell, step modulo Perioda); the step at which she reaches the television,
// -1 when she never does.
std::int32_t SpreadCas(TBezpecnaPrace& P) {
  const int K = P.PocetHlidek;
  const std::int32_t* const Hlidky = P.Hlidky.data();
  for (int k = 0; k < K; ++k) {
    if (Hlidky[k] == P.Orvela) {
      return -1;  // caught at step 0
    }
  }
  P.Stopy[static_cast<std::size_t>(P.Orvela / 2)] |=
      static_cast<std::uint8_t>(Start << Posun(P.Orvela));
  if (P.Orvela == P.Televizor) {
    return 0;
  }
  std::int32_t* Vlna = P.Vlna.data();
  std::int32_t* Dalsi = P.Dalsi.data();
  std::int32_t* const Prujezd = P.Prujezd.data();
  std::int32_t* const Vymeny = P.Vymeny.data();
  int Delka = 1;
  Vlna[0] = P.Orvela;
  int r = 0;
  for (std::int32_t t1 = 1; Delka > 0; ++t1) {
    const int r1 = r + 1 == P.Perioda ? 0 : r + 1;
    const std::int32_t* const Ted = Hlidky + static_cast<std::size_t>(r) * K;
    const std::int32_t* const Pak = Hlidky + static_cast<std::size_t>(r1) * K;
    int PocetVymen = 0;
    for (int k = 0; k < K; ++k) {
      if (Pak[k] >= 0) {
        Prujezd[Pak[k]] = t1;
        const int Rozdil = std::abs(Pak[k] - Ted[k]);
        if (Ted[k] >= 0 && (Rozdil == 1 || Rozdil == P.S)) {
          Vymeny[PocetVymen++] = Pak[k];  // she may not leave this cell ...
          Vymeny[PocetVymen++] = Ted[k];  // ... for this one
        }
      }
    }
    std::uint8_t* const Vrstva = P.Stopy.data() + static_cast<std::size_t>(r1) * P.BajtuVrstvy;
    int DelkaDalsi = 0;
    for (int i = 0; i < Delka; ++i) {
      const int c = Vlna[i];
      // A scout stepping onto her cell: she cannot wait, and the move onto the cell it leaves
      // is a swap.
      const bool Vyhnout = Prujezd[c] == t1;
      for (int m = 0; m <= Ceka; ++m) {
        const int n = c + P.Tahy[m];
        if (Prujezd[n] >= t1) {
          continue;
        }
        std::uint8_t& Bajt = Vrstva[n >> 1];
        if ((Bajt >> Posun(n)) & 0xF) {
          continue;
        }
        if (Vyhnout) {
          bool Vymena = false;
          for (int v = 0; v < PocetVymen; v += 2) {
            Vymena = Vymena || (Vymeny[v] == c && Vymeny[v + 1] == n);
          }
          if (Vymena) {
            continue;
          }
        }
        Bajt = static_cast<std::uint8_t>(Bajt | ((m + 1) << Posun(n)));
        if (n == P.Televizor) {
          return t1;
        }
        Dalsi[DelkaDalsi++] = n;
      }
    }
    std::swap(Vlna, Dalsi);
    Delka = DelkaDalsi;
    r = r1;
  }
  return -1;
}

// Follows the moves back from the television at step Kroku into the result.
void TraceCesta(const TBezpecnaPrace& P, std::int32_t Kroku, TBezpecnaCesta& Vysledek) {
  Vysledek.Kroku = Kroku;
  Vysledek.Body.resize(static_cast<std::size_t>(Kroku) + 1);
  int Bunka = P.Televizor;
  int r = static_cast<int>(Kroku % P.Perioda);
  for (std::int32_t t = Kroku; t >= 0; --t) {
    Vysledek.Body[static_cast<std::size_t>(t)] = TPoint{Bunka / P.S - 1, Bunka % P.S - 1};
    if (t == 0) {
      break;
    }
    const std::uint8_t* const Vrstva = P.Stopy.data() + static_cast<std::size_t>(r) * P.BajtuVrstvy;
    const int m = ((Vrstva[Bunka >> 1] >> Posun(Bunka)) & 0xF) - 1;
    Bunka -= P.Tahy[m];
    r = r == 0 ? P.Perioda - 1 : r - 1;
  }
}

}  // namespace

TBezpecnaCesta TBludiste::FindBezpecnaCesta() const {
  TBezpecnaCesta Vysledek;
  TBezpecnaPrace& P = Prace;
  if (!PreparePole(*this, P)) {
    return Vysledek;
  }
  PrepareHlidky(*this, P);
  const std::int32_t Kroku = SpreadCas(P);
  if (Kroku >= 0) {
    TraceCesta(P, Kroku, Vysledek);
  }
  return Vysledek;
}

}  // namespace orvela
