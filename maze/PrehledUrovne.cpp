/*
 * Combines the level's figures with the check of its stored solution.
 */
#include "maze/PrehledUrovne.h"

namespace orvela {

TPrehledUrovne MeasurePrehled(const TBludisteData& D, const std::optional<std::string>& Reseni) {
  TPrehledUrovne P;
  P.Ukazatele = MeasureUkazatele(D);
  if (Reseni) {
    // CheckTahy is given the fewest steps already measured.
    P.Reseni = CheckTahy(D, *Reseni, P.Ukazatele.Kroku);
  } else {
    P.Reseni.Nejmene = P.Ukazatele.Kroku;
  }
  return P;
}

}  // namespace orvela
