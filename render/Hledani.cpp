#include "render/Hledani.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/graphics/Gif.h"
#include "platform/graphics/PngBytes.h"
#include "platform/graphics/Surface.h"
#include "platform/graphics/Zvetseni.h"
#include "render/OsyNavrhu.h"
#include "render/Renderer.h"
#include "render/Trasy.h"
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

platform::TBitmapa UpravSnimek(const platform::TBitmapa& Plocha, const TBludisteData& Data,
                               const TSnimky& Snimky) {
  platform::TBitmapa Obraz =
      Snimky.Orez ? Plocha.Copy(0, 0, StranaKresby(Data.Sirka), StranaKresby(Data.Vyska)) : Plocha;
  if (Snimky.Trasy) {
    // The crop keeps the maze's top-left corner where it was.
    DrawTrasyExportu(Obraz, Data, VelikostBunky);
  }
  if (Snimky.Meritko > 1) {
    platform::TBitmapa Vetsi(Obraz.Width() * Snimky.Meritko, Obraz.Height() * Snimky.Meritko);
    platform::ZoomNearest(Obraz, 100 * Snimky.Meritko, {0, 0}, Vetsi, BarvaPozadi);
    Obraz = std::move(Vetsi);
  }
  return Obraz;
}

namespace {

// True when Snimky's picture of a surface is the surface's pixels as they are.
bool JakoPlocha(const TSnimky& Snimky) {
  return !Snimky.Orez && Snimky.Meritko <= 1 && !Snimky.Trasy;
}

// Gives Pouzij the picture that Snimky asks for of the surface's pixels Plocha: Plocha itself
// (a const picture) when it is the whole surface at 1:1 without the routes, so that no frame is
// copied only to be read; otherwise a picture of its own, which Pouzij may take.
template <typename F>
auto ZeSnimku(const TBludisteData& Data, const platform::TBitmapa& Plocha, const TSnimky& Snimky,
              F&& Pouzij) {
  if (JakoPlocha(Snimky)) {
    return Pouzij(Plocha);
  }
  return Pouzij(UpravSnimek(Plocha, Data, Snimky));
}

template <typename F>
auto SeSnimkem(const TRenderer& Renderer, platform::TDirectDrawSurface& Surface,
               const TBludisteData& Data, const TCasovaOsa* Osa, std::int32_t Krok,
               const TSnimky& Snimky, F&& Pouzij) {
  DrawScena(Renderer, Surface, Data, Osa, Krok, Snimky.Stopa);
  Surface.Canvas().Release();
  return ZeSnimku(Data, Surface.Image(), Snimky, std::forward<F>(Pouzij));
}

// The pixels of Bunky's cells with their borders, each cell's square of VelikostBunky + 1
// pixels, within the surface: every pixel that drawing the cells can change.
platform::TZmenenaOblast OblastBunek(const std::vector<TBarevnaBunka>& Bunky,
                                     platform::TZmenenaOblast Oblast) {
  for (const TBarevnaBunka& B : Bunky) {
    const int X = std::clamp(VelikostBunky * B.Bunka.X, 0, VelikostPlochy);
    const int Y = std::clamp(VelikostBunky * B.Bunka.Y, 0, VelikostPlochy);
    const int X2 = std::clamp(VelikostBunky * B.Bunka.X + VelikostBunky + 1, 0, VelikostPlochy);
    const int Y2 = std::clamp(VelikostBunky * B.Bunka.Y + VelikostBunky + 1, 0, VelikostPlochy);
    if (X2 <= X || Y2 <= Y) {
      continue;
    }
    if (Oblast.Sirka <= 0) {
      Oblast = {X, Y, X2 - X, Y2 - Y};
      continue;
    }
    const int Vlevo = std::min(Oblast.X, X);
    const int Nahore = std::min(Oblast.Y, Y);
    Oblast = {Vlevo, Nahore, std::max(Oblast.X + Oblast.Sirka, X2) - Vlevo,
              std::max(Oblast.Y + Oblast.Vyska, Y2) - Nahore};
  }
  return Oblast;
}

// Each cell's square of Bunky (as OblastBunek) copied from Zdroj into Cil.
void Obnov(const std::vector<TBarevnaBunka>& Bunky, const platform::TBitmapa& Zdroj,
           platform::TBitmapa& Cil) {
  for (const TBarevnaBunka& B : Bunky) {
    const platform::TZmenenaOblast O = OblastBunek({B}, {});
    for (int Y = O.Y; Y < O.Y + O.Vyska; ++Y) {
      std::copy(Zdroj.Row(Y) + O.X, Zdroj.Row(Y) + O.X + O.Sirka, Cil.Row(Y) + O.X);
    }
  }
}

}  // namespace

// The whole and step 0 are drawn afresh. From step 1 on, a frame is the previous one changed
// where the scene changes between two steps, the same pixels as drawn afresh: each drawn cell
// fills the same pixels whatever its colour, and the figures' icons are opaque pixels. With
// the trail, step k-1's cells become their lighter tint (the latest of the trail, so on top of
// the earlier steps) and step k's are drawn over; without it, step k-1's cells get the bare
// maze's pixels back and step k's are drawn over. Then the figures' icons, as the scene ends.
// The frame is then compared with the previous one only where those cells lie.
std::string AnimaceOsy(const TBludisteData& Data, const TCasovaOsa& Osa, const TSnimky& Snimky,
                       int ZpozdeniMs, std::string& Chyba) {
  const TRenderer Renderer;
  platform::TDirectDrawSurface Surface(VelikostPlochy, VelikostPlochy);
  platform::TGifAnimace Animace(ZpozdeniMs);
  const std::int32_t Posledni = Osa.PosledniKrok(Data);
  const auto Pridej = [&](auto&& Obraz) {
    return Animace.AddSnimek(std::forward<decltype(Obraz)>(Obraz));
  };
  platform::TBitmapa Bludiste;  // the bare maze's picture, for the steps without the trail
  std::vector<TBarevnaBunka> Predchozi;
  for (std::int32_t Krok = -1; Krok <= Posledni; ++Krok) {
    bool Pridan = false;
    if (Krok <= 0) {
      if (Krok == 0 && !Snimky.Stopa) {
        Renderer.DrawBludiste(Surface, Data);
        Surface.Canvas().Release();
        Bludiste = Surface.Image();
      }
      Pridan = SeSnimkem(Renderer, Surface, Data, &Osa, Krok, Snimky, Pridej);
      Predchozi = Osa.BunkyKroku(Data, Krok);
    } else {
      std::vector<TBarevnaBunka> Tento = Osa.BunkyKroku(Data, Krok);
      platform::TDirectDrawSurfaceCanvas& Canvas = Surface.Canvas();
      if (Snimky.Stopa) {
        DrawBarevne(Renderer, Canvas, Predchozi, true);
      } else {
        Obnov(Predchozi, Bludiste, Canvas.Target());
      }
      DrawBarevne(Renderer, Canvas, Tento, false);
      Renderer.DrawFigures(Canvas, Data);
      Canvas.Release();
      const platform::TBitmapa& Plocha = Surface.Image();
      if (JakoPlocha(Snimky)) {
        Pridan = Animace.AddSnimek(Plocha, OblastBunek(Tento, OblastBunek(Predchozi, {})));
      } else {
        Pridan = ZeSnimku(Data, Plocha, Snimky, Pridej);
      }
      Predchozi = std::move(Tento);
    }
    if (!Pridan) {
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
  return SeSnimkem(Renderer, Surface, Data, Osa, Krok, Snimky, [](auto&& Obraz) {
    return platform::TBitmapa(std::forward<decltype(Obraz)>(Obraz));
  });
}

platform::TObrazTvaru PopisSnimku(const TBludisteData& Data, const TCasovaOsa* Osa,
                                  std::int32_t Krok, const TSnimky& Snimky) {
  platform::TObrazTvaru Obraz = PopisScenu(Data, Osa, Krok, Snimky.Stopa);
  if (Snimky.Orez) {
    platform::Orizni(Obraz, StranaKresby(Data.Sirka), StranaKresby(Data.Vyska));
  }
  if (Snimky.Trasy) {
    AddTrasyExportu(Obraz, Data);
  }
  return Obraz;
}

}  // namespace orvela
