/*
 * Runs breadth-first searches over the free '.' cells of a maze, starting at the television and
 * moving up, down, left and right, and formats lists of cells. FindCestaLiteral and
 * FloodFromTelevizor share the caller's TDoslovnaPamet as scratch space, and each resets its
 * distance grid before filling the queue, so one instance can serve many calls. FindCestaLiteral
 * also walks back from the heroine through ever smaller distances to build a TCesta.
 * MeasureVzdalenost keeps its own vector and deque and checks bounds and free cells itself, and
 * ExpectedDelka is built on top of it.
 */
#include "tests/support/maze/Oracles.h"

#include <algorithm>
#include <deque>
#include <sstream>
#include <vector>

namespace orvela::test {

// The flood stops as soon as the heroine's cell reaches the head of the queue, so her distance is
// already set. If she shares the television's cell, that cell is never queued again, so the queue
// drains and the function returns Delka -1.
TCesta FindCestaLiteral(const TBludisteData& B, TDoslovnaPamet& W) {
  TCesta Vysledek;
  for (int x = 0; x < MaxRozmer; ++x) {
    for (int y = 0; y < MaxRozmer; ++y) {
      W.Vzdalenost[x][y] = -1;
    }
  }
  Vysledek.Delka = -1;
  W.Fronta[0] = TPoint{B.TelevizorX, B.TelevizorY};
  W.DelkaFronty = 1;
  W.Vzdalenost[B.TelevizorX][B.TelevizorY] = 0;
  for (;;) {
    const TPoint H = W.Fronta[0];
    const int d = W.Vzdalenost[H.X][H.Y];
    const auto Zkus = [&](int x, int y) {
      if (B.Pole[x][y] == u'.' && W.Vzdalenost[x][y] == -1) {
        W.Fronta[W.DelkaFronty] = TPoint{x, y};
        ++W.DelkaFronty;
        W.Vzdalenost[x][y] = d + 1;
      }
    };
    if (H.Y >= 1) {
      Zkus(H.X, H.Y - 1);
    }
    if (H.Y < B.Vyska - 1) {
      Zkus(H.X, H.Y + 1);
    }
    if (H.X >= 1) {
      Zkus(H.X - 1, H.Y);
    }
    if (H.X < B.Sirka - 1) {
      Zkus(H.X + 1, H.Y);
    }
    // The head's new neighbours are appended before the shift, so they move forward with the rest
    // of the queue.
    for (int i = 1; i < W.DelkaFronty; ++i) {
      W.Fronta[i - 1] = W.Fronta[i];
    }
    --W.DelkaFronty;
    if (W.DelkaFronty == 0) {
      return Vysledek;
    }
    if (W.Fronta[0].X == B.OrvelaX && W.Fronta[0].Y == B.OrvelaY) {
      break;
    }
  }
  TPoint Seznam[MaxRozmer * MaxRozmer];
  int Pocet = 1;
  Seznam[0] = TPoint{B.OrvelaX, B.OrvelaY};
  // Each round lowers Rozpocet by one and each step taken raises it by one, so the descent gives
  // up with Delka -1 once the rounds outnumber the steps by ten.
  int Rozpocet = 10;
  for (;;) {
    --Rozpocet;
    for (int Smer = 0; Smer < 4; ++Smer) {
      // C is read again for each direction, so after a step, the remaining directions of the same
      // round continue from the new cell.
      const TPoint C = Seznam[Pocet - 1];
      TPoint N = C;
      bool Lze = false;
      switch (Smer) {
        case 0:
          Lze = C.Y >= 1;
          N.Y = C.Y - 1;
          break;
        case 1:
          Lze = C.Y < B.Vyska - 1;
          N.Y = C.Y + 1;
          break;
        case 2:
          Lze = C.X >= 1;
          N.X = C.X - 1;
          break;
        default:
          Lze = C.X < B.Sirka - 1;
          N.X = C.X + 1;
          break;
      }
      // A step only goes to a cell with a smaller distance, so the list ends at the television,
      // whose distance is 0. Delka counts both ends: a heroine at distance 4 gives Delka 5.
      if (Lze && B.Pole[N.X][N.Y] == u'.' && W.Vzdalenost[N.X][N.Y] != -1 &&
          W.Vzdalenost[N.X][N.Y] < W.Vzdalenost[C.X][C.Y]) {
        Seznam[Pocet] = N;
        ++Pocet;
        if (N.X == B.TelevizorX && N.Y == B.TelevizorY) {
          Vysledek.Delka = Pocet;
          std::copy(Seznam, Seznam + Pocet, Vysledek.Body);
          return Vysledek;
        }
        ++Rozpocet;
      }
    }
    if (Rozpocet <= 0) {
      return Vysledek;
    }
  }
}

// Hlava reads and Konec writes into the same queue. The returned Konec counts every cell queued,
// including the television's own cell even when that cell is not free. In a free 5 x 1 corridor it
// returns 5.
int FloodFromTelevizor(const TBludisteData& B, TDoslovnaPamet& W) {
  std::fill(&W.Vzdalenost[0][0], &W.Vzdalenost[0][0] + MaxRozmer * MaxRozmer, -1);
  int Hlava = 0;
  int Konec = 1;
  W.Fronta[0] = TPoint{B.TelevizorX, B.TelevizorY};
  W.Vzdalenost[B.TelevizorX][B.TelevizorY] = 0;
  while (Hlava < Konec) {
    const TPoint H = W.Fronta[Hlava++];
    const int d = W.Vzdalenost[H.X][H.Y] + 1;
    const auto Zkus = [&](int x, int y) {
      if (B.Pole[x][y] == u'.' && W.Vzdalenost[x][y] == -1) {
        W.Vzdalenost[x][y] = d;
        W.Fronta[Konec++] = TPoint{x, y};
      }
    };
    if (H.Y >= 1) {
      Zkus(H.X, H.Y - 1);
    }
    if (H.Y < B.Vyska - 1) {
      Zkus(H.X, H.Y + 1);
    }
    if (H.X >= 1) {
      Zkus(H.X - 1, H.Y);
    }
    if (H.X < B.Sirka - 1) {
      Zkus(H.X + 1, H.Y);
    }
  }
  return Konec;
}

namespace {

// Volna checks the bounds before it reads Pole, so a neighbour just outside the grid is rejected
// instead of read.
bool Volna(const TBludisteData& B, TPoint P) {
  return P.X >= 0 && P.X < B.Sirka && P.Y >= 0 && P.Y < B.Vyska && B.Pole[P.X][P.Y] == u'.';
}

}  // namespace

int MeasureVzdalenost(const TBludisteData& B) {
  const TPoint Tv{B.TelevizorX, B.TelevizorY};
  const TPoint Orvela{B.OrvelaX, B.OrvelaY};
  // Unlike the two searches above, this one checks its inputs and returns -1 rather than reading
  // outside the grid.
  if (B.Sirka < 1 || B.Sirka > MaxRozmer || B.Vyska < 1 || B.Vyska > MaxRozmer || !Volna(B, Tv) ||
      !Volna(B, Orvela)) {
    return -1;
  }
  std::vector<int> D(static_cast<std::size_t>(MaxRozmer * MaxRozmer), -1);
  // The index follows the [x][y] layout: (1,2) maps to MaxRozmer + 2.
  const auto I = [](TPoint P) { return static_cast<std::size_t>(P.X * MaxRozmer + P.Y); };
  std::deque<TPoint> Fronta{Tv};
  D[I(Tv)] = 0;
  while (!Fronta.empty()) {
    const TPoint P = Fronta.front();
    Fronta.pop_front();
    for (const TPoint N :
         {TPoint{P.X, P.Y - 1}, TPoint{P.X, P.Y + 1}, TPoint{P.X - 1, P.Y}, TPoint{P.X + 1, P.Y}}) {
      if (Volna(B, N) && D[I(N)] < 0) {
        D[I(N)] = D[I(P)] + 1;
        Fronta.push_back(N);
      }
    }
  }
  // The result is -1 if the heroine was never reached and 0 if she stands on the television.
  return D[I(Orvela)];
}

int ExpectedDelka(const TBludisteData& B) {
  const int D = MeasureVzdalenost(B);
  // D > 0 excludes both the shared cell (0) and no way (-1). A distance of 6 gives Delka 7.
  return D > 0 ? D + 1 : -1;
}

// {(1,0),(2,0)} becomes "(1,0)(2,0)", and an empty list gives an empty string.
std::string Text(const std::vector<TPoint>& Body) {
  std::ostringstream T;
  for (const TPoint P : Body) {
    T << '(' << P.X << ',' << P.Y << ')';
  }
  return T.str();
}

}  // namespace orvela::test
