/*
 * Decodes PNG bytes with libpng's simplified API in two steps: reading the header reports how the
 * file stores its pixels, then the pixels are read converted to 8-bit RGB and copied into a
 * bitmap. Any libpng failure sets Error to libpng's message and frees the image.
 */
#include "tests/support/PngDecode.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace testing_support {

TPng DecodePng(const std::string& Data) {
  TPng Out;
  png_image Image;
  std::memset(&Image, 0, sizeof(Image));
  Image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&Image, Data.data(), Data.size()) == 0) {
    Out.Error = Image.message;
    png_image_free(&Image);
    return Out;
  }
  Out.Paleta = (Image.format & PNG_FORMAT_FLAG_COLORMAP) != 0;
  Out.Barev = Out.Paleta ? static_cast<int>(Image.colormap_entries) : 0;
  Out.Alfa = (Image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  // The bit depth and colour type as the file's header has them.
  if (Data.size() >= 26) {
    Out.BitDepth = static_cast<unsigned char>(Data[24]);
    Out.Paleta = Out.Paleta && static_cast<unsigned char>(Data[25]) == PNG_COLOR_TYPE_PALETTE;
  }
  // Requesting RGB before finishing makes libpng convert any stored format, so the copy below
  // steps three bytes a pixel, with rows packed (stride 0).
  Image.format = PNG_FORMAT_RGB;
  const auto Width = static_cast<int>(Image.width);
  const auto Height = static_cast<int>(Image.height);
  std::vector<png_byte> Rgb(PNG_IMAGE_SIZE(Image));
  if (png_image_finish_read(&Image, nullptr, Rgb.data(), 0, nullptr) == 0) {
    Out.Error = Image.message;
    png_image_free(&Image);
    return Out;
  }
  Out.Obraz = platform::TBitmapa(Width, Height);
  const png_byte* P = Rgb.data();
  for (int Y = 0; Y < Height; ++Y) {
    for (int X = 0; X < Width; ++X, P += 3) {
      Out.Obraz.SetPixel(X, Y, platform::PixelRgb(P[0], P[1], P[2]));
    }
  }
  return Out;
}

}  // namespace testing_support
