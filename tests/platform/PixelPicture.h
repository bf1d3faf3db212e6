// Renders an image as rows of characters so pixel expectations read like pictures.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/graphics/Bitmapa.h"

namespace platform_test {

using TLegend = std::vector<std::pair<platform::TPixel, char>>;
using TPicture = std::vector<std::string>;

// One string per row; a pixel whose value is in Legend becomes its character, any other '?'.
inline TPicture PictureOf(const platform::TBitmapa& Image, const TLegend& Legend) {
  TPicture Rows;
  for (int Y = 0; Y < Image.Height(); ++Y) {
    std::string Row;
    for (int X = 0; X < Image.Width(); ++X) {
      char C = '?';
      for (const auto& [Value, Mark] : Legend) {
        if (Image.Pixel(X, Y) == Value) {
          C = Mark;
        }
      }
      Row += C;
    }
    Rows.push_back(Row);
  }
  return Rows;
}

inline constexpr platform::TPixel White = 0xFFFFFFFFu;
inline constexpr platform::TPixel Black = 0xFF000000u;
inline constexpr platform::TPixel Red = 0xFFFF0000u;
inline constexpr platform::TPixel Green = 0xFF00FF00u;

}  // namespace platform_test
