// Exact pixel primitives on a 32-bit image, the drawing behind the surface's canvas. Nothing
// is blended or antialiased: every covered pixel takes the given value as it is.
//
// Coordinates are image pixels; anything outside 0 <= x < Width, 0 <= y < Height is dropped.
// Any int coordinate is accepted, however far outside the image.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/graphics/Bitmapa.h"
#include "platform/graphics/Tvary.h"

namespace platform::raster {

// The writable pixels of one 32-bit picture; the view is valid until the picture is next
// assigned.
struct TPixelView {
  TPixel* Bits = nullptr;
  std::ptrdiff_t Stride = 0;  // in pixels
  int Width = 0;
  int Height = 0;

  TPixel* Row(int Y) const { return Bits + Stride * Y; }
};

TPixelView ViewOf(TBitmapa& Image);

// The line from (X0, Y0) towards (X1, Y1) without its end point: max(|dx|, |dy|) pixels, one
// per step along the longer axis, the other coordinate rounded to the nearest pixel.
void DrawLine(const TPixelView& View, int X0, int Y0, int X1, int Y1, TPixel Value);

// The area X1 <= x < X2, Y1 <= y < Y2: its first and last rows and columns in Pen, the rest in
// Brush. Nothing when X2 <= X1 or Y2 <= Y1.
void DrawRectangle(const TPixelView& View, int X1, int Y1, int X2, int Y2, TPixel Pen,
                   TPixel Brush);

// The pixels X1 <= x < X2 of row Y in Value, as one span.
void DrawSpan(const TPixelView& View, int Y, int X1, int X2, TPixel Value);

// Pocet pixels of row Y, the first at X0 and each next one Krok (1 or more) further right.
void DrawBody(const TPixelView& View, int Y, int X0, int Krok, int Pocet, TPixel Value);

// Rows Y1 <= y < Y2 made copies of row Zdroj (which must lie inside the image), row by row.
void RepeatRadek(const TPixelView& View, int Zdroj, int Y1, int Y2);

// The raster of a picture of shapes (Tvary.h), exact: the pixels 0 <= x < min(Sirka, Width),
// 0 <= y < min(Vyska, Height) of View take the picture's background, then each shape's colour
// where its rectangles and lines lie, shape by shape in order; a line is the pixels it covers
// (Od <= t < Do of its column or row). Pixels outside that area are left as they are.
//
// The picture is drawn in bands of rows in which no rectangle or line begins or ends: each
// band's first row painted shape by shape, the rest of the band copies of it. The shapes at the
// end that cover few pixels (areas only, together at most an eighth of the picture) are drawn
// one by one over the bands instead, so that an icon's rows do not break the bands up. Either
// way every pixel is the one painting the shapes in order gives.
//
// The painter keeps its working memory from one drawing to the next: drawing pictures of the
// same kind again allocates nothing.
class TMalirTvaru {
 public:
  void Draw(const TPixelView& View, const TObrazTvaru& Obraz);

 private:
  // A rectangle or a line cut to the picture: rows Y1 <= y < Y2, columns X1 <= x < X2.
  struct TPas {
    int Y1;
    int Y2;
    int X1;
    int X2;
  };
  // Columns of one pixel that begin and end at the same rows, Pocet of them, the first at X0 and
  // each next one Krok further right.
  struct TRada {
    int X0;
    int Krok;
    int Pocet;
    int Y2;
  };
  // One shape drawn in the bands. Its strips one pixel wide are Sloupce_[SloupceOd, SloupceDo),
  // the others Pasy_[Od, Do), each ordered by their first row. Those over the current row are
  // Pasy_[Zacatek, Dalsi) in any order, the first of them to end at row Konec, and the columns
  // up to DalsiSloupec in Rady_ of the layer, the first to end at row KonecRad.
  struct TVrstva {
    TPixel Barva = 0;
    std::size_t Od = 0;
    std::size_t Do = 0;
    std::size_t Zacatek = 0;
    std::size_t Dalsi = 0;
    int Konec = 0;
    std::size_t SloupceOd = 0;
    std::size_t SloupceDo = 0;
    std::size_t DalsiSloupec = 0;
    int KonecRad = 0;
  };

  std::vector<TPas> Pasy_;
  std::vector<TPas> Sloupce_;
  std::vector<TVrstva> Vrstvy_;
  std::vector<std::vector<TRada>> Rady_;  // per layer
  std::vector<unsigned char> Hrany_;      // per row, whether a band begins there
};

}  // namespace platform::raster
