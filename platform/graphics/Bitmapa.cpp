#include "platform/graphics/Bitmapa.h"

#include <algorithm>
#include <cstring>

namespace platform {

TBitmapa::TBitmapa(int Width, int Height, TPixel Value)
    : Width_(std::max(Width, 0)), Height_(std::max(Height, 0)), Stride_(Width_) {
  if (Width_ == 0 || Height_ == 0) {
    Width_ = 0;
    Height_ = 0;
    Stride_ = 0;
    return;
  }
  Pixely_.assign(static_cast<std::size_t>(Stride_) * static_cast<std::size_t>(Height_), Value);
}

void TBitmapa::Fill(TPixel Value) {
  TPixel* Prvni = Pixely_.data();
  std::size_t Pocet = Pixely_.size();
  // A value of four equal bytes (white, black) is one memset; any other goes in blocks of eight
  // pixels, a loop of a fixed length that the compiler writes with wide stores.
  if ((Value & 0xFFu) * 0x01010101u == Value) {
    std::memset(Prvni, static_cast<int>(Value & 0xFFu), Pocet * sizeof(TPixel));
    return;
  }
  constexpr std::size_t Blok = 8;
  for (; Pocet >= Blok; Pocet -= Blok, Prvni += Blok) {
    std::fill_n(Prvni, Blok, Value);
  }
  std::fill_n(Prvni, Pocet, Value);
}

TBitmapa TBitmapa::Copy(int X, int Y, int Width, int Height) const {
  TBitmapa Cast(Width, Height, PixelRgb(0, 0, 0));
  for (int Radek = 0; Radek < Cast.Height(); ++Radek) {
    const long long ZdrojY = static_cast<long long>(Y) + Radek;
    if (ZdrojY < 0 || ZdrojY >= Height_) {
      continue;
    }
    const long long Od = std::max<long long>(X, 0);
    const long long Do = std::min<long long>(static_cast<long long>(X) + Cast.Width(), Width_);
    if (Od < Do) {
      std::memcpy(Cast.Row(Radek) + (Od - X), Row(static_cast<int>(ZdrojY)) + Od,
                  static_cast<std::size_t>(Do - Od) * sizeof(TPixel));
    }
  }
  return Cast;
}

bool operator==(const TBitmapa& A, const TBitmapa& B) {
  if (A.Width_ != B.Width_ || A.Height_ != B.Height_) {
    return false;
  }
  const auto Bajtu = static_cast<std::size_t>(A.Width_) * sizeof(TPixel);
  for (int Y = 0; Y < A.Height_; ++Y) {
    if (std::memcmp(A.Row(Y), B.Row(Y), Bajtu) != 0) {
      return false;
    }
  }
  return true;
}

}  // namespace platform
