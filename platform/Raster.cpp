#include "platform/Raster.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace platform::raster {

namespace {

using std::int64_t;

// Products of two coordinate differences need more than 64 bits at the extremes of int.
__extension__ typedef __int128 TWide;

int64_t Sign(int64_t V) {
  return V > 0 ? 1 : (V < 0 ? -1 : 0);
}

// Count pixels from P on set to Value, in 16-byte stores where there are four pixels or more.
// Spans of up to twelve (the rows of cell squares) take at most three stores and no loop.
inline void FillPixels(QRgb* P, int64_t Count, QRgb Value) {
  if (Count < 4) {
    for (int64_t I = 0; I < Count; ++I) {
      P[I] = Value;
    }
    return;
  }
  const QRgb Quad[4] = {Value, Value, Value, Value};
  std::memcpy(P + Count - 4, Quad, sizeof Quad);  // the tail, overlapping the rest
  if (Count <= 8) {
    std::memcpy(P, Quad, sizeof Quad);
    return;
  }
  if (Count <= 12) {
    std::memcpy(P, Quad, sizeof Quad);
    std::memcpy(P + 4, Quad, sizeof Quad);
    return;
  }
  for (int64_t I = 0; I + 4 <= Count; I += 4) {
    std::memcpy(P + I, Quad, sizeof Quad);
  }
}

// Pixels XBegin <= x < XEnd of row Y, clipped.
void Span(const TPixelView& View, int64_t Y, int64_t XBegin, int64_t XEnd, QRgb Value) {
  if (Y < 0 || Y >= View.Height) {
    return;
  }
  const int64_t From = std::max<int64_t>(XBegin, 0);
  const int64_t To = std::min<int64_t>(XEnd, View.Width);
  if (From >= To) {
    return;
  }
  FillPixels(View.Row(static_cast<int>(Y)) + From, To - From, Value);
}

// Pixels YBegin <= y < YEnd of column X, clipped.
void Column(const TPixelView& View, int64_t X, int64_t YBegin, int64_t YEnd, QRgb Value) {
  if (X < 0 || X >= View.Width) {
    return;
  }
  const int64_t From = std::max<int64_t>(YBegin, 0);
  const int64_t To = std::min<int64_t>(YEnd, View.Height);
  if (From >= To) {
    return;
  }
  // Rows lie further apart than the hardware follows, so the pixels some rows ahead are
  // fetched by hand.
  constexpr int64_t Ahead = 8;
  QRgb* Row = View.Row(static_cast<int>(From));
  for (int64_t Y = From; Y < To; ++Y, Row += View.Stride) {
    if (Y + Ahead < To) {
      __builtin_prefetch(Row + Ahead * View.Stride + X, 1);
    }
    Row[X] = Value;
  }
}

}  // namespace

TPixelView ViewOf(QImage& Image) {
  TPixelView View;
  View.Bits = reinterpret_cast<QRgb*>(Image.bits());
  View.Stride = Image.bytesPerLine() / static_cast<std::ptrdiff_t>(sizeof(QRgb));
  View.Width = Image.width();
  View.Height = Image.height();
  return View;
}

void DrawLine(const TPixelView& View, int X0, int Y0, int X1, int Y1, QRgb Value) {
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

  // The steps whose major coordinate lies on the image.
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
    const int64_t Offset = static_cast<int64_t>((TWide{2} * I * M + N) / (TWide{2} * N));
    const int64_t Minor = Minor0 + MinorStep * Offset;
    if (Minor < 0 || Minor >= MinorSize) {
      continue;
    }
    const int64_t Major = Major0 + MajorStep * I;
    const int X = static_cast<int>(XMajor ? Major : Minor);
    const int Y = static_cast<int>(XMajor ? Minor : Major);
    View.Row(Y)[X] = Value;
  }
}

void DrawRectangle(const TPixelView& View, int X1, int Y1, int X2, int Y2, QRgb Pen, QRgb Brush) {
  if (X2 <= X1 || Y2 <= Y1) {
    return;
  }
  const int64_t Left = std::max<int64_t>(X1, 0);
  const int64_t Right = std::min<int64_t>(X2, View.Width);  // exclusive
  const int64_t Top = std::max<int64_t>(Y1, 0);
  const int64_t Bottom = std::min<int64_t>(Y2, View.Height);  // exclusive
  if (Left >= Right || Top >= Bottom) {
    return;
  }
  const int64_t LastX = int64_t{X2} - 1;
  const int64_t LastY = int64_t{Y2} - 1;
  const bool LeftEdgeShown = X1 >= 0;              // then X1 == Left < Width
  const bool RightEdgeShown = LastX < View.Width;  // then LastX == Right - 1 >= 0
  QRgb* Row = View.Row(static_cast<int>(Top));
  const int64_t Width = Right - Left;
  if (Pen == Brush) {
    for (int64_t Y = Top; Y < Bottom; ++Y, Row += View.Stride) {
      FillPixels(Row + Left, Width, Pen);
    }
    return;
  }
  for (int64_t Y = Top; Y < Bottom; ++Y, Row += View.Stride) {
    if (Y == Y1 || Y == LastY) {
      FillPixels(Row + Left, Width, Pen);
      continue;
    }
    FillPixels(Row + Left, Width, Brush);
    if (LeftEdgeShown) {
      Row[X1] = Pen;
    }
    if (RightEdgeShown) {
      Row[LastX] = Pen;
    }
  }
}

}  // namespace platform::raster
