#include "platform/graphics/Zvetseni.h"

#include <algorithm>
#include <climits>
#include <cmath>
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

namespace {

std::int64_t FloorDiv(std::int64_t Value, std::int64_t Divisor) {
  const std::int64_t Quotient = Value / Divisor;
  return (Value % Divisor != 0 && Value < 0) ? Quotient - 1 : Quotient;
}

int VInt(std::int64_t Value) {
  return static_cast<int>(std::clamp<std::int64_t>(Value, INT_MIN, INT_MAX));
}

}  // namespace

int TMrizkaZvetseni::Zdroj(int Z) const {
  const std::int64_t Bunka = FloorDiv(Z, Roztec);
  const std::int64_t V = Z - Bunka * Roztec;
  if (V == 0 || Roztec == 1) {
    return VInt(Bunka * Modul);
  }
  // Pixel V = 1..Roztec-1 of the inside: the source pixel under its centre V - 1/2.
  return VInt(Bunka * Modul + 1 + (2 * (V - 1) + 1) * (Modul - 1) / (2 * (Roztec - 1)));
}

int TMrizkaZvetseni::Zvetseny(int S) const {
  const std::int64_t Bunka = FloorDiv(S, Modul);
  const std::int64_t V = S - Bunka * Modul;
  if (V == 0) {
    return VInt(Bunka * Roztec);
  }
  if (Roztec == 1) {
    return VInt((Bunka + 1) * Roztec);
  }
  // The first inside pixel W >= 1 whose centre's source pixel is V or later:
  // (2 (W - 1) + 1) (Modul - 1) >= 2 (V - 1) (Roztec - 1).
  const std::int64_t Citatel = 2 * (V - 1) * (Roztec - 1) - (Modul - 1);
  const std::int64_t Jmenovatel = 2 * std::int64_t{Modul - 1};
  const std::int64_t W = 1 + (Citatel <= 0 ? 0 : (Citatel + Jmenovatel - 1) / Jmenovatel);
  return VInt(Bunka * Roztec + W);
}

double TMrizkaZvetseni::Zvetseny(double S) const {
  const double Bunka = std::floor(S / Modul);
  const double V = S - Bunka * Modul;
  const double W = V < 1 ? V : 1 + (V - 1) * (Roztec - 1) / (Modul - 1);
  return Bunka * Roztec + W;
}

double TMrizkaZvetseni::Zdroj(double Z) const {
  const double Bunka = std::floor(Z / Roztec);
  const double W = Z - Bunka * Roztec;
  const double V = W < 1 || Roztec == 1 ? W : 1 + (W - 1) * (Modul - 1) / (Roztec - 1);
  return Bunka * Modul + V;
}

void ZoomMrizkou(const TBitmapa& Zdroj, TMrizkaZvetseni Mrizka, TBod Pocatek, TBitmapa& Cil,
                 TPixel Pozadi) {
  const auto Index = [&Mrizka](int Pocatek, int I, int Pocet) {
    const int S = Mrizka.Zdroj(
        static_cast<int>(std::clamp<std::int64_t>(std::int64_t{Pocatek} + I, INT_MIN, INT_MAX)));
    return S >= 0 && S < Pocet ? S : -1;
  };
  std::vector<int> Sloupce(static_cast<std::size_t>(Cil.Width()));
  for (int X = 0; X < Cil.Width(); ++X) {
    Sloupce[static_cast<std::size_t>(X)] = Index(Pocatek.X, X, Zdroj.Width());
  }
  for (int Y = 0; Y < Cil.Height(); ++Y) {
    TPixel* Radek = Cil.Row(Y);
    const int S = Index(Pocatek.Y, Y, Zdroj.Height());
    if (S < 0) {
      std::fill_n(Radek, Cil.Width(), Pozadi);
      continue;
    }
    const TPixel* Vstup = Zdroj.Row(S);
    for (int X = 0; X < Cil.Width(); ++X) {
      const int Sloupec = Sloupce[static_cast<std::size_t>(X)];
      Radek[X] = Sloupec >= 0 ? Vstup[Sloupec] : Pozadi;
    }
  }
}

}  // namespace platform
