// PNG files decoded back with libpng, for the tests of the encoder and of the tools that write
// pictures: the pixels and how the file stores them.
#pragma once

#include <string>

#include "platform/graphics/Bitmapa.h"

namespace testing_support {

struct TPng {
  std::string Error;         // empty when the bytes are a PNG file libpng reads
  platform::TBitmapa Obraz;  // its pixels, opaque
  bool Paleta = false;       // stored as palette indices
  int Barev = 0;             // the palette's entries (0 without a palette)
  int BitDepth = 0;          // bits a channel or an index
  bool Alfa = false;         // the file has an alpha channel or transparency
};

TPng DecodePng(const std::string& Data);

}  // namespace testing_support
