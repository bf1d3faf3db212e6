// The maze's picture: the grid, the walls, the figures' icons, the path, the patrols and the
// cells of one step, drawn onto a drawing surface. The window and the command-line tool both
// draw through it, so that they give the same pixels.
//
// Frame: surface pixels, (0, 0) the top-left corner. Cell (x, y) covers the pixels
// 10x <= px <= 10x + 10, 10y <= py <= 10y + 10 with its grid lines; its square is the 9 x 9
// pixels inside them. Cells off the surface are clipped. Only the first min(Delka, MaxBodu)
// cells of a path and the first PocetZvedu scouts (within the table) are drawn.
//
// Every function draws through the surface's canvas and leaves the canvas held: the caller
// releases it and presents the surface when its command has drawn all it draws.
#pragma once

#include <cstdint>

#include "maze/Blud.h"
#include "platform/graphics/Bitmapa.h"
#include "platform/graphics/ImageList.h"
#include "platform/graphics/Surface.h"

namespace orvela {

inline constexpr int VelikostBunky = 10;    // a cell's pitch in pixels
inline constexpr int VelikostPlochy = 820;  // the drawing surface's width and height

// The product's colours.
inline constexpr platform::TBarva BarvaMrizky(0, 0, 0);        // grid lines
inline constexpr platform::TBarva BarvaZdi(255, 0, 0);         // walls
inline constexpr platform::TBarva BarvaCesty(0, 255, 255);     // the path
inline constexpr platform::TBarva BarvaHlidek(128, 0, 0);      // the scouts' patrols
inline constexpr platform::TBarva BarvaPrekazek(255, 255, 0);  // obstacles to clear
inline constexpr std::uint32_t BarvaPozadi = 0xFFFFFF;         // the surface behind the maze

// The icons in the product's icon list.
inline constexpr int IkonaOrvela = 0;
inline constexpr int IkonaTelevizor = 1;
inline constexpr int IkonaZved = 2;

// The application's three 9 x 9 icons: 0 the heroine (a letter O), 1 the television, 2 a scout
// (a letter Z); every visible pixel black, the outermost ring transparent.
platform::TImageList MakeOrvelaIcons();

// The cell whose grid square holds Pixel: (floor(x / 10), floor(y / 10)), also for pixels
// outside the maze or the surface.
TPoint BunkaNaPixelu(platform::TBod Pixel);
// The pixels of Cell's 9 x 9 square, inside its grid lines.
platform::TObdelnik CtverecBunky(TPoint Cell);

class TRenderer {
 public:
  TRenderer();

  // The whole maze of Data: the surface filled white, the grid lines in black, the walls ('X')
  // as red squares, the heroine's and the television's icons, then each scout's icon on its
  // start cell (at the cell's grid corner).
  void DrawBludiste(platform::TDirectDrawSurface& Surface, const TBludisteData& Data) const;
  // Count cells' squares in Colour.
  void DrawBunky(platform::TDirectDrawSurfaceCanvas& Canvas, const TPoint* Cells, int Count,
                 platform::TBarva Colour) const;
  // The route of the fewest obstacles: its free cells in aqua, its obstacles in yellow, then
  // the figures' icons.
  void DrawPrekazky(platform::TDirectDrawSurfaceCanvas& Canvas, const TBludisteData& Data,
                    const TPrekazky& Prekazky) const;
  // The way past the scouts: every cell the heroine stands on, in aqua, then the figures' icons.
  void DrawBezpecnaCesta(platform::TDirectDrawSurfaceCanvas& Canvas, const TBludisteData& Data,
                         const TBezpecnaCesta& Cesta) const;
  // The heroine's icon, then the television's, at Data's positions.
  void DrawFigures(platform::TDirectDrawSurfaceCanvas& Canvas, const TBludisteData& Data) const;

  const platform::TImageList& Icons() const { return Icons_; }

 private:
  platform::TImageList Icons_;
};

}  // namespace orvela
