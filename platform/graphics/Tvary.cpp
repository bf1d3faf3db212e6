/*
 * Cuts every shape of a picture to a new size. Each shape's rectangle and line lists are rebuilt
 * from the pieces that still cover pixels, and shapes left with neither are removed.
 */
#include "platform/graphics/Tvary.h"

#include <algorithm>

namespace platform {

void Orizni(TObrazTvaru& Obraz, int Sirka, int Vyska) {
  Obraz.Sirka = Sirka;
  Obraz.Vyska = Vyska;
  for (TTvar& Tvar : Obraz.Tvary) {
    std::vector<TObdelnik> Obdelniky;
    for (const TObdelnik& O : Tvar.Obdelniky) {
      const int X1 = std::max(O.X, 0);
      const int Y1 = std::max(O.Y, 0);
      // X2 and Y2 are exclusive ends: e.g. O.X = -3, O.Sirka = 5 in a picture 4 wide gives X1 = 0,
      // X2 = 2, so width 2.
      const int X2 = std::min(O.X + O.Sirka, Sirka);
      const int Y2 = std::min(O.Y + O.Vyska, Vyska);
      if (X1 < X2 && Y1 < Y2) {
        Obdelniky.push_back(TObdelnik{X1, Y1, X2 - X1, Y2 - Y1});
      }
    }
    Tvar.Obdelniky = std::move(Obdelniky);
    std::vector<TCara> Cary;
    for (const TCara& C : Tvar.Cary) {
      // Poloha must lie within Napric, the extent across the line; Od and Do are bounded by Podel,
      // the extent along it.
      const int Napric = C.Svisla ? Sirka : Vyska;
      const int Podel = C.Svisla ? Vyska : Sirka;
      const int Od = std::max(C.Od, 0);
      const int Do = std::min(C.Do, Podel);
      if (C.Poloha >= 0 && C.Poloha < Napric && Od < Do) {
        Cary.push_back(TCara{C.Svisla, C.Poloha, Od, Do});
      }
    }
    Tvar.Cary = std::move(Cary);
  }
  std::erase_if(Obraz.Tvary,
                [](const TTvar& Tvar) { return Tvar.Obdelniky.empty() && Tvar.Cary.empty(); });
}

}  // namespace platform
