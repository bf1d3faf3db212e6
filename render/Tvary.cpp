#include "render/Tvary.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "render/Renderer.h"

namespace orvela {

namespace {

using platform::TBarva;
using platform::TObdelnik;
using platform::TTvar;

// The renderer at the surface's pitch, whose description of the maze the scene starts with.
const TRenderer& Renderer() {
  static const TRenderer Nastaveny;
  return Nastaveny;
}

// Cells this far from the origin lie off every surface, as the renderer leaves them out.
bool NaDosah(TPoint Bunka) {
  constexpr std::int32_t Dosah = VelikostPlochy / VelikostBunky + 1;
  return Bunka.X >= -Dosah && Bunka.X <= Dosah && Bunka.Y >= -Dosah && Bunka.Y <= Dosah;
}

class TPopis {
 public:
  explicit TPopis(platform::TObrazTvaru& Obraz) : Obraz_(Obraz) {}

  // Each run of cells of one colour as one area of their squares.
  void AddBunky(const std::vector<TBarevnaBunka>& Bunky, bool Svetle) {
    for (std::size_t I = 0; I < Bunky.size();) {
      const TBarva Barva = Bunky[I].Barva;
      TTvar Tvar;
      Tvar.Barva = Svetle ? SvetlejsiOdstin(Barva) : Barva;
      for (; I < Bunky.size() && Bunky[I].Barva == Barva; ++I) {
        const TPoint Bunka = Bunky[I].Bunka;
        if (NaDosah(Bunka)) {
          Tvar.Obdelniky.push_back(TObdelnik{VelikostBunky * Bunka.X + 1,
                                             VelikostBunky * Bunka.Y + 1, VelikostBunky - 1,
                                             VelikostBunky - 1});
        }
      }
      Obraz_.Tvary.push_back(std::move(Tvar));
    }
  }

 private:
  platform::TObrazTvaru& Obraz_;
};

}  // namespace

int StranaKresby(std::int32_t Bunek) {
  return static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{VelikostBunky} * Bunek + 1, 1, VelikostPlochy));
}

platform::TObrazTvaru PopisScenu(const TBludisteData& Data, const TCasovaOsa* Osa,
                                 std::int32_t Krok, bool Stopa) {
  // The walls, the grid lines and the scouts as the renderer describes them; the heroine and
  // the television are drawn again over everything last, so their first drawing under the
  // scouts is left out: the last one covers it pixel for pixel.
  platform::TObrazTvaru Obraz;
  Renderer().PopisBludiste(Obraz, Data, VelikostPlochy, VelikostPlochy, false);
  TPopis Popis(Obraz);

  if (Osa != nullptr) {
    if (Krok < 0) {
      Popis.AddBunky(Osa->BunkyCelku(Data), false);
    } else {
      if (Stopa) {
        const std::int32_t Konec = std::min(Krok, Osa->PosledniKrok(Data) + 1);
        for (std::int32_t K = 0; K < Konec; ++K) {
          Popis.AddBunky(Osa->BunkyKroku(Data, K), true);
        }
      }
      Popis.AddBunky(Osa->BunkyKroku(Data, Krok), false);
    }
  }
  Renderer().PopisIkonu(Obraz, TPoint{Data.OrvelaX, Data.OrvelaY}, 1, IkonaOrvela, Obraz.Sirka,
                        Obraz.Vyska);
  Renderer().PopisIkonu(Obraz, TPoint{Data.TelevizorX, Data.TelevizorY}, 1, IkonaTelevizor,
                        Obraz.Sirka, Obraz.Vyska);

  platform::Orizni(Obraz, Obraz.Sirka, Obraz.Vyska);
  return Obraz;
}

}  // namespace orvela
