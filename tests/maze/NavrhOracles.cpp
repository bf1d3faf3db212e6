/*
 * Slow, direct versions of the maze's time-dependent searches, used as oracles. A scout's cell at
 * step t comes from ZvedVCase. The heroine is caught when a scout stands on her new cell after a
 * step, or when a scout swaps cells with her during it. SimulujTahy plays a move string under that
 * rule, VrstvyDosahu grows the reachable cells one step at a time, and BfsBezpecnaOd reads off the
 * first step at which the television appears. NebezpeciBrute counts scout visits per cell over one
 * period, and VzdalenostiOdTelevize gives plain distances that ignore scouts.
 */
#include "NavrhOracles.h"

#include <algorithm>
#include <deque>

#include "AnalyzaOracles.h"

namespace orvela::test {
namespace {

bool Uvnitr(const TBludisteData& D, TPoint P) {
  return P.X >= 0 && P.X < D.Sirka && P.Y >= 0 && P.Y < D.Vyska;
}

bool Volna(const TBludisteData& D, TPoint P) {
  // Only '.' cells can be walked on; any other cell blocks, and so does anything outside the maze.
  return Uvnitr(D, P) && D.Pole[P.X][P.Y] == u'.';
}

std::vector<TPoint> Zvedove(const TBludisteData& D, std::int64_t t) {
  std::vector<TPoint> Kde;
  // The count is clamped to the range 0 to MaxZvedu. For t = -1 the index works out as (-1 + 1680)
  // % 1680 = 1679.
  for (int i = 0; i < std::clamp(D.PocetZvedu, 0, MaxZvedu); ++i) {
    // Negative steps: one more whole period of 1680 is a multiple of every patrol's.
    Kde.push_back(ZvedVCase(D.Zvedove[i], ((t % 1680) + 1680) % 1680));
  }
  return Kde;
}

bool Obsahuje(const std::vector<TPoint>& V, TPoint P) {
  return std::find(V.begin(), V.end(), P) != V.end();
}

// Caught at step t + 1 going from Z to Na.
bool Chycena(const TBludisteData& D, TPoint Z, TPoint Na, std::int64_t t) {
  const std::vector<TPoint> Ted = Zvedove(D, t);
  const std::vector<TPoint> Pak = Zvedove(D, t + 1);
  if (Obsahuje(Pak, Na)) {
    return true;
  }
  for (std::size_t i = 0; i < Ted.size(); ++i) {
    // A scout that was on Na at t and is on Z at t + 1 has crossed the heroine's path. Waiting in
    // place is excluded here, since a scout ending on her cell is already caught by the check
    // above.
    if (!(Z == Na) && Ted[i] == Na && Pak[i] == Z) {
      return true;
    }
  }
  return false;
}

bool PodleRadku(TPoint A, TPoint B) {
  // Reading order, row first, so each layer is sorted the same way whatever order its cells were
  // found in.
  return A.Y != B.Y ? A.Y < B.Y : A.X < B.X;
}

}  // namespace

TSimulace SimulujTahy(const TBludisteData& D, const std::string& Tahy) {
  TSimulace S;
  TPoint P{D.OrvelaX, D.OrvelaY};
  const TPoint Tv{D.TelevizorX, D.TelevizorY};
  S.Bunka = P;
  // The start is checked for a scout at step 0 before it is checked for the television, so a start
  // on both counts as caught.
  if (Obsahuje(Zvedove(D, 0), P)) {
    S.Vysledek = "caught";
    return S;
  }
  if (P == Tv) {
    S.Vysledek = "reached";
    return S;
  }
  std::int64_t t = 0;
  for (const char C : Tahy) {
    TPoint Na = P;
    if (C == '<') {
      --Na.X;
    } else if (C == '>') {
      ++Na.X;
    } else if (C == '^') {
      --Na.Y;
    } else if (C == 'v') {
      ++Na.Y;
    } else if (C != '.') {
      S.Vysledek = "invalid";
      S.Kroku = t + 1;
      S.Bunka = P;
      return S;
    }
    // An unknown character or a move into a blocked cell ends as invalid. Kroku is then the number
    // of the refused step and Bunka the cell before it. The character '.' means waiting, which
    // still needs the current cell to be free.
    if (!Volna(D, Na)) {
      S.Vysledek = "invalid";
      S.Kroku = t + 1;
      S.Bunka = P;
      return S;
    }
    // Capture is judged from the cells before and after the move and checked before reaching. So
    // stepping onto the television just as a scout arrives there counts as caught.
    const bool Chyceni = Chycena(D, P, Na, t);
    P = Na;
    ++t;
    S.Kroku = t;
    S.Bunka = P;
    if (Chyceni) {
      S.Vysledek = "caught";
      return S;
    }
    if (P == Tv) {
      S.Vysledek = "reached";
      return S;
    }
  }
  S.Vysledek = "unfinished";
  return S;
}

std::vector<std::vector<TPoint>> VrstvyDosahu(const TBludisteData& D, TPoint Odkud, std::int64_t Od,
                                              std::int64_t Horizont) {
  std::vector<std::vector<TPoint>> Vrstvy;
  const TPoint Tv{D.TelevizorX, D.TelevizorY};
  std::vector<TPoint> Tady;
  if (Volna(D, Odkud) && !Obsahuje(Zvedove(D, Od), Odkud)) {
    Tady.push_back(Odkud);
  }
  // Layer k holds the cells the heroine can be on at step Od + k. The loop stops once the
  // television is in a layer or at k = Horizont, so it returns at most Horizont + 1 layers. Once a
  // layer is empty, empty layers follow until that point.
  for (std::int64_t k = 0;; ++k) {
    std::sort(Tady.begin(), Tady.end(), PodleRadku);
    Vrstvy.push_back(Tady);
    if (Obsahuje(Tady, Tv) || k >= Horizont) {
      return Vrstvy;
    }
    std::vector<TPoint> Dalsi;
    for (const TPoint Z : Tady) {
      // The fifth choice is waiting in place.
      const TPoint Kam[5] = {{Z.X, Z.Y - 1}, {Z.X, Z.Y + 1}, {Z.X - 1, Z.Y}, {Z.X + 1, Z.Y}, Z};
      for (const TPoint N : Kam) {
        if (Volna(D, N) && !Obsahuje(Dalsi, N) && !Chycena(D, Z, N, Od + k)) {
          Dalsi.push_back(N);
        }
      }
    }
    Tady = std::move(Dalsi);
  }
}

std::int64_t BfsBezpecnaOd(const TBludisteData& D, TPoint Odkud, std::int64_t Od,
                           std::int64_t Horizont) {
  const TPoint Tv{D.TelevizorX, D.TelevizorY};
  if (!Volna(D, Tv)) {
    return -1;
  }
  const auto Vrstvy = VrstvyDosahu(D, Odkud, Od, Horizont);
  // The index of the last layer is the step count: a television found in the last of four layers
  // gives 3.
  return Obsahuje(Vrstvy.back(), Tv) ? static_cast<std::int64_t>(Vrstvy.size()) - 1 : -1;
}

std::vector<std::int32_t> NebezpeciBrute(const TBludisteData& D) {
  // Cells are indexed y * Sirka + x, row by row, unlike Pole's [x][y]. A cell holding two scouts
  // at the same step counts once for that step.
  std::vector<std::int32_t> Pocet(static_cast<std::size_t>(D.Sirka * D.Vyska), 0);
  const std::int64_t P = Perioda(D);
  for (std::int64_t t = 0; t < P; ++t) {
    const std::vector<TPoint> Kde = Zvedove(D, t);
    for (int y = 0; y < D.Vyska; ++y) {
      for (int x = 0; x < D.Sirka; ++x) {
        Pocet[static_cast<std::size_t>(y * D.Sirka + x)] += Obsahuje(Kde, TPoint{x, y}) ? 1 : 0;
      }
    }
  }
  return Pocet;
}

std::vector<std::int32_t> VzdalenostiOdTelevize(const TBludisteData& D) {
  std::vector<std::int32_t> V(static_cast<std::size_t>(D.Sirka * D.Vyska), -1);
  const auto I = [&](TPoint P) { return static_cast<std::size_t>(P.Y * D.Sirka + P.X); };
  const TPoint Tv{D.TelevizorX, D.TelevizorY};
  // Breadth-first search from the television over '.' cells, ignoring scouts. The television gets
  // 0 even if its own cell is not '.', and unreached cells keep -1.
  std::deque<TPoint> Fronta{Tv};
  V[I(Tv)] = 0;
  while (!Fronta.empty()) {
    const TPoint P = Fronta.front();
    Fronta.pop_front();
    for (const TPoint N :
         {TPoint{P.X, P.Y - 1}, TPoint{P.X, P.Y + 1}, TPoint{P.X - 1, P.Y}, TPoint{P.X + 1, P.Y}}) {
      if (Volna(D, N) && V[I(N)] < 0) {
        V[I(N)] = V[I(P)] + 1;
        Fronta.push_back(N);
      }
    }
  }
  return V;
}

}  // namespace orvela::test
