/*
 * Carries out the canvas and the surface. Each canvas drawing call gets the surface's pixels
 * through Target(), which marks the hold and, by way of Pixels(), counts a write. It then hands
 * pen, brush and pen position to the raster primitives on a fresh view.
 */
#include "platform/graphics/Surface.h"

#include <utility>

#include "platform/graphics/Raster.h"

namespace platform {

namespace {
constexpr TPixel Opaque = 0xFF000000u;
}  // namespace

// ---- canvas

void TDirectDrawSurfaceCanvas::SetPenColor(TBarva Color) {
  Pen_ = Color.Pixel();
}

void TDirectDrawSurfaceCanvas::SetBrushColor(TBarva Color) {
  Brush_ = Color.Pixel();
}

void TDirectDrawSurfaceCanvas::MoveTo(int X, int Y) {
  PenX_ = X;
  PenY_ = Y;
}

void TDirectDrawSurfaceCanvas::LineTo(int X, int Y) {
  raster::DrawLine(raster::ViewOf(Target()), PenX_, PenY_, X, Y, Pen_);
  PenX_ = X;
  PenY_ = Y;
}

void TDirectDrawSurfaceCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
  raster::DrawRectangle(raster::ViewOf(Target()), X1, Y1, X2, Y2, Pen_, Brush_);
}

void TDirectDrawSurfaceCanvas::Release() {
  Holding_ = false;
  ++Releases_;
}

TBitmapa& TDirectDrawSurfaceCanvas::Target() {
  Holding_ = true;
  return Surface_.Pixels();
}

// ---- surface

TDirectDrawSurface::TDirectDrawSurface(int Width, int Height) : Image_(Width, Height, Opaque) {}

TDirectDrawSurface::TDirectDrawSurface(TBitmapa Pixels) : Image_(std::move(Pixels)) {}

void TDirectDrawSurface::Fill(std::uint32_t Value) {
  ++Zapisy_;
  // Only the low 24 bits of Value count: e.g. 0x12345678 fills with 0xFF345678.
  Image_.Fill(Opaque | (Value & 0x00FFFFFFu));
}

TDirectDrawSurfaceCanvas& TDirectDrawSurface::Canvas() {
  // Made on first use and owned by the surface, so it dies with the surface it refers to.
  if (!Canvas_) {
    Canvas_ = std::make_unique<TDirectDrawSurfaceCanvas>(*this);
  }
  return *Canvas_;
}

}  // namespace platform
