// The maze's picture: the grid, the walls, the figures' icons, the path, the patrols and the
// cells of one step, drawn onto a drawing surface. The window and the command-line tool both
// draw through it, so that they give the same pixels.
//
// Frame: at the pitch of 10 (the surface's picture at 100 %), surface pixels, (0, 0) the
// top-left corner. Cell (x, y) covers the pixels 10x <= px <= 10x + 10, 10y <= py <= 10y + 10
// with its grid lines; its square is the 9 x 9 pixels inside them. A renderer of another pitch
// P (3..80) draws the same scene with P in place of 10: grid lines one pixel wide, squares of
// P - 1 pixels, the icons scaled to the square without smoothing, every colour the same; and
// with an origin, the surface shows that scene from the origin on (see TMrizka).
// Cells off the surface are clipped. Only the first min(Delka, MaxBodu) cells of a path and the
// first PocetZvedu scouts (within the table) are drawn.
//
// Every function draws through the surface's canvas and leaves the canvas held: the caller
// releases it and presents the surface when its command has drawn all it draws.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "maze/Blud.h"
#include "platform/graphics/Bitmapa.h"
#include "platform/graphics/ImageList.h"
#include "platform/graphics/Surface.h"
#include "platform/graphics/Tvary.h"

namespace orvela {

inline constexpr int VelikostBunky = 10;    // a cell's pitch in pixels
inline constexpr int VelikostPlochy = 820;  // the drawing surface's width and height
inline constexpr int MinRoztec = 3;         // the smallest and largest pitch a renderer draws at
inline constexpr int MaxRoztec = 80;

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
// The same icons scaled to Strana x Strana pixels (1 or more) without smoothing: pixel (x, y)
// is the 9 x 9 picture's pixel (floor((2x + 1) 9 / (2 Strana)), likewise in y), the one under
// its centre. At 9, the icons above.
platform::TImageList MakeOrvelaIcons(int Strana);

// Where the cells lie on a picture drawn at a pitch: Roztec pixels from one grid line to the
// next, and the picture's pixel (0, 0) on the pixel Pocatek of the scene (the maze drawn at that
// pitch from its top-left corner). Cell (x, y) covers the scene's pixels Roztec x <= px <=
// Roztec (x + 1), likewise in y, with its grid lines. The default is the surface's frame.
struct TMrizka {
  int Roztec = VelikostBunky;
  platform::TBod Pocatek;

  // The picture pixel of Cell's top-left grid corner.
  platform::TBod Roh(TPoint Cell) const;
  // The (Roztec - 1) x (Roztec - 1) pixels of Cell's square, inside its grid lines.
  platform::TObdelnik Ctverec(TPoint Cell) const;
  // The pixels of Sirka x Vyska cells from Cell on with their outer grid lines.
  platform::TObdelnik Oblast(TPoint Cell, int Sirka, int Vyska) const;
  // The cell whose grid square holds the picture pixel Pixel.
  TPoint Bunka(platform::TBod Pixel) const;

  friend bool operator==(const TMrizka&, const TMrizka&) = default;
};

// The cell whose grid square holds Pixel: (floor(x / 10), floor(y / 10)), also for pixels
// outside the maze or the surface.
TPoint BunkaNaPixelu(platform::TBod Pixel);
// The pixels of Cell's 9 x 9 square, inside its grid lines.
platform::TObdelnik CtverecBunky(TPoint Cell);

class TRenderer {
 public:
  // A renderer of Roztec pixels a cell (clamped to MinRoztec..MaxRoztec), its origin (0, 0).
  explicit TRenderer(int Roztec = VelikostBunky);

  const TMrizka& Mrizka() const { return Mrizka_; }
  int Roztec() const { return Mrizka_.Roztec; }
  // From now on the surface's pixel (0, 0) shows the scene's pixel Pocatek.
  void SetPocatek(platform::TBod Pocatek);

  // The whole maze of Data, described as shapes (PopisBludiste) and drawn by the raster of
  // shapes: the surface filled white, the grid lines in black (at pitch P, for
  // each I in 0..Sirka the column P I over the rows 0..P Vyska - 1, for each J in 0..Vyska the
  // row P J over the columns 0..P Sirka - 1), the walls ('X') as red squares, the heroine's and
  // the television's icons, then each scout's icon on its start cell (at the cell's grid
  // corner).
  void DrawBludiste(platform::TDirectDrawSurface& Surface, const TBludisteData& Data) const;
  // Obraz made the shapes of DrawBludiste's picture on a Sirka x Vyska surface, the memory of
  // its shapes reused: a Sirka x Vyska picture of white, then one area of the walls (each run of
  // walls in a row one rectangle, over the grid lines between its cells), one shape of the grid
  // lines (the vertical ones from left to right, then the horizontal ones from the top), with
  // Figury the heroine's and the television's icons, then the scouts' icons. Only the cells and
  // lines that reach the surface are in it, and only the icons that do.
  void PopisBludiste(platform::TObrazTvaru& Obraz, const TBludisteData& Data, int Sirka, int Vyska,
                     bool Figury) const;
  // Icon Index placed as DrawIkona places it, appended to Obraz as one area per colour of its
  // pixels' runs along its rows; nothing when it lies off the Sirka x Vyska surface.
  void PopisIkonu(platform::TObrazTvaru& Obraz, TPoint Cell, int Posun, int Index, int Sirka,
                  int Vyska) const;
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
  // Icon Index with its top-left pixel Posun pixels right of and below Cell's grid corner (0:
  // on the corner, as the scouts' icons; 1: on the square, as the figures').
  void DrawIkona(platform::TDirectDrawSurfaceCanvas& Canvas, TPoint Cell, int Posun,
                 int Index) const;

  // The icons at this renderer's pitch, (Roztec - 1) pixels square.
  const platform::TImageList& Icons() const { return Icons_; }

 private:
  // The icons as shapes at (0, 0): per colour of an icon's visible pixels, one area of their
  // runs.
  using TIkonyTvaru = std::array<std::vector<platform::TTvar>, 3>;
  // Shapes made one after another in a picture, each reusing the memory of the one it replaces.
  class TSkladba;

  void AddIkona(TSkladba& Skladba, TPoint Cell, int Posun, int Index, int Sirka, int Vyska) const;

  TMrizka Mrizka_;
  platform::TImageList Icons_;
  TIkonyTvaru IkonyTvaru_;
};

}  // namespace orvela
