// The window on a screen smaller than its start-up size (this test runs on a 1366 x 768
// offscreen screen): it opens at the size that fits, with scroll bars, and every row of the
// surface can be scrolled into view.
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "tests/ui/MainFixture.h"

namespace ui_test {
namespace {

using SmallScreenTest = MainWindowTest;

TEST_F(SmallScreenTest, WindowFitsTheScreenAndScrollsToTheSurfacesLastRow) {
  const QRect Volno = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(Volno.height(), 768) << "this test runs on a 1366 x 768 screen";
  EXPECT_TRUE(Volno.contains(Main.frameGeometry())) << "the window runs off the screen";
  EXPECT_EQ(Main.centralWidget()->width(), 840);
  EXPECT_LT(Main.centralWidget()->height(), 887);
  QScrollBar* Svisly = Main.DXD_Main->verticalScrollBar();
  EXPECT_GT(Svisly->maximum(), 0);
  EXPECT_TRUE(Svisly->isVisible());

  MakeMaze(std::vector<std::string>(80, "&" + std::string(78, '.') + "#"));
  Click(Main.B_Paint);
  Svisly->setValue(Svisly->maximum());
  const QPoint Posledni = Main.DXD_Main->WidgetPixelOf(QPoint(0, 819));
  EXPECT_GE(Posledni.y(), 0);
  EXPECT_LT(Posledni.y(), Main.DXD_Main->viewport()->height());
  // The controls above the view stay where they are.
  EXPECT_EQ(Main.B_Vpred->geometry(), QRect(496, 8, 75, 25));
  EXPECT_EQ(Main.DXD_Main->pos(), QPoint(8, 56));
}

}  // namespace
}  // namespace ui_test
