// The icon images: the product's own pictures of the heroine, the television and a scout.
#include <algorithm>
#include <array>
#include <cstddef>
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

// Matches the nine rows of each picture and the nine characters of each row.
constexpr int StranaObrazku = 9;

// The picture's pixel under the centre of pixel I of Strana.
int Zdrojovy(int I, int Strana) {
  return (2 * I + 1) * StranaObrazku / (2 * Strana);
}

void AddPicture(platform::TImageList& List, const TPicture& Picture, int Strana) {
  constexpr platform::TPixel Bila = platform::PixelRgb(255, 255, 255);
  constexpr platform::TPixel Cerna = platform::PixelRgb(0, 0, 0);
  // Pixels marked '#' become black in Image and white in Mask, and every other pixel keeps the
  // opposite pair.
  platform::TBitmapa Image(Strana, Strana, Bila);
  platform::TBitmapa Mask(Strana, Strana, Cerna);
  for (int Y = 0; Y < Strana; ++Y) {
    for (int X = 0; X < Strana; ++X) {
      if (Picture[static_cast<std::size_t>(Zdrojovy(Y, Strana))]
                 [static_cast<std::size_t>(Zdrojovy(X, Strana))] == '#') {
        Image.SetPixel(X, Y, Cerna);
        Mask.SetPixel(X, Y, Bila);
      }
    }
  }
  List.Add(Image, Mask);
}

}  // namespace

// At side 9 each picture pixel maps to exactly one output pixel: (2I+1)*9/18 equals I.
platform::TImageList MakeOrvelaIcons() {
  return MakeOrvelaIcons(StranaObrazku);
}

platform::TImageList MakeOrvelaIcons(int Strana) {
  // A side below 1 becomes 1, so Zdrojovy never divides by zero.
  Strana = std::max(Strana, 1);
  platform::TImageList List;
  AddPicture(List, HeroinePicture, Strana);
  AddPicture(List, TelevisionPicture, Strana);
  AddPicture(List, ScoutPicture, Strana);
  return List;
}

}  // namespace orvela
