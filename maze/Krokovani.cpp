/*
 * Moves the shown step within its bounds and lists the cells that a step shows.
 */
#include "maze/Krokovani.h"

#include <algorithm>

namespace orvela {

std::int32_t PosunKrok(std::int32_t Krok, int Tag, bool Hlidky, std::int32_t DelkaCesty) {
  // With an empty path, DelkaCesty 0 gives a top of -1, so Tag 1 never leaves -1. With DelkaCesty
  // 5, step 4 stays at 4.
  const std::int32_t Nejvyssi = Hlidky ? NejvyssiKrokHlidek : DelkaCesty - 1;
  if (Tag == 1 && Krok < Nejvyssi) {
    return Krok + 1;
  }
  if (Tag == -1 && Krok > -1) {
    return Krok - 1;
  }
  return Krok;
}

TBunkyKroku BunkyKroku(const TBludisteData& Data, const TCesta& Cesta, std::int32_t Krok) {
  TBunkyKroku Vysledek;
  if (JsouHlidky(Data)) {
    // Step -1 fails this test and shows no cells.
    if (Krok >= 0 && Krok <= NejvyssiKrokHlidek) {
      const int Zvedu = std::clamp(Data.PocetZvedu, 0, MaxZvedu);
      for (int S = 0; S < Zvedu; ++S) {
        Vysledek.Bunky[Vysledek.Pocet++] = Data.Zvedove[S].Trasa[Krok];
      }
    }
  } else if (Krok >= 0 && Krok < std::min(Cesta.Delka, MaxBodu)) {
    Vysledek.Bunky[Vysledek.Pocet++] = Cesta.Body[Krok];
  }
  return Vysledek;
}

}  // namespace orvela
