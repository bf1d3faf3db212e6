// The zoomed picture of a surface: the pixels that a view at a zoom level shows, made without
// smoothing, so that above 100 % each surface pixel becomes a square of screen pixels.
#pragma once

#include "platform/graphics/Bitmapa.h"

namespace platform {

// Fills Cil (32-bit pixels) with Zdroj at Procent % (1 or more): Cil's pixel (x, y) shows the
// zoomed picture's pixel (Pocatek.X + x, Pocatek.Y + y), that is Zdroj's pixel
// (floor(100 (Pocatek.X + x) / Procent), floor(100 (Pocatek.Y + y) / Procent)); where that
// lies outside Zdroj, the pixel is Pozadi.
void ZoomNearest(const TBitmapa& Zdroj, int Procent, TBod Pocatek, TBitmapa& Cil, TPixel Pozadi);

}  // namespace platform
