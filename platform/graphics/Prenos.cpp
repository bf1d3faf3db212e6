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

std::vector<std::int32_t> StejneRadky(const TBitmapa& Obraz, int Perioda) {
  std::vector<std::int32_t> Stejne(static_cast<std::size_t>(Obraz.Height()));
  const auto Bajtu = static_cast<std::size_t>(Obraz.Width()) * sizeof(TPixel);
  const auto Rovny = [&](int Y, int Jiny) {
    return Jiny >= 0 && Jiny < Y && std::memcmp(Obraz.Row(Y), Obraz.Row(Jiny), Bajtu) == 0;
  };
  for (int Y = 0; Y < Obraz.Height(); ++Y) {
    const std::size_t I = static_cast<std::size_t>(Y);
    Stejne[I] = Rovny(Y, Y - 1)         ? Stejne[I - 1]
                : Rovny(Y, Y - Perioda) ? Stejne[static_cast<std::size_t>(Y - Perioda)]
                                        : Y;
  }
  return Stejne;
}

void CopyRadky(TBitmapa& Cil, const TBitmapa& Zdroj, TObdelnik Odkud,
               const std::vector<std::int32_t>& Stejne) {
  const bool Znamo = Stejne.size() == static_cast<std::size_t>(Zdroj.Height());
  for (int R = 0; R < Odkud.Vyska; ++R) {
    const int Y = Odkud.Y + R;
    const int Prvni = Znamo ? Stejne[static_cast<std::size_t>(Y)] : Y;
    // The row above, just written; else the first of the equal rows, read for each of them.
    const bool JakoNad = R > 0 && Prvni != Y && Stejne[static_cast<std::size_t>(Y - 1)] == Prvni;
    CopyPixels(Cil.Row(R), JakoNad ? Cil.Row(R - 1) : Zdroj.Row(Prvni) + Odkud.X, Odkud.Sirka);
  }
}

}  // namespace platform
