/*
 * Implements the timelines: each kind clamps its counts to its arrays' bounds and reports its last
 * step, a step's coloured cells and its whole drawing. The shared functions turn cells into
 * renderer calls grouped by colour. DrawScena redraws the maze and then hands over to
 * DrawNadBludiste, which draws the whole or the trail plus the current step, with the figures at
 * the end. BunkyCelku reports the whole as coloured cells for pictures built from shapes.
 */
#include "render/CasoveOsy.h"

#include <algorithm>

#include "maze/Hlidky.h"
#include "maze/Krokovani.h"

namespace orvela {

namespace {

// Clamping to 0..MaxZvedu keeps a negative or oversized count from indexing past Zvedove; a count
// of -3 gives no scouts.
int PocetZvedu(const TBludisteData& Data) {
  return std::clamp(Data.PocetZvedu, 0, MaxZvedu);
}

}  // namespace

void DrawBarevne(const TRenderer& Renderer, platform::TDirectDrawSurfaceCanvas& Canvas,
                 const std::vector<TBarevnaBunka>& Bunky, bool Svetle) {
  // A step's cells in runs of one colour: the cells of a run are drawn in their order, so the
  // picture is the one of a call per cell.
  std::vector<TPoint> Beh;
  for (std::size_t I = 0; I < Bunky.size();) {
    const platform::TBarva Barva = Bunky[I].Barva;
    Beh.clear();
    for (; I < Bunky.size() && Bunky[I].Barva == Barva; ++I) {
      Beh.push_back(Bunky[I].Bunka);
    }
    Renderer.DrawBunky(Canvas, Beh.data(), static_cast<int>(Beh.size()),
                       Svetle ? SvetlejsiOdstin(Barva) : Barva);
  }
}

void TCasovaOsa::DrawStopa(const TRenderer& Renderer, platform::TDirectDrawSurfaceCanvas& Canvas,
                           const TBludisteData& Data, std::int32_t Krok) const {
  // A Krok past the end draws only the steps that exist: with last step 7 and Krok 20, steps 0..7
  // are drawn. A timeline with last step -1 draws none.
  const std::int32_t Konec = std::min(Krok, PosledniKrok(Data) + 1);
  for (std::int32_t K = 0; K < Konec; ++K) {
    DrawBarevne(Renderer, Canvas, BunkyKroku(Data, K), true);
  }
}

// The path is copied into a heap object the timeline owns, so later changes to the caller's path
// do not reach it.
TOsaCesty::TOsaCesty(const TCesta& Cesta) : Cesta_(std::make_unique<TCesta>(Cesta)) {}

std::int32_t TOsaCesty::PosledniKrok(const TBludisteData&) const {
  // The length is capped at MaxBodu before subtracting one, so a path of 5 cells has last step 4.
  return std::min(Cesta_->Delka, MaxBodu) - 1;
}

std::vector<TBarevnaBunka> TOsaCesty::BunkyKroku(const TBludisteData&, std::int32_t Krok) const {
  // Steps outside 0..min(Delka, MaxBodu)-1 are rejected before Body is indexed.
  if (Krok < 0 || Krok >= std::min(Cesta_->Delka, MaxBodu)) {
    return {};
  }
  return {{Cesta_->Body[Krok], BarvaCesty}};
}

void TOsaCesty::DrawCelek(const TRenderer& Renderer, platform::TDirectDrawSurfaceCanvas& Canvas,
                          const TBludisteData& Data) const {
  // The clamp turns a negative Delka into no cells and caps a long one at MaxBodu.
  Renderer.DrawBunky(Canvas, Cesta_->Body, std::clamp(Cesta_->Delka, 0, MaxBodu), BarvaCesty);
  Renderer.DrawFigures(Canvas, Data);
}

std::int32_t TOsaHlidek::PosledniKrok(const TBludisteData&) const {
  // The step count is the same for every maze and does not depend on Data.
  return NejvyssiKrokHlidek;
}

std::vector<TBarevnaBunka> TOsaHlidek::BunkyKroku(const TBludisteData& Data,
                                                  std::int32_t Krok) const {
  std::vector<TBarevnaBunka> Bunky;
  if (Krok < 0 || Krok > NejvyssiKrokHlidek) {
    return Bunky;
  }
  // Each scout gives its cell Krok whatever its DelkaTrasy, one cell per scout, in scout order.
  for (int S = 0; S < PocetZvedu(Data); ++S) {
    Bunky.push_back({Data.Zvedove[S].Trasa[Krok], BarvaHlidek});
  }
  return Bunky;
}

void TOsaHlidek::DrawCelek(const TRenderer& Renderer, platform::TDirectDrawSurfaceCanvas& Canvas,
                           const TBludisteData& Data) const {
  for (int S = 0; S < PocetZvedu(Data); ++S) {
    const TZved& Zved = Data.Zvedove[S];
    Renderer.DrawBunky(Canvas, Zved.Trasa, std::clamp(Zved.DelkaTrasy, 0, MaxTrasa), BarvaHlidek);
  }
  Renderer.DrawFigures(Canvas, Data);
}

std::int32_t TOsaBezpecne::PosledniKrok(const TBludisteData&) const {
  // An empty Body gives -1, a timeline with no steps.
  return static_cast<std::int32_t>(Cesta_.Body.size()) - 1;
}

std::vector<TBarevnaBunka> TOsaBezpecne::BunkyKroku(const TBludisteData& Data,
                                                    std::int32_t Krok) const {
  std::vector<TBarevnaBunka> Bunky;
  if (Krok < 0 || Krok >= static_cast<std::int32_t>(Cesta_.Body.size())) {
    return Bunky;
  }
  // The heroine's cell goes first, so a scout on the same cell is drawn over it.
  Bunky.push_back({Cesta_.Body[static_cast<std::size_t>(Krok)], BarvaCesty});
  for (int S = 0; S < PocetZvedu(Data); ++S) {
    Bunky.push_back({ZvedNaKroku(Data.Zvedove[S], Krok), BarvaHlidek});
  }
  return Bunky;
}

void TOsaBezpecne::DrawCelek(const TRenderer& Renderer, platform::TDirectDrawSurfaceCanvas& Canvas,
                             const TBludisteData& Data) const {
  Renderer.DrawBezpecnaCesta(Canvas, Data, Cesta_);
}

TOsaPrekazek::TOsaPrekazek(const TPrekazky& Prekazky)
    : Prekazky_(std::make_unique<TPrekazky>(Prekazky)) {}

std::int32_t TOsaPrekazek::PosledniKrok(const TBludisteData&) const {
  // Clamping before subtracting one makes a Delka of 0 or less give -1, so there are no steps.
  return std::clamp(Prekazky_->Delka, 0, MaxBodu) - 1;
}

std::vector<TBarevnaBunka> TOsaPrekazek::BunkyKroku(const TBludisteData&, std::int32_t Krok) const {
  if (Krok < 0 || Krok >= std::clamp(Prekazky_->Delka, 0, MaxBodu)) {
    return {};
  }
  return {{Prekazky_->Body[Krok], Prekazky_->Prekazka[Krok] ? BarvaPrekazek : BarvaCesty}};
}

void TOsaPrekazek::DrawCelek(const TRenderer& Renderer, platform::TDirectDrawSurfaceCanvas& Canvas,
                             const TBludisteData& Data) const {
  Renderer.DrawPrekazky(Canvas, Data, *Prekazky_);
}

std::shared_ptr<const TCasovaOsa> OsaHledaniCesty(const TBludisteData& Data, const TCesta& Cesta) {
  // When the maze has scouts, Cesta is ignored and the timeline shows the patrols.
  if (JsouHlidky(Data)) {
    return std::make_shared<TOsaHlidek>();
  }
  return std::make_shared<TOsaCesty>(Cesta);
}

platform::TBarva SvetlejsiOdstin(platform::TBarva Barva) {
  // Each channel moves halfway to 255 in integer arithmetic: 0 becomes 128, 100 becomes 178 and
  // 255 stays 255.
  return platform::TBarva((Barva.Red() + 256) / 2, (Barva.Green() + 256) / 2,
                          (Barva.Blue() + 256) / 2);
}

void DrawNadBludiste(const TRenderer& Renderer, platform::TDirectDrawSurfaceCanvas& Canvas,
                     const TBludisteData& Data, const TCasovaOsa* Osa, std::int32_t Krok,
                     bool Stopa) {
  if (Osa != nullptr) {
    // Krok -1 selects the whole, and Stopa has no effect there.
    if (Krok < 0) {
      Osa->DrawCelek(Renderer, Canvas, Data);
    } else {
      if (Stopa) {
        Osa->DrawStopa(Renderer, Canvas, Data, Krok);
      }
      // The current step is drawn after the trail and in full colours, so it sits on top of the
      // lighter cells.
      DrawBarevne(Renderer, Canvas, Osa->BunkyKroku(Data, Krok), false);
    }
  }
  // The figures are drawn even when Osa is null, and after everything else.
  Renderer.DrawFigures(Canvas, Data);
}

void DrawScena(const TRenderer& Renderer, platform::TDirectDrawSurface& Surface,
               const TBludisteData& Data, const TCasovaOsa* Osa, std::int32_t Krok, bool Stopa) {
  // Redrawing the maze first clears the cells of any step drawn before.
  Renderer.DrawBludiste(Surface, Data);
  DrawNadBludiste(Renderer, Surface.Canvas(), Data, Osa, Krok, Stopa);
}

namespace {

// Count cells of Body, each in Barva.
std::vector<TBarevnaBunka> VBarve(const TPoint* Body, int Pocet, platform::TBarva Barva) {
  std::vector<TBarevnaBunka> Bunky;
  for (int K = 0; K < Pocet; ++K) {
    Bunky.push_back({Body[K], Barva});
  }
  return Bunky;
}

}  // namespace

std::vector<TBarevnaBunka> TOsaCesty::BunkyCelku(const TBludisteData&) const {
  // The same clamp as DrawCelek, so the cells match what it draws.
  return VBarve(Cesta_->Body, std::clamp(Cesta_->Delka, 0, MaxBodu), BarvaCesty);
}

std::vector<TBarevnaBunka> TOsaHlidek::BunkyCelku(const TBludisteData& Data) const {
  std::vector<TBarevnaBunka> Bunky;
  for (int S = 0; S < PocetZvedu(Data); ++S) {
    const TZved& Zved = Data.Zvedove[S];
    const std::vector<TBarevnaBunka> Trasa =
        VBarve(Zved.Trasa, std::clamp(Zved.DelkaTrasy, 0, MaxTrasa), BarvaHlidek);
    Bunky.insert(Bunky.end(), Trasa.begin(), Trasa.end());
  }
  return Bunky;
}

std::vector<TBarevnaBunka> TOsaBezpecne::BunkyCelku(const TBludisteData&) const {
  return VBarve(Cesta_.Body.data(), static_cast<int>(Cesta_.Body.size()), BarvaCesty);
}

std::vector<TBarevnaBunka> TOsaPrekazek::BunkyCelku(const TBludisteData&) const {
  // The free cells first, then the obstacles, as the renderer draws the route.
  std::vector<TBarevnaBunka> Bunky;
  const int Cells = std::clamp(Prekazky_->Delka, 0, MaxBodu);
  // Two passes put the free cells before the obstacles, so obstacles end on top. With obstacle
  // flags false,true,false, the order is cells 0, 2, 1.
  for (const bool Prekazka : {false, true}) {
    for (int K = 0; K < Cells; ++K) {
      if (Prekazky_->Prekazka[K] == Prekazka) {
        Bunky.push_back({Prekazky_->Body[K], Prekazka ? BarvaPrekazek : BarvaCesty});
      }
    }
  }
  return Bunky;
}

}  // namespace orvela
