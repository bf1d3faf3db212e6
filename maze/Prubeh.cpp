#include "maze/Prubeh.h"

#include <algorithm>
#include <memory>

#include "maze/BezpecnaCesta.h"
#include "maze/Cesta.h"
#include "maze/Hlidky.h"
#include "maze/Hra.h"
#include "maze/Nebezpeci.h"

namespace orvela {

TSireni FindSireniCesty(const TBludisteData& D) {
  TSireni S;
  if (!LiesInside(D, D.OrvelaX, D.OrvelaY) || !LiesInside(D, D.TelevizorX, D.TelevizorY)) {
    return S;
  }
  auto Pamet = std::make_unique<TPracovniPamet>();
  if (!PrepareVzdalenost(D, *Pamet)) {
    return S;
  }
  const bool Nalezena = SpreadFromTelevizor(D, *Pamet);
  S.Sirka = D.Sirka;
  S.Vyska = D.Vyska;
  // FindCesta finds the path exactly when the spread reached her and the television is free.
  const std::int32_t* const V = &Pamet->Vzdalenost[0][0];
  if (Nalezena && D.Pole[D.TelevizorX][D.TelevizorY] == u'.') {
    S.Orvela = V[IndexOfBunka(D.OrvelaX, D.OrvelaY)];
  }
  S.Vzdalenost.assign(static_cast<std::size_t>(D.Sirka) * static_cast<std::size_t>(D.Vyska), -1);
  for (int y = 0; y < D.Vyska; ++y) {
    for (int x = 0; x < D.Sirka; ++x) {
      const std::int32_t d = x == D.TelevizorX && y == D.TelevizorY ? 0 : V[IndexOfBunka(x, y)];
      if (d >= 0 && (S.Orvela < 0 || d <= S.Orvela)) {
        S.Vzdalenost[static_cast<std::size_t>(y * D.Sirka + x)] = d;
      }
    }
  }
  return S;
}

bool TDosah::Stoji(std::int32_t t, std::int32_t X, std::int32_t Y) const {
  if (t < 0 || t >= Vrstev || X < 0 || X >= Sirka || Y < 0 || Y >= Vyska) {
    return false;
  }
  const auto i = static_cast<std::size_t>(Y * Sirka + X);
  return ((Bity[static_cast<std::size_t>(t) * SlovVrstvy + i / 64] >> (i % 64)) & 1) != 0;
}

std::vector<TPoint> TDosah::Bunky(std::int32_t t) const {
  std::vector<TPoint> V;
  for (std::int32_t y = 0; y < Vyska; ++y) {
    for (std::int32_t x = 0; x < Sirka; ++x) {
      if (Stoji(t, x, y)) {
        V.push_back(TPoint{x, y});
      }
    }
  }
  return V;
}

// Step by step from the set of step t to that of step t + 1: each cell of the set tries its five
// moves, and a cell of the next set is one that some move enters uncaught (JeChycena). A scout
// on the cell entered at step t or t + 1 is needed for a catch, so only such cells ask the rule.
TDosah FindDosahVCase(const TBludisteData& D) {
  TDosah R;
  if (D.Sirka < 1 || D.Sirka > MaxRozmer || D.Vyska < 1 || D.Vyska > MaxRozmer ||
      !JeVolna(D, TPoint{D.OrvelaX, D.OrvelaY})) {
    return R;
  }
  R.Sirka = D.Sirka;
  R.Vyska = D.Vyska;
  R.Perioda = PeriodaHlidek(D);
  const std::int32_t Kroku = FindBezpecnaCestaOd(D, TPoint{D.OrvelaX, D.OrvelaY}, 0).Kroku;
  const std::int64_t Posledni =
      std::min<std::int64_t>(Kroku >= 0 ? Kroku : R.Perioda, MaxVrstevDosahu - 1);
  const int Bunek = D.Sirka * D.Vyska;
  R.SlovVrstvy = static_cast<std::size_t>((Bunek + 63) / 64);
  const int Zvedu = std::clamp(D.PocetZvedu, 0, MaxZvedu);
  // Razitko[i]: the latest step + 1 at which a scout stood on cell i (0: none yet).
  std::vector<std::int64_t> Razitko(static_cast<std::size_t>(Bunek), 0);
  std::vector<std::int64_t> RazitkoPak(static_cast<std::size_t>(Bunek), 0);
  const auto Oznac = [&](std::vector<std::int64_t>& Kam, std::int64_t t) {
    for (int k = 0; k < Zvedu; ++k) {
      const TPoint P = ZvedNaKroku(D.Zvedove[k], t);
      if (LiesInside(D, P.X, P.Y)) {
        Kam[static_cast<std::size_t>(P.Y * D.Sirka + P.X)] = t + 1;
      }
    }
  };
  std::vector<TPoint> Ted;
  std::vector<TPoint> Dalsi;
  std::vector<std::int64_t> VeDalsi(static_cast<std::size_t>(Bunek), -1);
  const TPoint Orvela{D.OrvelaX, D.OrvelaY};
  const TPoint Televizor{D.TelevizorX, D.TelevizorY};
  if (!StojiZved(D, Orvela, 0)) {
    Ted.push_back(Orvela);
  }
  Oznac(Razitko, 0);
  const auto Zapis = [&](const std::vector<TPoint>& Vrstva) {
    const std::size_t Od = R.Bity.size();
    R.Bity.resize(Od + R.SlovVrstvy, 0);
    for (const TPoint P : Vrstva) {
      const auto i = static_cast<std::size_t>(P.Y * D.Sirka + P.X);
      R.Bity[Od + i / 64] |= std::uint64_t{1} << (i % 64);
    }
    ++R.Vrstev;
  };
  for (std::int64_t t = 0;; ++t) {
    Zapis(Ted);
    if (std::find(Ted.begin(), Ted.end(), Televizor) != Ted.end()) {
      R.Kroku = static_cast<std::int32_t>(t);
      break;
    }
    if (t >= Posledni) {
      break;
    }
    Oznac(RazitkoPak, t + 1);
    Dalsi.clear();
    for (const TPoint Z : Ted) {
      for (const char16_t Tah : {u'^', u'v', u'<', u'>', u'.'}) {
        const TPoint Na = *CilTahu(Z, Tah);
        if (!JeVolna(D, Na)) {
          continue;
        }
        const auto i = static_cast<std::size_t>(Na.Y * D.Sirka + Na.X);
        if (VeDalsi[i] == t + 1) {
          continue;
        }
        const bool Hlidana = Razitko[i] == t + 1 || RazitkoPak[i] == t + 2;
        if (Hlidana && JeChycena(D, Z, Na, t)) {
          continue;
        }
        VeDalsi[i] = t + 1;
        Dalsi.push_back(Na);
      }
    }
    std::swap(Ted, Dalsi);
    std::swap(Razitko, RazitkoPak);
  }
  return R;
}

}  // namespace orvela
