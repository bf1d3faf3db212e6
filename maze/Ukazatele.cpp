// MeasureUkazatele and the count of fewest-step safe ways.
//
// The count runs forward over the steps 0..N of the fewest-step way: layer t holds, for each
// cell, how many strings of t moves bring her there at step t, never caught. A state can lie on
// a way of N steps only when the cell's distance to the television through free cells (scouts
// left aside) is at most N - t, so only those states are kept: the layers stay a band around
// the fewest-step ways. Counts stop at MaxBezpecnychCest. A string of N moves that reached the
// television earlier would be a shorter safe way, so every string counted ends there first at
// step N.
#include "maze/Ukazatele.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "maze/BezpecnaCesta.h"
#include "maze/Hlidky.h"
#include "maze/Nebezpeci.h"

namespace orvela {
namespace {

// The grid with a frame of one cell on every side: cell (x, y) is entry (x + 1) * SRamem + y + 1,
// so that a neighbour needs no range test.
constexpr int SRamem = MaxRozmer + 2;
constexpr int Bunek = SRamem * SRamem;
constexpr int Index(int X, int Y) {
  return (X + 1) * SRamem + Y + 1;
}
// Up, down, left, right, the wait.
constexpr int Posun[5] = {-1, 1, -SRamem, SRamem, 0};
constexpr int Cekat = 4;

struct TPraceCest {
  std::int32_t Vzdalenost[Bunek];  // steps to the television through free cells, -1 never
  std::int32_t Obsazeno[Bunek];    // the last step at which a scout stands on the cell
  std::int32_t Zakaz[Bunek][4];    // the last step into which a move out of the cell swaps
  std::int32_t Pocet[2][Bunek];    // the counts of the current and the next layer
  std::vector<std::int32_t> Vrstva[2];
  std::vector<std::int32_t> Fronta;
};

thread_local std::unique_ptr<TPraceCest> PraceCest;
thread_local std::unique_ptr<TBludiste> Kopie;

bool Volna(const TBludisteData& D, int X, int Y) {
  return X >= 0 && X < D.Sirka && Y >= 0 && Y < D.Vyska && D.Pole[X][Y] == u'.';
}

int VolnychSousedu(const TBludisteData& D, int X, int Y) {
  return Volna(D, X, Y - 1) + Volna(D, X, Y + 1) + Volna(D, X - 1, Y) + Volna(D, X + 1, Y);
}

// The shape figures: free cells, dead ends, junctions, loops.
void MeasureTvar(const TBludisteData& D, TUkazatele& U) {
  const int W = std::clamp(D.Sirka, 0, MaxRozmer);
  const int H = std::clamp(D.Vyska, 0, MaxRozmer);
  int Hran = 0;
  int Casti = 0;
  std::vector<bool> Videna(static_cast<std::size_t>(W * H), false);
  std::vector<TPoint> Fronta;
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      if (!Volna(D, x, y)) {
        continue;
      }
      ++U.Volnych;
      const int Sousedu = VolnychSousedu(D, x, y);
      U.Slepych += Sousedu == 1 ? 1 : 0;
      U.Krizovatek += Sousedu >= 3 ? 1 : 0;
      Hran += Volna(D, x + 1, y) + Volna(D, x, y + 1);
      if (Videna[static_cast<std::size_t>(y * W + x)]) {
        continue;
      }
      // A new connected part: flood it.
      ++Casti;
      Videna[static_cast<std::size_t>(y * W + x)] = true;
      Fronta.assign(1, TPoint{x, y});
      while (!Fronta.empty()) {
        const TPoint P = Fronta.back();
        Fronta.pop_back();
        for (const TPoint S : {TPoint{P.X, P.Y - 1}, TPoint{P.X, P.Y + 1}, TPoint{P.X - 1, P.Y},
                               TPoint{P.X + 1, P.Y}}) {
          if (Volna(D, S.X, S.Y) && !Videna[static_cast<std::size_t>(S.Y * W + S.X)]) {
            Videna[static_cast<std::size_t>(S.Y * W + S.X)] = true;
            Fronta.push_back(S);
          }
        }
      }
    }
  }
  U.Smycek = Hran - U.Volnych + Casti;
}

void MeasureCesta(const TCesta& C, const TBludisteData& D, TUkazatele& U) {
  U.DelkaCesty = C.Delka;
  if (C.Delka < 1) {
    return;
  }
  U.Odboceni = 0;
  U.Rozhodnuti = 0;
  for (int i = 0; i < C.Delka; ++i) {
    U.Rozhodnuti += VolnychSousedu(D, C.Body[i].X, C.Body[i].Y) >= 3 ? 1 : 0;
    if (i > 0 && i + 1 < C.Delka) {
      const TPoint A = C.Body[i - 1];
      const TPoint B = C.Body[i];
      const TPoint N = C.Body[i + 1];
      U.Odboceni += (B.X - A.X != N.X - B.X || B.Y - A.Y != N.Y - B.Y) ? 1 : 0;
    }
  }
}

void MeasureBezpecna(const TBezpecnaCesta& C, const TBludisteData& D, TUkazatele& U) {
  U.Kroku = C.Kroku;
  if (C.Kroku < 0) {
    return;
  }
  U.Cekani = 0;
  for (std::size_t t = 0; t + 1 < C.Body.size(); ++t) {
    U.Cekani += C.Body[t] == C.Body[t + 1] ? 1 : 0;
  }
  const int Zvedu = std::clamp(D.PocetZvedu, 0, MaxZvedu);
  std::int32_t Nejblize = -1;
  for (std::size_t t = 0; t < C.Body.size(); ++t) {
    const TPoint O = C.Body[t];
    for (int i = 0; i < Zvedu; ++i) {
      const TPoint Z = ZvedNaKroku(D.Zvedove[i], static_cast<std::int64_t>(t));
      if (Z.X < 0 || Z.X >= D.Sirka || Z.Y < 0 || Z.Y >= D.Vyska) {
        continue;
      }
      const std::int32_t Vzdalenost = std::abs(Z.X - O.X) + std::abs(Z.Y - O.Y);
      Nejblize = Nejblize < 0 ? Vzdalenost : std::min(Nejblize, Vzdalenost);
    }
  }
  U.Nejblize = Nejblize;
}

}  // namespace

std::int32_t CountBezpecneCesty(const TBludisteData& D, std::int32_t Kroku) {
  if (Kroku < 0 || D.Sirka < 1 || D.Sirka > MaxRozmer || D.Vyska < 1 || D.Vyska > MaxRozmer ||
      !Volna(D, D.OrvelaX, D.OrvelaY) || !Volna(D, D.TelevizorX, D.TelevizorY)) {
    return 0;
  }
  if (Kroku == 0) {
    return 1;
  }
  if (!PraceCest) {
    PraceCest = std::make_unique<TPraceCest>();
  }
  TPraceCest& P = *PraceCest;
  std::fill(std::begin(P.Vzdalenost), std::end(P.Vzdalenost), -1);
  std::fill(std::begin(P.Obsazeno), std::end(P.Obsazeno), -1);
  std::fill(&P.Zakaz[0][0], &P.Zakaz[0][0] + Bunek * 4, -1);

  // Distances to the television through free cells.
  const int Televizor = Index(D.TelevizorX, D.TelevizorY);
  P.Fronta.assign(1, Televizor);
  P.Vzdalenost[Televizor] = 0;
  for (std::size_t Hlava = 0; Hlava < P.Fronta.size(); ++Hlava) {
    const int B = P.Fronta[Hlava];
    const int X = B / SRamem - 1;
    const int Y = B % SRamem - 1;
    const TPoint Sousede[4] = {{X, Y - 1}, {X, Y + 1}, {X - 1, Y}, {X + 1, Y}};
    for (const TPoint S : Sousede) {
      const int N = Index(S.X, S.Y);
      if (Volna(D, S.X, S.Y) && P.Vzdalenost[N] < 0) {
        P.Vzdalenost[N] = P.Vzdalenost[B] + 1;
        P.Fronta.push_back(N);
      }
    }
  }
  const int Orvela = Index(D.OrvelaX, D.OrvelaY);
  if (P.Vzdalenost[Orvela] < 0 || P.Vzdalenost[Orvela] > Kroku) {
    return 0;
  }

  // Each scout's framed cells over its own period, -1 outside the maze.
  struct THlidka {
    std::int32_t Bunky[2 * MaxTrasa];
    int Kolo;
  };
  const int Zvedu = std::clamp(D.PocetZvedu, 0, MaxZvedu);
  THlidka Hlidky[MaxZvedu];
  for (int i = 0; i < Zvedu; ++i) {
    const TZved& Z = D.Zvedove[i];
    Hlidky[i].Kolo = std::max(1, 2 * std::clamp(Z.DelkaTrasy, 0, MaxTrasa));
    for (int k = 0; k < Hlidky[i].Kolo; ++k) {
      const TPoint B = ZvedNaKroku(Z, k);
      const bool Uvnitr = B.X >= 0 && B.X < D.Sirka && B.Y >= 0 && B.Y < D.Vyska;
      Hlidky[i].Bunky[k] = Uvnitr ? Index(B.X, B.Y) : -1;
    }
  }

  int Ted = 0;
  P.Vrstva[0].assign(1, Orvela);
  P.Vrstva[1].clear();
  P.Pocet[0][Orvela] = 1;
  for (std::int32_t t = 0; t < Kroku && !P.Vrstva[Ted].empty(); ++t) {
    const std::int32_t t1 = t + 1;
    for (int i = 0; i < Zvedu; ++i) {
      const THlidka& H = Hlidky[i];
      const int Z = H.Bunky[t % H.Kolo];
      const int Na = H.Bunky[t1 % H.Kolo];
      if (Na < 0) {
        continue;
      }
      P.Obsazeno[Na] = t1;
      // She may not go from Na to Z while the scout goes from Z to Na.
      if (Z >= 0) {
        for (int Smer = 0; Smer < 4; ++Smer) {
          if (Na + Posun[Smer] == Z) {
            P.Zakaz[Na][Smer] = t1;
          }
        }
      }
    }
    const int Pak = 1 - Ted;
    std::int32_t* const Odkud = P.Pocet[Ted];
    std::int32_t* const Kam = P.Pocet[Pak];
    std::vector<std::int32_t>& Dalsi = P.Vrstva[Pak];
    for (const std::int32_t B : P.Vrstva[Ted]) {
      const std::int32_t Pocet = Odkud[B];
      Odkud[B] = 0;
      for (int Smer = 0; Smer < 5; ++Smer) {
        const int N = B + Posun[Smer];
        const std::int32_t V = P.Vzdalenost[N];
        if (V < 0 || V > Kroku - t1 || P.Obsazeno[N] == t1 ||
            (Smer != Cekat && P.Zakaz[B][Smer] == t1)) {
          continue;
        }
        if (Kam[N] == 0) {
          Dalsi.push_back(N);
        }
        Kam[N] = std::min(Kam[N] + Pocet, MaxBezpecnychCest);
      }
    }
    P.Vrstva[Ted].clear();
    Ted = Pak;
  }
  const std::int32_t Vysledek = P.Pocet[Ted][Televizor];
  for (const std::int32_t B : P.Vrstva[Ted]) {
    P.Pocet[Ted][B] = 0;
  }
  P.Vrstva[Ted].clear();
  return Vysledek;
}

TUkazatele MeasureUkazatele(const TBludisteData& D) {
  TUkazatele U;
  U.Sirka = D.Sirka;
  U.Vyska = D.Vyska;
  U.Zvedu = D.PocetZvedu;
  U.Perioda = PeriodaHlidek(D);
  MeasureTvar(D, U);
  if (!Kopie) {
    Kopie = std::make_unique<TBludiste>();
  }
  static_cast<TBludisteData&>(*Kopie) = D;
  MeasureCesta(Kopie->FindCesta(), D, U);
  U.Prekazek = Kopie->FindPrekazky().Pocet;
  MeasureBezpecna(FindBezpecnaCestaOd(D, TPoint{D.OrvelaX, D.OrvelaY}, 0), D, U);
  if (U.Kroku >= 0 && U.DelkaCesty > 0) {
    U.Zdrzeni = U.Kroku - (U.DelkaCesty - 1);
  }
  U.BezpecnychCest = CountBezpecneCesty(D, U.Kroku);
  return U;
}

}  // namespace orvela
