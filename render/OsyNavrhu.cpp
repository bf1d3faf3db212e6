/*
 * Builds the two design timelines from search results computed beforehand. The spread timeline
 * sorts the distance field's cells into buckets by step in its constructor, so a step's cells and
 * the trail before a step are slices of one array. The reach timeline decodes a layer's bit set on
 * each call and ORs all the layers for the whole. The two Make functions run the searches and
 * return null when there is nothing to show.
 */
#include "render/OsyNavrhu.h"

#include <algorithm>
#include <bit>

#include "maze/Hlidky.h"

namespace orvela {

TOsaSireni::TOsaSireni(TSireni Sireni, const TCesta& Cesta)
    : Sireni_(std::move(Sireni)), Cesta_(std::make_shared<TCesta>(Cesta)) {
  // A counting sort of the cells of steps 0..PosledniKrok by their step, row-major within one.
  const std::int32_t Posledni =
      Sireni_.Vzdalenost.empty() ? -1 : std::min(Cesta_->Delka, MaxBodu) - 1;
  if (Posledni < 0) {
    return;
  }
  // Slot d + 1 counts step d's cells, and the prefix sum below turns slot d into step d's start
  // and the last slot into the total. Example: counts 1, 3, 2 for steps 0..2 give [0, 1, 3, 2],
  // which becomes [0, 1, 4, 6].
  Zacatky_.assign(static_cast<std::size_t>(Posledni) + 2, 0);
  for (const std::int32_t D : Sireni_.Vzdalenost) {
    // Negative distances, and those past the last step, are left out of the order.
    if (D >= 0 && D <= Posledni) {
      ++Zacatky_[static_cast<std::size_t>(D) + 1];
    }
  }
  for (std::size_t K = 1; K < Zacatky_.size(); ++K) {
    Zacatky_[K] += Zacatky_[K - 1];
  }
  Poradi_.resize(static_cast<std::size_t>(Zacatky_.back()));
  // Dalsi begins at each step's start and advances as each cell is placed; scanning rows in the
  // outer loop keeps each step's cells in row-major order.
  std::vector<std::int32_t> Dalsi(Zacatky_.begin(), Zacatky_.end() - 1);
  for (std::int32_t Y = 0; Y < Sireni_.Vyska; ++Y) {
    for (std::int32_t X = 0; X < Sireni_.Sirka; ++X) {
      const std::int32_t D = Sireni_.At(X, Y);
      if (D >= 0 && D <= Posledni) {
        Poradi_[static_cast<std::size_t>(Dalsi[static_cast<std::size_t>(D)]++)] = TPoint{X, Y};
      }
    }
  }
}

std::int32_t TOsaSireni::PosledniKrok(const TBludisteData&) const {
  if (Sireni_.Vzdalenost.empty()) {
    return -1;
  }
  return std::min(Cesta_->Delka, MaxBodu) - 1;
}

std::vector<TBarevnaBunka> TOsaSireni::BunkyKroku(const TBludisteData& Data,
                                                  std::int32_t Krok) const {
  std::vector<TBarevnaBunka> Bunky;
  // This check also keeps Zacatky_ from being indexed when it is empty: PosledniKrok is then -1,
  // so every Krok fails the test.
  if (Krok < 0 || Krok > PosledniKrok(Data)) {
    return Bunky;
  }
  const auto K = static_cast<std::size_t>(Krok);
  for (std::int32_t I = Zacatky_[K]; I < Zacatky_[K + 1]; ++I) {
    Bunky.push_back({Poradi_[static_cast<std::size_t>(I)], BarvaCesty});
  }
  return Bunky;
}

// The steps' cells never overlap and share one colour: the trail is one run of the order.
void TOsaSireni::DrawStopa(const TRenderer& Renderer, platform::TDirectDrawSurfaceCanvas& Canvas,
                           const TBludisteData& Data, std::int32_t Krok) const {
  // Konec is the number of steps before Krok, capped at all of them, and Zacatky_[Konec] is the
  // number of cells in those steps. With the starts [0, 1, 4, 6], Krok 2 draws the first 4 cells.
  const std::int32_t Konec = std::min(Krok, PosledniKrok(Data) + 1);
  // This covers Krok 0 or below, and a timeline with no steps, whose Zacatky_ is empty.
  if (Konec <= 0) {
    return;
  }
  Renderer.DrawBunky(Canvas, Poradi_.data(), Zacatky_[static_cast<std::size_t>(Konec)],
                     SvetlejsiOdstin(BarvaCesty));
}

std::vector<TBarevnaBunka> TOsaSireni::BunkyCelku(const TBludisteData&) const {
  std::vector<TBarevnaBunka> Bunky;
  // Only the path's first Delka cells count, clamped to 0..MaxBodu.
  for (int K = 0; K < std::clamp(Cesta_->Delka, 0, MaxBodu); ++K) {
    Bunky.push_back({Cesta_->Body[K], BarvaCesty});
  }
  return Bunky;
}

void TOsaSireni::DrawCelek(const TRenderer& Renderer, platform::TDirectDrawSurfaceCanvas& Canvas,
                           const TBludisteData& Data) const {
  Renderer.DrawBunky(Canvas, Cesta_->Body, std::clamp(Cesta_->Delka, 0, MaxBodu), BarvaCesty);
  Renderer.DrawFigures(Canvas, Data);
}

std::int32_t TOsaDosahu::PosledniKrok(const TBludisteData&) const {
  // Vrstev layers give steps 0..Vrstev - 1; with no layers this returns -1.
  return Dosah_.Vrstev - 1;
}

std::vector<TBarevnaBunka> TOsaDosahu::BunkyKroku(const TBludisteData& Data,
                                                  std::int32_t Krok) const {
  std::vector<TBarevnaBunka> Bunky;
  if (Krok < 0 || Krok >= Dosah_.Vrstev) {
    return Bunky;
  }
  // The layer's set bits in order of their index, y * Sirka + x: row-major.
  const std::uint64_t* const Vrstva =
      Dosah_.Bity.data() + static_cast<std::size_t>(Krok) * Dosah_.SlovVrstvy;
  for (std::size_t W = 0; W < Dosah_.SlovVrstvy; ++W) {
    // Slovo &= Slovo - 1 clears the lowest set bit, so each pass visits one set bit, which
    // countr_zero locates. Word 0 holding 0b1010 yields indices 1 and then 3.
    for (std::uint64_t Slovo = Vrstva[W]; Slovo != 0; Slovo &= Slovo - 1) {
      const auto I = static_cast<std::int32_t>(64 * W) + std::countr_zero(Slovo);
      // Bits at or past Sirka * Vyska lie beyond the maze. The break leaves only this word, but
      // every later word's bits are higher still and stop at their first set bit.
      if (I >= Dosah_.Sirka * Dosah_.Vyska) {
        break;
      }
      // The index splits into x = I % Sirka and y = I / Sirka: with Sirka 10, I = 23 gives (3, 2).
      Bunky.push_back({TPoint{I % Dosah_.Sirka, I / Dosah_.Sirka}, BarvaCesty});
    }
  }
  for (int S = 0; S < std::clamp(Data.PocetZvedu, 0, MaxZvedu); ++S) {
    // Each scout's cell at this step follows the layer's cells, in maroon.
    Bunky.push_back({ZvedNaKroku(Data.Zvedove[S], Krok), BarvaHlidek});
  }
  return Bunky;
}

void TOsaDosahu::DrawCelek(const TRenderer& Renderer, platform::TDirectDrawSurfaceCanvas& Canvas,
                           const TBludisteData& Data) const {
  DrawBarevne(Renderer, Canvas, BunkyCelku(Data), false);
  Renderer.DrawFigures(Canvas, Data);
}

std::vector<TBarevnaBunka> TOsaDosahu::BunkyCelku(const TBludisteData&) const {
  // The union of the layers, word by word, its cells row-major.
  std::vector<std::uint64_t> Kdykoli(Dosah_.SlovVrstvy, 0);
  for (std::int32_t T = 0; T < Dosah_.Vrstev; ++T) {
    for (std::size_t W = 0; W < Dosah_.SlovVrstvy; ++W) {
      Kdykoli[W] |= Dosah_.Bity[static_cast<std::size_t>(T) * Dosah_.SlovVrstvy + W];
    }
  }
  std::vector<TBarevnaBunka> Bunky;
  for (std::int32_t Y = 0; Y < Dosah_.Vyska; ++Y) {
    for (std::int32_t X = 0; X < Dosah_.Sirka; ++X) {
      const std::size_t I = static_cast<std::size_t>(Y) * static_cast<std::size_t>(Dosah_.Sirka) +
                            static_cast<std::size_t>(X);
      // I / 64 picks the word and I % 64 the bit, matching the layout BunkyKroku reads.
      if ((Kdykoli[I / 64] >> (I % 64) & 1u) != 0) {
        Bunky.push_back({TPoint{X, Y}, BarvaCesty});
      }
    }
  }
  return Bunky;
}

std::shared_ptr<const TOsaSireni> MakeOsaSireni(TBludiste& B) {
  const auto Cesta = std::make_unique<TCesta>(B.FindCesta());
  // A length of -1 means no path was found, and then the spread search is not run.
  if (Cesta->Delka == -1) {
    return nullptr;
  }
  return std::make_shared<TOsaSireni>(FindSireniCesty(B), *Cesta);
}

std::shared_ptr<const TOsaDosahu> MakeOsaDosahu(const TBludisteData& B) {
  TDosah Dosah = FindDosahVCase(B);
  // A reach with no layers gives no timeline.
  if (Dosah.Vrstev <= 0) {
    return nullptr;
  }
  return std::make_shared<TOsaDosahu>(std::move(Dosah));
}

}  // namespace orvela
