// FindBezpecnaCesta and FindBezpecnaCestaOd: the fewest steps to the television while the scouts
// walk their patrols (the rules of time, moves and catching are in maze/Hlidky.h), from the
// heroine's cell at step 0 or from any cell at any step.
//
// The scouts' cells repeat with the common period P of their patrols (the least common multiple
// of each patrol's own period, which divides 2 * DelkaTrasy, so P <= 1680), so a state is the
// heroine's cell and the step modulo P, counted from the step the search starts at. The states
// are searched breadth first, one step at a
// time and no state twice: the cells she may stand on at step t + 1 are reached from those
// first reached at step t by the moves up, down, left, right and the wait, tried in this order,
// and each new state keeps the first move that reaches it. The way is the chain of these moves
// back from the television. Only the scouts that can ever meet her count: a patrol cell that
// is not free, lies outside the maze or cannot be reached from her cell through free cells is
// as if empty.
//
// A step's cells are bit sets, one bit a cell, two 64-bit words a column (rows 0..63, 64..79),
// and a step works only on the columns next to those it reached, so that the work follows the
// states searched. A state keeps its move in 3 bits, in three bit planes per step modulo P.
//
// Working storage: a thread_local buffer of 3 bits per state (80 * 80 * 1680 states at most,
// some 6.6 MB with the frame columns) and a few bit sets, allocated by the first search of a
// thread and kept for its later ones. The maze object holds none of it.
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

// Moves in the order they are tried; a state's code is the index of the move that reached it
// plus 1, or Start for the heroine's cell at step 0 (0: not reached).
enum TTah { TahNahoru, TahDolu, TahVlevo, TahVpravo, TahCekat };
constexpr int Start = 7;
static_assert(TahNahoru + 1 == 1 && TahDolu + 1 == 2 && TahVlevo + 1 == 3 && TahVpravo + 1 == 4 &&
              TahCekat + 1 == 5);
constexpr int Roviny = 3;  // bits of a code

// Column c of a bit set is words 2c and 2c + 1; column 0 and column Sirka + 1 are a frame that
// stays empty. A cell is packed as (column << 8) | row.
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
  int Sloupcu = 0;       // columns of a bit set, frame included
  bool DvaSlova = true;  // rows 64..79 exist: the second word of a column is used
  int Orvela = 0;
  int Televizor = 0;
  std::vector<TSlovo> Dosah;  // the cells reached from hers through free cells
  // Masky: Obsazene, the scouts' cells at the next step, then for each move 0..3 the cells it
  // may not enter because she would swap cells with a scout; each 2 * Sloupcu words.
  std::vector<TSlovo> Masky;
  std::vector<TSlovo> Vlna;          // the cells first reached at the current step
  std::vector<TSlovo> Dalsi;         // those of the next step
  std::vector<std::int32_t> Fronta;  // the flood fill's queue
  // The scouts that count: each one's cells over its own least period (-1 a cell as if empty),
  // the bits it sets in Masky for the step from each phase to the next (Znacek of them, each a
  // word of Masky times 64 plus a bit), and its phase at the step being searched. ChytenaHned:
  // a scout stands on her cell at step 0.
  struct THlidka {
    std::int32_t Bunky[2 * MaxTrasa];
    std::uint32_t Znacky[2 * MaxTrasa][2];
    std::uint8_t Znacek[2 * MaxTrasa];
    int Perioda;
  };
  THlidka Hlidky[MaxZvedu] = {};
  int Faze[MaxZvedu] = {};
  int Hlidek = 0;
  int Perioda = 1;
  bool ChytenaHned = false;
  // Stopy: for each step modulo Perioda, Roviny bit sets of the states' codes, bit i of the
  // code in plane i. A layer is cleared when the search first reaches its step, so a search
  // that ends early clears only the layers it used.
  std::size_t SlovVrstvy = 0;
  std::vector<TSlovo> Stopy;
};

thread_local TBezpecnaPrace Prace;

template <typename T>
void Zvetsi(std::vector<T>& V, std::size_t Potreba) {
  if (V.size() < Potreba) {
    V.resize(Potreba);
  }
}

// Word and bit of a cell in a bit set.
constexpr std::size_t Slovo(int B) {
  return static_cast<std::size_t>(2 * SloupecBunky(B) + (RadekBunky(B) >> 6));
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
  P.DvaSlova = D.Vyska > 64;
  P.Orvela = Bunka(Odkud.X + 1, Odkud.Y);
  P.Televizor = Bunka(D.TelevizorX + 1, D.TelevizorY);
  const auto Slov = static_cast<std::size_t>(2 * P.Sloupcu);
  for (auto* V : {&P.Dosah, &P.Vlna, &P.Dalsi}) {
    Zvetsi(*V, Slov);
    std::fill_n(V->begin(), Slov, TSlovo{0});
  }
  Zvetsi(P.Masky, 5 * Slov);
  std::fill_n(P.Masky.begin(), 5 * Slov, TSlovo{0});

  // Flood fill through free cells from hers.
  Zvetsi(P.Fronta, static_cast<std::size_t>(MaxRozmer * MaxRozmer));
  std::int32_t* const Fronta = P.Fronta.data();
  int Hlava = 0;
  int Konec = 0;
  Fronta[Konec++] = P.Orvela;
  P.Dosah[Slovo(P.Orvela)] |= Bit(P.Orvela);
  while (Hlava < Konec) {
    const int B = Fronta[Hlava++];
    const int x = SloupecBunky(B) - 1;
    const int y = RadekBunky(B);
    const int Sousede[4][2] = {{x, y - 1}, {x, y + 1}, {x - 1, y}, {x + 1, y}};
    for (const auto& S : Sousede) {
      if (!Uvnitr(S[0], S[1]) || D.Pole[S[0]][S[1]] != u'.') {
        continue;
      }
      const int N = Bunka(S[0] + 1, S[1]);
      if ((P.Dosah[Slovo(N)] & Bit(N)) == 0) {
        P.Dosah[Slovo(N)] |= Bit(N);
        Fronta[Konec++] = N;
      }
    }
  }
  return (P.Dosah[Slovo(P.Televizor)] & Bit(P.Televizor)) != 0;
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

// The counted scouts, their common period, their phases at step Od (0..MaxPerioda-1), and the
// first layer of codes cleared.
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
        if ((P.Dosah[Slovo(N)] & Bit(N)) != 0) {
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
    P.Faze[k] = Od % P.Hlidky[k].Perioda;
    P.ChytenaHned = P.ChytenaHned || P.Hlidky[k].Bunky[P.Faze[k]] == P.Orvela;
  }
  // Each scout's bits for the step from each of its phases: the cell it enters, and the cell it
  // leaves for the move that would swap cells with it.
  const auto Slov = static_cast<std::uint32_t>(2 * P.Sloupcu);
  const auto Znacka = [](std::uint32_t Slovo, int B) {
    return (Slovo << 6) | static_cast<std::uint32_t>(RadekBunky(B) & 63);
  };
  for (int k = 0; k < Pocet; ++k) {
    TBezpecnaPrace::THlidka& H = P.Hlidky[k];
    for (int f = 0; f < H.Perioda; ++f) {
      const int Ted = H.Bunky[f];
      const int Pak = H.Bunky[f + 1 == H.Perioda ? 0 : f + 1];
      H.Znacek[f] = 0;
      if (Pak < 0) {
        continue;
      }
      H.Znacky[f][H.Znacek[f]++] = Znacka(static_cast<std::uint32_t>(Slovo(Pak)), Pak);
      if (Ted >= 0 && JsouSousede(Pak, Ted)) {
        const auto Maska = static_cast<std::uint32_t>(1 + TahMezi(Pak, Ted));
        H.Znacky[f][H.Znacek[f]++] =
            Znacka(Maska * Slov + static_cast<std::uint32_t>(Slovo(Ted)), Ted);
      }
    }
  }
  P.SlovVrstvy = static_cast<std::size_t>(Roviny * 2 * P.Sloupcu);
  Zvetsi(P.Stopy, static_cast<std::size_t>(P.Perioda) * P.SlovVrstvy);
  std::fill_n(P.Stopy.begin(), P.SlovVrstvy, TSlovo{0});
}

// Sets (Zapnout) the bits of Masky for the step from the scouts' phases to the next, or clears
// them and moves the phases on.
template <bool Zapnout>
void MarkHlidky(TBezpecnaPrace& P) {
  TSlovo* const Masky = P.Masky.data();
  for (int k = 0; k < P.Hlidek; ++k) {
    const TBezpecnaPrace::THlidka& H = P.Hlidky[k];
    const int f = P.Faze[k];
    for (int m = 0; m < H.Znacek[f]; ++m) {
      const std::uint32_t Z = H.Znacky[f][m];
      if constexpr (Zapnout) {
        Masky[Z >> 6] |= TSlovo{1} << (Z & 63);
      } else {
        Masky[Z >> 6] &= ~(TSlovo{1} << (Z & 63));
      }
    }
    if constexpr (!Zapnout) {
      P.Faze[k] = f + 1 == H.Perioda ? 0 : f + 1;
    }
  }
}

// A set of the columns 0..Sloupcu-1 of a bit set, as a 128-bit mask in two words.
struct TSloupce {
  TSlovo M[2] = {};
  void Add(int c) { M[c >> 6] |= TSlovo{1} << (c & 63); }
  bool Empty() const { return (M[0] | M[1]) == 0; }
};

// One step, from the states first reached at step r (Vlna, in the columns Sloupce) to those
// first reached at step r1 (Dalsi), with their codes in layer r1. Returns Dalsi's columns.
// With DvaSlova false no row lies below 64: every column's second word stays empty, in Vlna,
// Dalsi, Dosah and the codes alike, and is left out.
template <bool DvaSlova>
TSloupce SpreadKrok(TBezpecnaPrace& P, int r1, const TSloupce& Sloupce) {
  // Each column of Vlna reaches its own column and the two beside it; the frame columns stay
  // empty.
  TSlovo Zpracuj[2];
  Zpracuj[0] = Sloupce.M[0] | (Sloupce.M[0] << 1) | (Sloupce.M[0] >> 1) | (Sloupce.M[1] << 63);
  Zpracuj[1] = Sloupce.M[1] | (Sloupce.M[1] << 1) | (Sloupce.M[1] >> 1) | (Sloupce.M[0] >> 63);
  Zpracuj[0] &= ~TSlovo{1};
  Zpracuj[(P.Sloupcu - 1) >> 6] &= ~(TSlovo{1} << ((P.Sloupcu - 1) & 63));
  const std::size_t Slov = static_cast<std::size_t>(2 * P.Sloupcu);
  const TSlovo* const V = P.Vlna.data();
  TSlovo* const N = P.Dalsi.data();
  const TSlovo* const Dosah = P.Dosah.data();
  const TSlovo* const Obsazene = P.Masky.data();
  const TSlovo* const Zakaz[4] = {Obsazene + Slov, Obsazene + 2 * Slov, Obsazene + 3 * Slov,
                                  Obsazene + 4 * Slov};
  TSlovo* const R0 = P.Stopy.data() + static_cast<std::size_t>(r1) * P.SlovVrstvy;
  TSlovo* const R1 = R0 + Slov;
  TSlovo* const R2 = R1 + Slov;
  TSloupce Vysledek;
  for (int h = 0; h < 2; ++h) {
    for (TSlovo M = Zpracuj[h]; M != 0; M &= M - 1) {
      const int c = 64 * h + std::countr_zero(M);
      const std::size_t i = static_cast<std::size_t>(2 * c);
      // She comes into (c, y) from (c, y + 1) moving up, from (c, y - 1) moving down, from
      // column c + 1 moving left, from column c - 1 moving right, or stays; the first of these
      // moves that may enter a free cell gives its code.
      const auto Krok = [&](std::size_t j, TSlovo Nahoru, TSlovo Dolu, TSlovo Vlevo, TSlovo Vpravo,
                            TSlovo Cekat) {
        TSlovo Volne = Dosah[j] & ~Obsazene[j] & ~(R0[j] | R1[j] | R2[j]);
        const TSlovo Nah = Nahoru & ~Zakaz[TahNahoru][j] & Volne;
        Volne &= ~Nah;
        const TSlovo Dol = Dolu & ~Zakaz[TahDolu][j] & Volne;
        Volne &= ~Dol;
        const TSlovo Vle = Vlevo & ~Zakaz[TahVlevo][j] & Volne;
        Volne &= ~Vle;
        const TSlovo Vpr = Vpravo & ~Zakaz[TahVpravo][j] & Volne;
        Volne &= ~Vpr;
        const TSlovo Cek = Cekat & Volne;
        // Codes 1 (001) up, 2 (010) down, 3 (011) left, 4 (100) right, 5 (101) wait.
        R0[j] |= Nah | Vle | Cek;
        R1[j] |= Dol | Vle;
        R2[j] |= Vpr | Cek;
        N[j] = Nah | Dol | Vle | Vpr | Cek;
        return N[j];
      };
      TSlovo Nove = 0;
      if constexpr (DvaSlova) {
        Nove = Krok(i, (V[i] >> 1) | (V[i + 1] << 63), V[i] << 1, V[i + 2], V[i - 2], V[i]) |
               Krok(i + 1, V[i + 1] >> 1, (V[i + 1] << 1) | (V[i] >> 63), V[i + 3], V[i - 1],
                    V[i + 1]);
      } else {
        Nove = Krok(i, V[i] >> 1, V[i] << 1, V[i + 2], V[i - 2], V[i]);
      }
      if (Nove != 0) {
        Vysledek.Add(c);
      }
    }
  }
  return Vysledek;
}

// Breadth first over (cell, step modulo Perioda); the step at which she reaches the television,
// -1 when she never does.
std::int32_t SpreadCas(TBezpecnaPrace& P) {
  if (P.ChytenaHned) {
    return -1;
  }
  const std::size_t Slov = static_cast<std::size_t>(2 * P.Sloupcu);
  for (int b = 0; b < Roviny; ++b) {
    P.Stopy[b * Slov + Slovo(P.Orvela)] |= ((Start >> b) & 1) != 0 ? Bit(P.Orvela) : 0;
  }
  if (P.Orvela == P.Televizor) {
    return 0;
  }
  P.Vlna[Slovo(P.Orvela)] = Bit(P.Orvela);
  TSloupce Sloupce;
  Sloupce.Add(SloupecBunky(P.Orvela));
  int r = 0;
  for (std::int32_t t1 = 1; !Sloupce.Empty(); ++t1) {
    const int r1 = r + 1 == P.Perioda ? 0 : r + 1;
    if (t1 < P.Perioda) {
      // The first time the search reaches this step modulo Perioda.
      std::fill_n(P.Stopy.begin() +
                      static_cast<std::ptrdiff_t>(static_cast<std::size_t>(r1) * P.SlovVrstvy),
                  P.SlovVrstvy, TSlovo{0});
    }
    MarkHlidky<true>(P);
    const TSloupce Dalsi =
        P.DvaSlova ? SpreadKrok<true>(P, r1, Sloupce) : SpreadKrok<false>(P, r1, Sloupce);
    MarkHlidky<false>(P);
    if ((P.Dalsi[Slovo(P.Televizor)] & Bit(P.Televizor)) != 0) {
      return t1;
    }
    // Vlna is cleared where it held cells, then becomes the next step's Dalsi.
    for (int h = 0; h < 2; ++h) {
      for (TSlovo M = Sloupce.M[h]; M != 0; M &= M - 1) {
        const auto i = static_cast<std::size_t>(2 * (64 * h + std::countr_zero(M)));
        P.Vlna[i] = 0;
        P.Vlna[i + 1] = 0;
      }
    }
    std::swap(P.Vlna, P.Dalsi);
    Sloupce = Dalsi;
    r = r1;
  }
  return -1;
}

// Follows the codes back from the television at step Kroku into the result.
void TraceCesta(const TBezpecnaPrace& P, std::int32_t Kroku, TBezpecnaCesta& Vysledek) {
  Vysledek.Kroku = Kroku;
  Vysledek.Body.resize(static_cast<std::size_t>(Kroku) + 1);
  const std::size_t Slov = static_cast<std::size_t>(2 * P.Sloupcu);
  int B = P.Televizor;
  int r = static_cast<int>(Kroku % P.Perioda);
  for (std::int32_t t = Kroku; t >= 0; --t) {
    Vysledek.Body[static_cast<std::size_t>(t)] = TPoint{SloupecBunky(B) - 1, RadekBunky(B)};
    if (t == 0) {
      break;
    }
    const TSlovo* const Vrstva = P.Stopy.data() + static_cast<std::size_t>(r) * P.SlovVrstvy;
    int Kod = 0;
    for (int b = 0; b < Roviny; ++b) {
      Kod |= (Vrstva[b * Slov + Slovo(B)] & Bit(B)) != 0 ? 1 << b : 0;
    }
    // Back against the move that reached B.
    switch (Kod - 1) {
      case TahNahoru:
        B += 1;
        break;
      case TahDolu:
        B -= 1;
        break;
      case TahVlevo:
        B += 1 << 8;
        break;
      case TahVpravo:
        B -= 1 << 8;
        break;
      default:
        break;
    }
    r = r == 0 ? P.Perioda - 1 : r - 1;
  }
}

}  // namespace

TBezpecnaCesta FindBezpecnaCestaOd(const TBludisteData& D, TPoint Odkud, std::int64_t Krok) {
  TBezpecnaCesta Vysledek;
  TBezpecnaPrace& P = Prace;
  if (!PreparePole(D, Odkud, P)) {
    return Vysledek;
  }
  // Every patrol's period divides MaxPerioda.
  const auto Od = static_cast<int>(((Krok % MaxPerioda) + MaxPerioda) % MaxPerioda);
  PrepareHlidky(D, Od, P);
  const std::int32_t Kroku = SpreadCas(P);
  if (Kroku >= 0) {
    TraceCesta(P, Kroku, Vysledek);
  }
  return Vysledek;
}

TBezpecnaCesta TBludiste::FindBezpecnaCesta() const {
  return FindBezpecnaCestaOd(*this, TPoint{OrvelaX, OrvelaY}, 0);
}

}  // namespace orvela
