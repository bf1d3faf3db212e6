#include "platform/graphics/Prenos.h"

#include <cstddef>
#include <cstring>

namespace platform {

namespace {

// Pocet pixels from Z to Do, in blocks of sixteen (a copy of a fixed length that the compiler
// writes as wide moves; a call of memcpy per row is slower for rows of this length).
void CopyPixels(TPixel* Do, const TPixel* Z, int Pocet) {
  constexpr int Blok = 16;
  int I = 0;
  for (; I + Blok <= Pocet; I += Blok) {
    std::memcpy(Do + I, Z + I, Blok * sizeof(TPixel));
  }
  for (; I < Pocet; ++I) {
    Do[I] = Z[I];
  }
}

}  // namespace

std::vector<std::uint8_t> OpakovaneRadky(const TBitmapa& Obraz) {
  std::vector<std::uint8_t> Opakovane(static_cast<std::size_t>(Obraz.Height()), 0);
  const auto Bajtu = static_cast<std::size_t>(Obraz.Width()) * sizeof(TPixel);
  for (int Y = 1; Y < Obraz.Height(); ++Y) {
    Opakovane[static_cast<std::size_t>(Y)] =
        std::memcmp(Obraz.Row(Y), Obraz.Row(Y - 1), Bajtu) == 0 ? 1 : 0;
  }
  return Opakovane;
}

void CopyRadky(TBitmapa& Cil, const TBitmapa& Zdroj, TObdelnik Odkud,
               const std::vector<std::uint8_t>& Opakovane) {
  const bool Znamo = Opakovane.size() == static_cast<std::size_t>(Zdroj.Height());
  for (int R = 0; R < Odkud.Vyska; ++R) {
    const int Y = Odkud.Y + R;
    TPixel* Do = Cil.Row(R);
    const bool Opakuje = R > 0 && Znamo && Opakovane[static_cast<std::size_t>(Y)] != 0;
    CopyPixels(Do, Opakuje ? Cil.Row(R - 1) : Zdroj.Row(Y) + Odkud.X, Odkud.Sirka);
  }
}

}  // namespace platform
