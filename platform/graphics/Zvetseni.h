// The zoomed picture of a surface: the pixels that a view at a zoom level shows, made without
// smoothing, so that above 100 % each surface pixel becomes a square of screen pixels.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>

namespace platform {

// Fills Cil (32-bit pixels) with Zdroj at Procent % (1 or more): Cil's pixel (x, y) shows the
// zoomed picture's pixel (Pocatek.x + x, Pocatek.y + y), that is Zdroj's pixel
// (floor(100 (Pocatek.x + x) / Procent), floor(100 (Pocatek.y + y) / Procent)); where that
// lies outside Zdroj, the pixel is Pozadi.
void ZoomNearest(const QImage& Zdroj, int Procent, QPoint Pocatek, QImage& Cil, QRgb Pozadi);

}  // namespace platform
