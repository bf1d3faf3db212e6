// The drawing-surface widget: its size and attributes, and that the screen shows the presented
// image only.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <cstdint>
#include <iterator>

#include "platform/DXDraw.h"

namespace {

using platform::TDXDraw;

QImage OnScreen(TDXDraw& Widget) {
  return Widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(DXDraw, HasTheFixedSizeOfItsSurfaceAndPaintsOpaque) {
  TDXDraw Widget(820, 820);
  EXPECT_EQ(Widget.Surface().Width(), 820);
  EXPECT_EQ(Widget.Surface().Height(), 820);
  EXPECT_EQ(Widget.size(), QSize(820, 820));
  EXPECT_EQ(Widget.minimumSize(), QSize(820, 820));
  EXPECT_EQ(Widget.maximumSize(), QSize(820, 820));
  EXPECT_TRUE(Widget.testAttribute(Qt::WA_OpaquePaintEvent));
  EXPECT_TRUE(Widget.testAttribute(Qt::WA_StaticContents));
}

TEST(DXDraw, IsBlackBeforeTheFirstPresent) {
  TDXDraw Widget(40, 30);
  EXPECT_EQ(Widget.Presents(), 0);
  QImage Black(40, 30, QImage::Format_RGB32);
  Black.fill(0xFF000000u);
  EXPECT_EQ(Widget.Presented(), Black);
  EXPECT_EQ(OnScreen(Widget), Black);
}

TEST(DXDraw, ShowsThePresentedImageAndNotLaterDrawing) {
  TDXDraw Widget(40, 30);
  auto& Surface = Widget.Surface();
  auto& Canvas = Surface.Canvas();

  // Drawn but not yet presented: the screen stays black.
  Surface.Fill(0xFFFFFF);
  Canvas.SetPenColor(QColor(255, 0, 0));
  Canvas.SetBrushColor(QColor(255, 0, 0));
  Canvas.Rectangle(11, 11, 20, 20);
  Canvas.Release();
  EXPECT_EQ(OnScreen(Widget).pixel(15, 15), 0xFF000000u);
  EXPECT_EQ(OnScreen(Widget).pixel(0, 0), 0xFF000000u);

  Widget.Present();
  EXPECT_EQ(Widget.Presents(), 1);
  EXPECT_EQ(Widget.Presented(), Surface.Image());
  const QImage FirstPresented = Surface.Image().copy();
  EXPECT_EQ(OnScreen(Widget), FirstPresented);
  EXPECT_EQ(OnScreen(Widget).pixel(15, 15), 0xFFFF0000u);

  // Drawing after the present changes the surface only.
  struct TDraw {
    const char* Name;
    void (*Run)(platform::TDirectDrawSurface&);
  };
  const TDraw Draws[] = {
      {"LineTo",
       [](platform::TDirectDrawSurface& S) {
         S.Canvas().SetPenColor(QColor(0, 255, 255));
         S.Canvas().MoveTo(0, 15);
         S.Canvas().LineTo(40, 15);
       }},
      {"Rectangle", [](platform::TDirectDrawSurface& S) { S.Canvas().Rectangle(0, 0, 5, 5); }},
      {"Target", [](platform::TDirectDrawSurface& S) { S.Canvas().Target().setPixel(3, 29, 0); }},
      {"Fill", [](platform::TDirectDrawSurface& S) { S.Fill(0x0000FF); }},
  };
  for (const TDraw& Draw : Draws) {
    SCOPED_TRACE(Draw.Name);
    Widget.Present();
    const QImage Before = Surface.Image().copy();
    Draw.Run(Surface);
    EXPECT_NE(Surface.Image(), Before);
    EXPECT_EQ(Widget.Presented(), Before);
    EXPECT_EQ(OnScreen(Widget), Before);
  }

  Widget.Present();
  EXPECT_EQ(OnScreen(Widget).pixel(15, 15), 0xFF0000FFu);
  EXPECT_EQ(Widget.Presents(), 2 + static_cast<int>(std::size(Draws)));
}

TEST(DXDraw, FillsBetweenPresentsNeverReachTheScreen) {
  TDXDraw Widget(16, 12);
  auto& Surface = Widget.Surface();
  const std::uint32_t Colours[] = {0xFFFFFF, 0x00FFFF, 0x800000, 0xFFFFFF, 0x123456};
  QRgb Shown = 0xFF000000u;
  for (std::uint32_t Colour : Colours) {
    SCOPED_TRACE(testing::Message() << std::hex << Colour);
    Surface.Fill(Colour);
    Surface.Canvas().SetPenColor(Qt::black);
    Surface.Canvas().MoveTo(0, 0);
    Surface.Canvas().LineTo(16, 0);
    Surface.Canvas().Release();
    EXPECT_EQ(OnScreen(Widget).pixel(5, 5), Shown);
    EXPECT_EQ(Widget.Presented().pixel(5, 5), Shown);
    Widget.Present();
    Shown = 0xFF000000u | Colour;
    const QImage Screen = OnScreen(Widget);
    EXPECT_EQ(Screen.pixel(5, 5), Shown);
    EXPECT_EQ(Screen.pixel(5, 11), Shown);
    EXPECT_EQ(Screen.pixel(7, 0), 0xFF000000u);
  }
}

TEST(DXDraw, RepaintShowsTheSamePresentedImageAgain) {
  TDXDraw Widget(20, 20);
  Widget.Surface().Fill(0x808080);
  Widget.Present();
  const QImage First = OnScreen(Widget);
  Widget.Surface().Fill(0xFFFFFF);
  Widget.repaint();
  EXPECT_EQ(OnScreen(Widget), First);
  EXPECT_EQ(First.pixel(19, 19), 0xFF808080u);
}

}  // namespace
