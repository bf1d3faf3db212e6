/*
 * Draws into a QImage back surface and shows it in a fixed-size widget. The canvas turns its pen,
 * brush and pen-position state into raster calls on a pixel view it caches between calls; the
 * surface owns the image and its single canvas; the widget copies the image to the screen only in
 * paintEvent, which Present schedules.
 */
#include "platform/DXDraw.h"

#include <QPaintEvent>
#include <QPainter>

#include "platform/Raster.h"

namespace platform {

namespace {
constexpr QRgb Opaque = 0xFF000000u;
}  // namespace

// ---- canvas

void TDirectDrawSurfaceCanvas::SetPenColor(QColor Color) {
  Pen_ = Color.rgb();
}

void TDirectDrawSurfaceCanvas::SetBrushColor(QColor Color) {
  Brush_ = Color.rgb();
}

void TDirectDrawSurfaceCanvas::MoveTo(int X, int Y) {
  PenX_ = X;
  PenY_ = Y;
}

void TDirectDrawSurfaceCanvas::LineTo(int X, int Y) {
  raster::DrawLine(View(), PenX_, PenY_, X, Y, Pen_);
  PenX_ = X;
  PenY_ = Y;
}

void TDirectDrawSurfaceCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
  raster::DrawRectangle(View(), X1, Y1, X2, Y2, Pen_, Brush_);
}

void TDirectDrawSurfaceCanvas::Release() {
  Holding_ = false;
  ++Releases_;
}

QImage& TDirectDrawSurfaceCanvas::Target() {
  Holding_ = true;
  return Surface_.Pixels();
}

raster::TPixelView TDirectDrawSurfaceCanvas::View() {
  Holding_ = true;
  QImage& Image = Surface_.Pixels();
  // Any other write access to the image, or new storage, changes its cache key.
  if (Bits_ == nullptr || Image.cacheKey() != Key_ || !Image.isDetached()) {
    const raster::TPixelView Fresh = raster::ViewOf(Image);
    Bits_ = Fresh.Bits;
    Stride_ = Fresh.Stride;
    Width_ = Fresh.Width;
    Height_ = Fresh.Height;
    // Read after ViewOf, whose write access to the image may itself change the key.
    Key_ = Image.cacheKey();
    return Fresh;
  }
  return raster::TPixelView{Bits_, Stride_, Width_, Height_};
}

// ---- surface

TDirectDrawSurface::TDirectDrawSurface(int Width, int Height)
    : Image_(Width, Height, QImage::Format_RGB32) {
  Image_.fill(Opaque);
}

void TDirectDrawSurface::Fill(std::uint32_t Value) {
  // The alpha byte of Value is dropped and full alpha set: Fill(0x123456) stores 0xFF123456.
  Image_.fill(Opaque | (Value & 0x00FFFFFFu));
}

TDirectDrawSurfaceCanvas& TDirectDrawSurface::Canvas() {
  // Made on first use; every later call returns the same canvas, so pen and brush settings
  // persist.
  if (!Canvas_) {
    Canvas_ = std::make_unique<TDirectDrawSurfaceCanvas>(*this);
  }
  return *Canvas_;
}

// ---- widget

TDXDraw::TDXDraw(int SurfaceWidth, int SurfaceHeight, QWidget* Parent)
    : QWidget(Parent), Surface_(SurfaceWidth, SurfaceHeight) {
  setFixedSize(SurfaceWidth, SurfaceHeight);
  // paintEvent covers every exposed pixel, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_StaticContents);
}

void TDXDraw::Present() {
  ++Presents_;
  // Only schedules a repaint; the copy to the screen happens later in paintEvent.
  update();
}

void TDXDraw::paintEvent(QPaintEvent* Event) {
  QPainter Painter(this);
  // Widget and surface share a size, so the exposed rectangle is copied to the same place.
  Painter.drawImage(Event->rect(), Surface_.Image(), Event->rect());
}

}  // namespace platform
