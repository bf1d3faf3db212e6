#include "platform/graphics/Zvetseni.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// The source pixel of a zoomed pixel, or -1 outside 0..Pocet-1.
int ZdrojovyPixel(int Zvetseny, int Procent, int Pocet) {
  const std::int64_t Soucin = static_cast<std::int64_t>(Zvetseny) * 100;
  std::int64_t Pixel = Soucin / Procent;
  if (Soucin % Procent != 0 && Soucin < 0) {
    --Pixel;
  }
  return Pixel >= 0 && Pixel < Pocet ? static_cast<int>(Pixel) : -1;
}

// One row at a whole factor F: the source pixels from S on, each F times, the first cut by
// Odsazeni pixels; Pozadi outside 0..Pocet-1.
template <int F>
void RozvinRadek(const TPixel* Vstup, int Pocet, int S, int Odsazeni, TPixel* Radek, int Sirka,
                 TPixel Pozadi) {
  int X = 0;
  // The cut first pixel and any before the source's start, one by one.
  while (X < Sirka && (Odsazeni > 0 || S < 0)) {
    Radek[X++] = S >= 0 && S < Pocet ? Vstup[S] : Pozadi;
    if (++Odsazeni == F) {
      Odsazeni = 0;
      ++S;
    }
  }
  // Whole pixels inside the source, F stores each.
  while (X + F <= Sirka && S < Pocet) {
    const TPixel V = Vstup[S++];
    for (int K = 0; K < F; ++K) {
      Radek[X + K] = V;
    }
    X += F;
  }
  // The rest: a cut last pixel and any past the source's end.
  while (X < Sirka) {
    Radek[X++] = S < Pocet ? Vstup[S] : Pozadi;
    if (++Odsazeni == F) {
      Odsazeni = 0;
      ++S;
    }
  }
}

}  // namespace

void ZoomNearest(const TBitmapa& Zdroj, int Procent, TBod Pocatek, TBitmapa& Cil, TPixel Pozadi) {
  const int Sirka = Cil.Width();
  const int Vyska = Cil.Height();
  Procent = std::max(Procent, 1);
  std::vector<int> Sloupce(static_cast<std::size_t>(Sirka));
  for (int X = 0; X < Sirka; ++X) {
    Sloupce[static_cast<std::size_t>(X)] = ZdrojovyPixel(Pocatek.X + X, Procent, Zdroj.Width());
  }
  int Predchozi = -2;
  for (int Y = 0; Y < Vyska; ++Y) {
    TPixel* Radek = Cil.Row(Y);
    const int ZdrojovyRadek = ZdrojovyPixel(Pocatek.Y + Y, Procent, Zdroj.Height());
    if (Y > 0 && ZdrojovyRadek == Predchozi) {
      std::memcpy(Radek, Cil.Row(Y - 1), static_cast<std::size_t>(Sirka) * sizeof(TPixel));
      continue;
    }
    Predchozi = ZdrojovyRadek;
    if (ZdrojovyRadek < 0) {
      std::fill_n(Radek, Sirka, Pozadi);
      continue;
    }
    const TPixel* Vstup = Zdroj.Row(ZdrojovyRadek);
    // The levels of whole factors expand the row directly; any other goes through its columns.
    const int X0 = Pocatek.X;
    const int F = Procent % 100 == 0 ? Procent / 100 : 0;
    const int S0 = F > 0 ? (X0 >= 0 ? X0 / F : -((-X0 + F - 1) / F)) : 0;
    const int Odsazeni = X0 - S0 * F;
    switch (F) {
      case 2:
        RozvinRadek<2>(Vstup, Zdroj.Width(), S0, Odsazeni, Radek, Sirka, Pozadi);
        continue;
      case 3:
        RozvinRadek<3>(Vstup, Zdroj.Width(), S0, Odsazeni, Radek, Sirka, Pozadi);
        continue;
      case 4:
        RozvinRadek<4>(Vstup, Zdroj.Width(), S0, Odsazeni, Radek, Sirka, Pozadi);
        continue;
      case 6:
        RozvinRadek<6>(Vstup, Zdroj.Width(), S0, Odsazeni, Radek, Sirka, Pozadi);
        continue;
      case 8:
        RozvinRadek<8>(Vstup, Zdroj.Width(), S0, Odsazeni, Radek, Sirka, Pozadi);
        continue;
      default:
        break;
    }
    for (int X = 0; X < Sirka; ++X) {
      const int S = Sloupce[static_cast<std::size_t>(X)];
      Radek[X] = S >= 0 ? Vstup[S] : Pozadi;
    }
  }
}

}  // namespace platform
