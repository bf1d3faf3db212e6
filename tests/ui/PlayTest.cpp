// Playing the timelines: the play button and its ticks (driven by the test, never by waiting),
// the slider, the keys, the trail, the route of the fewest obstacles stepped, and the path
// drawn afresh after another search's result.
#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "render/CasoveOsy.h"
#include "tests/support/GifDecode.h"
#include "tests/ui/MainFixture.h"

namespace ui_test {
namespace {

using orvela::TPoint;

// Playing is switched to manual ticks, so every step comes from Tick() and no test waits on a
// timer.
class PlayTest : public MainWindowTest {
 protected:
  // Manual ticking is set in the constructor, before any test body runs, so the timer can never
  // advance playing on its own.
  PlayTest() { Main.RizeniKroku.SetRucniTakt(true); }

  // One tick of playing, as the timer gives it.
  void Tick() { Main.RizeniKroku.Tikni(); }

  // Ticks until playing stops, at most Limit ticks; how many ticks ran.
  int PlayToTheEnd(int Limit) {
    // The limit keeps a player that never stops from looping forever. The returned count then
    // exposes how far it got.
    int Ticks = 0;
    while (Main.RizeniKroku.Hraje() && Ticks < Limit) {
      Tick();
      ++Ticks;
    }
    return Ticks;
  }

  // A corridor above a wall row with one gap at (3, 0)-(3, 1). The single scout starts in the
  // corridor at (3, 0) and its one move goes down into the gap.
  void MakeCorridorWithScout() {
    MakeMaze(
        {
            "&.....#",
            "XXX.XXX",
        },
        {{{3, 0}, u"v"}});
  }
};

TEST_F(PlayTest, PlayButtonSitsBetweenTheStepButtonsAndVykreslit) {
  EXPECT_EQ(Main.B_Prehrat->parentWidget(), Main.centralWidget());
  EXPECT_EQ(Main.B_Prehrat->geometry(), QRect(584, 8, 75, 25));
  EXPECT_EQ(Main.B_Prehrat->text(), QStringLiteral("Prehrat"));
  EXPECT_EQ(Main.TB_Krok->geometry(), QRect(8, 36, 820, 18));
  // The slider stays disabled until a search produces a timeline that has at least one step.
  EXPECT_FALSE(Main.TB_Krok->isEnabled()) << "no timeline with a step yet";
}

// The corridor path of length 7 has steps 0 to 6. Each of the 7 ticks advances the step, label and
// slider by one, and after the tick that reaches step 6 playing stops by itself.
TEST_F(PlayTest, PlaysThePathToItsLastStepAndStops) {
  MakeCorridor();
  Click(Main.B_Paint);
  Click(Main.B_FindCesta);
  Click(Main.B_Prehrat);
  EXPECT_TRUE(Main.RizeniKroku.Hraje());
  EXPECT_EQ(Main.B_Prehrat->text(), QStringLiteral("Zastavit"));
  for (int K = 0; K < 7; ++K) {
    Tick();
    EXPECT_EQ(Main.AktualniKrok(), K);
    EXPECT_EQ(Main.L_AktualniKrok->text(), QString::number(K));
    EXPECT_EQ(Main.TB_Krok->value(), K);
    EXPECT_TRUE(ViewShows({CorridorStep(K)}, {})) << "step " << K;
  }
  EXPECT_FALSE(Main.RizeniKroku.Hraje()) << "stops at the last step";
  EXPECT_EQ(Main.B_Prehrat->text(), QStringLiteral("Prehrat"));
  EXPECT_TRUE(Dialogs.Boxes.empty());
  // Played again from its end, it starts over from the whole.
  Click(Main.B_Prehrat);
  EXPECT_EQ(Main.AktualniKrok(), -1);
  Tick();
  EXPECT_EQ(Main.AktualniKrok(), 0);
}

// Three ticks from -1 reach step 2, where the patrol timeline is paused. F5 resumes from there
// rather than from the start.
TEST_F(PlayTest, PauseAndResumeFromTheCurrentStep) {
  MakePatrol();
  Click(Main.B_Paint);
  Click(Main.B_FindCesta);
  Click(Main.B_Prehrat);
  Tick();
  Tick();
  Tick();
  Click(Main.B_Prehrat);
  EXPECT_FALSE(Main.RizeniKroku.Hraje());
  EXPECT_EQ(Main.AktualniKrok(), 2);
  Tick();  // a tick after the pause changes nothing
  EXPECT_EQ(Main.AktualniKrok(), 2);
  QTest::keyClick(&Main, Qt::Key_F5);
  EXPECT_TRUE(Main.RizeniKroku.Hraje());
  // The patrol timeline ends at step 7, so going from 2 to 7 takes exactly five ticks.
  EXPECT_EQ(PlayToTheEnd(20), 5);
  EXPECT_EQ(Main.AktualniKrok(), 7);
  EXPECT_TRUE(ViewShows({}, PatrolStep(7), BeyondPatrolMaze()));
}

// Every command is run while playing, and each one must stop playing and put the button's text
// back.
TEST_F(PlayTest, CommandsThatRedrawSearchOrEditStopPlaying) {
  struct TCase {
    const char* Name;
    std::function<void()> Command;
  };
  const TCase Cases[] = {
      {"Vykreslit", [&] { Click(Main.B_Paint); }},
      {"Nalezt cestu", [&] { Click(Main.B_FindCesta); }},
      {"Cesta mimo zvedy", [&] { Main.MI_FindBezpecnaCesta->trigger(); }},
      {"Kreslit zed",
       [&] { QTest::mouseClick(Main.DXD_Main, Qt::LeftButton, Qt::NoModifier, QPoint(45, 5)); }},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    // The maze is rebuilt in each round, because the previous command may have drawn a wall or
    // changed the timeline.
    MakeCorridor();
    Click(Main.B_Paint);
    Click(Main.B_FindCesta);
    Click(Main.B_Prehrat);
    Tick();
    ASSERT_TRUE(Main.RizeniKroku.Hraje());
    C.Command();
    EXPECT_FALSE(Main.RizeniKroku.Hraje());
    EXPECT_EQ(Main.B_Prehrat->text(), QStringLiteral("Prehrat"));
  }
}

// Five speeds in ascending order, and only 10 steps per second is checked at start. Choosing
// another speed unchecks the old one, so the menu behaves as an exclusive group.
TEST_F(PlayTest, SpeedsAreChosenInTheMenu) {
  const QList<QAction*> Speeds = Main.MM_Rychlost->actions();
  ASSERT_EQ(Speeds.size(), 5);
  const int Expected[] = {2, 5, 10, 25, 60};
  for (int I = 0; I < 5; ++I) {
    EXPECT_EQ(Speeds[I]->text(), QStringLiteral("%1 kroku za sekundu").arg(Expected[I]));
    EXPECT_EQ(Speeds[I]->isChecked(), Expected[I] == 10);
  }
  EXPECT_EQ(Main.RizeniKroku.Rychlost(), 10);
  Speeds[4]->trigger();
  EXPECT_EQ(Main.RizeniKroku.Rychlost(), 60);
  EXPECT_TRUE(Speeds[4]->isChecked());
  EXPECT_FALSE(Speeds[2]->isChecked());
}

// The slider's range follows the timeline: -1 for the whole, then 0 up to the last step, which is
// 6 for the 7-cell corridor.
TEST_F(PlayTest, SliderFollowsTheTimelineAndShowsTheStepDraggedTo) {
  MakeCorridor();
  Click(Main.B_Paint);
  EXPECT_FALSE(Main.TB_Krok->isEnabled());
  Click(Main.B_FindCesta);
  EXPECT_TRUE(Main.TB_Krok->isEnabled());
  EXPECT_EQ(Main.TB_Krok->minimum(), -1);
  EXPECT_EQ(Main.TB_Krok->maximum(), 6);
  EXPECT_EQ(Main.TB_Krok->value(), -1);

  // Setting the slider directly shows that step, just as the step buttons do, and the button moves
  // the slider in turn.
  Main.TB_Krok->setValue(4);
  EXPECT_EQ(Main.AktualniKrok(), 4);
  EXPECT_EQ(Main.L_AktualniKrok->text(), QStringLiteral("4"));
  EXPECT_TRUE(ViewShows({CorridorStep(4)}, {}));
  EXPECT_TRUE(ReleasedAndPresented());
  Click(Main.B_Vpred);
  EXPECT_EQ(Main.AktualniKrok(), 5);
  EXPECT_EQ(Main.TB_Krok->value(), 5);
  Main.TB_Krok->setValue(-1);
  EXPECT_EQ(Main.AktualniKrok(), -1);
  EXPECT_TRUE(ViewShows(CorridorPath(), {}));
  EXPECT_TRUE(Dialogs.Boxes.empty()) << "the slider shows the whole without searching";

  // The way past the scouts has its own range; a redraw returns to the path's.
  MakeCorridorWithScout();
  Main.MI_FindBezpecnaCesta->trigger();
  // The cast checks that the current timeline is the one for the way past the scouts. Its maximum
  // must be that path's step count.
  const auto* Osa = dynamic_cast<const orvela::TOsaBezpecne*>(Main.RizeniKroku.Osa());
  ASSERT_NE(Osa, nullptr);
  EXPECT_EQ(Main.TB_Krok->maximum(), Osa->Cesta().Kroku);
  Main.TB_Krok->setValue(2);
  EXPECT_EQ(CellColour(Osa->Cesta().Body[2]), AquaPx);
  Click(Main.B_Paint);
  // After the redraw the slider goes back to -1, with a range that depends on the maze now holding
  // a scout.
  EXPECT_EQ(Main.TB_Krok->maximum(), 7) << "the patrols of the maze drawn";
  EXPECT_EQ(Main.TB_Krok->value(), -1);
}

TEST_F(PlayTest, KeysWorkWhereverTheFocusIs) {
  struct TKey {
    QAction* Action;
    QKeySequence Keys;
  };
  const TKey Keys[] = {
      {Main.MI_Play, QKeySequence(Qt::Key_F5)},
      {Main.MI_StepForward, QKeySequence(Qt::CTRL | Qt::Key_Right)},
      {Main.MI_StepBack, QKeySequence(Qt::CTRL | Qt::Key_Left)},
      {Main.MI_FirstStep, QKeySequence(Qt::CTRL | Qt::Key_Home)},
      {Main.MI_WholeTimeline, QKeySequence(Qt::CTRL | Qt::Key_Up)},
  };
  // No key is taken twice in the window.
  std::vector<QKeySequence> All;
  // Every shortcut of every action in the window is collected, so a count of exactly 1 proves no
  // key is bound twice.
  for (const QAction* A : Main.findChildren<QAction*>()) {
    for (const QKeySequence& S : A->shortcuts()) {
      All.push_back(S);
    }
  }
  for (const TKey& K : Keys) {
    EXPECT_EQ(K.Action->shortcut(), K.Keys);
    EXPECT_EQ(std::count(All.begin(), All.end(), K.Keys), 1) << K.Keys.toString().toStdString();
  }

  MakeCorridor();
  Click(Main.B_Paint);
  Click(Main.B_FindCesta);
  // Keys are sent while a button has focus and then while the view has focus. Two Ctrl+Right
  // presses from -1 reach step 1.
  Main.B_Vzad->setFocus();
  QTest::keyClick(&Main, Qt::Key_Right, Qt::ControlModifier);
  QTest::keyClick(&Main, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(Main.AktualniKrok(), 1);
  QTest::keyClick(&Main, Qt::Key_Left, Qt::ControlModifier);
  EXPECT_EQ(Main.AktualniKrok(), 0);
  Main.DXD_Main->setFocus();
  QTest::keyClick(Main.DXD_Main, Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(Main.AktualniKrok(), -1);
  EXPECT_TRUE(ViewShows(CorridorPath(), {}));
  QTest::keyClick(Main.DXD_Main, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(Main.AktualniKrok(), 0);
  EXPECT_TRUE(ViewShows({CorridorStep(0)}, {}));
  QTest::keyClick(Main.DXD_Main, Qt::Key_F5);
  EXPECT_TRUE(Main.RizeniKroku.Hraje());
  // F5 delivered to another widget still reaches the play action and toggles playing off.
  QTest::keyClick(Main.B_Paint, Qt::Key_F5);
  EXPECT_FALSE(Main.RizeniKroku.Hraje());
}

TEST_F(PlayTest, TrailKeepsTheEarlierStepsInALighterTint) {
  MakeCorridor();
  Click(Main.B_Paint);
  Click(Main.B_FindCesta);
  // The trail tint is the path colour's lighter shade, pinned here to 0x80FFFF so the cell checks
  // below compare exact values.
  const QRgb LightAqua = orvela::SvetlejsiOdstin(orvela::BarvaCesty).Pixel() & 0xFFFFFF;
  ASSERT_EQ(LightAqua, 0x80FFFFu);
  // Four forward steps from -1 reach step 3.
  for (int K = 0; K < 4; ++K) {
    Click(Main.B_Vpred);
  }
  // Off: step 3 alone, as always.
  EXPECT_TRUE(ViewShows({CorridorStep(3)}, {}));
  Main.MI_Stopa->trigger();
  ASSERT_TRUE(Main.MI_Stopa->isChecked());
  EXPECT_EQ(CellColour(CorridorStep(3)), AquaPx);
  for (int K = 0; K < 3; ++K) {
    EXPECT_EQ(CellColour(CorridorStep(K)), LightAqua) << K;
  }
  // Only earlier steps are tinted. Step 4, still to come, stays white until the next forward step
  // makes it the current aqua cell.
  EXPECT_EQ(CellColour(CorridorStep(4)), WhitePx);
  Click(Main.B_Vpred);
  EXPECT_EQ(CellColour(CorridorStep(3)), LightAqua);
  EXPECT_EQ(CellColour(CorridorStep(4)), AquaPx);

  // The patrols' trail: each scout's earlier cells in light maroon.
  MakePatrol();
  Click(Main.B_Paint);
  Click(Main.B_FindCesta);
  // Two forward steps reach patrol step 1, so each scout's cell at step 0 is light maroon and its
  // cell at step 1 is full maroon.
  Click(Main.B_Vpred);
  Click(Main.B_Vpred);
  const QRgb LightMaroon = orvela::SvetlejsiOdstin(orvela::BarvaHlidek).Pixel() & 0xFFFFFF;
  EXPECT_EQ(CellColour({2, 1}), LightMaroon) << "the first scout's cell at step 0";
  EXPECT_EQ(CellColour({3, 1}), MaroonPx) << "its cell at step 1";

  Main.MI_Stopa->trigger();
  EXPECT_TRUE(ViewShows({}, PatrolStep(1), BeyondPatrolMaze())) << "off again: one step alone";
}

// On "&.X#" the route of the fewest obstacles crosses the wall at x 2, giving four cells and steps
// 0 to 3. At step K cell K is aqua, or yellow when it is the wall, while the wall away from the
// current step is red.
TEST_F(PlayTest, ObstaclesRouteIsSteppedCellByCell) {
  MakeMaze({"&.X#"});
  Main.MI_FindPrekazky->trigger();
  ASSERT_TRUE(Dialogs.Boxes.empty());
  EXPECT_EQ(Main.TB_Krok->maximum(), 3);
  const QRgb Yellow = 0xFFFF00;
  for (int K = 0; K < 4; ++K) {
    Click(Main.B_Vpred);
    EXPECT_EQ(Main.AktualniKrok(), K);
    for (int X = 0; X < 4; ++X) {
      const QRgb Expected = X != K ? (X == 2 ? RedPx : WhitePx) : (X == 2 ? Yellow : AquaPx);
      EXPECT_EQ(CellColour({X, 0}), Expected) << "cell " << X << " at step " << K;
    }
  }
  // A forward step past the last step leaves it at 3.
  Click(Main.B_Vpred);
  EXPECT_EQ(Main.AktualniKrok(), 3);
  // Four backward steps from 3 return to -1. The whole route comes back with its free cells aqua
  // and the crossed wall yellow.
  for (int K = 0; K < 4; ++K) {
    Click(Main.B_Vzad);
  }
  EXPECT_EQ(Main.AktualniKrok(), -1);
  EXPECT_EQ(CellColour({1, 0}), AquaPx);
  EXPECT_EQ(CellColour({2, 0}), Yellow);
  EXPECT_TRUE(Dialogs.Boxes.empty()) << "the whole route comes back without a search";
}

// The safe way is stepped into first, then the find-path command runs; its patrol display must
// replace every cell of the earlier route.
TEST_F(PlayTest, FindPathAfterTheSafeWayLeavesNoCellOfIt) {
  MakeCorridorWithScout();
  Click(Main.B_Paint);
  Main.MI_FindBezpecnaCesta->trigger();
  for (int K = 0; K < 3; ++K) {
    Click(Main.B_Vpred);
  }
  Click(Main.B_FindCesta);
  ASSERT_TRUE(Dialogs.Boxes.empty());
  // The maze has a scout, so the find-path command shows the patrols, and nothing else.
  TCells Patrol = {{3, 1}};
  EXPECT_TRUE(ViewShows({}, Patrol));
  EXPECT_TRUE(ReleasedAndPresented());
}

// With no timeline, the export shows a message and writes no file. After a search, the GIF must
// hold the whole path plus each of the 7 steps, 8 frames in all, each equal to the picture shown.
TEST_F(PlayTest, ExportAnimaceWritesTheWholeAndEveryStepAsShown) {
  QTemporaryDir Dir;
  ASSERT_TRUE(Dir.isValid());
  const QString Gif = Dir.filePath(QStringLiteral("cesta.gif"));
  Dialogs.SaveAnswers.push_back(Gif);
  Main.MI_ExportAnimace->trigger();
  ASSERT_EQ(Dialogs.Boxes.size(), 1u) << "right after start-up there is no timeline to export";
  EXPECT_EQ(Dialogs.Boxes[0].Text, QStringLiteral("Neni zadny prubeh k ulozeni."));
  EXPECT_FALSE(QFile::exists(Gif));
  Dialogs.Boxes.clear();

  MakeCorridor();
  Click(Main.B_Paint);
  Click(Main.B_FindCesta);
  std::vector<QImage> Shown{Back().convertToFormat(QImage::Format_RGB32)};
  for (int K = 0; K < 7; ++K) {
    Click(Main.B_Vpred);
    Shown.push_back(Back().convertToFormat(QImage::Format_RGB32));
  }
  Main.MI_ExportAnimace->trigger();
  ASSERT_TRUE(Dialogs.Boxes.empty());
  QFile File(Gif);
  ASSERT_TRUE(File.open(QIODevice::ReadOnly));
  const testing_support::TDecoded D = testing_support::Decode(File.readAll().toStdString());
  ASSERT_EQ(D.Error, "");
  ASSERT_EQ(D.Frames.size(), Shown.size());
  for (std::size_t I = 0; I < Shown.size(); ++I) {
    EXPECT_TRUE(platform::WrapImage(D.Frames[I]) == Shown[I]) << "frame " << I;
    // GIF delays count hundredths of a second, so 10 steps per second gives 100 / 10 = 10.
    EXPECT_EQ(D.Delays[I], 10) << "10 steps per second";
  }

  // A path inside a missing folder cannot be written, so one error box names the file.
  Dialogs.SaveAnswers.push_back(Dir.filePath(QStringLiteral("no-such-folder/cesta.gif")));
  Main.MI_ExportAnimace->trigger();
  ASSERT_EQ(Dialogs.Boxes.size(), 1u);
  EXPECT_TRUE(Dialogs.Boxes[0].Text.startsWith(
      QStringLiteral("Obrazek \"%1\" nelze ulozit: ")
          .arg(Dir.filePath(QStringLiteral("no-such-folder/cesta.gif")))));
}

}  // namespace
}  // namespace ui_test
