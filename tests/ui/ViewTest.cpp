// The view of the maze: zoom levels, the cell under the pointer at every level and scroll
// position, fitting the maze to the window, the zoomed pixels, and the window's resizing.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <string>
#include <vector>

#include "render/Renderer.h"
#include "tests/ui/MainFixture.h"

namespace ui_test {
namespace {

using orvela::TPoint;

using ViewTest = MainWindowTest;

TEST(ZoomLevels, StepThroughTheListAndStopAtItsEnds) {
  struct TCase {
    int Od;
    int Smer;
    int Na;
  };
  const TCase Cases[] = {
      {100, 1, 150}, {150, 1, 200}, {600, 1, 800}, {800, 1, 800},  {100, -1, 75},
      {50, -1, 25},  {25, -1, 25},  {120, 1, 150}, {120, -1, 100},
  };
  for (const TCase& C : Cases) {
    EXPECT_EQ(orvela::DalsiZvetseni(C.Od, C.Smer), C.Na) << C.Od << " by " << C.Smer;
  }
}

TEST(ZoomLevels, FitPicksTheLargestLevelWhoseDrawnAreaFits) {
  struct TCase {
    int Sirka;
    int Vyska;
    QSize Viditelne;
    int Procent;
  };
  const TCase Cases[] = {
      {1, 1, {820, 820}, 800},      // 81 x 81 pixels at the largest pitch, 80
      {20, 15, {820, 820}, 400},    // 801 x 601 at pitch 40, 821 wide at 41
      {80, 80, {820, 820}, 100},    // 801 x 801 at pitch 10, 881 at 11
      {80, 80, {420, 420}, 50},     // 401 fits at pitch 5, 481 at 6 does not
      {80, 80, {100, 100}, 25},     // nothing fits: the smallest level
      {20, 15, {801, 601}, 400},    // exactly the drawn area at pitch 40
      {20, 15, {800, 601}, 390},    // a pitch between the listed levels
      {80, 80, {1100, 700}, 80},    // 641 x 641 at pitch 8, 721 at 9
      {80, 80, {260, 1000}, 30},    // only the smallest pitch fits: 241
      {80, 20, {1800, 1000}, 220},  // 1761 x 441 at pitch 22
  };
  for (const TCase& C : Cases) {
    EXPECT_EQ(orvela::ZvetseniNaOkno(C.Sirka, C.Vyska, C.Viditelne), C.Procent)
        << C.Sirka << "x" << C.Vyska << " in " << C.Viditelne.width() << "x"
        << C.Viditelne.height();
  }
}

TEST_F(ViewTest, ZoomCommandsAndTheirShortcuts) {
  EXPECT_EQ(Main.DXD_Main->Zoom(), 100);
  EXPECT_TRUE(Main.MI_ZoomIn->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Plus)));
  EXPECT_TRUE(Main.MI_ZoomIn->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Equal)));
  EXPECT_EQ(Main.MI_ZoomOut->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
  EXPECT_EQ(Main.MI_ZoomActual->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));

  QTest::keyClick(&Main, Qt::Key_Equal, Qt::ControlModifier);
  EXPECT_EQ(Main.DXD_Main->Zoom(), 150);
  QTest::keyClick(&Main, Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(Main.DXD_Main->Zoom(), 200);
  Main.MI_ZoomIn->trigger();
  EXPECT_EQ(Main.DXD_Main->Zoom(), 300);
  QTest::keyClick(&Main, Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(Main.DXD_Main->Zoom(), 200);
  QTest::keyClick(&Main, Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(Main.DXD_Main->Zoom(), 100);
  for (int I = 0; I < 5; ++I) {
    Main.MI_ZoomOut->trigger();
  }
  EXPECT_EQ(Main.DXD_Main->Zoom(), 25);
}

TEST_F(ViewTest, MenuComesAfterAnalyzaWithItsItems) {
  const QList<QAction*> Bar = Main.MM_Main->actions();
  ASSERT_EQ(Bar.size(), 7);
  EXPECT_EQ(Bar[4], Main.MM_Analyza->menuAction());
  EXPECT_EQ(Bar[5], Main.MM_Zobrazeni->menuAction());
  std::vector<std::string> Items;
  for (const QAction* A : Main.MM_Zobrazeni->actions()) {
    Items.push_back(A->isSeparator() ? "-" : A->text().toStdString());
  }
  EXPECT_EQ(Items,
            (std::vector<std::string>{
                "Priblizit", "Oddalit", "Skutecna velikost", "Prizpusobit oknu", "-", "Prehrat",
                "Krok vpred", "Krok vzad", "Prvni krok", "Cely prubeh", "-", "Rychlost prehravani",
                "Stopa", "Nastroje", "Panel urovne", "Trasy zvedu", "Jazyk"}));
}

struct TPointerCase {
  int Zoom;
  QPoint Scroll;  // the scroll bars' values
  QPoint Widget;  // the pointer in the view
  TPoint Cell;
};

class ViewPointerTest : public MainWindowTest,
                        public ::testing::WithParamInterface<TPointerCase> {};

TEST_P(ViewPointerTest, CellUnderThePointerFollowsZoomAndScroll) {
  const TPointerCase& C = GetParam();
  MakeMaze(std::vector<std::string>(80, "&" + std::string(78, '.') + "#"));
  Click(Main.B_Paint);
  Main.DXD_Main->SetZoom(C.Zoom, QPoint(0, 0));
  Main.DXD_Main->horizontalScrollBar()->setValue(C.Scroll.x());
  Main.DXD_Main->verticalScrollBar()->setValue(C.Scroll.y());
  ASSERT_EQ(Main.DXD_Main->horizontalScrollBar()->value(), C.Scroll.x());
  ASSERT_EQ(Main.DXD_Main->verticalScrollBar()->value(), C.Scroll.y());

  EXPECT_EQ(orvela::BunkaNaPixelu(platform::BodOf(Main.DXD_Main->SurfacePixelAt(C.Widget))),
            C.Cell);
  QTest::mouseMove(Main.DXD_Main->viewport(), C.Widget);
  EXPECT_EQ(Main.L_Bunka->text(), QStringLiteral("Kreslit zed %1, %2").arg(C.Cell.X).arg(C.Cell.Y));
  // And back: the cell's top-left surface pixel lies at or before the pointer, within a cell of
  // the level's pitch.
  EXPECT_EQ(Main.DXD_Main->Roztec(), std::max(3, 10 * C.Zoom / 100));
  const QPoint Corner = Main.DXD_Main->WidgetPixelOf(QPoint(10 * C.Cell.X, 10 * C.Cell.Y));
  EXPECT_LE(Corner.x(), C.Widget.x());
  EXPECT_LE(Corner.y(), C.Widget.y());
  EXPECT_GT(Corner.x() + Main.DXD_Main->Roztec(), C.Widget.x());
  EXPECT_GT(Corner.y() + Main.DXD_Main->Roztec(), C.Widget.y());
}

INSTANTIATE_TEST_SUITE_P(Levels, ViewPointerTest,
                         ::testing::Values(TPointerCase{100, {0, 0}, {5, 5}, {0, 0}},
                                           TPointerCase{100, {0, 0}, {799, 15}, {79, 1}},
                                           TPointerCase{300, {0, 0}, {31, 29}, {1, 0}},
                                           TPointerCase{300, {600, 900}, {1, 2}, {20, 30}},
                                           TPointerCase{300, {605, 903}, {24, 26}, {20, 30}},
                                           TPointerCase{300, {605, 903}, {25, 27}, {21, 31}},
                                           TPointerCase{150, {123, 77}, {400, 300}, {34, 25}},
                                           TPointerCase{800, {5000, 100}, {10, 10}, {62, 1}},
                                           TPointerCase{50, {0, 0}, {100, 200}, {20, 40}},
                                           TPointerCase{25, {0, 0}, {199, 101}, {66, 33}},
                                           TPointerCase{70, {0, 0}, {200, 559}, {28, 79}}));

TEST_F(ViewTest, PointerOffTheMazeShowsNoCell) {
  MakeMaze({"&..", "..#"});
  Click(Main.B_Paint);
  QTest::mouseMove(Main.DXD_Main->viewport(), QPoint(15, 5));
  EXPECT_EQ(Main.L_Bunka->text(), QStringLiteral("Kreslit zed 1, 0"));
  QTest::mouseMove(Main.DXD_Main->viewport(), QPoint(400, 400));
  EXPECT_EQ(Main.L_Bunka->text(), QString());
  QTest::mouseMove(Main.DXD_Main->viewport(), QPoint(25, 15));
  EXPECT_EQ(Main.L_Bunka->text(), QStringLiteral("Kreslit zed 2, 1"));
  QEvent Leave(QEvent::Leave);
  QCoreApplication::sendEvent(Main.DXD_Main->viewport(), &Leave);
  EXPECT_EQ(Main.L_Bunka->text(), QString());
}

TEST_F(ViewTest, AStrokeAt300PercentPaintsTheCellsUnderThePointer) {
  // Rows enough that row 20 can be scrolled to the top: the scroll bars reach the maze alone.
  MakeMaze(std::vector<std::string>(80, "&" + std::string(38, '.') + "#"));
  Main.Dokument.ZacniZnovu();
  Click(Main.B_Paint);
  Main.DXD_Main->SetZoom(300, QPoint(0, 0));
  Main.DXD_Main->horizontalScrollBar()->setValue(300);  // cell 10 starts at the left edge
  Main.DXD_Main->verticalScrollBar()->setValue(600);    // cell 20 at the top
  QWidget* View = Main.DXD_Main->viewport();
  // Cells (11, 21) to (14, 21): each 30 pixels wide at this level.
  QTest::mousePress(View, Qt::LeftButton, Qt::NoModifier, QPoint(45, 45));
  QTest::mouseMove(View, QPoint(105, 45));
  QTest::mouseMove(View, QPoint(135, 45));
  QTest::mouseRelease(View, Qt::LeftButton, Qt::NoModifier, QPoint(135, 45));
  const orvela::TBludiste& B = *Main.Dokument.Bludiste;
  for (int X = 0; X < 40; ++X) {
    const bool Wall = X >= 11 && X <= 14;
    EXPECT_EQ(B.Pole[X][21], Wall ? u'X' : u'.') << "cell " << X;
    EXPECT_EQ(B.Pole[X][20], u'.') << "cell " << X << " of the row above";
  }
  EXPECT_EQ(Main.windowTitle(), QStringLiteral("Orvela*"));
}

// Zoomed, the view draws the scene at the level's pitch instead of scaling the surface: on the
// screen, the scene as the renderer of that pitch draws it from the scroll position, every grid
// line one pixel and every cell pitch - 1 pixels wide, the window's colour beyond the zoomed
// surface; the surface stays the picture at 100 %.
TEST_F(ViewTest, ZoomedViewDrawsTheSceneAtThePitch) {
  MakeCorridor();
  Click(Main.B_Paint);
  Click(Main.B_FindCesta);
  const QImage Sto = Back();
  for (const int Zoom : {200, 300, 150, 75, 50, 800}) {
    SCOPED_TRACE(Zoom);
    Main.DXD_Main->SetZoom(Zoom, QPoint(0, 0));
    const int P = Main.DXD_Main->Roztec();
    ASSERT_EQ(P, 10 * Zoom / 100);
    const QImage Screen =
        Main.DXD_Main->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    orvela::TRenderer Renderer(P);
    Renderer.SetPocatek(platform::BodOf(Main.DXD_Main->ScrollOffset()));
    platform::TDirectDrawSurface Scena(Screen.width(), Screen.height());
    Main.Pohled->DrawScena(Renderer, Scena);
    const QImage Ocekavany = platform::WrapImage(std::as_const(Scena.Image()));
    const int Plocha = 82 * P;  // the 820-pixel surface at the pitch
    int Wrong = 0;
    for (int Y = 0; Y < Screen.height(); ++Y) {
      for (int X = 0; X < Screen.width(); ++X) {
        const QRgb Expected = X < Plocha && Y < Plocha
                                  ? Ocekavany.pixel(X, Y)
                                  : Main.palette().color(QPalette::Window).rgb() | 0xFF000000u;
        Wrong += Screen.pixel(X, Y) != Expected ? 1 : 0;
      }
    }
    EXPECT_EQ(Wrong, 0);
    // The corridor's row 1 on the screen: each grid line one black pixel, each cell's square
    // pitch - 1 pixels of one colour, the last line at 5 pitches.
    const int Radek = 2 * P - 1;
    for (int X = 0; X <= 5 * P; ++X) {
      const bool Cara = X % P == 0;
      EXPECT_EQ(Screen.pixel(X, Radek) == 0xFF000000u, Cara) << "pixel " << X;
    }
    EXPECT_EQ(Back(), Sto) << "the surface is the picture at 100 %";
  }
}

// The overlays zoomed with the scene: the keyboard cursor's two blue rings lie one pixel wide just
// inside the cell's square of the pitch, and nothing else of the square is blue.
TEST_F(ViewTest, TheCursorIsDrawnAtThePitch) {
  MakeMaze(std::vector<std::string>(20, "&" + std::string(18, '.') + "#"));
  Click(Main.B_Paint);
  Main.DXD_Main->setFocus();
  QTest::keyClick(Main.DXD_Main, Qt::Key_Down);
  QTest::keyClick(Main.DXD_Main, Qt::Key_Right);
  ASSERT_TRUE(Main.Nastroje->KurzorAktivni);
  const TPoint K = Main.Nastroje->Kurzor;
  for (const int Zoom : {300, 70, 800}) {
    SCOPED_TRACE(Zoom);
    Main.DXD_Main->SetZoom(Zoom, QPoint(0, 0));
    const int P = Main.DXD_Main->Roztec();
    const QImage Screen =
        Main.DXD_Main->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint Roh = Main.DXD_Main->WidgetPixelOf(QPoint(10 * K.X, 10 * K.Y));
    int Wrong = 0;
    for (int Y = 1; Y < P; ++Y) {
      for (int X = 1; X < P; ++X) {
        // Ring 1 is the square's outermost pixels, ring 2 the next ones in.
        const int Kruh = std::min({X, Y, P - X, P - Y});
        const bool Modra = (Screen.pixel(Roh.x() + X, Roh.y() + Y) & 0xFFFFFFu) == 0x0000FFu;
        Wrong += Modra != (Kruh <= 2) ? 1 : 0;
      }
    }
    EXPECT_EQ(Wrong, 0) << "cell " << K.X << ", " << K.Y << " at pitch " << P;
  }
}

TEST_F(ViewTest, ZoomOutShowsTheWholeSurfaceSmaller) {
  std::vector<std::string> Walls(80, std::string(80, 'X'));
  Walls[0][0] = '&';
  Walls[79][79] = '#';
  MakeMaze(Walls);
  Main.MI_ZoomOut->trigger();
  Main.MI_ZoomOut->trigger();
  ASSERT_EQ(Main.DXD_Main->Zoom(), 50);
  EXPECT_EQ(Main.DXD_Main->horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(Main.DXD_Main->verticalScrollBar()->maximum(), 0);
  Click(Main.B_Paint);
  const QImage Screen =
      Main.DXD_Main->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Inside the half-size picture the walls stay mostly red between the darker grid lines;
  // beyond it the window's colour shows.
  int Red = 0;
  for (int Y = 200; Y < 220; ++Y) {
    for (int X = 200; X < 220; ++X) {
      const QColor C(Screen.pixel(X, Y));
      Red += (C.red() > 200 && C.green() < 60 && C.blue() < 60) ? 1 : 0;
    }
  }
  EXPECT_GT(Red, 200);
  EXPECT_EQ(Screen.pixel(600, 600), Main.palette().color(QPalette::Window).rgb() | 0xFF000000u);
}

TEST_F(ViewTest, CtrlWheelZoomsAroundThePointer) {
  MakeMaze(std::vector<std::string>(80, "&" + std::string(78, '.') + "#"));
  Click(Main.B_Paint);
  QWidget* View = Main.DXD_Main->viewport();
  const QPoint At(405, 305);
  const QPoint Under = Main.DXD_Main->SurfacePixelAt(At);
  QWheelEvent Wheel(At, View->mapToGlobal(At), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::ControlModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(View, &Wheel);
  EXPECT_EQ(Main.DXD_Main->Zoom(), 150);
  EXPECT_EQ(Main.DXD_Main->SurfacePixelAt(At), Under);
  QWheelEvent Back(At, View->mapToGlobal(At), QPoint(), QPoint(0, -240), Qt::NoButton,
                   Qt::ControlModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(View, &Back);
  EXPECT_EQ(Main.DXD_Main->Zoom(), 75);
}

struct TFitCase {
  int Sirka;
  int Vyska;
  int Procent;
};

class ViewFitTest : public MainWindowTest, public ::testing::WithParamInterface<TFitCase> {};

TEST_P(ViewFitTest, FitShowsTheWholeMazeAsLargeAsItGoes) {
  const TFitCase& C = GetParam();
  std::vector<std::string> Rows(static_cast<std::size_t>(C.Vyska),
                                std::string(static_cast<std::size_t>(C.Sirka), '.'));
  // In a maze of one cell the television shares the heroine's cell (0, 0).
  Rows.back().back() = '#';
  Rows[0][0] = '&';
  MakeMaze(Rows);
  Click(Main.B_Paint);
  Main.MI_ZoomFit->trigger();
  EXPECT_EQ(Main.DXD_Main->Zoom(), C.Procent);
  // The maze's far corner is in sight and no scroll bar is needed for it.
  const QPoint Far = Main.DXD_Main->WidgetPixelOf(QPoint(10 * C.Sirka, 10 * C.Vyska));
  EXPECT_LT(Far.x(), Main.DXD_Main->viewport()->width());
  EXPECT_LT(Far.y(), Main.DXD_Main->viewport()->height());
  EXPECT_EQ(Main.DXD_Main->horizontalScrollBar()->value(), 0);
  EXPECT_EQ(Main.DXD_Main->verticalScrollBar()->value(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ViewFitTest,
                         ::testing::Values(TFitCase{1, 1, 800}, TFitCase{20, 15, 400},
                                           TFitCase{80, 80, 100}));

// "Prizpusobit oknu" at several window sizes and maze shapes: the largest whole pitch at which
// the maze's drawn area fits the visible area, with no scroll bar, at the level of ten times the
// pitch.
TEST_F(ViewTest, FitPicksTheLargestPitchAtEveryWindowSize) {
  const QSize Start = Main.size();
  const QSize Sizes[] = {Start - QSize(300, 300), Start, Start + QSize(300, 200),
                         Start + QSize(900, 250), Start - QSize(500, 200)};
  const QSize Mazes[] = {{80, 80}, {20, 15}, {80, 20}, {7, 60}};
  for (const QSize Maze : Mazes) {
    std::vector<std::string> Rows(static_cast<std::size_t>(Maze.height()),
                                  std::string(static_cast<std::size_t>(Maze.width()), '.'));
    Rows[0][0] = '&';
    Rows.back().back() = '#';
    MakeMaze(Rows);
    Click(Main.B_Paint);
    for (const QSize Size : Sizes) {
      SCOPED_TRACE(testing::Message()
                   << Maze.width() << " x " << Maze.height() << " in a window of " << Size.width()
                   << " x " << Size.height());
      Main.resize(Size);
      QCoreApplication::processEvents();
      Main.MI_ZoomFit->trigger();
      QCoreApplication::processEvents();
      const QSize Cele = Main.DXD_Main->FullViewportSize();
      const int P = Main.DXD_Main->Roztec();
      const auto Fits = [&](int Pitch) {
        return Pitch * Maze.width() + 1 <= Cele.width() &&
               Pitch * Maze.height() + 1 <= Cele.height();
      };
      EXPECT_TRUE(Fits(P)) << "pitch " << P << " in " << Cele.width() << " x " << Cele.height();
      EXPECT_TRUE(P == 80 || !Fits(P + 1)) << "pitch " << P + 1 << " fits as well";
      EXPECT_EQ(Main.DXD_Main->Zoom(), 10 * P);
      EXPECT_EQ(Main.DXD_Main->ZoomedSize(), QSize(P * Maze.width() + 1, P * Maze.height() + 1));
      EXPECT_FALSE(Main.DXD_Main->horizontalScrollBar()->isVisible());
      EXPECT_FALSE(Main.DXD_Main->verticalScrollBar()->isVisible());
    }
  }
  Main.resize(Start);
}

TEST_F(ViewTest, TheViewFollowsTheWindowsSize) {
  MakeMaze(std::vector<std::string>(80, "&" + std::string(78, '.') + "#"));
  Click(Main.B_Paint);
  const QSize Start = Main.size();
  Main.resize(Start + QSize(300, 200));
  QCoreApplication::processEvents();
  // Taller than at start-up, the status line takes its height from the client area.
  ASSERT_TRUE(Main.SB_Stav->isVisible());
  const int Stav = Main.SB_Stav->height();
  EXPECT_EQ(Main.centralWidget()->size(), QSize(1140, 1087 - Stav));
  EXPECT_EQ(Main.DXD_Main->geometry(), QRect(8, 56, 1120, 1020 - Stav));
  EXPECT_EQ(Main.DXD_Main->horizontalScrollBar()->maximum(), 0);

  Main.resize(Start - QSize(300, 300));
  QCoreApplication::processEvents();
  EXPECT_EQ(Main.DXD_Main->geometry(), QRect(8, 56, 520, 520));
  EXPECT_GT(Main.DXD_Main->horizontalScrollBar()->maximum(), 0);
  EXPECT_GT(Main.DXD_Main->verticalScrollBar()->maximum(), 0);
  // The maze's bottom row of pixels can be scrolled into view.
  Main.DXD_Main->verticalScrollBar()->setValue(Main.DXD_Main->verticalScrollBar()->maximum());
  const QPoint Bottom = Main.DXD_Main->WidgetPixelOf(QPoint(0, 800));
  EXPECT_GE(Bottom.y(), 0);
  EXPECT_LT(Bottom.y(), Main.DXD_Main->viewport()->height());

  Main.resize(Start);
  QCoreApplication::processEvents();
  EXPECT_EQ(Main.DXD_Main->geometry(), QRect(8, 56, 820, 820));
  EXPECT_EQ(Main.DXD_Main->viewport()->size(), QSize(820, 820));
}

}  // namespace
}  // namespace ui_test
