/*
 * Implements the pixel buffer. A picture either owns its pixels in a vector, with its rows packed
 * so that the stride equals the width, or it draws on pixels given to Over(); in both cases Data_
 * points at the first row. Copying always yields owned, packed pixels, while moving hands over the
 * vector and the pointer together and leaves the source null. Fill, Copy and comparison walk the
 * picture through Row(), so the gaps of a foreign stride are never read or written.
 */
#include "platform/graphics/Bitmapa.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace platform {

TBitmapa::TBitmapa(int Width, int Height, TPixel Value)
    : Width_(std::max(Width, 0)), Height_(std::max(Height, 0)), Stride_(Width_) {
  // A zero side after clamping makes both sides zero, so IsNull(), a null Data_ and OwnsPixels()
  // agree. For example, (5, -2) gives 0 x 0.
  if (Width_ == 0 || Height_ == 0) {
    Width_ = 0;
    Height_ = 0;
    Stride_ = 0;
    return;
  }
  Pixely_.assign(static_cast<std::size_t>(Stride_) * static_cast<std::size_t>(Height_), Value);
  Data_ = Pixely_.data();
}

// Any invalid argument gives a null picture rather than a partial one, and Stride < Width would
// make rows overlap.
TBitmapa TBitmapa::Over(TPixel* Pixely, int Width, int Height, std::ptrdiff_t Stride) {
  TBitmapa Obraz;
  if (Pixely == nullptr || Width <= 0 || Height <= 0 || Stride < Width) {
    return Obraz;
  }
  Obraz.Width_ = Width;
  Obraz.Height_ = Height;
  Obraz.Stride_ = Stride;
  Obraz.Data_ = Pixely;
  return Obraz;
}

TBitmapa::TBitmapa(const TBitmapa& Other)
    : Width_(Other.Width_), Height_(Other.Height_), Stride_(Other.Stride_) {
  if (Other.OwnsPixels()) {
    Pixely_ = Other.Pixely_;
  } else {
    // Foreign pixels are copied row by row into pixels of its own, without the rows' gaps.
    Stride_ = Width_;
    Pixely_.resize(static_cast<std::size_t>(Width_) * static_cast<std::size_t>(Height_));
    for (int Y = 0; Y < Height_; ++Y) {
      std::memcpy(Pixely_.data() + static_cast<std::ptrdiff_t>(Width_) * Y, Other.Row(Y),
                  static_cast<std::size_t>(Width_) * sizeof(TPixel));
    }
  }
  // Data_ is set only after the vector holds its final pixels. A null source leaves the vector
  // empty and Data_ null, so OwnsPixels() still holds.
  Data_ = Pixely_.empty() ? nullptr : Pixely_.data();
}

TBitmapa::TBitmapa(TBitmapa&& Other) noexcept
    : Width_(std::exchange(Other.Width_, 0)),
      Height_(std::exchange(Other.Height_, 0)),
      Stride_(std::exchange(Other.Stride_, 0)),
      Pixely_(std::move(Other.Pixely_)),
      Data_(std::exchange(Other.Data_, nullptr)) {
  Other.Pixely_.clear();
}

TBitmapa& TBitmapa::operator=(const TBitmapa& Other) {
  // Copy and then move: the temporary gets pixels of its own and the move assignment takes them,
  // so this picture keeps no foreign pointer.
  if (this != &Other) {
    *this = TBitmapa(Other);
  }
  return *this;
}

TBitmapa& TBitmapa::operator=(TBitmapa&& Other) noexcept {
  if (this != &Other) {
    Width_ = std::exchange(Other.Width_, 0);
    Height_ = std::exchange(Other.Height_, 0);
    Stride_ = std::exchange(Other.Stride_, 0);
    Pixely_ = std::move(Other.Pixely_);
    Other.Pixely_.clear();
    Data_ = std::exchange(Other.Data_, nullptr);
  }
  return *this;
}

namespace {

// Pocet pixels from Prvni in Value. A value of four equal bytes (white, black) is one memset;
// any other goes in blocks of eight pixels, a loop of a fixed length that the compiler writes
// with wide stores.
void FillPixels(TPixel* Prvni, std::size_t Pocet, TPixel Value) {
  // Multiplying the low byte by 0x01010101 rebuilds the value only when all four bytes are equal.
  // 0xFFFFFFFF passes this test and 0xFF000000 does not.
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

}  // namespace

void TBitmapa::Fill(TPixel Value) {
  if (IsNull()) {
    return;
  }
  if (Stride_ == Width_) {
    FillPixels(Data_, static_cast<std::size_t>(Width_) * static_cast<std::size_t>(Height_), Value);
    return;
  }
  // Rows apart: the gaps between them may be another picture's pixels.
  for (int Y = 0; Y < Height_; ++Y) {
    FillPixels(Row(Y), static_cast<std::size_t>(Width_), Value);
  }
}

TBitmapa TBitmapa::Copy(int X, int Y, int Width, int Height) const {
  // A zero or negative Width or Height gives a null Cast, so no row is copied.
  TBitmapa Cast(Width, Height, PixelRgb(0, 0, 0));
  for (int Radek = 0; Radek < Cast.Height(); ++Radek) {
    const long long ZdrojY = static_cast<long long>(Y) + Radek;
    if (ZdrojY < 0 || ZdrojY >= Height_) {
      continue;
    }
    // Columns are clipped to 0..Width_ in long long. With X = -2, Width 5 and Width_ 4, Od = 0 and
    // Do = 3, so three pixels land from Cast column 2 on and columns 0 and 1 stay black.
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
  // Only Width pixels of each row are compared, so pictures of different strides can be equal, and
  // two null pictures are equal.
  const auto Bajtu = static_cast<std::size_t>(A.Width_) * sizeof(TPixel);
  for (int Y = 0; Y < A.Height_; ++Y) {
    if (std::memcmp(A.Row(Y), B.Row(Y), Bajtu) != 0) {
      return false;
    }
  }
  return true;
}

}  // namespace platform
