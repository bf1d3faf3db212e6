// The scouts' routes drawn over a picture of the maze: a line through the centres of a route's
// cells, an arrow at each move and a mark on each cell where the patrol turns back.
//
// Frame: the picture's pixel (0, 0) is the maze's top-left grid corner and a cell is Rozestup
// pixels wide and high (10 at 100 %): cell (x, y) covers Rozestup x <= px <= Rozestup (x + 1),
// and its centre is the pixel (Rozestup x + Rozestup / 2, Rozestup y + Rozestup / 2). Given a
// grid (TMrizka) instead, its pitch is Rozestup and every pixel lies its origin farther up and
// left, as the renderer draws the scene at that grid. Pixels outside the picture are clipped.
//
// A route is the scout's start followed by its patrol cells (TZved::Trasa, DelkaTrasy of them).
// A move joins two consecutive cells; only moves between side neighbours are drawn. The patrol
// turns back on its last cell and on every cell where a move is followed by its opposite; the
// mark there is the outline of a square around the cell's centre.
#pragma once

#include <cstdint>

#include "maze/Blud.h"
#include "platform/graphics/Bitmapa.h"
#include "platform/graphics/Tvary.h"
#include "render/Renderer.h"

namespace orvela {

// The two looks of a route: the selected scout's strong one, the others' lighter one.
inline constexpr platform::TBarva BarvaVybraneTrasy(0, 0, 160);
inline constexpr platform::TBarva BarvaTrasy(140, 140, 230);

// The line's width in pixels at Rozestup: 3 strong, 1 light at 10, growing with the pitch.
int SirkaCaryTrasy(int Rozestup, bool Silna);

// Scout Z's route onto Obraz, strong (the selected scout) or light.
void DrawTrasu(platform::TBitmapa& Obraz, const TZved& Z, int Rozestup, bool Silna);
// The same at Mrizka's pitch and origin; true when the route has a move (it drew something,
// maybe outside the picture).
bool DrawTrasu(platform::TBitmapa& Obraz, const TZved& Z, const TMrizka& Mrizka, bool Silna);

// The routes of Data's first PocetZvedu scouts (within the table): with Vsechny every other
// scout's route light, then scout Vybrany's (when it is one of them) strong over them, drawn as
// Nahled when given (the patrol being edited).
void DrawTrasy(platform::TBitmapa& Obraz, const TBludisteData& Data, int Rozestup, bool Vsechny,
               std::int32_t Vybrany, const TZved* Nahled = nullptr);
// The same at Mrizka's pitch and origin (the view's grid); true when a route was drawn.
bool DrawTrasy(platform::TBitmapa& Obraz, const TBludisteData& Data, const TMrizka& Mrizka,
               bool Vsechny, std::int32_t Vybrany, const TZved* Nahled = nullptr);

// The routes as an exported picture holds them: every scout's route strong, in table order.
void DrawTrasyExportu(platform::TBitmapa& Obraz, const TBludisteData& Data, int Rozestup);
// The same routes over a picture of shapes at 100 %, for the vector files: the pixels that
// DrawTrasyExportu draws on Obraz's area, as one area of their colour after Obraz's shapes.
void AddTrasyExportu(platform::TObrazTvaru& Obraz, const TBludisteData& Data);

}  // namespace orvela
