/*
 * Checks FindPrekazky's route and FindBezpecnaCesta's way against their own invariants and against
 * FindCesta's length. CheckAnalysis runs the three searches and, when the scouts' state space is
 * too large, searches the way on a copy with trailing scouts dropped. For a size or figure out of
 * range it checks only that both results are empty. Otherwise CheckPrekazky and CheckBezpecna walk
 * each result cell by cell and abort through the local Over at the first broken invariant.
 */
#include "search_checks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>

#include "maze/Hlidky.h"

namespace {

using orvela::TPoint;

void Over(bool Podminka, const char* Co) {
  if (!Podminka) {
    std::fprintf(stderr, "analysis invariant broken: %s\n", Co);
    std::abort();
  }
}

bool Uvnitr(const orvela::TBludiste& B, TPoint P) {
  return P.X >= 0 && P.X < B.Sirka && P.Y >= 0 && P.Y < B.Vyska;
}

// The Manhattan distance must be exactly 1, so a cell is not its own neighbour; CheckBezpecna
// allows a wait separately.
bool Sousede(TPoint A, TPoint B) {
  return std::abs(A.X - B.X) + std::abs(A.Y - B.Y) == 1;
}

void CheckPrekazky(const orvela::TBludiste& B, const orvela::TPrekazky& R, int DelkaCesty) {
  const TPoint Orvela{B.OrvelaX, B.OrvelaY};
  const TPoint Tv{B.TelevizorX, B.TelevizorY};
  Over(R.Pocet >= 0, "every maze in range has a route once obstacles are cleared");
  Over(R.Delka >= 1 && R.Delka <= orvela::MaxBodu, "route length 1..6400");
  Over(R.Pocet <= R.Delka, "obstacles at most the route's cells");
  Over(R.Body[0] == Orvela, "route starts at the heroine");
  Over(R.Body[R.Delka - 1] == Tv, "route ends at the television");
  // Each step moves one cell, so Delka cells cover at most Delka - 1 of Manhattan distance; for
  // example, heroine (0, 0) and television (3, 2) need Delka >= 6.
  Over(R.Delka - 1 >= std::abs(Orvela.X - Tv.X) + std::abs(Orvela.Y - Tv.Y),
       "route no shorter than the distance");
  int Pocet = 0;
  for (int i = 0; i < R.Delka; ++i) {
    const TPoint P = R.Body[i];
    Over(Uvnitr(B, P), "route cell inside the maze");
    Over(i == 0 || Sousede(R.Body[i - 1], P), "route cells are neighbours");
    // The route's end cells are never counted as obstacles, even when they are not free.
    const bool Prekazka = B.Pole[P.X][P.Y] != u'.' && i != 0 && i != R.Delka - 1;
    Over(R.Prekazka[i] == Prekazka, "exactly the route's obstacle cells are marked");
    Pocet += Prekazka ? 1 : 0;
  }
  Over(Pocet == R.Pocet, "Pocet is the number of marked cells");
  // DelkaCesty is FindCesta's cell count, -1 when it found no path; with a path, the route must be
  // obstacle-free and exactly that long.
  if (DelkaCesty > 0) {
    Over(R.Pocet == 0 && R.Delka == DelkaCesty, "with a path, no obstacle and its length");
  }
  const bool Volne = B.Pole[Orvela.X][Orvela.Y] == u'.' && B.Pole[Tv.X][Tv.Y] == u'.';
  // With both ends free and distinct, an obstacle-free route is a path through free cells, so
  // FindCesta must have found one of the same length.
  if (R.Pocet == 0 && Volne && !(Orvela == Tv)) {
    Over(DelkaCesty == R.Delka, "a route without obstacles is a path FindCesta finds");
  }
}

void CheckBezpecna(const orvela::TBludiste& B, const orvela::TBezpecnaCesta& C, int DelkaCesty) {
  const TPoint Orvela{B.OrvelaX, B.OrvelaY};
  const TPoint Tv{B.TelevizorX, B.TelevizorY};
  if (C.Kroku < 0) {
    Over(C.Kroku == -1 && C.Body.empty(), "no way: Kroku -1 and no cells");
    // No way is accepted only with scouts, with no path from FindCesta, or with the heroine on the
    // television's cell.
    Over(B.PocetZvedu > 0 || DelkaCesty < 0 || Orvela == Tv, "without scouts the path is a way");
    return;
  }
  Over(C.Body.size() == static_cast<std::size_t>(C.Kroku) + 1, "Kroku + 1 cells");
  // 80 * 80 cells times the largest common period of 1680 is the most states there can be; the
  // breadth-first search reaches each state once, so the step count stays below it.
  Over(static_cast<long long>(C.Kroku) < 80LL * 80 * 1680, "Kroku below the states");
  Over(C.Body.front() == Orvela, "way starts at the heroine");
  Over(C.Body.back() == Tv, "way ends at the television");
  if (DelkaCesty > 0) {
    Over(C.Kroku >= DelkaCesty - 1, "way no shorter than the path");
    Over(B.PocetZvedu > 0 || C.Kroku == DelkaCesty - 1, "without scouts the way is the path");
  } else {
    Over(Orvela == Tv, "a way needs a path");
  }
  // Clamping keeps a PocetZvedu outside 0..MaxZvedu from indexing past Zvedove.
  const int Zvedu = std::clamp(B.PocetZvedu, 0, orvela::MaxZvedu);
  for (std::size_t t = 0; t < C.Body.size(); ++t) {
    const TPoint P = C.Body[t];
    Over(Uvnitr(B, P) && B.Pole[P.X][P.Y] == u'.', "way cell free and inside the maze");
    Over(t == 0 || P == C.Body[t - 1] || Sousede(C.Body[t - 1], P),
         "each step a move to a neighbour or a wait");
    for (int k = 0; k < Zvedu; ++k) {
      const auto Krok = static_cast<std::int64_t>(t);
      Over(!(orvela::ZvedNaKroku(B.Zvedove[k], Krok) == P), "never on a scout's cell");
      // A move is refused when a scout crosses the same edge the opposite way between steps t - 1
      // and t; a wait cannot swap cells.
      Over(t == 0 || P == C.Body[t - 1] ||
               !(orvela::ZvedNaKroku(B.Zvedove[k], Krok - 1) == P &&
                 orvela::ZvedNaKroku(B.Zvedove[k], Krok) == C.Body[t - 1]),
           "never swaps cells with a scout");
    }
  }
}

// A bound of the states the way past the scouts may search: cells times the common period. A
// size outside 1..80 is refused before any search, whatever its product: no states.
long long Stavu(const orvela::TBludiste& B) {
  if (B.Sirka < 1 || B.Sirka > orvela::MaxRozmer || B.Vyska < 1 || B.Vyska > orvela::MaxRozmer) {
    return 0;
  }
  long long Perioda = 1;
  for (int k = 0; k < std::clamp(B.PocetZvedu, 0, orvela::MaxZvedu); ++k) {
    // Each period is taken as 2 * DelkaTrasy, with the length clamped to 1..MaxTrasa. For example,
    // patrols of lengths 3 and 4 give lcm(6, 8) = 24, so a 20 x 20 maze has 9,600 states.
    Perioda = std::lcm(Perioda, 2LL * std::clamp(B.Zvedove[k].DelkaTrasy, 1, orvela::MaxTrasa));
  }
  return static_cast<long long>(B.Sirka) * B.Vyska * Perioda;
}

// The instrumented way past the scouts takes some 35 ns per state, 350 ms for the largest
// state space; above this bound it runs on a copy of the maze without its last scouts.
constexpr long long MaxStavu = 1'500'000;

}  // namespace

void CheckAnalysis(orvela::TBludiste& B) {
  // Only FindCesta's length is kept; the result lives on the heap, as does FindPrekazky's.
  const int DelkaCesty = std::make_unique<orvela::TCesta>(B.FindCesta())->Delka;
  const auto R = std::make_unique<orvela::TPrekazky>(B.FindPrekazky());
  const orvela::TBludiste* Hledane = &B;
  std::unique_ptr<orvela::TBludiste> Kopie;
  if (Stavu(B) > MaxStavu) {
    Kopie = std::make_unique<orvela::TBludiste>(B);
    // Without scouts the period is 1 and 6,400 cells lie within the bound: this ends.
    while (Kopie->PocetZvedu > 0 && Stavu(*Kopie) > MaxStavu) {
      --Kopie->PocetZvedu;
    }
    Hledane = Kopie.get();
  }
  const orvela::TBezpecnaCesta C = Hledane->FindBezpecnaCesta();
  // Repeats the searches' own range test: out of range, both analyses must report nothing.
  const bool VRozsahu = B.Sirka >= 1 && B.Sirka <= orvela::MaxRozmer && B.Vyska >= 1 &&
                        B.Vyska <= orvela::MaxRozmer && Uvnitr(B, TPoint{B.OrvelaX, B.OrvelaY}) &&
                        Uvnitr(B, TPoint{B.TelevizorX, B.TelevizorY});
  if (!VRozsahu) {
    Over(R->Pocet == -1 && R->Delka == 0, "out of range: Pocet -1, Delka 0");
    Over(C.Kroku == -1 && C.Body.empty(), "out of range: Kroku -1");
    return;
  }
  CheckPrekazky(B, *R, DelkaCesty);
  // The way is checked against Hledane, because its scouts are the ones the search avoided; the
  // obstacle route uses B.
  CheckBezpecna(*Hledane, C, DelkaCesty);
}
