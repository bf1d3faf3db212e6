// The retained drawing surface and its canvas: an image of fixed size that the program draws
// into through the canvas's pen and brush, and that a widget (or a file writer) shows as it is.
//
// Coordinates are surface pixels, x to the right and y downwards from (0, 0) at the top-left.
// Drawing outside the surface is clipped: the pixels that fall inside are drawn, the rest are
// dropped. Plain C++: the pixels are a TBitmapa, which a window wraps without copying.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/graphics/Bitmapa.h"

namespace platform {

class TDirectDrawSurface;

// The canvas of one surface. It takes a hold on the surface at its first drawing call and
// keeps it until Release(); the next drawing call takes a new hold by itself.
class TDirectDrawSurfaceCanvas {
 public:
  explicit TDirectDrawSurfaceCanvas(TDirectDrawSurface& Surface) : Surface_(Surface) {}

  void SetPenColor(TBarva Color);
  void SetBrushColor(TBarva Color);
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
  TBitmapa& Target();                         // the surface's pixels, taking a hold

 private:
  TDirectDrawSurface& Surface_;
  TPixel Pen_ = PixelRgb(0, 0, 0);
  TPixel Brush_ = PixelRgb(255, 255, 255);
  int PenX_ = 0;
  int PenY_ = 0;
  bool Holding_ = false;
  int Releases_ = 0;
};

// A retained surface of fixed size, black when made.
class TDirectDrawSurface {
 public:
  TDirectDrawSurface(int Width, int Height);
  // A surface over the pixels of Pixels, own or foreign (TBitmapa::Over): drawing on it draws
  // on them.
  explicit TDirectDrawSurface(TBitmapa Pixels);

  int Width() const { return Image_.Width(); }
  int Height() const { return Image_.Height(); }
  // Sets every pixel to the pixel value Value (0xRRGGBB).
  void Fill(std::uint32_t Value);
  // The one canvas of this surface, made on first use and reused.
  TDirectDrawSurfaceCanvas& Canvas();
  const TBitmapa& Image() const { return Image_; }
  TBitmapa& Pixels() {
    ++Zapisy_;
    return Image_;
  }
  // How many times the pixels were handed out for writing or filled: a reader that keeps
  // something derived from them knows by it that they may have changed.
  std::uint64_t Zapisy() const { return Zapisy_; }

 private:
  TBitmapa Image_;
  std::uint64_t Zapisy_ = 0;
  std::unique_ptr<TDirectDrawSurfaceCanvas> Canvas_;
};

}  // namespace platform
