/*
 * Implements the shared checks. NovyModel hands out one of four long-lived models, each reset to
 * an empty model's content. Nacti runs the loader, turns a header exception into ChybaHlavicky and
 * then checks the model with OverModel. OverCestu compares a found path with the test oracle's
 * ExpectedDelka. Every failed check goes through Over to Selhani, which prints the broken
 * invariant to stderr and aborts, so the fuzzer records the input as a crash.
 */
#include "maze_checks.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "tests/support/maze/Oracles.h"

namespace fuzz {

using orvela::MaxRozmer;
using orvela::TBludiste;
using orvela::TCesta;
using orvela::TPoint;

namespace {

[[noreturn]] void Selhani(const char* Co) {
  std::fprintf(stderr, "invariant broken: %s\n", Co);
  std::abort();
}

}  // namespace

// Slot indexes Modely directly, so it must be 0..3. Copy-assigning from the static empty model
// resets every field, cells beyond any size included, so nothing from an earlier input stays in
// the slot.
TBludiste& NovyModel(int Slot) {
  static const auto Prazdny = std::make_unique<const TBludiste>();
  static const std::unique_ptr<TBludiste> Modely[4] = {
      std::make_unique<TBludiste>(), std::make_unique<TBludiste>(), std::make_unique<TBludiste>(),
      std::make_unique<TBludiste>()};
  TBludiste& M = *Modely[Slot];
  M = *Prazdny;
  return M;
}

void Over(bool Podminka, const char* Co) {
  if (!Podminka) {
    Selhani(Co);
  }
}

void OverModel(const TBludiste& B) {
  Over(B.Sirka <= MaxRozmer && B.Vyska <= MaxRozmer, "size at most 80");
  Over(B.PocetZvedu >= 0 && B.PocetZvedu <= orvela::MaxZvedu, "scout count 0..64");
  for (int i = 0; i < B.PocetZvedu; ++i) {
    const orvela::TZved& Z = B.Zvedove[i];
    Over(Z.DelkaTrasy >= 0 && Z.DelkaTrasy <= orvela::MaxTrasa, "patrol length 0..8");
    // An empty patrol's tail must repeat the scout's start cell, and a longer one's its last
    // patrol cell; for example, DelkaTrasy 2 requires Trasa[2..MaxTrasa-1] all equal to Trasa[1].
    const TPoint Posledni = Z.DelkaTrasy == 0 ? Z.Pos : Z.Trasa[Z.DelkaTrasy - 1];
    for (int k = Z.DelkaTrasy; k < orvela::MaxTrasa; ++k) {
      Over(Z.Trasa[k] == Posledni, "patrol tail repeats the last cell");
    }
  }
}

bool Volna(const TBludiste& B, TPoint P) {
  return P.X >= 0 && P.X < B.Sirka && P.Y >= 0 && P.Y < B.Vyska && B.Pole[P.X][P.Y] == u'.';
}

void OverCestu(const TBludiste& B, const TCesta& C) {
  // A negative oracle value means no path, and only then may FindCesta give Delka -1.
  const int D = orvela::test::ExpectedDelka(B);
  if (C.Delka == -1) {
    Over(D < 0, "a path exists but none was found");
    return;
  }
  Over(C.Delka == D, "path length is the shortest distance plus one");
  Over(C.Body[0] == (TPoint{B.OrvelaX, B.OrvelaY}), "path starts at the heroine");
  Over(C.Body[C.Delka - 1] == (TPoint{B.TelevizorX, B.TelevizorY}), "path ends at the television");
  for (int i = 0; i < C.Delka; ++i) {
    Over(Volna(B, C.Body[i]), "path cell free and inside the maze");
    if (i > 0) {
      const int dX = C.Body[i].X - C.Body[i - 1].X;
      const int dY = C.Body[i].Y - C.Body[i - 1].Y;
      Over(dX * dX + dY * dY == 1, "path cells are neighbours");
    }
  }
}

int Nacti(TBludiste& B, std::string_view Bajty) {
  // Starts at ChybaHlavicky so that a thrown EMazeHeaderError leaves -1. OverModel still runs on
  // whatever the interrupted load left.
  int Vysledek = ChybaHlavicky;
  try {
    Vysledek = B.LoadFromBytes(Bajty, "fuzz.txt");
    Over(Vysledek == 0 || Vysledek == 2 || Vysledek == 3, "load result 0, 2 or 3");
  } catch (const orvela::EMazeHeaderError&) {
  }
  OverModel(B);
  return Vysledek;
}

bool StejnyZved(const orvela::TZved& A, const orvela::TZved& B) {
  if (!(A.Pos == B.Pos) || A.DelkaTrasy != B.DelkaTrasy) {
    return false;
  }
  for (int k = 0; k < orvela::MaxTrasa; ++k) {
    if (!(A.Trasa[k] == B.Trasa[k])) {
      return false;
    }
  }
  return true;
}

// Cells are compared only inside A's size, and scouts only up to PocetZvedu, so what lies beyond
// these may differ.
bool StejnyObsah(const TBludiste& A, const TBludiste& B) {
  if (A.Sirka != B.Sirka || A.Vyska != B.Vyska || A.OrvelaX != B.OrvelaX ||
      A.OrvelaY != B.OrvelaY || A.TelevizorX != B.TelevizorX || A.TelevizorY != B.TelevizorY ||
      A.PocetZvedu != B.PocetZvedu) {
    return false;
  }
  for (int x = 0; x < A.Sirka; ++x) {
    for (int y = 0; y < A.Vyska; ++y) {
      if (A.Pole[x][y] != B.Pole[x][y]) {
        return false;
      }
    }
  }
  for (int i = 0; i < A.PocetZvedu; ++i) {
    if (!StejnyZved(A.Zvedove[i], B.Zvedove[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace fuzz
