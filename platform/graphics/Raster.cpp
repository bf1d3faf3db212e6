#include "platform/graphics/Raster.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace platform::raster {

namespace {

using std::int64_t;
using std::uint64_t;

int64_t Sign(int64_t V) {
  return V > 0 ? 1 : (V < 0 ? -1 : 0);
}

// Count >= 0 pixels from First on. Whole blocks of eight pixels first, then the rest: a loop of
// a fixed length is one that optimising compilers write with wide stores even where they do
// not vectorise loops of unknown length, and a run of a wall row is hundreds of pixels long.
void FillPixels(TPixel* First, int64_t Count, TPixel Value) {
  constexpr int64_t Block = 8;
  for (; Count >= Block; Count -= Block, First += Block) {
    std::fill_n(First, Block, Value);
  }
  std::fill_n(First, Count, Value);
}

// Pixels XBegin <= x < XEnd of row Y, clipped.
void Span(const TPixelView& View, int64_t Y, int64_t XBegin, int64_t XEnd, TPixel Value) {
  if (Y < 0 || Y >= View.Height) {
    return;
  }
  const int64_t From = std::max<int64_t>(XBegin, 0);
  const int64_t To = std::min<int64_t>(XEnd, View.Width);
  if (From < To) {
    FillPixels(View.Row(static_cast<int>(Y)) + From, To - From, Value);
  }
}

// Pixels YBegin <= y < YEnd of column X, clipped.
void Column(const TPixelView& View, int64_t X, int64_t YBegin, int64_t YEnd, TPixel Value) {
  if (X < 0 || X >= View.Width) {
    return;
  }
  const int64_t From = std::max<int64_t>(YBegin, 0);
  const int64_t To = std::min<int64_t>(YEnd, View.Height);
  for (int64_t Y = From; Y < To; ++Y) {
    View.Row(static_cast<int>(Y))[X] = Value;
  }
}

// round(I * M / N) with halves rounded up, for 0 <= I < N and 0 <= M <= N < 2^32: the product
// fits in 64 unsigned bits, and the remainder decides the rounding.
int64_t RoundedShare(int64_t I, int64_t M, int64_t N) {
  const uint64_t Product = static_cast<uint64_t>(I) * static_cast<uint64_t>(M);
  const uint64_t Whole = Product / static_cast<uint64_t>(N);
  const uint64_t Rest = Product % static_cast<uint64_t>(N);
  return static_cast<int64_t>(Whole + (2 * Rest >= static_cast<uint64_t>(N) ? 1 : 0));
}

}  // namespace

TPixelView ViewOf(TBitmapa& Image) {
  TPixelView View;
  View.Bits = Image.Data();
  View.Stride = Image.Stride();
  View.Width = Image.Width();
  View.Height = Image.Height();
  return View;
}

void DrawLine(const TPixelView& View, int X0, int Y0, int X1, int Y1, TPixel Value) {
  const int64_t Dx = int64_t{X1} - X0;
  const int64_t Dy = int64_t{Y1} - Y0;
  if (Dy == 0) {
    if (Dx > 0) {
      Span(View, Y0, X0, X1, Value);
    } else {
      Span(View, Y0, int64_t{X1} + 1, int64_t{X0} + 1, Value);
    }
    return;
  }
  if (Dx == 0) {
    if (Dy > 0) {
      Column(View, X0, Y0, Y1, Value);
    } else {
      Column(View, X0, int64_t{Y1} + 1, int64_t{Y0} + 1, Value);
    }
    return;
  }

  // Step i = 0 .. N-1 moves the major coordinate by one; the minor one is
  // Minor0 + round(i * M / N), halves rounded onwards.
  const bool XMajor = std::abs(Dx) >= std::abs(Dy);
  const int64_t N = XMajor ? std::abs(Dx) : std::abs(Dy);
  const int64_t M = XMajor ? std::abs(Dy) : std::abs(Dx);
  const int64_t Major0 = XMajor ? X0 : Y0;
  const int64_t Minor0 = XMajor ? Y0 : X0;
  const int64_t MajorStep = Sign(XMajor ? Dx : Dy);
  const int64_t MinorStep = Sign(XMajor ? Dy : Dx);
  const int64_t MajorSize = XMajor ? View.Width : View.Height;
  const int64_t MinorSize = XMajor ? View.Height : View.Width;

  // Only the steps whose major coordinate lies on the image are visited.
  int64_t First = 0;
  int64_t Last = N;  // exclusive
  if (MajorStep > 0) {
    First = std::max(First, -Major0);
    Last = std::min(Last, MajorSize - Major0);
  } else {
    First = std::max(First, Major0 - MajorSize + 1);
    Last = std::min(Last, Major0 + 1);
  }
  for (int64_t I = First; I < Last; ++I) {
    const int64_t Minor = Minor0 + MinorStep * RoundedShare(I, M, N);
    if (Minor < 0 || Minor >= MinorSize) {
      continue;
    }
    const int64_t Major = Major0 + MajorStep * I;
    const int X = static_cast<int>(XMajor ? Major : Minor);
    const int Y = static_cast<int>(XMajor ? Minor : Major);
    View.Row(Y)[X] = Value;
  }
}

void DrawRectangle(const TPixelView& View, int X1, int Y1, int X2, int Y2, TPixel Pen,
                   TPixel Brush) {
  if (X2 <= X1 || Y2 <= Y1) {
    return;
  }
  const int64_t LastX = int64_t{X2} - 1;
  const int64_t LastY = int64_t{Y2} - 1;
  if (Pen == Brush) {
    // One colour: the whole area, clipped once, row by row.
    const int64_t Left = std::max<int64_t>(X1, 0);
    const int64_t Right = std::min<int64_t>(X2, View.Width);
    if (Left >= Right) {
      return;
    }
    for (int64_t Y = std::max<int64_t>(Y1, 0); Y < std::min<int64_t>(Y2, View.Height); ++Y) {
      FillPixels(View.Row(static_cast<int>(Y)) + Left, Right - Left, Pen);
    }
    return;
  }
  // The interior, then the outline over it; each part is clipped on its own.
  const int64_t Top = std::max<int64_t>(int64_t{Y1} + 1, 0);
  const int64_t Bottom = std::min<int64_t>(LastY, View.Height);  // exclusive
  for (int64_t Y = Top; Y < Bottom; ++Y) {
    Span(View, Y, int64_t{X1} + 1, LastX, Brush);
  }
  Span(View, Y1, X1, X2, Pen);
  Span(View, LastY, X1, X2, Pen);
  Column(View, X1, Y1, Y2, Pen);
  Column(View, LastX, Y1, Y2, Pen);
}

void DrawSpan(const TPixelView& View, int Y, int X1, int X2, TPixel Value) {
  Span(View, Y, X1, X2, Value);
}

void DrawBody(const TPixelView& View, int Y, int X0, int Krok, int Pocet, TPixel Value) {
  if (Y < 0 || Y >= View.Height || Pocet <= 0 || Krok < 1) {
    return;
  }
  // Only the points that fall on the row: the first at or after column 0, the last before its
  // end.
  int64_t Prvni = 0;
  if (X0 < 0) {
    Prvni = (-int64_t{X0} + Krok - 1) / Krok;
  }
  int64_t Konec = Pocet;                           // exclusive
  const int64_t Dosah = int64_t{View.Width} - X0;  // points before column Width
  Konec = std::min<int64_t>(Konec, Dosah <= 0 ? 0 : (Dosah + Krok - 1) / Krok);
  TPixel* Radek = View.Row(Y);
  for (int64_t K = Prvni; K < Konec; ++K) {
    Radek[X0 + K * Krok] = Value;
  }
}

void RepeatRadek(const TPixelView& View, int Zdroj, int Y1, int Y2) {
  const int Od = std::max(Y1, 0);
  const int Do = std::min(Y2, View.Height);
  const TPixel* Vzor = View.Row(Zdroj);
  const std::size_t Bajtu = static_cast<std::size_t>(View.Width) * sizeof(TPixel);
  for (int Y = Od; Y < Do; ++Y) {
    if (Y != Zdroj) {
      std::memcpy(View.Row(Y), Vzor, Bajtu);
    }
  }
}

}  // namespace platform::raster
