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
