#include "maze/Nebezpeci.h"

#include <algorithm>
#include <numeric>

#include "maze/Hlidky.h"

namespace orvela {

std::int32_t PeriodaHlidek(const TBludisteData& D) {
  std::int32_t P = 1;
  for (int i = 0; i < std::clamp(D.PocetZvedu, 0, MaxZvedu); ++i) {
    const std::int32_t L = std::clamp(D.Zvedove[i].DelkaTrasy, 0, MaxTrasa);
    if (L > 0) {
      P = std::lcm(P, 2 * L);
    }
  }
  return P;
}

// Each scout's cells over its own period come from ZvedNaKroku once; then every step of the
// common period stamps the cells its scouts stand on, so that a cell two scouts share at one step
// counts that step once.
TNebezpeci CountNebezpeci(const TBludisteData& D) {
  TNebezpeci N;
  if (D.Sirka < 1 || D.Sirka > MaxRozmer || D.Vyska < 1 || D.Vyska > MaxRozmer) {
    return N;
  }
  N.Perioda = PeriodaHlidek(D);
  N.Sirka = D.Sirka;
  N.Vyska = D.Vyska;
  const auto Bunek = static_cast<std::size_t>(D.Sirka) * static_cast<std::size_t>(D.Vyska);
  N.Pocet.assign(Bunek, 0);
  constexpr int MaxKolo = 2 * MaxTrasa;
  struct TKolo {
    std::int32_t Bunky[MaxKolo];  // row-major index, -1 outside the maze
    int Delka;
  };
  TKolo Kola[MaxZvedu];
  int Pocet = 0;
  for (int i = 0; i < std::clamp(D.PocetZvedu, 0, MaxZvedu); ++i) {
    const TZved& Z = D.Zvedove[i];
    TKolo& K = Kola[Pocet];
    K.Delka = std::max(1, 2 * std::clamp(Z.DelkaTrasy, 0, MaxTrasa));
    bool Uvnitr = false;
    for (int k = 0; k < K.Delka; ++k) {
      const TPoint B = ZvedNaKroku(Z, k);
      const bool Tady = B.X >= 0 && B.X < D.Sirka && B.Y >= 0 && B.Y < D.Vyska;
      K.Bunky[k] = Tady ? B.Y * D.Sirka + B.X : -1;
      Uvnitr = Uvnitr || Tady;
    }
    Pocet += Uvnitr ? 1 : 0;
  }
  std::vector<std::int32_t> Razitko(Bunek, -1);  // the latest step that counted the cell
  std::int32_t* const Vysledek = N.Pocet.data();
  std::int32_t* const R = Razitko.data();
  int Faze[MaxZvedu] = {};
  for (std::int32_t t = 0; t < N.Perioda; ++t) {
    for (int k = 0; k < Pocet; ++k) {
      const std::int32_t B = Kola[k].Bunky[Faze[k]];
      Faze[k] = Faze[k] + 1 == Kola[k].Delka ? 0 : Faze[k] + 1;
      if (B >= 0 && R[B] != t) {
        R[B] = t;
        ++Vysledek[B];
      }
    }
  }
  return N;
}

}  // namespace orvela
