/*
 * Splits a header line into items one character at a time: Add tracks the open quote and whether
 * the last character was in an item, and SplitHeader starts a new string whenever Add names the
 * next item.
 */
#include "maze/HeaderSplit.h"

namespace orvela {

int THeaderSplitter::Add(char16_t C) {
  if (Uvozovka == 0 && C == u' ') {
    VPolozce = false;
    return -1;
  }
  if (!VPolozce) {
    VPolozce = true;
    ++Polozka;
  }
  // Inside an open stretch, a quote of the other kind is an ordinary character, because only the
  // opening quote closes it.
  if (Uvozovka == 0 && (C == u'"' || C == u'\'')) {
    Uvozovka = C;
  } else if (C == Uvozovka) {
    Uvozovka = 0;
  }
  return Polozka;
}

std::vector<std::u16string> SplitHeader(std::u16string_view Line) {
  std::vector<std::u16string> Polozky;
  THeaderSplitter Deleni;
  for (const char16_t C : Line) {
    const int i = Deleni.Add(C);
    if (i >= 0) {
      if (static_cast<std::size_t>(i) == Polozky.size()) {
        Polozky.emplace_back();
      }
      Polozky.back() += C;
    }
  }
  return Polozky;
}

}  // namespace orvela
