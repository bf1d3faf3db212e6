// Timelines: each result that can be shown step by step, with the number of its steps and the
// drawing of one step (and of the whole result, step -1), and the scene that draws a maze with a
// timeline at one step. The window and the command-line tool draw through the same scene, so a
// step gives the same pixels in both.
//
// Steps run from 0 to PosledniKrok(Data); -1 is the whole result. A timeline that has no step
// has PosledniKrok -1. Drawing goes through the renderer and leaves the canvas held, as the
// renderer does.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "maze/Blud.h"
#include "platform/graphics/Surface.h"
#include "render/Renderer.h"

namespace orvela {

// One cell of a step and its colour.
struct TBarevnaBunka {
  TPoint Bunka;
  platform::TBarva Barva;
};

class TCasovaOsa {
 public:
  virtual ~TCasovaOsa() = default;

  // The last step; -1 when there is no step, only the whole.
  virtual std::int32_t PosledniKrok(const TBludisteData& Data) const = 0;
  // The cells that step Krok (0..PosledniKrok) shows, in drawing order; none for other steps.
  virtual std::vector<TBarevnaBunka> BunkyKroku(const TBludisteData& Data,
                                                std::int32_t Krok) const = 0;
  // The whole result over the maze's picture, the figures' icons last.
  virtual void DrawCelek(const TRenderer& Renderer, platform::TDirectDrawSurfaceCanvas& Canvas,
                         const TBludisteData& Data) const = 0;
  // The cells that the whole (DrawCelek) shows, in its drawing order and colours, without the
  // figures' icons: the whole described as cells, for pictures drawn as shapes.
  virtual std::vector<TBarevnaBunka> BunkyCelku(const TBludisteData& Data) const = 0;
  // The trail before step Krok: the cells of steps 0..Krok-1 in their lighter tints, step by
  // step, each step's cells in their order. Each earlier step's cells are drawn once; a timeline
  // whose steps' cells never overlap may draw them in one pass.
  virtual void DrawStopa(const TRenderer& Renderer, platform::TDirectDrawSurfaceCanvas& Canvas,
                         const TBludisteData& Data, std::int32_t Krok) const;
};

// The shortest path: step k its cell k in aqua; the whole, every cell in aqua.
class TOsaCesty final : public TCasovaOsa {
 public:
  explicit TOsaCesty(const TCesta& Cesta);
  std::int32_t PosledniKrok(const TBludisteData& Data) const override;
  std::vector<TBarevnaBunka> BunkyKroku(const TBludisteData& Data,
                                        std::int32_t Krok) const override;
  void DrawCelek(const TRenderer& Renderer, platform::TDirectDrawSurfaceCanvas& Canvas,
                 const TBludisteData& Data) const override;
  std::vector<TBarevnaBunka> BunkyCelku(const TBludisteData& Data) const override;
  const TCesta& Cesta() const { return *Cesta_; }

 private:
  std::unique_ptr<TCesta> Cesta_;
};

// The scouts' patrols of the maze drawn: steps 0..7, step k each scout's patrol cell k in maroon
// whatever its patrol's length; the whole, every patrol cell in maroon.
class TOsaHlidek final : public TCasovaOsa {
 public:
  std::int32_t PosledniKrok(const TBludisteData& Data) const override;
  std::vector<TBarevnaBunka> BunkyKroku(const TBludisteData& Data,
                                        std::int32_t Krok) const override;
  void DrawCelek(const TRenderer& Renderer, platform::TDirectDrawSurfaceCanvas& Canvas,
                 const TBludisteData& Data) const override;
  std::vector<TBarevnaBunka> BunkyCelku(const TBludisteData& Data) const override;
};

// The way past the scouts: step t the heroine's cell in aqua and each scout's cell at step t in
// maroon; the whole, every cell she stands on in aqua.
class TOsaBezpecne final : public TCasovaOsa {
 public:
  explicit TOsaBezpecne(TBezpecnaCesta Cesta) : Cesta_(std::move(Cesta)) {}
  std::int32_t PosledniKrok(const TBludisteData& Data) const override;
  std::vector<TBarevnaBunka> BunkyKroku(const TBludisteData& Data,
                                        std::int32_t Krok) const override;
  void DrawCelek(const TRenderer& Renderer, platform::TDirectDrawSurfaceCanvas& Canvas,
                 const TBludisteData& Data) const override;
  std::vector<TBarevnaBunka> BunkyCelku(const TBludisteData& Data) const override;
  const TBezpecnaCesta& Cesta() const { return Cesta_; }

 private:
  TBezpecnaCesta Cesta_;
};

// The route of the fewest obstacles: step k the route's cell k alone, in yellow when it is an
// obstacle and in aqua otherwise; the whole as the renderer draws the route.
class TOsaPrekazek final : public TCasovaOsa {
 public:
  explicit TOsaPrekazek(const TPrekazky& Prekazky);
  std::int32_t PosledniKrok(const TBludisteData& Data) const override;
  std::vector<TBarevnaBunka> BunkyKroku(const TBludisteData& Data,
                                        std::int32_t Krok) const override;
  void DrawCelek(const TRenderer& Renderer, platform::TDirectDrawSurfaceCanvas& Canvas,
                 const TBludisteData& Data) const override;
  std::vector<TBarevnaBunka> BunkyCelku(const TBludisteData& Data) const override;
  const TPrekazky& Prekazky() const { return *Prekazky_; }

 private:
  std::unique_ptr<TPrekazky> Prekazky_;
};

// The timeline that the find-path command shows for its result Cesta: the scouts' patrols when
// the maze has scouts, the path otherwise.
std::shared_ptr<const TCasovaOsa> OsaHledaniCesty(const TBludisteData& Data, const TCesta& Cesta);

// A lighter tint of a step's colour, for the earlier steps of a trail: halfway to white.
platform::TBarva SvetlejsiOdstin(platform::TBarva Barva);

// Draws Bunky, each in its colour or, with Svetle, in its lighter tint; a run of cells of one
// colour in one call of the renderer.
void DrawBarevne(const TRenderer& Renderer, platform::TDirectDrawSurfaceCanvas& Canvas,
                 const std::vector<TBarevnaBunka>& Bunky, bool Svetle);

// Over a picture of the maze: Osa's whole (Krok -1) or its step Krok. With Stopa, the cells of
// the steps 0..Krok-1 come first in their lighter tints (Osa's DrawStopa), so the steps walked
// stay in sight. Then the figures' icons. Without a timeline, the figures' icons alone.
void DrawNadBludiste(const TRenderer& Renderer, platform::TDirectDrawSurfaceCanvas& Canvas,
                     const TBludisteData& Data, const TCasovaOsa* Osa, std::int32_t Krok,
                     bool Stopa);

// The whole scene: the maze of Data freshly drawn, then DrawNadBludiste. With Osa null and Krok
// -1 it is the picture a redraw leaves.
void DrawScena(const TRenderer& Renderer, platform::TDirectDrawSurface& Surface,
               const TBludisteData& Data, const TCasovaOsa* Osa, std::int32_t Krok, bool Stopa);

}  // namespace orvela
