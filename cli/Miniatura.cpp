/*
 * Renders a maze thumbnail as PNG. DrawMiniatura draws the cropped area once at pitch 10
 * (DrawSnimek with Orez set), then resamples it into the size by one of three routes: whole-factor
 * enlargement, a smaller pitch that keeps grid lines, or one pixel per cell. RunThumbnail loads
 * the file, encodes that bitmap, and replaces the output, reporting each failure on Err with
 * KodChyba.
 */
#include "cli/Miniatura.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string_view>

#include "cli/Obraz.h"
#include "cli/Prikazy.h"
#include "maze/FileIo.h"
#include "platform/graphics/PngBytes.h"
#include "platform/graphics/Zvetseni.h"
#include "render/Renderer.h"

namespace orvela::cli {

namespace {

// The pixel of the drawn area at pitch 10 that thumbnail pixel Z shows at pitch P (2..9) along
// one axis: the grid line at the cell's start, else one of the square's 9 pixels, taken evenly.
int PixelPlochy(int Z, int P) {
  const int Bunka = Z / P;
  const int Uvnitr = Z % P;
  if (Uvnitr == 0) {
    return VelikostBunky * Bunka;
  }
  // The offset picks the middle of P - 1 equal bands across the square's 9 pixels. For example, at
  // P = 4, Uvnitr 1, 2 and 3 give 1 + 9/6, 1 + 27/6 and 1 + 45/6, which are pixels 2, 5 and 8 of
  // the cell.
  return VelikostBunky * Bunka + 1 + ((2 * (Uvnitr - 1) + 1) * (VelikostBunky - 1)) / (2 * (P - 1));
}

// The middle pixel of cell Bunka's square along one axis.
int StredBunky(int Bunka) {
  return VelikostBunky * Bunka + VelikostBunky / 2;
}

}  // namespace

platform::TBitmapa DrawMiniatura(const TBludisteData& B, int Velikost) {
  TSnimky Rezim;
  Rezim.Orez = true;
  const platform::TBitmapa Plocha = DrawSnimek(B, nullptr, -1, Rezim);
  const int W = std::clamp(B.Sirka, 1, MaxRozmer);
  const int H = std::clamp(B.Vyska, 1, MaxRozmer);
  const int Strana = std::max(W, H);

  // The factor is taken against the whole area, grid line included. For example, a 20-cell side at
  // Velikost 256 gives 256 / 201 = 1, so the area is copied at factor 1.
  const int Nasobek = Velikost / (VelikostBunky * Strana + 1);
  if (Nasobek >= 1) {
    platform::TBitmapa Vetsi(Plocha.Width() * Nasobek, Plocha.Height() * Nasobek);
    platform::ZoomNearest(Plocha, 100 * Nasobek, {0, 0}, Vetsi, BarvaPozadi);
    return Vetsi;
  }
  // For example, a 40-cell side at Velikost 256 gives 255 / 40 = 6, so the thumbnail is 241
  // pixels, and every sampled pixel comes from PixelPlochy.
  const int Roztec = std::min((Velikost - 1) / Strana, VelikostBunky - 1);
  if (Roztec >= 2) {
    platform::TBitmapa Mensi(Roztec * W + 1, Roztec * H + 1);
    for (int y = 0; y < Mensi.Height(); ++y) {
      const platform::TPixel* Zdroj = Plocha.Row(PixelPlochy(y, Roztec));
      platform::TPixel* Cil = Mensi.Row(y);
      for (int x = 0; x < Mensi.Width(); ++x) {
        Cil[x] = Zdroj[PixelPlochy(x, Roztec)];
      }
    }
    return Mensi;
  }
  // One pixel per cell, or fewer: no grid lines any more.
  const int SirkaObrazu = Strana <= Velikost ? W : std::max(1, W * Velikost / Strana);
  const int VyskaObrazu = Strana <= Velikost ? H : std::max(1, H * Velikost / Strana);
  platform::TBitmapa Bunky(SirkaObrazu, VyskaObrazu);
  for (int y = 0; y < VyskaObrazu; ++y) {
    const platform::TPixel* Zdroj = Plocha.Row(StredBunky(y * H / VyskaObrazu));
    platform::TPixel* Cil = Bunky.Row(y);
    for (int x = 0; x < SirkaObrazu; ++x) {
      Cil[x] = Zdroj[StredBunky(x * W / SirkaObrazu)];
    }
  }
  return Bunky;
}

int RunThumbnail(const std::string& Soubor, const std::string& Vystup, int Velikost,
                 std::ostream& Err) {
  auto B = std::make_unique<TBludiste>();
  const TNacteni N = LoadBludiste(Soubor, *B);
  if (!N.Ok()) {
    Err << "orvela-cli: " << EscapeControl(N.Popis) << '\n';
    return KodChyba;
  }
  const std::string Png = platform::EncodePng(DrawMiniatura(*B, Velikost));
  // An empty result from EncodePng counts as a failure to encode, and nothing is written.
  if (Png.empty()) {
    Err << "orvela-cli: Soubor \"" << EscapeControl(Vystup)
        << "\" nelze zapsat: obraz nelze zakodovat do PNG\n";
    return KodChyba;
  }
  try {
    ReplaceFile(Vystup, Png);
  } catch (const std::exception& E) {
    Err << "orvela-cli: " << EscapeControl(E.what()) << '\n';
    return KodChyba;
  }
  return KodUspech;
}

}  // namespace orvela::cli
