#include "render/OsyNavrhu.h"

#include <algorithm>

#include "maze/Hlidky.h"

namespace orvela {

TOsaSireni::TOsaSireni(TSireni Sireni, const TCesta& Cesta)
    : Sireni_(std::move(Sireni)), Cesta_(std::make_shared<TCesta>(Cesta)) {}

std::int32_t TOsaSireni::PosledniKrok(const TBludisteData&) const {
  if (Sireni_.Vzdalenost.empty()) {
    return -1;
  }
  return std::min(Cesta_->Delka, MaxBodu) - 1;
}

std::vector<TBarevnaBunka> TOsaSireni::BunkyKroku(const TBludisteData& Data,
                                                  std::int32_t Krok) const {
  std::vector<TBarevnaBunka> Bunky;
  if (Krok < 0 || Krok > PosledniKrok(Data)) {
    return Bunky;
  }
  for (std::int32_t Y = 0; Y < Sireni_.Vyska; ++Y) {
    for (std::int32_t X = 0; X < Sireni_.Sirka; ++X) {
      if (Sireni_.At(X, Y) == Krok) {
        Bunky.push_back({TPoint{X, Y}, BarvaCesty});
      }
    }
  }
  return Bunky;
}

void TOsaSireni::DrawCelek(const TRenderer& Renderer, platform::TDirectDrawSurfaceCanvas& Canvas,
                           const TBludisteData& Data) const {
  Renderer.DrawBunky(Canvas, Cesta_->Body, std::clamp(Cesta_->Delka, 0, MaxBodu), BarvaCesty);
  Renderer.DrawFigures(Canvas, Data);
}

std::int32_t TOsaDosahu::PosledniKrok(const TBludisteData&) const {
  return Dosah_.Vrstev - 1;
}

std::vector<TBarevnaBunka> TOsaDosahu::BunkyKroku(const TBludisteData& Data,
                                                  std::int32_t Krok) const {
  std::vector<TBarevnaBunka> Bunky;
  if (Krok < 0 || Krok >= Dosah_.Vrstev) {
    return Bunky;
  }
  for (const TPoint& P : Dosah_.Bunky(Krok)) {
    Bunky.push_back({P, BarvaCesty});
  }
  for (int S = 0; S < std::clamp(Data.PocetZvedu, 0, MaxZvedu); ++S) {
    Bunky.push_back({ZvedNaKroku(Data.Zvedove[S], Krok), BarvaHlidek});
  }
  return Bunky;
}

void TOsaDosahu::DrawCelek(const TRenderer& Renderer, platform::TDirectDrawSurfaceCanvas& Canvas,
                           const TBludisteData& Data) const {
  // The union of the layers, word by word.
  std::vector<std::uint64_t> Kdykoli(Dosah_.SlovVrstvy, 0);
  for (std::int32_t T = 0; T < Dosah_.Vrstev; ++T) {
    for (std::size_t W = 0; W < Dosah_.SlovVrstvy; ++W) {
      Kdykoli[W] |= Dosah_.Bity[static_cast<std::size_t>(T) * Dosah_.SlovVrstvy + W];
    }
  }
  for (std::int32_t Y = 0; Y < Dosah_.Vyska; ++Y) {
    for (std::int32_t X = 0; X < Dosah_.Sirka; ++X) {
      const std::size_t I = static_cast<std::size_t>(Y) * static_cast<std::size_t>(Dosah_.Sirka) +
                            static_cast<std::size_t>(X);
      if ((Kdykoli[I / 64] >> (I % 64) & 1u) != 0) {
        const TPoint P{X, Y};
        Renderer.DrawBunky(Canvas, &P, 1, BarvaCesty);
      }
    }
  }
  Renderer.DrawFigures(Canvas, Data);
}

std::shared_ptr<const TOsaSireni> MakeOsaSireni(TBludiste& B) {
  const auto Cesta = std::make_unique<TCesta>(B.FindCesta());
  if (Cesta->Delka == -1) {
    return nullptr;
  }
  return std::make_shared<TOsaSireni>(FindSireniCesty(B), *Cesta);
}

std::shared_ptr<const TOsaDosahu> MakeOsaDosahu(const TBludisteData& B) {
  TDosah Dosah = FindDosahVCase(B);
  if (Dosah.Vrstev <= 0) {
    return nullptr;
  }
  return std::make_shared<TOsaDosahu>(std::move(Dosah));
}

}  // namespace orvela
