// The timelines of level design: the shortest-path search's spread from the television, and the
// heroine's reach in time past the scouts (maze/Prubeh.h), drawn as the other timelines are.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "maze/Blud.h"
#include "maze/Prubeh.h"
#include "render/CasoveOsy.h"

namespace orvela {

// The spread of the path search: step k the cells k steps from the television in aqua, in
// row-major order, from k = 0 (the television) to the heroine's count (the path's cells less
// one); the whole, the path in aqua. No step when the search finds no path.
// The cells of the steps are sorted by step once, when the timeline is made, so a step's cells
// cost their number, and the trail before step k is the first cells of that order, one run.
class TOsaSireni final : public TCasovaOsa {
 public:
  TOsaSireni(TSireni Sireni, const TCesta& Cesta);
  std::int32_t PosledniKrok(const TBludisteData& Data) const override;
  std::vector<TBarevnaBunka> BunkyKroku(const TBludisteData& Data,
                                        std::int32_t Krok) const override;
  void DrawCelek(const TRenderer& Renderer, platform::TDirectDrawSurfaceCanvas& Canvas,
                 const TBludisteData& Data) const override;
  std::vector<TBarevnaBunka> BunkyCelku(const TBludisteData& Data) const override;
  void DrawStopa(const TRenderer& Renderer, platform::TDirectDrawSurfaceCanvas& Canvas,
                 const TBludisteData& Data, std::int32_t Krok) const override;
  const TSireni& Sireni() const { return Sireni_; }

 private:
  TSireni Sireni_;
  std::shared_ptr<const TCesta> Cesta_;
  // The cells of steps 0..PosledniKrok by step, each step's in row-major order; step k's are
  // Poradi_[Zacatky_[k]..Zacatky_[k + 1] - 1].
  std::vector<TPoint> Poradi_;
  std::vector<std::int32_t> Zacatky_;
};

// The reach in time: step t every cell the heroine can safely stand on at step t in aqua, then
// each scout's cell at step t in maroon; steps 0 to the step she reaches the television (or the
// scouts' common period when she never can). The whole, every cell of any step in aqua. A
// step's cells are read from its layer's words, so they cost the layer's words and cells.
class TOsaDosahu final : public TCasovaOsa {
 public:
  explicit TOsaDosahu(TDosah Dosah) : Dosah_(std::move(Dosah)) {}
  std::int32_t PosledniKrok(const TBludisteData& Data) const override;
  std::vector<TBarevnaBunka> BunkyKroku(const TBludisteData& Data,
                                        std::int32_t Krok) const override;
  void DrawCelek(const TRenderer& Renderer, platform::TDirectDrawSurfaceCanvas& Canvas,
                 const TBludisteData& Data) const override;
  std::vector<TBarevnaBunka> BunkyCelku(const TBludisteData& Data) const override;
  const TDosah& Dosah() const { return Dosah_; }

 private:
  TDosah Dosah_;
};

// The two timelines of B's maze, their searches run; null when the search found nothing to show
// (no path; no layer at all).
std::shared_ptr<const TOsaSireni> MakeOsaSireni(TBludiste& B);
std::shared_ptr<const TOsaDosahu> MakeOsaDosahu(const TBludisteData& B);

}  // namespace orvela
