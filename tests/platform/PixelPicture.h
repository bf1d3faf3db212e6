// Renders an image as rows of characters so pixel expectations read like pictures.
#pragma once

#include <QImage>
#include <QRgb>
#include <string>
#include <utility>
#include <vector>

namespace platform_test {

using TLegend = std::vector<std::pair<QRgb, char>>;
using TPicture = std::vector<std::string>;

// One string per row; a pixel whose value is in Legend becomes its character, any other '?'.
inline TPicture PictureOf(const QImage& Image, const TLegend& Legend) {
  TPicture Rows;
  for (int Y = 0; Y < Image.height(); ++Y) {
    std::string Row;
    for (int X = 0; X < Image.width(); ++X) {
      char C = '?';
      for (const auto& [Value, Mark] : Legend) {
        if (Image.pixel(X, Y) == Value) {
          C = Mark;
        }
      }
      Row += C;
    }
    Rows.push_back(Row);
  }
  return Rows;
}

inline constexpr QRgb White = 0xFFFFFFFFu;
inline constexpr QRgb Black = 0xFF000000u;
inline constexpr QRgb Red = 0xFFFF0000u;
inline constexpr QRgb Green = 0xFF00FF00u;

}  // namespace platform_test
