// The scene as shapes (platform/graphics/Tvary.h): the picture that DrawScena gives for a maze and
// a timeline at one step, described as areas and lines in pixels at the cell pitch of 10, so
// that vector files and the printer draw it without steps. Drawn at 100 % without
// antialiasing, the shapes give DrawScena's pixels.
//
// The shapes, in painting order: the renderer's description of the maze at that pitch
// (TRenderer::PopisBludiste, which its raster draws too) without the figures: the walls, one
// rectangle per run of walls in a row; the grid lines; the scouts' icons; the cells of the
// timeline's step (its trail first in lighter tints, each run of one colour one shape); the
// heroine's and the television's icons. An icon is one area, its visible pixels merged into runs
// along each row.
#pragma once

#include <cstdint>

#include "maze/Blud.h"
#include "platform/graphics/Tvary.h"
#include "render/CasoveOsy.h"

namespace orvela {

// The scene of Data on the 820 x 820 surface, with Osa (null: none) at step Krok (-1 the whole)
// and, with Stopa, the earlier steps' cells in their lighter tints, cut to the surface.
platform::TObrazTvaru PopisScenu(const TBludisteData& Data, const TCasovaOsa* Osa,
                                 std::int32_t Krok, bool Stopa);

// The size in pixels of the drawn area of a maze Bunek cells across: 10 per cell and the last
// grid line, within the surface.
int StranaKresby(std::int32_t Bunek);

}  // namespace orvela
