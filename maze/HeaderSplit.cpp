#include "maze/HeaderSplit.h"

namespace orvela {

std::vector<std::u16string> SplitHeader(std::u16string_view Line) {
  std::vector<std::u16string> Polozky;
  std::size_t i = 0;
  while (i < Line.size()) {
    if (Line[i] == u' ') {
      ++i;
      continue;
    }
    std::u16string Polozka;
    char16_t Uvozovka = 0;  // the quote of the open stretch, 0 outside one
    for (; i < Line.size(); ++i) {
      const char16_t C = Line[i];
      if (Uvozovka == 0 && C == u' ') {
        break;
      }
      if (Uvozovka == 0 && (C == u'"' || C == u'\'')) {
        Uvozovka = C;
      } else if (C == Uvozovka) {
        Uvozovka = 0;
      }
      Polozka += C;
    }
    Polozky.push_back(std::move(Polozka));
  }
  return Polozky;
}

}  // namespace orvela
