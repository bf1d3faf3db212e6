// An image list of small images with one-bit masks, drawn onto a canvas through the mask.
#pragma once

#include <vector>

#include "platform/graphics/Bitmapa.h"

namespace platform {

class TDirectDrawSurfaceCanvas;

class TImageList {
 public:
  // Adds an image; Mask is a picture of the same size whose light pixels (brightness 128 or
  // more, see JasPixelu) are visible. Image pixels outside the mask are transparent.
  void Add(const TBitmapa& Image, const TBitmapa& Mask);
  int Count() const { return static_cast<int>(Images_.size()); }
  // Draws image Index with its top-left pixel at (X, Y): visible pixels take the image's
  // colour, transparent ones leave the surface as it was; pixels off the surface are dropped.
  // An index outside the list draws nothing. Enabled is accepted for the callers' sake; the
  // images are always drawn as they are. The draw takes the canvas's hold on its surface.
  void Draw(TDirectDrawSurfaceCanvas& Canvas, int X, int Y, int Index, bool Enabled = true) const;

 private:
  // Delka neighbouring pixels of one row from (X, Y) on, all of one colour.
  struct TViditelny {
    int X;
    int Y;
    int Delka;
    TPixel Value;
  };
  // Per image, the pixels its mask shows, with the image's opaque colour, in runs along its
  // rows.
  std::vector<std::vector<TViditelny>> Images_;
};

}  // namespace platform
