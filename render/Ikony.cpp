// The icon images: the product's own pictures of the heroine, the television and a scout.
#include <QImage>
#include <array>
#include <string_view>

#include "render/Renderer.h"

namespace orvela {

namespace {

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

void AddPicture(platform::TImageList& List, const TPicture& Picture) {
  QImage Image(9, 9, QImage::Format_RGB32);
  Image.fill(qRgb(255, 255, 255));
  QImage Mask(9, 9, QImage::Format_Mono);
  Mask.setColorCount(2);
  Mask.setColor(0, qRgb(0, 0, 0));
  Mask.setColor(1, qRgb(255, 255, 255));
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

platform::TImageList MakeOrvelaIcons() {
  platform::TImageList List;
  AddPicture(List, HeroinePicture);
  AddPicture(List, TelevisionPicture);
  AddPicture(List, ScoutPicture);
  return List;
}

}  // namespace orvela
