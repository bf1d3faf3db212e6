// Exact pixel primitives on a 32-bit image, the drawing behind the surface's canvas. Nothing
// is blended or antialiased: every covered pixel takes the given value as it is.
//
// Coordinates are image pixels; anything outside 0 <= x < Width, 0 <= y < Height is dropped.
// Any int coordinate is accepted, however far outside the image.
#pragma once

#include <cstddef>

#include "platform/graphics/Bitmapa.h"

namespace platform::raster {

// The writable pixels of one 32-bit picture; the view is valid until the picture is next
// assigned.
struct TPixelView {
  TPixel* Bits = nullptr;
  std::ptrdiff_t Stride = 0;  // in pixels
  int Width = 0;
  int Height = 0;

  TPixel* Row(int Y) const { return Bits + Stride * Y; }
};

TPixelView ViewOf(TBitmapa& Image);

// The line from (X0, Y0) towards (X1, Y1) without its end point: max(|dx|, |dy|) pixels, one
// per step along the longer axis, the other coordinate rounded to the nearest pixel.
void DrawLine(const TPixelView& View, int X0, int Y0, int X1, int Y1, TPixel Value);

// The area X1 <= x < X2, Y1 <= y < Y2: its first and last rows and columns in Pen, the rest in
// Brush. Nothing when X2 <= X1 or Y2 <= Y1.
void DrawRectangle(const TPixelView& View, int X1, int Y1, int X2, int Y2, TPixel Pen,
                   TPixel Brush);

// The pixels X1 <= x < X2 of row Y in Value, as one span.
void DrawSpan(const TPixelView& View, int Y, int X1, int X2, TPixel Value);

// Pocet pixels of row Y, the first at X0 and each next one Krok (1 or more) further right.
void DrawBody(const TPixelView& View, int Y, int X0, int Krok, int Pocet, TPixel Value);

// Rows Y1 <= y < Y2 made copies of row Zdroj (which must lie inside the image), row by row.
void RepeatRadek(const TPixelView& View, int Zdroj, int Y1, int Y2);

}  // namespace platform::raster
