// FindPrekazky: the route from the heroine to the television with the fewest obstacle cells
// and, among those, the fewest cells.
//
// A route's cost is the pair (obstacles entered, steps), compared obstacles first: entering an
// obstacle costs (1, 1), entering a free cell (0, 1); the heroine's and the television's own
// cells count as free whatever they hold. The spread runs level by level, level k holding the
// cells whose cheapest cost has k obstacles. Within a level two queues are merged by their
// steps: the obstacle cells that the level below reached (in the order it reached them) and
// the free cells that this level reaches. Every cell is reached once, with its final cost,
// from the cell first taken out that has it as a neighbour (up, down, left, right in turn; an
// obstacle queued on the level below is taken before a free cell of equal steps); the route is
// the chain of these back from the television. The work is linear in the maze's cells.
#include <algorithm>
#include <cstdint>

#include "maze/Blud.h"

namespace orvela {
namespace {

// The grid with a frame of one cell on every side: cell (x, y) is entry (x + 1) * SRamem + y + 1.
constexpr int SRamem = MaxRozmer + 2;
constexpr int SRamemBitu = 13;  // a framed index fits 13 bits: 82 * 82 < 8192

// One entry of Stav. Before it is reached a cell is Volna or Prekazka; the frame is Ram. A
// reached cell is Dosazena, with Zprekazky when it counts as an obstacle, and the direction by
// which it was entered (0 up, 1 down, 2 left, 3 right) in the low two bits.
constexpr std::uint8_t Volna = 0;
constexpr std::uint8_t Prekazka = 1;
constexpr std::uint8_t Zprekazky = 4;
constexpr std::uint8_t Dosazena = 8;
constexpr std::uint8_t Ram = 0x80;

constexpr int Smery[4] = {-1, 1, -SRamem, SRamem};  // up, down, left, right

// Queue entries carry the cell's steps above its framed index.
constexpr std::int32_t Polozka(std::int32_t Kroky, int Index) {
  return (Kroky << SRamemBitu) | Index;
}
constexpr std::int32_t KrokyPolozky(std::int32_t P) {
  return P >> SRamemBitu;
}
constexpr int IndexPolozky(std::int32_t P) {
  return P & ((1 << SRamemBitu) - 1);
}

// Working storage of one search; every cell enters one of the two queues at most once.
struct TPrekazkyPrace {
  std::uint8_t Stav[SRamem * SRamem];
  std::int32_t Volne[MaxBodu];     // free cells of the current level, steps rising
  std::int32_t Prekazky[MaxBodu];  // obstacle cells of the current level, then the next one's
  int Orvela = 0;
  int Televizor = 0;
  int Uroven = 0;          // obstacles on the cheapest route to the television
  std::int32_t Kroky = 0;  // its steps
};

constexpr int Index(int x, int y) {
  return (x + 1) * SRamem + y + 1;
}

bool PrepareMrizka(const TBludisteData& D, TPrekazkyPrace& P) {
  const auto Uvnitr = [&](int X, int Y) { return X >= 0 && X < D.Sirka && Y >= 0 && Y < D.Vyska; };
  if (D.Sirka < 1 || D.Sirka > MaxRozmer || D.Vyska < 1 || D.Vyska > MaxRozmer ||
      !Uvnitr(D.OrvelaX, D.OrvelaY) || !Uvnitr(D.TelevizorX, D.TelevizorY)) {
    return false;
  }
  // Only the maze and its frame are read later: columns 0..Sirka+1, rows 0..Vyska+1.
  const int W = D.Sirka;
  const int H = D.Vyska;
  std::fill(P.Stav, P.Stav + H + 2, Ram);
  for (int x = 0; x < W; ++x) {
    std::uint8_t* const Sloupec = P.Stav + Index(x, -1);
    const char16_t* const Bunky = D.Pole[x];
    Sloupec[0] = Ram;
    for (int y = 0; y < H; ++y) {
      Sloupec[y + 1] = Bunky[y] == u'.' ? Volna : Prekazka;
    }
    Sloupec[H + 1] = Ram;
  }
  std::fill(P.Stav + Index(W, -1), P.Stav + Index(W, -1) + H + 2, Ram);
  P.Orvela = Index(D.OrvelaX, D.OrvelaY);
  P.Televizor = Index(D.TelevizorX, D.TelevizorY);
  P.Stav[P.Televizor] = Volna;
  P.Stav[P.Orvela] = Dosazena;
  return true;
}

// Spreads the costs from the heroine until the television is reached; it always is, since
// every cell inside the maze can be entered.
void SpreadUrovne(TPrekazkyPrace& P) {
  P.Uroven = 0;
  P.Kroky = 0;
  if (P.Orvela == P.Televizor) {
    return;
  }
  int VolneHlava = 0;
  int VolneKonec = 0;
  int PrekazkyHlava = 0;
  int KonecUrovne = 0;  // Prekazky[PrekazkyHlava..KonecUrovne-1] belong to the current level
  int PrekazkyKonec = 0;
  P.Volne[VolneKonec++] = Polozka(0, P.Orvela);
  for (;;) {
    if (VolneHlava == VolneKonec && PrekazkyHlava == KonecUrovne) {
      if (KonecUrovne == PrekazkyKonec) {
        return;  // not reached: only when the positions were not checked
      }
      ++P.Uroven;
      KonecUrovne = PrekazkyKonec;
    }
    std::int32_t Hlava;
    if (PrekazkyHlava < KonecUrovne &&
        (VolneHlava == VolneKonec ||
         KrokyPolozky(P.Prekazky[PrekazkyHlava]) <= KrokyPolozky(P.Volne[VolneHlava]))) {
      Hlava = P.Prekazky[PrekazkyHlava++];
    } else {
      Hlava = P.Volne[VolneHlava++];
    }
    const int Bunka = IndexPolozky(Hlava);
    const std::int32_t Dalsi = KrokyPolozky(Hlava) + 1;
    // One neighbour; true when it is the television. Called once per direction, in order,
    // so that each call's direction is a constant (a loop over them stays a loop at -O2).
    const auto Zkus = [&](int Smer) {
      const int n = Bunka + Smery[Smer];
      const std::uint8_t v = P.Stav[n];
      if (v == Volna) {
        P.Stav[n] = static_cast<std::uint8_t>(Dosazena | Smer);
        if (n == P.Televizor) {
          P.Kroky = Dalsi;
          return true;
        }
        P.Volne[VolneKonec++] = Polozka(Dalsi, n);
      } else if (v == Prekazka) {
        P.Stav[n] = static_cast<std::uint8_t>(Dosazena | Zprekazky | Smer);
        P.Prekazky[PrekazkyKonec++] = Polozka(Dalsi, n);
      }
      return false;
    };
    if (Zkus(0) || Zkus(1) || Zkus(2) || Zkus(3)) {
      return;
    }
  }
}

// Follows the entering directions back from the television into the result.
void TraceTrasa(const TPrekazkyPrace& P, TPrekazky& Vysledek) {
  Vysledek.Delka = P.Kroky + 1;
  Vysledek.Pocet = P.Uroven;
  int Bunka = P.Televizor;
  for (int i = P.Kroky; i >= 0; --i) {
    const std::uint8_t v = P.Stav[Bunka];
    const bool Je = (v & Zprekazky) != 0;
    Vysledek.Body[i] = TPoint{Bunka / SRamem - 1, Bunka % SRamem - 1};
    Vysledek.Prekazka[i] = Je;
    Bunka -= Smery[v & 3];
  }
}

}  // namespace

TPrekazky TBludiste::FindPrekazky() const {
  TPrekazky Vysledek;
  TPrekazkyPrace Prace;
  if (!PrepareMrizka(*this, Prace)) {
    return Vysledek;
  }
  SpreadUrovne(Prace);
  TraceTrasa(Prace, Vysledek);
  return Vysledek;
}

}  // namespace orvela
