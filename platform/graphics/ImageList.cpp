#include "platform/graphics/ImageList.h"

#include "platform/graphics/Raster.h"
#include "platform/graphics/Surface.h"

namespace platform {

namespace {

bool MaskShows(const TBitmapa& Mask, int X, int Y) {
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
      if (MaskShows(Mask, X, Y)) {
        Visible.push_back({X, Y, 0xFF000000u | Image.Pixel(X, Y)});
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
    const long long PX = static_cast<long long>(X) + P.X;
    const long long PY = static_cast<long long>(Y) + P.Y;
    if (PX < 0 || PY < 0 || PX >= View.Width || PY >= View.Height) {
      continue;
    }
    View.Row(static_cast<int>(PY))[PX] = P.Value;
  }
}

}  // namespace platform
