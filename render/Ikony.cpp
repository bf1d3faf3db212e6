// The icon images: the product's own pictures of the heroine, the television and a scout.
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
  constexpr platform::TPixel Bila = platform::PixelRgb(255, 255, 255);
  constexpr platform::TPixel Cerna = platform::PixelRgb(0, 0, 0);
  platform::TBitmapa Image(9, 9, Bila);
  platform::TBitmapa Mask(9, 9, Cerna);
  for (int Y = 0; Y < 9; ++Y) {
    for (int X = 0; X < 9; ++X) {
      if (Picture[Y][X] == '#') {
        Image.SetPixel(X, Y, Cerna);
        Mask.SetPixel(X, Y, Bila);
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
