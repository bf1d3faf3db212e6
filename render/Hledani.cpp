#include "render/Hledani.h"

#include <algorithm>
#include <utility>

#include "platform/graphics/Gif.h"
#include "platform/graphics/PngBytes.h"
#include "platform/graphics/Surface.h"
#include "platform/graphics/Zvetseni.h"
#include "render/OsyNavrhu.h"
#include "render/Renderer.h"
#include "render/Tvary.h"

namespace orvela {

std::shared_ptr<const TCasovaOsa> NajdiOsu(TBludiste& B, THledani Hledani, bool* Nalezeno) {
  *Nalezeno = true;
  switch (Hledani) {
    case THledani::Zadna:
      return nullptr;
    case THledani::Cesta: {
      auto Cesta = std::make_unique<TCesta>(B.FindCesta());
      *Nalezeno = Cesta->Delka != -1;
      // The step buttons walk the patrols even when no path was found.
      return OsaHledaniCesty(B, *Cesta);
    }
    case THledani::Bezpecne: {
      TBezpecnaCesta Cesta = B.FindBezpecnaCesta();
      *Nalezeno = Cesta.Kroku != -1;
      return *Nalezeno ? std::make_shared<TOsaBezpecne>(std::move(Cesta)) : nullptr;
    }
    case THledani::Prekazky: {
      auto Prekazky = std::make_unique<TPrekazky>(B.FindPrekazky());
      *Nalezeno = Prekazky->Pocet != -1;
      return *Nalezeno ? std::make_shared<TOsaPrekazek>(*Prekazky) : nullptr;
    }
    case THledani::Sireni: {
      std::shared_ptr<const TCasovaOsa> Sireni = MakeOsaSireni(B);
      *Nalezeno = Sireni != nullptr;
      return Sireni;
    }
    case THledani::Dosah: {
      std::shared_ptr<const TCasovaOsa> Dosah = MakeOsaDosahu(B);
      *Nalezeno = Dosah != nullptr;
      return Dosah;
    }
  }
  return nullptr;
}

const char* ZpravaNenalezeno(THledani Hledani) {
  return (Hledani == THledani::Bezpecne || Hledani == THledani::Dosah)
             ? "Bezpecna cesta nenalezena!"
             : "Cesta nenalezena!";
}

namespace {

platform::TBitmapa DrawSnimek(const TRenderer& Renderer, platform::TDirectDrawSurface& Surface,
                              const TBludisteData& Data, const TCasovaOsa* Osa, std::int32_t Krok,
                              const TSnimky& Snimky) {
  // The one surface is drawn afresh for each frame.
  DrawScena(Renderer, Surface, Data, Osa, Krok, Snimky.Stopa);
  Surface.Canvas().Release();
  return UpravSnimek(Surface.Image(), Data.Sirka, Data.Vyska, Snimky);
}

}  // namespace

platform::TBitmapa UpravSnimek(const platform::TBitmapa& Plocha, std::int32_t Sirka,
                               std::int32_t Vyska, const TSnimky& Snimky) {
  platform::TBitmapa Obraz =
      Snimky.Orez ? Plocha.Copy(0, 0, StranaKresby(Sirka), StranaKresby(Vyska)) : Plocha;
  if (Snimky.Meritko > 1) {
    platform::TBitmapa Vetsi(Obraz.Width() * Snimky.Meritko, Obraz.Height() * Snimky.Meritko);
    platform::ZoomNearest(Obraz, 100 * Snimky.Meritko, {0, 0}, Vetsi, BarvaPozadi);
    Obraz = std::move(Vetsi);
  }
  return Obraz;
}

std::string AnimaceOsy(const TBludisteData& Data, const TCasovaOsa& Osa, const TSnimky& Snimky,
                       int ZpozdeniMs, std::string& Chyba) {
  const TRenderer Renderer;
  platform::TDirectDrawSurface Surface(VelikostPlochy, VelikostPlochy);
  platform::TGifAnimace Animace(ZpozdeniMs);
  for (std::int32_t Krok = -1; Krok <= Osa.PosledniKrok(Data); ++Krok) {
    if (!Animace.AddSnimek(DrawSnimek(Renderer, Surface, Data, &Osa, Krok, Snimky))) {
      Chyba = Animace.Chyba();
      return {};
    }
  }
  std::string Gif = Animace.Finish();
  if (Gif.empty()) {
    Chyba = Animace.Chyba();
  }
  return Gif;
}

platform::TBitmapa DrawSnimek(const TBludisteData& Data, const TCasovaOsa* Osa, std::int32_t Krok,
                              const TSnimky& Snimky) {
  const TRenderer Renderer;
  platform::TDirectDrawSurface Surface(VelikostPlochy, VelikostPlochy);
  return DrawSnimek(Renderer, Surface, Data, Osa, Krok, Snimky);
}

std::string ObrazekPng(const TBludisteData& Data, const TCasovaOsa* Osa, std::int32_t Krok,
                       const TSnimky& Snimky) {
  return platform::EncodePng(DrawSnimek(Data, Osa, Krok, Snimky));
}

}  // namespace orvela
