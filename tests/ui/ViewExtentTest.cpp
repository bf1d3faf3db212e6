// The view keeps the maze in sight: the scrollable extent is the maze's drawn area at the zoom
// level, zooming by keys keeps the maze point at the view's centre, Ctrl+wheel the one under
// the pointer, a maze that does not fit when it comes zooms the view out, and the view scrolls
// after the played steps and the keyboard cursor.
#include <QAction>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QWheelEvent>
#include <string>
#include <vector>

#include "render/Renderer.h"
#include "tests/ui/MainFixture.h"
#include "ui/Hra.h"
#include "ui/Nastroje.h"
#include "ui/RizeniKroku.h"

namespace ui_test {
namespace {

using orvela::TPoint;

class ViewExtentTest : public MainWindowTest {
 protected:
  // A maze of free cells with the heroine and the television in opposite corners.
  void MakeFree(int Sirka, int Vyska) {
    std::vector<std::string> Rows(static_cast<std::size_t>(Vyska),
                                  std::string(static_cast<std::size_t>(Sirka), '.'));
    // In a maze of one cell the television shares the heroine's cell (0, 0).
    Rows.back().back() = '#';
    Rows[0][0] = '&';
    MakeMaze(Rows);
    Click(Main.B_Paint);
  }

  QScrollBar* H() { return Main.DXD_Main->horizontalScrollBar(); }
  QScrollBar* V() { return Main.DXD_Main->verticalScrollBar(); }

  // The surface rectangle lies wholly in the visible part.
  ::testing::AssertionResult InSight(QRect Oblast) {
    const QPoint Od = Main.DXD_Main->WidgetPixelOf(Oblast.topLeft());
    const QPoint Do = Main.DXD_Main->WidgetPixelOf(Oblast.bottomRight() + QPoint(1, 1));
    const QSize Okno = Main.DXD_Main->VisibleSize();
    if (Od.x() >= 0 && Od.y() >= 0 && Do.x() <= Okno.width() && Do.y() <= Okno.height()) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "widget pixels (" << Od.x() << ", " << Od.y() << ") to (" << Do.x() << ", " << Do.y()
           << ") in " << Okno.width() << " x " << Okno.height();
  }
  static QRect CellArea(TPoint Cell) { return QRect(10 * Cell.X, 10 * Cell.Y, 11, 11); }

  void SendWheel(QPoint At, int Notches) {
    QWidget* View = Main.DXD_Main->viewport();
    QWheelEvent Wheel(At, View->mapToGlobal(At), QPoint(), QPoint(0, 120 * Notches), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(View, &Wheel);
  }
};

TEST_F(ViewExtentTest, ScrollBarsReachTheMazesDrawnAreaAtEachLevel) {
  const int Pruh =
      Main.DXD_Main->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Main.DXD_Main);
  struct TCase {
    int Sirka;
    int Vyska;
    int Procent;
    QSize Zvetseny;  // the drawn area at the level, rounded up
    int HMax;
    int VMax;
  };
  const TCase Cases[] = {
      {80, 20, 100, {801, 201}, 0, 0},
      {80, 20, 50, {401, 101}, 0, 0},
      {80, 20, 300, {2403, 603}, 2403 - 820, 0},  // one bar: 603 fits above it
      {20, 80, 300, {603, 2403}, 0, 2403 - 820},
      {20, 80, 150, {302, 1202}, 0, 1202 - 820},
      {1, 1, 100, {11, 11}, 0, 0},
      {1, 1, 800, {88, 88}, 0, 0},
      {80, 80, 100, {801, 801}, 0, 0},
      {80, 80, 150, {1202, 1202}, 1202 - (820 - Pruh), 1202 - (820 - Pruh)},
      {80, 80, 800, {6408, 6408}, 6408 - (820 - Pruh), 6408 - (820 - Pruh)},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(testing::Message() << C.Sirka << " x " << C.Vyska << " at " << C.Procent);
    Main.DXD_Main->SetZoom(100, QPoint(0, 0));
    MakeFree(C.Sirka, C.Vyska);
    Main.DXD_Main->SetZoom(C.Procent, QPoint(0, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(Main.DXD_Main->ZoomedSize(), C.Zvetseny);
    EXPECT_EQ(H()->maximum(), C.HMax);
    EXPECT_EQ(V()->maximum(), C.VMax);
    EXPECT_EQ(H()->isVisible(), C.HMax > 0);
    EXPECT_EQ(V()->isVisible(), C.VMax > 0);
    // Scrolled as far as it goes, the maze's last pixel is the visible part's last one.
    H()->setValue(H()->maximum());
    V()->setValue(V()->maximum());
    const QPoint Posledni =
        Main.DXD_Main->WidgetPixelOf(QPoint(10 * C.Sirka, 10 * C.Vyska) + QPoint(1, 1));
    const QSize Okno = Main.DXD_Main->viewport()->size();
    EXPECT_EQ(Main.DXD_Main->VisibleSize(), Okno);
    if (C.HMax > 0) {
      EXPECT_EQ(Posledni.x(), Okno.width());
    } else {
      EXPECT_EQ(H()->value(), 0) << "at the top-left";
    }
    if (C.VMax > 0) {
      EXPECT_EQ(Posledni.y(), Okno.height());
    } else {
      EXPECT_EQ(V()->value(), 0) << "at the top-left";
    }
  }
}

TEST_F(ViewExtentTest, ZoomByKeysKeepsTheCentresMazePointAndSomeMazeInSight) {
  MakeFree(80, 80);
  Main.DXD_Main->SetZoom(300, QPoint(0, 0));
  QCoreApplication::processEvents();
  const QSize Okno = Main.DXD_Main->VisibleSize();
  const QPoint Stred(Okno.width() / 2, Okno.height() / 2);
  for (const QPoint Posun : {QPoint(0, 0), QPoint(700, 300), QPoint(1599, 1599)}) {
    SCOPED_TRACE(testing::Message() << "from " << Posun.x() << ", " << Posun.y());
    Main.DXD_Main->SetZoom(300, QPoint(0, 0));
    H()->setValue(Posun.x());
    V()->setValue(Posun.y());
    const QPoint Pred = Main.DXD_Main->SurfacePixelAt(Stred);
    QTest::keyClick(&Main, Qt::Key_Equal, Qt::ControlModifier);
    ASSERT_EQ(Main.DXD_Main->Zoom(), 400);
    // Away from the maze's edges the centre's point stays; at them the view stops there.
    const QPoint Po = Main.DXD_Main->SurfacePixelAt(Stred);
    if (H()->value() > 0 && H()->value() < H()->maximum()) {
      EXPECT_EQ(Po.x(), Pred.x());
    }
    if (V()->value() > 0 && V()->value() < V()->maximum()) {
      EXPECT_EQ(Po.y(), Pred.y());
    }
    EXPECT_LE(H()->value(), H()->maximum());
    EXPECT_LE(V()->value(), V()->maximum());
    const QPoint Roh = Main.DXD_Main->SurfacePixelAt(QPoint(0, 0));
    EXPECT_LT(Roh.x(), 801);
    EXPECT_LT(Roh.y(), 801);
  }

  // A wide maze wholly in sight: Ctrl+= twice brings its own centre to the view's centre
  // across and leaves it at the top, where it still fits; the view is never blank.
  Main.DXD_Main->SetZoom(100, QPoint(0, 0));
  MakeFree(80, 20);
  QTest::keyClick(&Main, Qt::Key_Equal, Qt::ControlModifier);
  QTest::keyClick(&Main, Qt::Key_Equal, Qt::ControlModifier);
  ASSERT_EQ(Main.DXD_Main->Zoom(), 200);
  QCoreApplication::processEvents();
  EXPECT_EQ(V()->value(), 0);
  EXPECT_FALSE(V()->isVisible());
  const QPoint Sredni = Main.DXD_Main->SurfacePixelAt(
      QPoint(Main.DXD_Main->VisibleSize().width() / 2, Main.DXD_Main->VisibleSize().height() / 2));
  EXPECT_EQ(Sredni.x(), 400);
}

TEST_F(ViewExtentTest, CtrlWheelKeepsThePixelUnderThePointer) {
  MakeFree(80, 80);
  struct TCase {
    int Procent;
    QPoint Posun;
    QPoint Kde;
    int Kroku;
    int Na;
  };
  const TCase Cases[] = {
      {100, {0, 0}, {405, 305}, 1, 150},       {150, {100, 200}, {10, 700}, 1, 200},
      {300, {1000, 700}, {600, 100}, -1, 200}, {300, {500, 500}, {400, 400}, 1, 400},
      {200, {333, 111}, {777, 55}, 1, 300},    {800, {3000, 2000}, {123, 456}, -1, 600},
      {150, {381, 381}, {799, 799}, 2, 300},   {600, {1234, 2000}, {17, 3}, -2, 300},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(testing::Message()
                 << C.Procent << " % scrolled to " << C.Posun.x() << ", " << C.Posun.y()
                 << ", pointer " << C.Kde.x() << ", " << C.Kde.y());
    Main.DXD_Main->SetZoom(C.Procent, QPoint(0, 0));
    H()->setValue(C.Posun.x());
    V()->setValue(C.Posun.y());
    ASSERT_EQ(Main.DXD_Main->ScrollOffset(), C.Posun);
    const QPoint Pred = Main.DXD_Main->SurfacePixelAt(C.Kde);
    SendWheel(C.Kde, C.Kroku);
    ASSERT_EQ(Main.DXD_Main->Zoom(), C.Na);
    EXPECT_EQ(Main.DXD_Main->SurfacePixelAt(C.Kde), Pred);
    EXPECT_GT(H()->value(), 0);
    EXPECT_GT(V()->value(), 0);
  }
  // Zoomed out until the maze fits, it sits at the top-left.
  Main.DXD_Main->SetZoom(150, QPoint(0, 0));
  H()->setValue(200);
  V()->setValue(100);
  SendWheel(QPoint(400, 400), -1);
  ASSERT_EQ(Main.DXD_Main->Zoom(), 100);
  EXPECT_EQ(Main.DXD_Main->ScrollOffset(), QPoint(0, 0));
}

TEST_F(ViewExtentTest, PlayingAt300PercentKeepsTheStepInSight) {
  Dialogs.OpenAnswers.push_back(QStringLiteral(ORVELA_EXAMPLES "/serpentine.txt"));
  Main.MI_Open->trigger();
  Click(Main.B_FindCesta);
  Main.DXD_Main->SetZoom(300, QPoint(0, 0));
  QTest::keyClick(&Main, Qt::Key_F5);
  ASSERT_TRUE(Main.RizeniKroku.Hraje());
  const orvela::TCesta& Cesta = Main.Pohled->Zobrazeni().Cesta;
  ASSERT_GT(Cesta.Delka, 300);
  int Posuny = 0;
  QPoint Posun = Main.DXD_Main->ScrollOffset();
  for (int K = 0; K < 300; ++K) {
    Main.RizeniKroku.Tikni();
    ASSERT_EQ(Main.AktualniKrok(), K);
    ASSERT_TRUE(InSight(CellArea(Cesta.Body[K]))) << "step " << K;
    Posuny += Main.DXD_Main->ScrollOffset() != Posun ? 1 : 0;
    Posun = Main.DXD_Main->ScrollOffset();
  }
  EXPECT_GT(Posuny, 2);
  // Scrolled away by hand, the view stays until the next step, which brings it back.
  H()->setValue(0);
  V()->setValue(V()->maximum());
  EXPECT_EQ(Main.DXD_Main->ScrollOffset(), QPoint(0, V()->maximum()));
  Main.RizeniKroku.Tikni();
  EXPECT_TRUE(InSight(CellArea(Cesta.Body[300])));
}

TEST_F(ViewExtentTest, TheKeyboardCursorStaysInSight) {
  MakeFree(80, 80);
  Main.DXD_Main->SetZoom(300, QPoint(0, 0));
  Main.DXD_Main->setFocus();
  for (int I = 0; I < 45; ++I) {
    QTest::keyClick(Main.DXD_Main, Qt::Key_Down);
    ASSERT_TRUE(Main.Nastroje->KurzorAktivni);
    ASSERT_TRUE(InSight(CellArea(Main.Nastroje->Kurzor))) << "after " << I + 1;
  }
  EXPECT_GE(Main.Nastroje->Kurzor.Y, 44);
  EXPECT_GT(V()->value(), 0);
}

TEST_F(ViewExtentTest, TheGamesHeroineStaysInSight) {
  MakeFree(80, 80);
  Main.DXD_Main->SetZoom(300, QPoint(0, 0));
  Main.MI_Hrat->trigger();
  ASSERT_TRUE(Main.RizeniHry->Bezi());
  for (int I = 0; I < 50; ++I) {
    QTest::keyClick(Main.DXD_Main, I < 30 ? Qt::Key_Right : Qt::Key_Down);
    ASSERT_TRUE(InSight(CellArea(Main.RizeniHry->Hra()->Bunka()))) << "after " << I + 1;
  }
  EXPECT_EQ(Main.RizeniHry->Hra()->Bunka(), (TPoint{30, 20}));
  EXPECT_GT(H()->value(), 0);
}

TEST_F(ViewExtentTest, AMazeThatDoesNotFitZoomsTheViewOut) {
  struct TCase {
    int Procent;
    int Sirka;
    int Vyska;
    int Na;
  };
  const TCase Cases[] = {
      {400, 80, 80, 100},                      // 801 x 801 fits at 100 % only
      {800, 80, 20, 100}, {300, 20, 20, 300},  // 603 x 603 fits: the level stays
      {800, 20, 80, 100}, {800, 1, 1, 800},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(testing::Message() << C.Sirka << " x " << C.Vyska << " at " << C.Procent);
    MakeFree(3, 3);
    Main.DXD_Main->SetZoom(C.Procent, QPoint(0, 0));
    MakeFree(C.Sirka, C.Vyska);
    EXPECT_EQ(Main.DXD_Main->Zoom(), C.Na);
  }
  // Opened from a file as well.
  Main.DXD_Main->SetZoom(600, QPoint(0, 0));
  Dialogs.OpenAnswers.push_back(QStringLiteral(ORVELA_EXAMPLES "/labyrinth.txt"));
  Main.MI_Open->trigger();
  EXPECT_EQ(Main.DXD_Main->Zoom(), 150);  // 411 x 311: 822 wide at 200 %
}

}  // namespace
}  // namespace ui_test
