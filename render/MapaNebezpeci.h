// The danger map: each cell that some scout stands on at some step of the common period, filled
// in a colour scale from light yellow (one step of the period) to dark red (every step), the
// figures' and the scouts' icons over it.
#pragma once

#include <cstdint>

#include "maze/Blud.h"
#include "maze/Nebezpeci.h"
#include "platform/graphics/Surface.h"
#include "render/Renderer.h"

namespace orvela {

// The scale's two ends, and its middle (orange).
inline constexpr platform::TBarva BarvaMaloNebezpecna(255, 255, 160);
inline constexpr platform::TBarva BarvaStredneNebezpecna(255, 140, 0);
inline constexpr platform::TBarva BarvaNejnebezpecnejsi(139, 0, 0);

// The colour of a cell some scout stands on at Pocet of the Perioda steps: light yellow at 1,
// dark red at Perioda, and in between linear in (Pocet - 1) / (Perioda - 1), from light yellow
// to orange in the first half and from orange to dark red in the second. With a period of 1 the
// one count is "every step": dark red. Pocet is clamped to 1..Perioda.
platform::TBarva BarvaNebezpeci(std::int32_t Pocet, std::int32_t Perioda);

// Over a picture of the maze: every cell with a count above 0 in its colour, then the figures'
// icons and each scout's icon on its start cell, as the maze's picture has them.
void DrawNebezpeci(const TRenderer& Renderer, platform::TDirectDrawSurfaceCanvas& Canvas,
                   const TBludisteData& Data, const TNebezpeci& Nebezpeci);

}  // namespace orvela
