/*
 * Stores each image as runs of mask-visible pixels of one colour along its rows. A stored image is
 * drawn by filling those runs, clipped to the canvas's target pixels, so transparent pixels are
 * never touched.
 */
#include "platform/graphics/ImageList.h"

#include <algorithm>

#include "platform/graphics/Raster.h"
#include "platform/graphics/Surface.h"

namespace platform {

namespace {

bool MaskShows(const TBitmapa& Mask, int X, int Y) {
  // A mask smaller than the image hides the image's pixels beyond it.
  if (X >= Mask.Width() || Y >= Mask.Height()) {
    return false;
  }
  return JasPixelu(Mask.Pixel(X, Y)) >= 128;
}

}  // namespace

void TImageList::Add(const TBitmapa& Image, const TBitmapa& Mask) {
  std::vector<TViditelny> Visible;
  for (int Y = 0; Y < Image.Height(); ++Y) {
    for (int X = 0; X < Image.Width(); ++X) {
      if (!MaskShows(Mask, X, Y)) {
        continue;
      }
      const TPixel Value = 0xFF000000u | Image.Pixel(X, Y);
      // A run grows only for the next pixel of the same row and value, so a hidden pixel in
      // between starts a new run.
      if (!Visible.empty() && Visible.back().Y == Y &&
          Visible.back().X + Visible.back().Delka == X && Visible.back().Value == Value) {
        ++Visible.back().Delka;
      } else {
        Visible.push_back({X, Y, 1, Value});
      }
    }
  }
  Images_.push_back(std::move(Visible));
}

void TImageList::Draw(TDirectDrawSurfaceCanvas& Canvas, int X, int Y, int Index,
                      bool /*Enabled*/) const {
  if (Index < 0 || Index >= Count()) {
    return;
  }
  const raster::TPixelView View = raster::ViewOf(Canvas.Target());
  for (const TViditelny& P : Images_[static_cast<std::size_t>(Index)]) {
    const long long PY = static_cast<long long>(Y) + P.Y;
    if (PY < 0 || PY >= View.Height) {
      continue;
    }
    // Clipping is done in long long. With X = -3, P.X = 1 and Delka 4, Od = 0 and Do = 2, so two
    // pixels are drawn.
    const long long Od = std::max<long long>(static_cast<long long>(X) + P.X, 0);
    const long long Do = std::min<long long>(static_cast<long long>(X) + P.X + P.Delka, View.Width);
    if (Od < Do) {
      std::fill(View.Row(static_cast<int>(PY)) + Od, View.Row(static_cast<int>(PY)) + Do, P.Value);
    }
  }
}

}  // namespace platform
