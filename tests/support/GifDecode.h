// Animated GIFs decoded back with giflib, frame by frame as GIF composes them, for the tests of
// the encoder and of the tools that write animations.
#pragma once

#include <string>
#include <vector>

#include "platform/graphics/Bitmapa.h"

namespace testing_support {

struct TDecoded {
  std::string Error;  // empty when the bytes are a GIF this test can compose
  int Width = 0;
  int Height = 0;
  std::vector<platform::TBitmapa> Frames;  // the picture after each image, opaque
  std::vector<int> Delays;                 // per image, in hundredths of a second
  std::vector<platform::TObdelnik> Areas;  // per image, the rectangle it covers
  bool LoopsForever = false;  // NETSCAPE2.0 with a loop count of 0 before the first image
};

// Reads Data with giflib; every image must draw over the previous picture ("do not dispose"),
// without transparency, and the first must cover the whole screen.
TDecoded Decode(const std::string& Data);

}  // namespace testing_support
