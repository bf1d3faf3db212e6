// The picture's own types: a 32-bit pixel, a colour, a point, a rectangle and a pixel buffer
// (width, height, stride), plain C++ with no toolkit behind them. A pixel is 0xAARRGGBB in one
// 32-bit word, the layout a window's toolkit reads as its 32-bit RGB image, so the window shows
// the same buffer without copying it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// 0xAARRGGBB; the drawn pictures are opaque (alpha 0xFF).
using TPixel = std::uint32_t;

inline constexpr TPixel PixelRgb(int R, int G, int B) {
  return 0xFF000000u | (static_cast<TPixel>(R & 0xFF) << 16) |
         (static_cast<TPixel>(G & 0xFF) << 8) | static_cast<TPixel>(B & 0xFF);
}
inline constexpr int CervenaPixelu(TPixel P) {
  return static_cast<int>((P >> 16) & 0xFF);
}
inline constexpr int ZelenaPixelu(TPixel P) {
  return static_cast<int>((P >> 8) & 0xFF);
}
inline constexpr int ModraPixelu(TPixel P) {
  return static_cast<int>(P & 0xFF);
}
// The brightness 0..255 of a pixel's colour: (11 R + 16 G + 5 B) / 32.
inline constexpr int JasPixelu(TPixel P) {
  return (CervenaPixelu(P) * 11 + ZelenaPixelu(P) * 16 + ModraPixelu(P) * 5) / 32;
}

// An opaque colour of 8 bits a channel.
struct TBarva {
  std::uint8_t R = 0;
  std::uint8_t G = 0;
  std::uint8_t B = 0;

  constexpr TBarva() = default;
  constexpr TBarva(int Red, int Green, int Blue)
      : R(static_cast<std::uint8_t>(Red)),
        G(static_cast<std::uint8_t>(Green)),
        B(static_cast<std::uint8_t>(Blue)) {}

  constexpr int Red() const { return R; }
  constexpr int Green() const { return G; }
  constexpr int Blue() const { return B; }
  // The opaque pixel of this colour.
  constexpr TPixel Pixel() const { return PixelRgb(R, G, B); }
  static constexpr TBarva OfPixel(TPixel P) {
    return TBarva(CervenaPixelu(P), ZelenaPixelu(P), ModraPixelu(P));
  }
  friend constexpr bool operator==(const TBarva&, const TBarva&) = default;
};

// A pixel position, x to the right and y downwards.
struct TBod {
  int X = 0;
  int Y = 0;
  friend constexpr bool operator==(const TBod&, const TBod&) = default;
};

// The pixels X <= x < X + Sirka, Y <= y < Y + Vyska.
struct TObdelnik {
  int X = 0;
  int Y = 0;
  int Sirka = 0;
  int Vyska = 0;

  constexpr bool Contains(TBod P) const {
    return P.X >= X && P.Y >= Y && P.X - X < Sirka && P.Y - Y < Vyska;
  }
  friend constexpr bool operator==(const TObdelnik&, const TObdelnik&) = default;
};

// A picture of Width x Height pixels, row by row from the top, each row Stride pixels apart
// (Stride >= Width); its pixels are its own and stay where they are for its lifetime, unless
// it is assigned. A buffer of no pixels is null.
//
// A picture made by Over() draws on pixels that are not its own (a part of a window's image, a
// row of another picture): its rows are where they were given and it writes nothing outside
// them. A copy of it has pixels of its own.
class TBitmapa {
 public:
  TBitmapa() = default;
  // Width x Height pixels (a negative size counts as 0), every one Value.
  TBitmapa(int Width, int Height, TPixel Value = PixelRgb(0, 0, 0));
  // The Width x Height pixels whose row Y starts at Pixely + Stride Y (Stride >= Width), drawn
  // on where they are. They must outlive the picture and its moves.
  static TBitmapa Over(TPixel* Pixely, int Width, int Height, std::ptrdiff_t Stride);

  TBitmapa(const TBitmapa& Other);
  TBitmapa(TBitmapa&& Other) noexcept;
  TBitmapa& operator=(const TBitmapa& Other);
  TBitmapa& operator=(TBitmapa&& Other) noexcept;
  ~TBitmapa() = default;

  // Whether the pixels are the picture's own (false for a picture made by Over()).
  bool OwnsPixels() const { return Data_ == nullptr || Data_ == Pixely_.data(); }

  int Width() const { return Width_; }
  int Height() const { return Height_; }
  std::ptrdiff_t Stride() const { return Stride_; }
  std::ptrdiff_t BytesPerLine() const {
    return Stride_ * static_cast<std::ptrdiff_t>(sizeof(TPixel));
  }
  bool IsNull() const { return Width_ == 0 || Height_ == 0; }

  TPixel* Data() { return Data_; }
  const TPixel* Data() const { return Data_; }
  TPixel* Row(int Y) { return Data_ + Stride_ * Y; }
  const TPixel* Row(int Y) const { return Data_ + Stride_ * Y; }
  // Pixel (X, Y), which must lie inside.
  TPixel Pixel(int X, int Y) const { return Row(Y)[X]; }
  void SetPixel(int X, int Y, TPixel Value) { Row(Y)[X] = Value; }

  void Fill(TPixel Value);
  // The pixels X <= x < X + Width, Y <= y < Y + Height as a buffer of their own; those that
  // lie outside this picture are black.
  TBitmapa Copy(int X, int Y, int Width, int Height) const;

  // Equal when of one size and every pixel equal (the bytes past a row's end do not count).
  friend bool operator==(const TBitmapa& A, const TBitmapa& B);

 private:
  int Width_ = 0;
  int Height_ = 0;
  std::ptrdiff_t Stride_ = 0;
  std::vector<TPixel> Pixely_;  // the own pixels; empty when they are foreign
  TPixel* Data_ = nullptr;      // the first row, own or foreign
};

}  // namespace platform
