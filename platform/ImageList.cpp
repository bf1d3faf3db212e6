/*
 * Keeps small masked pictures as lists of their visible pixels and stamps them onto a surface
 * canvas. Add keeps only the pixels the mask shows, with alpha forced full; Draw writes each one,
 * clipped, at an offset; MakeOrvelaIcons builds three 9x9 pictures from text rows, at indices 0,
 * 1, 2 in the order added.
 */
#include "platform/ImageList.h"

#include <array>
#include <string_view>

#include "platform/DXDraw.h"
#include "platform/Raster.h"

namespace platform {

namespace {

bool MaskShows(const QImage& Mask, int X, int Y) {
  // Pixels beyond the mask count as hidden, so a mask smaller than the image hides the rest.
  if (X >= Mask.width() || Y >= Mask.height()) {
    return false;
  }
  if (Mask.depth() == 1) {
    return Mask.pixelIndex(X, Y) != 0;
  }
  // Other masks show where gray reaches 128: gray 127 hides, 128 shows.
  return qGray(Mask.pixel(X, Y)) >= 128;
}

using TPicture = std::array<std::string_view, 9>;

// '#' marks a visible black pixel, anything else a transparent one.
constexpr TPicture HeroinePicture = {
    ".........",  //
    "...###...",  //
    "..#...#..",  //
    ".#.....#.",  //
    ".#.....#.",  //
    ".#.....#.",  //
    "..#...#..",  //
    "...###...",  //
    ".........",  //
};

constexpr TPicture TelevisionPicture = {
    ".........",  //
    ".#######.",  //
    ".#.....#.",  //
    ".#.....#.",  //
    ".#.....#.",  //
    ".#######.",  //
    "....#....",  //
    "....#....",  //
    ".........",  //
};

constexpr TPicture ScoutPicture = {
    ".........",  //
    ".#######.",  //
    "......##.",  //
    ".....##..",  //
    "....##...",  //
    "...##....",  //
    "..##.....",  //
    ".#######.",  //
    ".........",  //
};

void AddPicture(TImageList& List, const TPicture& Picture) {
  QImage Image(9, 9, QImage::Format_RGB32);
  // White where transparent; the mask decides what is kept, so this colour is never drawn.
  Image.fill(qRgb(255, 255, 255));
  QImage Mask(9, 9, QImage::Format_Mono);
  Mask.setColorCount(2);
  Mask.setColor(0, qRgb(0, 0, 0));
  Mask.setColor(1, qRgb(255, 255, 255));
  // Everything hidden until a '#' sets mask bit 1.
  Mask.fill(0);
  for (int Y = 0; Y < 9; ++Y) {
    for (int X = 0; X < 9; ++X) {
      if (Picture[Y][X] == '#') {
        Image.setPixel(X, Y, qRgb(0, 0, 0));
        Mask.setPixel(X, Y, 1);
      }
    }
  }
  List.Add(Image, Mask);
}

}  // namespace

void TImageList::Add(const QImage& Image, const QImage& Mask) {
  std::vector<TPixel> Visible;
  for (int Y = 0; Y < Image.height(); ++Y) {
    for (int X = 0; X < Image.width(); ++X) {
      if (MaskShows(Mask, X, Y)) {
        // Drawing then costs one store per visible pixel, with no mask test.
        Visible.push_back({X, Y, 0xFF000000u | Image.pixel(X, Y)});
      }
    }
  }
  Images_.push_back(std::move(Visible));
}

void TImageList::Draw(TDirectDrawSurfaceCanvas& Canvas, int X, int Y, int Index,
                      bool /*Enabled*/) const {
  // An index outside the list draws nothing.
  if (Index < 0 || Index >= Count()) {
    return;
  }
  const raster::TPixelView View = raster::ViewOf(Canvas.Target());
  for (const TPixel& P : Images_[static_cast<std::size_t>(Index)]) {
    // Widened so an offset near the int limits cannot overflow before the clip test.
    const long long PX = static_cast<long long>(X) + P.X;
    const long long PY = static_cast<long long>(Y) + P.Y;
    if (PX < 0 || PY < 0 || PX >= View.Width || PY >= View.Height) {
      continue;
    }
    View.Row(static_cast<int>(PY))[PX] = P.Value;
  }
}

TImageList MakeOrvelaIcons() {
  TImageList List;
  AddPicture(List, HeroinePicture);
  AddPicture(List, TelevisionPicture);
  AddPicture(List, ScoutPicture);
  return List;
}

}  // namespace platform
