#include "render/Tvary.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "platform/graphics/Surface.h"
#include "render/Renderer.h"

namespace orvela {

namespace {

using platform::TBarva;
using platform::TCara;
using platform::TObdelnik;
using platform::TTvar;

TBarva Rgb(std::uint32_t Hodnota) {
  return TBarva::OfPixel(Hodnota);
}

// One icon as shapes at (0, 0): per colour of its visible pixels, one area of their runs.
using TIkona = std::vector<TTvar>;

// The renderer's icons, read from its image list once: each drawn over a surface of a colour no
// icon uses, the pixels that changed are its visible ones.
const std::array<TIkona, 3>& Ikony() {
  static const std::array<TIkona, 3> Nactene = [] {
    constexpr int Strana = VelikostBunky - 1;
    constexpr std::uint32_t Nikde = 0x123456;
    const TRenderer Renderer;
    std::array<TIkona, 3> Ikony;
    for (int Index = 0; Index < static_cast<int>(Ikony.size()); ++Index) {
      platform::TDirectDrawSurface Surface(Strana, Strana);
      Surface.Fill(Nikde);
      Renderer.Icons().Draw(Surface.Canvas(), 0, 0, Index);
      Surface.Canvas().Release();
      const platform::TBitmapa& Obraz = Surface.Image();
      for (int Y = 0; Y < Strana; ++Y) {
        int X = 0;
        while (X < Strana) {
          const std::uint32_t Hodnota = Obraz.Pixel(X, Y) & 0x00FFFFFFu;
          if (Hodnota == Nikde) {
            ++X;
            continue;
          }
          const int Prvni = X;
          while (X < Strana && (Obraz.Pixel(X, Y) & 0x00FFFFFFu) == Hodnota) {
            ++X;
          }
          const TBarva Barva = Rgb(Hodnota);
          auto Tvar = std::find_if(Ikony[static_cast<std::size_t>(Index)].begin(),
                                   Ikony[static_cast<std::size_t>(Index)].end(),
                                   [&](const TTvar& T) { return T.Barva == Barva; });
          if (Tvar == Ikony[static_cast<std::size_t>(Index)].end()) {
            Tvar = Ikony[static_cast<std::size_t>(Index)].insert(Tvar, TTvar{});
            Tvar->Barva = Barva;
          }
          Tvar->Obdelniky.push_back(TObdelnik{Prvni, Y, X - Prvni, 1});
        }
      }
    }
    return Ikony;
  }();
  return Nactene;
}

// Cells this far from the origin lie off every surface, as the renderer leaves them out.
bool NaDosah(TPoint Bunka) {
  constexpr std::int32_t Dosah = VelikostPlochy / VelikostBunky + 1;
  return Bunka.X >= -Dosah && Bunka.X <= Dosah && Bunka.Y >= -Dosah && Bunka.Y <= Dosah;
}

class TPopis {
 public:
  explicit TPopis(platform::TObrazTvaru& Obraz) : Obraz_(Obraz) {}

  void AddIkona(TPoint Bunka, int Posun, int Index) {
    if (!NaDosah(Bunka)) {
      return;
    }
    for (TTvar Tvar : Ikony()[static_cast<std::size_t>(Index)]) {
      for (TObdelnik& O : Tvar.Obdelniky) {
        O.X += VelikostBunky * Bunka.X + Posun;
        O.Y += VelikostBunky * Bunka.Y + Posun;
      }
      Obraz_.Tvary.push_back(std::move(Tvar));
    }
  }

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
  platform::TObrazTvaru Obraz;
  Obraz.Sirka = VelikostPlochy;
  Obraz.Vyska = VelikostPlochy;
  Obraz.Pozadi = platform::TBarva::OfPixel(BarvaPozadi);
  TPopis Popis(Obraz);

  // The walls of the table's 80 columns and rows at most, each run in a row one rectangle that
  // also covers the grid lines between its cells; the lines come next, over it.
  TTvar Zdi;
  Zdi.Barva = BarvaZdi;
  const int Columns = std::clamp(Data.Sirka, 0, MaxRozmer);
  const int Rows = std::clamp(Data.Vyska, 0, MaxRozmer);
  for (int Y = 0; Y < Rows; ++Y) {
    int X = 0;
    while (X < Columns) {
      if (Data.Pole[X][Y] != u'X') {
        ++X;
        continue;
      }
      const int First = X;
      while (X < Columns && Data.Pole[X][Y] == u'X') {
        ++X;
      }
      Zdi.Obdelniky.push_back(TObdelnik{VelikostBunky * First + 1, VelikostBunky * Y + 1,
                                        VelikostBunky * (X - First) - 1, VelikostBunky - 1});
    }
  }
  Obraz.Tvary.push_back(std::move(Zdi));

  // The grid lines as far as the surface reaches.
  constexpr int LinesPast = VelikostPlochy / VelikostBunky + 1;
  const int GridColumns = std::clamp(Data.Sirka, 0, LinesPast);
  const int GridRows = std::clamp(Data.Vyska, 0, LinesPast);
  TTvar Mrizka;
  Mrizka.Druh = TTvar::TDruh::Cary;
  Mrizka.Barva = BarvaMrizky;
  for (int I = 0; I <= GridColumns; ++I) {
    Mrizka.Cary.push_back(TCara{true, VelikostBunky * I, 0, VelikostBunky * GridRows});
  }
  for (int J = 0; J <= GridRows; ++J) {
    Mrizka.Cary.push_back(TCara{false, VelikostBunky * J, 0, VelikostBunky * GridColumns});
  }
  Obraz.Tvary.push_back(std::move(Mrizka));

  // The heroine and the television are drawn again over everything last, so their first
  // drawing under the scouts is left out: the last one covers it pixel for pixel.
  for (int S = 0; S < std::clamp(Data.PocetZvedu, 0, MaxZvedu); ++S) {
    Popis.AddIkona(Data.Zvedove[S].Pos, 0, IkonaZved);
  }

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
  Popis.AddIkona(TPoint{Data.OrvelaX, Data.OrvelaY}, 1, IkonaOrvela);
  Popis.AddIkona(TPoint{Data.TelevizorX, Data.TelevizorY}, 1, IkonaTelevizor);

  platform::Orizni(Obraz, Obraz.Sirka, Obraz.Vyska);
  return Obraz;
}

}  // namespace orvela
