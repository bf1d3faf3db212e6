// The view on a screen of two device pixels a widget pixel (this test runs with
// QT_SCALE_FACTOR=2): it draws the scene at device pixels, so a cell of the level's pitch is
// twice that many device pixels with grid lines one device pixel wide, as sharp as the text,
// while the widget's geometry (the extent, the cell under the pointer) stays in widget pixels.
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "render/Renderer.h"
#include "tests/ui/MainFixture.h"
#include "ui/Pohled.h"

namespace ui_test {
namespace {

using DprTest = MainWindowTest;

TEST_F(DprTest, TheViewDrawsAtDevicePixels) {
  ASSERT_EQ(Main.DXD_Main->viewport()->devicePixelRatioF(), 2.0) << "QT_SCALE_FACTOR=2";
  // 29 x 20 cells, every third row from row 2 on walled across its first 25 cells.
  std::vector<std::string> Rows(20, std::string(29, '.'));
  for (int Y = 2; Y < 20; Y += 3) {
    Rows[static_cast<std::size_t>(Y)] = std::string(25, 'X') + "....";
  }
  Rows[0][0] = '&';
  Rows[19][28] = '#';
  MakeMaze(Rows);
  Click(Main.B_Paint);
  for (const int Zoom : {100, 150, 50, 300}) {
    SCOPED_TRACE(Zoom);
    Main.DXD_Main->SetZoom(Zoom, QPoint(0, 0));
    QCoreApplication::processEvents();
    const int P = Main.DXD_Main->Roztec();
    EXPECT_EQ(Main.DXD_Main->ZoomedSize(), QSize(29 * P + 1, 20 * P + 1)) << "widget pixels";
    const QImage Screen =
        Main.DXD_Main->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(Screen.size(), Main.DXD_Main->viewport()->size() * 2);
    // The scene as the renderer draws it at twice the pitch from the scroll position.
    orvela::TRenderer Renderer(2 * P);
    Renderer.SetPocatek(platform::BodOf(Main.DXD_Main->ScrollOffset() * 2));
    platform::TDirectDrawSurface Scena(Screen.width(), Screen.height());
    Main.Pohled->DrawScena(Renderer, Scena);
    const QImage Ocekavany = platform::WrapImage(std::as_const(Scena.Image()));
    const int Plocha = 82 * 2 * P;  // the 820-pixel surface at the pitch, in device pixels
    int Wrong = 0;
    for (int Y = 0; Y < std::min(Plocha, Screen.height()); ++Y) {
      for (int X = 0; X < std::min(Plocha, Screen.width()); ++X) {
        Wrong += Screen.pixel(X, Y) != Ocekavany.pixel(X, Y) ? 1 : 0;
      }
    }
    EXPECT_EQ(Wrong, 0);
    // Down the first column of cells: one black device pixel a grid line, 2 P - 1 of each wall.
    const int Sloupec = P;  // device pixel P lies inside cell 0
    for (int Y = 2 * 2 * P; Y <= 3 * 2 * P; ++Y) {
      const QRgb Barva = Screen.pixel(Sloupec, Y) & 0xFFFFFFu;
      EXPECT_EQ(Barva, Y % (2 * P) == 0 ? BlackPx : RedPx) << "device pixel " << Y;
    }
  }
  // The cell under the pointer in widget pixels, at the level's own pitch.
  Main.DXD_Main->SetZoom(300, QPoint(0, 0));
  QTest::mouseMove(Main.DXD_Main->viewport(), QPoint(95, 65));
  EXPECT_EQ(Main.L_Bunka->text(), QStringLiteral("Kreslit zed 3, 2"));
}

}  // namespace
}  // namespace ui_test
