// The drawing-surface widget: its size and attributes, and that the screen shows the back
// surface when presented or repainted.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <iterator>
#include <utility>

#include "platform/widgets/DXDraw.h"
#include "platform/widgets/QtObraz.h"

namespace {

using platform::TDXDraw;

QImage OnScreen(TDXDraw& Widget) {
  return Widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(DXDraw, StartsAtTheSizeOfItsSurfaceAndPaintsOpaque) {
  TDXDraw Widget(820, 820);
  EXPECT_EQ(Widget.Surface().Width(), 820);
  EXPECT_EQ(Widget.Surface().Height(), 820);
  EXPECT_EQ(Widget.size(), QSize(820, 820));
  EXPECT_EQ(Widget.sizeHint(), QSize(820, 820));
  Widget.show();
  EXPECT_EQ(Widget.viewport()->size(), QSize(820, 820)) << "no scroll bar at 100 %";
  EXPECT_EQ(Widget.Zoom(), 100);
  EXPECT_TRUE(Widget.viewport()->testAttribute(Qt::WA_OpaquePaintEvent));
  EXPECT_TRUE(Widget.viewport()->testAttribute(Qt::WA_StaticContents));
}

TEST(DXDraw, IsBlackBeforeTheFirstPresent) {
  TDXDraw Widget(40, 30);
  EXPECT_EQ(Widget.Presents(), 0);
  QImage Black(40, 30, QImage::Format_RGB32);
  Black.fill(0xFF000000u);
  EXPECT_EQ(platform::WrapImage(std::as_const(Widget.Surface().Image())), Black);
  EXPECT_EQ(OnScreen(Widget), Black);
}

TEST(DXDraw, PresentShowsTheWholeBackSurface) {
  TDXDraw Widget(40, 30);
  auto& Surface = Widget.Surface();
  auto& Canvas = Surface.Canvas();
  Surface.Fill(0xFFFFFF);
  Canvas.SetPenColor(platform::TBarva(255, 0, 0));
  Canvas.SetBrushColor(platform::TBarva(255, 0, 0));
  Canvas.Rectangle(11, 11, 20, 20);
  Canvas.Release();

  Widget.Present();
  EXPECT_EQ(Widget.Presents(), 1);
  const QImage Screen = OnScreen(Widget);
  EXPECT_EQ(Screen, platform::WrapImage(std::as_const(Surface.Image())));
  EXPECT_EQ(Screen.pixel(15, 15), 0xFFFF0000u);
  EXPECT_EQ(Screen.pixel(0, 0), 0xFFFFFFFFu);
}

// A repaint presents the back surface by itself: after each kind of drawing the screen shows
// the surface as it now is, and the widget adds nothing of its own.
TEST(DXDraw, RepaintPresentsTheBackSurfaceAsItIs) {
  TDXDraw Widget(40, 30);
  auto& Surface = Widget.Surface();
  Surface.Fill(0x808080);
  Widget.Present();

  struct TDraw {
    const char* Name;
    void (*Run)(platform::TDirectDrawSurface&);
  };
  const TDraw Draws[] = {
      {"LineTo",
       [](platform::TDirectDrawSurface& S) {
         S.Canvas().SetPenColor(platform::TBarva(0, 255, 255));
         S.Canvas().MoveTo(0, 15);
         S.Canvas().LineTo(40, 15);
       }},
      {"Rectangle", [](platform::TDirectDrawSurface& S) { S.Canvas().Rectangle(0, 0, 5, 5); }},
      {"Target",
       [](platform::TDirectDrawSurface& S) { S.Canvas().Target().SetPixel(3, 29, 0xFF000000u); }},
      {"Fill", [](platform::TDirectDrawSurface& S) { S.Fill(0x0000FF); }},
  };
  for (const TDraw& Draw : Draws) {
    SCOPED_TRACE(Draw.Name);
    const QImage Before = platform::WrapImage(std::as_const(Surface.Image())).copy();
    Draw.Run(Surface);
    Surface.Canvas().Release();
    EXPECT_NE(platform::WrapImage(std::as_const(Surface.Image())), Before);
    Widget.repaint();
    EXPECT_EQ(OnScreen(Widget), platform::WrapImage(std::as_const(Surface.Image())));
  }
  EXPECT_EQ(Widget.Presents(), 1) << "a repaint is no Present() call";
}

}  // namespace

// A scene that shows where every pixel came from: the drawer paints the scene's device pixel
// (x, y) at pitch Roztec in a colour of its own, so that a pixel drawn at a wrong place, pitch or
// offset shows.
TDXDraw::TKreslic PixelCodeDrawer() {
  return [](platform::TDirectDrawSurface& Cil, platform::TBod Pocatek, int Roztec) {
    platform::TBitmapa& Pixels = Cil.Canvas().Target();
    for (int Y = 0; Y < Pixels.Height(); ++Y) {
      for (int X = 0; X < Pixels.Width(); ++X) {
        const int SX = Pocatek.X + X;
        const int SY = Pocatek.Y + Y;
        Pixels.SetPixel(
            X, Y, platform::PixelRgb(SX % 251, SY % 241, (SX / 251 + SY / 241) * 17 + Roztec));
      }
    }
  };
}

// The surface: most rows repeat the row above them, as a maze's cell rows do, and some differ.
void FillRepeatingRows(platform::TDirectDrawSurface& Surface) {
  platform::TBitmapa& Pixels = Surface.Canvas().Target();
  for (int Y = 0; Y < Pixels.Height(); ++Y) {
    const int Radek = Y % 10 == 0 ? Y : Y - Y % 10 + 1;
    for (int X = 0; X < Pixels.Width(); ++X) {
      Pixels.SetPixel(X, Y, platform::PixelRgb(X % 256, Radek % 256, (X * 7 + Radek) % 256));
    }
  }
  Surface.Canvas().Release();
}

// The widget rendered into an image of a format, its pixels first magenta, over a region of the
// widget with that region's bounding rectangle's corner at an offset in the image: the image as
// opaque RGB32.
QImage RenderedInto(TDXDraw& Widget, QImage::Format Format, const QRegion& Oblast, QPoint Kam) {
  QImage Obraz(Widget.viewport()->size() + QSize(Kam.x(), Kam.y()), Format);
  Obraz.fill(QColor(255, 0, 255));
  Widget.viewport()->render(&Obraz, Kam, Oblast);
  return Obraz.convertToFormat(QImage::Format_RGB32);
}

// Painting straight into the image behind the painter gives the same pixels as painting through
// a picture of the widget's own, at 100 % (the surface's rows copied) and zoomed (the drawer
// drawing into the image), at any scroll position, over any region and at any offset in the image,
// and leaves every pixel outside the region as it was.
TEST(DXDraw, PaintsStraightIntoTheImageWithThePixelsOfAPictureOfItsOwn) {
  struct TCase {
    const char* Name;
    int Zoom;
    QPoint Scroll;  // the surface pixel at the widget's top-left corner
    QRegion Oblast;
    QPoint Kam;
  };
  const QRegion Cele(0, 0, 300, 200);
  const QRegion Dve = QRegion(5, 7, 100, 40) + QRegion(150, 90, 120, 101);
  const TCase Cases[] = {
      {"100 %, whole", 100, {0, 0}, Cele, {0, 0}},
      {"100 %, scrolled, two parts, offset", 100, {37, 91}, Dve, {13, 5}},
      {"300 %, whole", 300, {0, 0}, Cele, {0, 0}},
      {"300 %, scrolled, two parts, offset", 300, {123, 250}, Dve, {3, 11}},
      {"70 %, whole", 70, {0, 0}, Cele, {0, 0}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TDXDraw Widget(400, 400);
    Widget.resize(300, 200);
    Widget.show();
    FillRepeatingRows(Widget.Surface());
    Widget.SetKreslic(PixelCodeDrawer());
    Widget.SetZoom(Case.Zoom, QPoint(0, 0));
    Widget.SetZoom(Case.Zoom, QPointF(Case.Scroll), QPoint(0, 0));

    const int Predtim = Widget.DirectPaints();
    const QImage Primo =
        RenderedInto(Widget, QImage::Format_ARGB32_Premultiplied, Case.Oblast, Case.Kam);
    EXPECT_EQ(Widget.DirectPaints(), Predtim + 1) << "into a 32-bit image: straight into it";
    const QImage Primo32 = RenderedInto(Widget, QImage::Format_RGB32, Case.Oblast, Case.Kam);
    EXPECT_EQ(Widget.DirectPaints(), Predtim + 2);
    // An image of 24-bit pixels cannot be drawn into directly: the widget paints it through a
    // picture of its own, the reference.
    const QImage Obrazem = RenderedInto(Widget, QImage::Format_RGB888, Case.Oblast, Case.Kam);
    EXPECT_EQ(Widget.DirectPaints(), Predtim + 2);
    EXPECT_EQ(Primo, Obrazem);
    EXPECT_EQ(Primo32, Obrazem);
    // The region was painted, and nothing beyond it (its bounding rectangle's corner at the
    // offset).
    const QRegion Namalovano =
        Case.Oblast.translated(Case.Kam - Case.Oblast.boundingRect().topLeft());
    int Mimo = 0;
    int Uvnitr = 0;
    for (int Y = 0; Y < Primo.height(); ++Y) {
      for (int X = 0; X < Primo.width(); ++X) {
        const bool Magenta = Primo.pixel(X, Y) == 0xFFFF00FFu;
        if (Namalovano.contains(QPoint(X, Y))) {
          Uvnitr += Magenta ? 1 : 0;
        } else {
          Mimo += Magenta ? 0 : 1;
        }
      }
    }
    EXPECT_EQ(Uvnitr, 0) << "pixels of the region left unpainted";
    EXPECT_EQ(Mimo, 0) << "pixels outside the region painted";
  }
}

// At 100 % a row that repeats the one above is copied from the row just painted: after the
// surface changes, one row in the middle of such rows and the first row, the next repaint shows
// the changed rows, not what was there before.
TEST(DXDraw, PaintsTheSurfaceAsItIsNowAfterItsRepeatedRowsChange) {
  TDXDraw Widget(120, 90);
  Widget.show();
  FillRepeatingRows(Widget.Surface());
  const QRegion Cele(0, 0, 120, 90);
  EXPECT_EQ(RenderedInto(Widget, QImage::Format_RGB32, Cele, {0, 0}),
            platform::WrapImage(std::as_const(Widget.Surface().Image())));
  struct TChange {
    const char* Name;
    void (*Run)(platform::TDirectDrawSurface&);
  };
  const TChange Changes[] = {
      {"one pixel of a repeated row",
       [](platform::TDirectDrawSurface& S) { S.Canvas().Target().SetPixel(77, 34, 0xFF102030u); }},
      {"a line across repeated rows",
       [](platform::TDirectDrawSurface& S) {
         S.Canvas().SetPenColor(platform::TBarva(0, 255, 255));
         S.Canvas().MoveTo(3, 41);
         S.Canvas().LineTo(3, 89);
       }},
      {"the whole surface", [](platform::TDirectDrawSurface& S) { S.Fill(0x00FF00); }},
      {"rows that repeat again", [](platform::TDirectDrawSurface& S) { FillRepeatingRows(S); }},
      {"rows equal to the rows a cell above",
       [](platform::TDirectDrawSurface& S) {
         platform::TBitmapa& Pixels = S.Canvas().Target();
         for (int Y = 0; Y < Pixels.Height(); ++Y) {
           for (int X = 0; X < Pixels.Width(); ++X) {
             Pixels.SetPixel(X, Y, platform::PixelRgb(X, (Y % 10) * 20, Y % 10 < 3 ? 9 : 99));
           }
         }
       }},
      {"one of them changed",
       [](platform::TDirectDrawSurface& S) { S.Canvas().Target().SetPixel(5, 45, 0xFF0000FFu); }},
  };
  for (const TChange& Change : Changes) {
    SCOPED_TRACE(Change.Name);
    Change.Run(Widget.Surface());
    Widget.Surface().Canvas().Release();
    const int Predtim = Widget.DirectPaints();
    EXPECT_EQ(RenderedInto(Widget, QImage::Format_RGB32, Cele, {0, 0}),
              platform::WrapImage(std::as_const(Widget.Surface().Image())));
    EXPECT_EQ(Widget.DirectPaints(), Predtim + 1);
  }
}
