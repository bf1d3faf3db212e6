// The drawing surface: a widget that shows a retained back surface, drawn into through its
// canvas and copied to the screen when presented and whenever the widget is repainted.
//
// Coordinates are surface pixels, x to the right and y downwards from (0, 0) at the top-left.
// Drawing outside the surface is clipped: the pixels that fall inside are drawn, the rest are
// dropped.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform {

class TDirectDrawSurface;
namespace raster {
struct TPixelView;
}

// The canvas of one surface. It takes a hold on the surface at its first drawing call and
// keeps it until Release(); the next drawing call takes a new hold by itself.
class TDirectDrawSurfaceCanvas {
 public:
  explicit TDirectDrawSurfaceCanvas(TDirectDrawSurface& Surface) : Surface_(Surface) {}

  void SetPenColor(QColor Color);
  void SetBrushColor(QColor Color);
  void MoveTo(int X, int Y);
  // A line from the pen position to (X, Y), the end point left out; the pen moves to (X, Y).
  void LineTo(int X, int Y);
  // The rectangle X1 <= x < X2, Y1 <= y < Y2: its outline in the pen colour, its interior in
  // the brush colour (the right and bottom edges are left out).
  void Rectangle(int X1, int Y1, int X2, int Y2);
  // Ends the canvas's hold on the surface.
  void Release();

  bool Holding() const { return Holding_; }
  int Releases() const { return Releases_; }  // how many times Release() ran, for tests
  QImage& Target();                           // the surface's pixels, taking a hold

 private:
  TDirectDrawSurface& Surface_;
  QRgb Pen_ = qRgb(0, 0, 0);
  QRgb Brush_ = qRgb(255, 255, 255);
  int PenX_ = 0;
  int PenY_ = 0;
  bool Holding_ = false;
  int Releases_ = 0;

  // The writable pixels, taking a hold. The view is kept from one call to the next while no
  // one else wrote to, replaced or shared the surface's image.
  raster::TPixelView View();
  qint64 Key_ = 0;
  QRgb* Bits_ = nullptr;
  std::ptrdiff_t Stride_ = 0;
  int Width_ = 0;
  int Height_ = 0;
};

// A retained surface of fixed size, black when made.
class TDirectDrawSurface {
 public:
  TDirectDrawSurface(int Width, int Height);

  int Width() const { return Image_.width(); }
  int Height() const { return Image_.height(); }
  // Sets every pixel to the pixel value Value (0xRRGGBB).
  void Fill(std::uint32_t Value);
  // The one canvas of this surface, made on first use and reused.
  TDirectDrawSurfaceCanvas& Canvas();
  const QImage& Image() const { return Image_; }
  QImage& Pixels() { return Image_; }

 private:
  QImage Image_;
  std::unique_ptr<TDirectDrawSurfaceCanvas> Canvas_;
};

// The widget. It sizes itself to its surface and shows it: Present() copies the back surface to
// the screen, and so does every repaint of the widget's area, which draws nothing else. Between
// commands the back surface holds the last presented image, so a window that was covered or
// restored shows that image again.
class TDXDraw : public QWidget {
  Q_OBJECT
 public:
  explicit TDXDraw(int SurfaceWidth, int SurfaceHeight, QWidget* Parent = nullptr);

  TDirectDrawSurface& Surface() { return Surface_; }
  // Copies the whole back surface to the screen.
  void Present();
  int Presents() const { return Presents_; }  // how many times Present() ran, for tests

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  TDirectDrawSurface Surface_;
  int Presents_ = 0;
};

}  // namespace platform
