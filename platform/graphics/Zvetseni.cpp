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

}  // namespace

void ZoomNearest(const QImage& Zdroj, int Procent, QPoint Pocatek, QImage& Cil, QRgb Pozadi) {
  const int Sirka = Cil.width();
  const int Vyska = Cil.height();
  Procent = std::max(Procent, 1);
  std::vector<int> Sloupce(static_cast<std::size_t>(Sirka));
  for (int X = 0; X < Sirka; ++X) {
    Sloupce[static_cast<std::size_t>(X)] = ZdrojovyPixel(Pocatek.x() + X, Procent, Zdroj.width());
  }
  int Predchozi = -2;
  for (int Y = 0; Y < Vyska; ++Y) {
    auto* Radek = reinterpret_cast<QRgb*>(Cil.scanLine(Y));
    const int ZdrojovyRadek = ZdrojovyPixel(Pocatek.y() + Y, Procent, Zdroj.height());
    if (Y > 0 && ZdrojovyRadek == Predchozi) {
      std::memcpy(Radek, Cil.constScanLine(Y - 1), static_cast<std::size_t>(Sirka) * sizeof(QRgb));
      continue;
    }
    Predchozi = ZdrojovyRadek;
    if (ZdrojovyRadek < 0) {
      std::fill_n(Radek, Sirka, Pozadi);
      continue;
    }
    const auto* Vstup = reinterpret_cast<const QRgb*>(Zdroj.constScanLine(ZdrojovyRadek));
    for (int X = 0; X < Sirka; ++X) {
      const int S = Sloupce[static_cast<std::size_t>(X)];
      Radek[X] = S >= 0 ? Vstup[S] : Pozadi;
    }
  }
}

}  // namespace platform
