// FindBezpecnaCesta and FindBezpecnaCestaOd: the fewest steps to the television while the scouts
// walk their patrols (the rules of time, moves and catching are in maze/Hlidky.h), from the
// heroine's cell at step 0 or from any cell at any step.
//
// The scouts' cells repeat with the common period P of their patrols (the least common multiple
// of each patrol's own period, which divides 2 * DelkaTrasy, so P <= 1680), so a state is the
// heroine's cell and the step modulo P, counted from the step the search starts at. The states
// are searched breadth first, one step at a time and no state twice: the cells she may stand on
// at step t + 1 are reached from those first reached at step t by the moves up, down, left,
// right and the wait, tried in this order, and each new state keeps the first move that reaches
// it. The way is the chain of these moves back from the television. Only the scouts that can
// ever meet her count: a patrol cell that is not free, lies outside the maze or cannot be
// reached from her cell through free cells is as if empty.
//
// A step's cells are bit sets, one bit a cell, a 64-bit word a column (two words, rows 0..63
// and 64..79, in a maze of more than 64 rows), and a step works on the columns from the first
// to the last that hold its states, and one more on each side. For each step modulo P a layer
// holds the cells whose states are not reached yet, filled when the search first reaches that
// step; the states first reached at each step are kept as well, in a ring of the last steps,
// and the way is read back from them: the first move, in the order above, from a state first
// reached at the step before. When the ring is too short for the way, the search runs again up
// to the earliest step it lacks. The scouts' cells are prepared for each scout over its own
// period (16 steps at most) and marked for one step at a time, on the few words they touch.
//
// Working storage: a thread_local buffer of the layers (one bit a state: 80 * 80 * 1680 states
// at most, some 2.2 MB with the frame columns), the ring (at most 512 KB) and a few bit sets,
// allocated as a search first needs them and kept for a thread's later searches. The maze
// object holds none of it.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "maze/BezpecnaCesta.h"
#include "maze/Blud.h"
#include "maze/Hlidky.h"

namespace orvela {
namespace {

using TSlovo = std::uint64_t;

// Moves in the order they are tried.
enum TTah { TahNahoru, TahDolu, TahVlevo, TahVpravo, TahCekat };

// The ring keeps the cells of at most this many words, and of two steps at least.
constexpr std::size_t SlovKruhu = std::size_t{1} << 16;

// Column c of a bit set is words W * c .. W * c + W - 1; column 0 and column Sirka + 1 are a
// frame that stays empty. A cell is packed as (column << 8) | row.
constexpr int Bunka(int Sloupec, int Radek) {
  return (Sloupec << 8) | Radek;
}
constexpr int SloupecBunky(int B) {
  return B >> 8;
}
constexpr int RadekBunky(int B) {
  return B & 0xFF;
}

struct TBezpecnaPrace {
  int Sloupcu = 0;  // columns of a bit set, frame included
  int Vyska = 0;    // rows of the maze
  int W = 2;        // words of a column: 2 when the maze has more than 64 rows
  int Orvela = 0;
  int Televizor = 0;
  std::vector<TSlovo> Dosah;  // the cells reached from hers through free cells
  // Volne, five words for each word j of a bit set, every bit set but those the scouts clear
  // for the step being searched: in 5 * j the cells no scout stands on at the next step, in
  // 5 * j + 1 + m the cells move m (0..3) may enter without her swapping cells with a scout.
  // Then two spare words for each scout.
  std::vector<TSlovo> Volne;
  std::vector<TSlovo> Volnych;       // the free cells
  std::vector<std::int32_t> Fronta;  // the flood fill's queue
  // The scouts that count: each one's cells over its own least period (-1 a cell as if empty),
  // and its phase at the step being searched. ChytenaHned: a scout stands on her cell at step 0.
  struct THlidka {
    std::int32_t Bunky[2 * MaxTrasa];
    int Perioda;
  };
  THlidka Hlidky[MaxZvedu] = {};
  // Znacky[2 * MaxTrasa * k + f]: the two words of Volne scout k clears a bit of for the step
  // from its phase f to the next, and each word's bits that stay (a bit it does not need lies
  // in one of its spare words, so that marking takes no branch).
  struct TZnacka {
    std::uint32_t Slova[2];
    TSlovo Masky[2];
  };
  TZnacka Znacky[MaxZvedu * 2 * MaxTrasa] = {};
  int Periody[MaxZvedu] = {};  // Hlidky[k].Perioda side by side
  int Faze[MaxZvedu] = {};
  int FazeOd[MaxZvedu] = {};  // the phases at the step the search starts at
  int Hlidek = 0;
  int Perioda = 1;
  bool ChytenaHned = false;
  // Nedosazene: for each step modulo Perioda, the cells whose states are not reached yet, a bit
  // set a layer. A layer is filled when the search first reaches its step, so a search that
  // ends early prepares only the layers it used.
  std::vector<TSlovo> Nedosazene;
  // Kruh: the cells first reached at step t in bit set t modulo Radku, for the last Radku
  // steps searched.
  std::vector<TSlovo> Kruh;
  std::size_t Radku = 2;
};

thread_local TBezpecnaPrace Prace;

template <typename T>
void Zvetsi(std::vector<T>& V, std::size_t Potreba) {
  if (V.size() < Potreba) {
    V.resize(Potreba);
  }
}

// Word and bit of a cell in a bit set of W words a column.
constexpr std::size_t Slovo(int B, int W) {
  return static_cast<std::size_t>(W * SloupecBunky(B) + (RadekBunky(B) >> 6));
}
constexpr TSlovo Bit(int B) {
  return TSlovo{1} << (RadekBunky(B) & 63);
}

// The cells she can reach from Odkud without the scouts. False when the sizes or positions are
// out of range, Odkud or the television's cell is not free, or no way through free cells joins
// them.
bool PreparePole(const TBludisteData& D, TPoint Odkud, TBezpecnaPrace& P) {
  const auto Uvnitr = [&](int X, int Y) { return X >= 0 && X < D.Sirka && Y >= 0 && Y < D.Vyska; };
  if (D.Sirka < 1 || D.Sirka > MaxRozmer || D.Vyska < 1 || D.Vyska > MaxRozmer ||
      !Uvnitr(Odkud.X, Odkud.Y) || !Uvnitr(D.TelevizorX, D.TelevizorY) ||
      D.Pole[Odkud.X][Odkud.Y] != u'.' || D.Pole[D.TelevizorX][D.TelevizorY] != u'.') {
    return false;
  }
  P.Sloupcu = D.Sirka + 2;
  P.Vyska = D.Vyska;
  P.Orvela = Bunka(Odkud.X + 1, Odkud.Y);
  P.Televizor = Bunka(D.TelevizorX + 1, D.TelevizorY);
  P.W = D.Vyska > 64 ? 2 : 1;
  const auto Slov = static_cast<std::size_t>(P.W * P.Sloupcu);
  Zvetsi(P.Dosah, Slov);
  std::fill_n(P.Dosah.begin(), Slov, TSlovo{0});
  Zvetsi(P.Volne, 5 * Slov + 2 * MaxZvedu);
  std::fill_n(P.Volne.begin(), 5 * Slov + 2 * MaxZvedu, ~TSlovo{0});

  // The free cells, then a flood fill through them from hers; a neighbour is put in the queue
  // without a branch, and the frame columns and the rows outside hold no free cell.
  Zvetsi(P.Volnych, Slov);
  std::fill_n(P.Volnych.begin(), Slov, TSlovo{0});
  for (int x = 0; x < D.Sirka; ++x) {
    for (int y = 0; y < D.Vyska; ++y) {
      const int B = Bunka(x + 1, y);
      P.Volnych[Slovo(B, P.W)] |= D.Pole[x][y] == u'.' ? Bit(B) : 0;
    }
  }
  // Every cell once, and the place after the last one, which a neighbour not queued is written to.
  Zvetsi(P.Fronta, static_cast<std::size_t>(MaxRozmer * MaxRozmer) + 1);
  std::int32_t* const Fronta = P.Fronta.data();
  const TSlovo* const Volnych = P.Volnych.data();
  TSlovo* const Dosah = P.Dosah.data();
  int Hlava = 0;
  int Konec = 0;
  Fronta[Konec++] = P.Orvela;
  Dosah[Slovo(P.Orvela, P.W)] |= Bit(P.Orvela);
  while (Hlava < Konec) {
    const int B = Fronta[Hlava++];
    const int y = RadekBunky(B);
    // A neighbour outside the rows is replaced by B itself, which is reached already.
    const int Sousede[4] = {y > 0 ? B - 1 : B, y + 1 < D.Vyska ? B + 1 : B, B - (1 << 8),
                            B + (1 << 8)};
    for (const int N : Sousede) {
      const std::size_t i = Slovo(N, P.W);
      const TSlovo Nova = Volnych[i] & ~Dosah[i] & Bit(N);
      Dosah[i] |= Nova;
      Fronta[Konec] = N;
      Konec += Nova != 0 ? 1 : 0;
    }
  }
  return (P.Dosah[Slovo(P.Televizor, P.W)] & Bit(P.Televizor)) != 0;
}

// The move from cell Z that enters the neighbouring cell Na.
TTah TahMezi(int Z, int Na) {
  if (Na == Z - 1) {
    return TahNahoru;
  }
  if (Na == Z + 1) {
    return TahDolu;
  }
  return SloupecBunky(Na) < SloupecBunky(Z) ? TahVlevo : TahVpravo;
}

bool JsouSousede(int A, int B) {
  const int dX = std::abs(SloupecBunky(A) - SloupecBunky(B));
  const int dY = std::abs(RadekBunky(A) - RadekBunky(B));
  return dX + dY == 1;
}

// The counted scouts, their common period and their phases at step Od (0..MaxPerioda-1).
void PrepareHlidky(const TBludisteData& D, int Od, TBezpecnaPrace& P) {
  int Pocet = 0;
  long Perioda = 1;
  const int Zvedu = std::clamp(D.PocetZvedu, 0, MaxZvedu);
  for (int i = 0; i < Zvedu; ++i) {
    const TZved& Z = D.Zvedove[i];
    const int Kolo = std::max(1, 2 * std::clamp(Z.DelkaTrasy, 0, MaxTrasa));
    TBezpecnaPrace::THlidka& H = P.Hlidky[Pocet];
    bool Potka = false;
    for (int k = 0; k < Kolo; ++k) {
      const TPoint B = ZvedNaKroku(Z, k);
      H.Bunky[k] = -1;
      if (B.X >= 0 && B.X < D.Sirka && B.Y >= 0 && B.Y < D.Vyska) {
        const int N = Bunka(B.X + 1, B.Y);
        if ((P.Dosah[Slovo(N, P.W)] & Bit(N)) != 0) {
          H.Bunky[k] = N;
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
  P.Hlidek = Pocet;
  P.Perioda = static_cast<int>(Perioda);
  P.ChytenaHned = false;
  for (int k = 0; k < Pocet; ++k) {
    P.Periody[k] = P.Hlidky[k].Perioda;
    P.Faze[k] = Od % P.Hlidky[k].Perioda;
    P.FazeOd[k] = P.Faze[k];
    P.ChytenaHned = P.ChytenaHned || P.Hlidky[k].Bunky[P.Faze[k]] == P.Orvela;
  }
  // Each scout's bits for the step from each of its phases: the cell it enters, and the cell it
  // leaves for the move that would swap cells with it.
  const auto Slov = static_cast<std::uint32_t>(P.W * P.Sloupcu);
  for (int k = 0; k < Pocet; ++k) {
    TBezpecnaPrace::THlidka& H = P.Hlidky[k];
    for (int f = 0; f < H.Perioda; ++f) {
      const int Ted = H.Bunky[f];
      const int Pak = H.Bunky[f + 1 == H.Perioda ? 0 : f + 1];
      TBezpecnaPrace::TZnacka& Z = P.Znacky[2 * MaxTrasa * k + f];
      for (int m = 0; m < 2; ++m) {
        Z.Slova[m] = 5 * Slov + 2 * static_cast<std::uint32_t>(k) + static_cast<std::uint32_t>(m);
        Z.Masky[m] = ~TSlovo{0};
      }
      if (Pak < 0) {
        continue;
      }
      Z.Slova[0] = 5 * static_cast<std::uint32_t>(Slovo(Pak, P.W));
      Z.Masky[0] = ~Bit(Pak);
      if (Ted >= 0 && JsouSousede(Pak, Ted)) {
        Z.Slova[1] = 5 * static_cast<std::uint32_t>(Slovo(Ted, P.W)) +
                     static_cast<std::uint32_t>(1 + TahMezi(Pak, Ted));
        Z.Masky[1] = ~Bit(Ted);
      }
    }
  }
}

// Clears the bits of Volne for the step from the scouts' phases to the next.
void MarkHlidky(TBezpecnaPrace& P) {
  TSlovo* const Volne = P.Volne.data();
  const TBezpecnaPrace::TZnacka* const Znacky = P.Znacky;
  const int* const Faze = P.Faze;
  for (int k = 0, Hlidek = P.Hlidek; k < Hlidek; ++k) {
    const TBezpecnaPrace::TZnacka& Z = Znacky[2 * MaxTrasa * k + Faze[k]];
    Volne[Z.Slova[0]] &= Z.Masky[0];
    Volne[Z.Slova[1]] &= Z.Masky[1];
  }
}

// Sets again the words of Volne the scouts cleared bits of, and moves their phases on. (Every
// bit of these words was set before.)
void UnmarkHlidky(TBezpecnaPrace& P) {
  TSlovo* const Volne = P.Volne.data();
  const TBezpecnaPrace::TZnacka* const Znacky = P.Znacky;
  const int* const Periody = P.Periody;
  int* const Faze = P.Faze;
  for (int k = 0, Hlidek = P.Hlidek; k < Hlidek; ++k) {
    const int f = Faze[k];
    const TBezpecnaPrace::TZnacka& Z = Znacky[2 * MaxTrasa * k + f];
    Volne[Z.Slova[0]] = ~TSlovo{0};
    Volne[Z.Slova[1]] = ~TSlovo{0};
    Faze[k] = f + 1 == Periody[k] ? 0 : f + 1;
  }
}

// The columns Levy..Pravy of a bit set, from the first to the last that holds a cell; Levy >
// Pravy when none does.
struct TSloupce {
  int Levy = 0;
  int Pravy = -1;
  bool Empty() const { return Levy > Pravy; }
};

// One step from the states first reached at the current step (V, in the columns Sloupce) to
// those first reached at the next (N, every word written), which leave Vrstva, the next step's
// layer of Nedosazene. Prvni: the search reaches this layer for the first time, and Dosah is
// its content before the step. The step works on the columns next to those of V; elsewhere N
// is empty and the layer stays as it was. Returns N's columns.
template <int W, bool Prvni>
TSloupce SpreadKrok(const TBezpecnaPrace& P, const TSlovo* V, const TSloupce& Sloupce, TSlovo* N,
                    TSlovo* Vrstva) {
  const std::size_t Slov = static_cast<std::size_t>(W * P.Sloupcu);
  const TSlovo* const Pred = Prvni ? P.Dosah.data() : Vrstva;
  const TSlovo* const Volne = P.Volne.data();
  // She comes into (c, y) from (c, y + 1) moving up, from (c, y - 1) moving down, from column
  // c + 1 moving left, from column c - 1 moving right, or stays; which move it is does not
  // matter here, so the moves are joined.
  const auto Krok = [&](std::size_t j, TSlovo Nahoru, TSlovo Dolu, TSlovo Vlevo, TSlovo Vpravo,
                        TSlovo Cekat) {
    const TSlovo* const M = Volne + 5 * j;
    const TSlovo Vstup = (Nahoru & M[1 + TahNahoru]) | (Dolu & M[1 + TahDolu]) |
                         (Vlevo & M[1 + TahVlevo]) | (Vpravo & M[1 + TahVpravo]) | Cekat;
    const TSlovo Dalsi = Vstup & Pred[j] & M[0];
    Vrstva[j] = Pred[j] ^ Dalsi;
    N[j] = Dalsi;
  };
  // The frame columns stay empty.
  const int Od = std::max(1, Sloupce.Levy - 1);
  const int Do = std::min(P.Sloupcu - 2, Sloupce.Pravy + 1);
  const auto Zacatek = static_cast<std::size_t>(W * Od);
  const auto Konec = static_cast<std::size_t>(W * (Do + 1));
  std::fill_n(N, Zacatek, TSlovo{0});
  std::fill_n(N + Konec, Slov - Konec, TSlovo{0});
  if constexpr (Prvni) {
    std::copy(P.Dosah.begin(), P.Dosah.begin() + static_cast<std::ptrdiff_t>(Zacatek), Vrstva);
    std::copy(P.Dosah.begin() + static_cast<std::ptrdiff_t>(Konec),
              P.Dosah.begin() + static_cast<std::ptrdiff_t>(Slov), Vrstva + Konec);
  }
  for (int c = Od; c <= Do; ++c) {
    const auto i = static_cast<std::size_t>(W * c);
    if constexpr (W == 2) {
      Krok(i, (V[i] >> 1) | (V[i + 1] << 63), V[i] << 1, V[i + 2], V[i - 2], V[i]);
      Krok(i + 1, V[i + 1] >> 1, (V[i + 1] << 1) | (V[i] >> 63), V[i + 3], V[i - 1], V[i + 1]);
    } else {
      Krok(i, V[i] >> 1, V[i] << 1, V[i + 1], V[i - 1], V[i]);
    }
  }
  const auto Prazdny = [&](int c) {
    const auto i = static_cast<std::size_t>(W * c);
    return W == 2 ? (N[i] | N[i + 1]) == 0 : N[i] == 0;
  };
  TSloupce Vysledek{Od, Do};
  while (Vysledek.Levy <= Do && Prazdny(Vysledek.Levy)) {
    ++Vysledek.Levy;
  }
  while (Vysledek.Pravy >= Vysledek.Levy && Prazdny(Vysledek.Pravy)) {
    --Vysledek.Pravy;
  }
  return Vysledek;
}

// Bit set t of the ring.
TSlovo* Radek(TBezpecnaPrace& P, std::int64_t t) {
  const auto Slov = static_cast<std::size_t>(P.W * P.Sloupcu);
  return P.Kruh.data() + (static_cast<std::size_t>(t) % P.Radku) * Slov;
}

// Breadth first over (cell, step modulo Perioda) from the step the search starts at, the
// states first reached at each step kept in the ring, until she reaches the television or
// step Do: that step (the ring then holds the steps down to it less Radku - 1), or -1 when
// she never reaches it.
std::int32_t SpreadCas(TBezpecnaPrace& P, std::int32_t Do) {
  if (P.ChytenaHned) {
    return -1;
  }
  const auto Slov = static_cast<std::size_t>(P.W * P.Sloupcu);
  std::copy_n(P.FazeOd, P.Hlidek, P.Faze);
  Zvetsi(P.Nedosazene, static_cast<std::size_t>(P.Perioda) * Slov);
  std::copy_n(P.Dosah.begin(), Slov, P.Nedosazene.begin());
  P.Nedosazene[Slovo(P.Orvela, P.W)] &= ~Bit(P.Orvela);
  Zvetsi(P.Kruh, Slov);
  std::fill_n(P.Kruh.begin(), Slov, TSlovo{0});
  P.Kruh[Slovo(P.Orvela, P.W)] = Bit(P.Orvela);
  if (P.Orvela == P.Televizor || Do == 0) {
    return 0;
  }
  TSloupce Sloupce{SloupecBunky(P.Orvela), SloupecBunky(P.Orvela)};
  int r = 0;
  std::size_t Ted = 0;  // the ring's bit set of the current step
  for (std::int32_t t1 = 1;; ++t1) {
    const int r1 = r + 1 == P.Perioda ? 0 : r + 1;
    const std::size_t Pak = Ted + 1 == P.Radku ? 0 : Ted + 1;
    TSlovo* const Vrstva = P.Nedosazene.data() + static_cast<std::size_t>(r1) * Slov;
    Zvetsi(P.Kruh, (Pak + 1) * Slov);
    const TSlovo* const V = P.Kruh.data() + Ted * Slov;
    TSlovo* const N = P.Kruh.data() + Pak * Slov;
    // The first time the search reaches this step modulo Perioda.
    const bool Prvni = t1 < P.Perioda;
    MarkHlidky(P);
    Sloupce = P.W == 2 ? (Prvni ? SpreadKrok<2, true>(P, V, Sloupce, N, Vrstva)
                                : SpreadKrok<2, false>(P, V, Sloupce, N, Vrstva))
                       : (Prvni ? SpreadKrok<1, true>(P, V, Sloupce, N, Vrstva)
                                : SpreadKrok<1, false>(P, V, Sloupce, N, Vrstva));
    UnmarkHlidky(P);
    if ((N[Slovo(P.Televizor, P.W)] & Bit(P.Televizor)) != 0 || t1 == Do) {
      return t1;
    }
    if (Sloupce.Empty()) {
      return -1;
    }
    r = r1;
    Ted = Pak;
  }
}

// True when some counted scout stands on cell Na at step t and on cell Z at step t + 1 (steps
// counted from the search's start): she may not move from Z into Na between them.
bool JeVymena(const TBezpecnaPrace& P, int Z, int Na, std::int32_t t) {
  for (int k = 0; k < P.Hlidek; ++k) {
    const TBezpecnaPrace::THlidka& H = P.Hlidky[k];
    const int f = static_cast<int>((P.FazeOd[k] + static_cast<std::int64_t>(t)) % H.Perioda);
    if (H.Bunky[f] == Na && H.Bunky[f + 1 == H.Perioda ? 0 : f + 1] == Z) {
      return true;
    }
  }
  return false;
}

// The way back from the television at step Kroku, which the search just reached: the state at
// step t came by the first move, in the order of the search, from a state first reached at step
// t - 1 that the scouts let through. A step the ring no longer holds is searched again.
void TraceCesta(TBezpecnaPrace& P, std::int32_t Kroku, TBezpecnaCesta& Vysledek) {
  Vysledek.Kroku = Kroku;
  Vysledek.Body.resize(static_cast<std::size_t>(Kroku) + 1);
  std::int32_t Posledni = Kroku;  // the last step searched; the ring holds Radku up to it
  int B = P.Televizor;
  for (std::int32_t t = Kroku; t >= 0; --t) {
    Vysledek.Body[static_cast<std::size_t>(t)] = TPoint{SloupecBunky(B) - 1, RadekBunky(B)};
    if (t == 0) {
      break;
    }
    if (static_cast<std::int64_t>(Posledni) - (t - 1) >= static_cast<std::int64_t>(P.Radku)) {
      Posledni = SpreadCas(P, t - 1);
    }
    const TSlovo* const Pred = Radek(P, t - 1);
    const int y = RadekBunky(B);
    const int Odkud[5] = {y + 1 < P.Vyska ? B + 1 : -1, y > 0 ? B - 1 : -1, B + (1 << 8),
                          B - (1 << 8), B};
    for (int Tah = TahNahoru; Tah <= TahCekat; ++Tah) {
      const int Z = Odkud[Tah];
      if (Z >= 0 && (Pred[Slovo(Z, P.W)] & Bit(Z)) != 0 &&
          (Tah == TahCekat || !JeVymena(P, Z, B, t - 1))) {
        B = Z;
        break;
      }
    }
  }
}

}  // namespace

TBezpecnaCesta FindBezpecnaCestaOd(const TBludisteData& D, TPoint Odkud, std::int64_t Krok,
                                   int KrokuVPameti) {
  TBezpecnaCesta Vysledek;
  TBezpecnaPrace& P = Prace;
  if (!PreparePole(D, Odkud, P)) {
    return Vysledek;
  }
  // Every patrol's period divides MaxPerioda.
  const auto Od = static_cast<int>(((Krok % MaxPerioda) + MaxPerioda) % MaxPerioda);
  PrepareHlidky(D, Od, P);
  const auto Slov = static_cast<std::size_t>(P.W * P.Sloupcu);
  P.Radku = KrokuVPameti >= 2 ? static_cast<std::size_t>(KrokuVPameti)
                              : std::max<std::size_t>(2, SlovKruhu / Slov);
  const std::int32_t Nejmene = SpreadCas(P, -1);
  if (Nejmene >= 0) {
    TraceCesta(P, Nejmene, Vysledek);
  }
  return Vysledek;
}

TBezpecnaCesta FindBezpecnaCestaOd(const TBludisteData& D, TPoint Odkud, std::int64_t Krok) {
  return FindBezpecnaCestaOd(D, Odkud, Krok, 0);
}

TBezpecnaCesta TBludiste::FindBezpecnaCesta() const {
  return FindBezpecnaCestaOd(*this, TPoint{OrvelaX, OrvelaY}, 0);
}

}  // namespace orvela
