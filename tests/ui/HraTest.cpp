// "Analyza" > "Hrat": the game played with the keys on the window's maze, its end when caught or
// at the television, the steps taken back, the hint, and the end by Escape, by unchecking and by
// an edit.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "maze/Hra.h"
#include "tests/ui/MainFixture.h"
#include "ui/Hra.h"

namespace ui_test {
namespace {

using orvela::TPoint;

class HraTest : public MainWindowTest {
 protected:
  // A corridor of 7 cells, the television at (6, 0); a scout goes from (3, 0) down into the
  // side cell (3, 1) and back: on (3, 0) at the even steps. The fewest safe steps: 6.
  void MakeLevel() {
    MakeMaze(
        {
            "&.....#",
            "XXX.XXX",
        },
        {{{3, 0}, u"v"}});
  }
  static TPoint ScoutAt(int Krok) { return Krok % 2 == 0 ? TPoint{3, 0} : TPoint{3, 1}; }

  void Key(Qt::Key K, QWidget* Kam = nullptr) {
    QTest::keyClick(Kam != nullptr ? Kam : static_cast<QWidget*>(Main.DXD_Main), K);
  }
  int Krok() const { return static_cast<int>(Main.RizeniHry->Hra()->Krok()); }
  TPoint Bunka() const { return Main.RizeniHry->Hra()->Bunka(); }

  // The view shows her cell in aqua and the scout at the game's step in maroon.
  ::testing::AssertionResult ShowsState() {
    if (Main.L_AktualniKrok->text() != QString::number(Krok())) {
      return ::testing::AssertionFailure()
             << "L_AktualniKrok " << Main.L_AktualniKrok->text().toStdString();
    }
    return ViewShows({Bunka()}, {ScoutAt(Krok())});
  }
};

TEST_F(HraTest, MenuHasTheGameAndItsHint) {
  EXPECT_EQ(Main.MI_Hrat->text(), QStringLiteral("Hrat"));
  EXPECT_TRUE(Main.MI_Hrat->isCheckable());
  EXPECT_EQ(Main.MI_Napoveda->text(), QStringLiteral("Napoveda"));
  EXPECT_EQ(Main.MI_Napoveda->shortcut(), QKeySequence(Qt::Key_H));
  EXPECT_FALSE(Main.MI_Napoveda->isEnabled()) << "no game yet";
  const QList<QAction*> Items = Main.MM_Analyza->actions();
  EXPECT_EQ(Items.indexOf(Main.MI_Hrat) + 1, Items.indexOf(Main.MI_Napoveda));
}

TEST_F(HraTest, KeysMoveWaitAndIgnoreMovesIntoWalls) {
  MakeLevel();
  Main.MI_Hrat->trigger();
  ASSERT_TRUE(Main.RizeniHry->Bezi());
  EXPECT_TRUE(Main.MI_Hrat->isChecked());
  EXPECT_EQ(Krok(), 0);
  EXPECT_TRUE(ShowsState());

  Key(Qt::Key_Right);
  EXPECT_EQ(Krok(), 1);
  EXPECT_EQ(Bunka(), (TPoint{1, 0}));
  EXPECT_TRUE(ShowsState());
  // Up leaves the maze, down is a wall, left back is free.
  Key(Qt::Key_Up);
  Key(Qt::Key_Down);
  EXPECT_EQ(Krok(), 1) << "a move onto a cell that is not free takes no step";
  Key(Qt::Key_Space);
  EXPECT_EQ(Krok(), 2);
  EXPECT_EQ(Bunka(), (TPoint{1, 0}));
  EXPECT_TRUE(ShowsState());
  Key(Qt::Key_Left);
  EXPECT_EQ(Bunka(), (TPoint{0, 0}));
  EXPECT_TRUE(ShowsState());
  // The keys reach the game wherever the focus is, and the button keeps its Space.
  Main.B_Paint->setFocus();
  Key(Qt::Key_Right, Main.B_Paint);
  Key(Qt::Key_Space, Main.B_Paint);
  EXPECT_EQ(Krok(), 5);
  EXPECT_EQ(Bunka(), (TPoint{1, 0}));
  EXPECT_TRUE(ShowsState()) << "not redrawn by Vykreslit";
  EXPECT_TRUE(Dialogs.Boxes.empty());
  EXPECT_TRUE(ReleasedAndPresented());
  EXPECT_EQ(Main.Dokument.Maze().OrvelaX, 0) << "the maze itself is not changed";
  EXPECT_EQ(Main.windowTitle(), QStringLiteral("Orvela"));
}

TEST_F(HraTest, CaughtThenBackspaceThenReached) {
  MakeLevel();
  Main.MI_Hrat->trigger();
  Key(Qt::Key_Right);
  Key(Qt::Key_Right);
  Key(Qt::Key_Space);
  Key(Qt::Key_Right);
  // On (3, 0) at step 4, where the scout is back.
  ASSERT_EQ(Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(Dialogs.Boxes[0].Text, QStringLiteral("Chycena v kroku 4 na 3,0."));
  EXPECT_EQ(Dialogs.Boxes[0].Caption, QStringLiteral("Konec hry"));
  EXPECT_EQ(Krok(), 4);
  EXPECT_TRUE(ViewShows({}, {{3, 0}})) << "the view stays at that step";
  EXPECT_EQ(Main.L_AktualniKrok->text(), QStringLiteral("4"));
  Key(Qt::Key_Right);
  EXPECT_EQ(Krok(), 4) << "no step after the end";

  // Back twice, then two waits let the scout go by.
  Key(Qt::Key_Backspace);
  Key(Qt::Key_Backspace);
  EXPECT_EQ(Krok(), 2);
  EXPECT_EQ(Bunka(), (TPoint{2, 0}));
  EXPECT_TRUE(ShowsState());
  Key(Qt::Key_Space);
  Key(Qt::Key_Space);
  for (int I = 0; I < 4; ++I) {
    Key(Qt::Key_Right);
  }
  ASSERT_EQ(Dialogs.Boxes.size(), 2u);
  EXPECT_EQ(Dialogs.Boxes[1].Text, QStringLiteral("Dosazeno za 8 kroku (nejmene 6)."));
  EXPECT_EQ(Dialogs.Boxes[1].Caption, QStringLiteral("Konec hry"));
  EXPECT_EQ(Bunka(), (TPoint{6, 0}));
  // Backspace to the start, and no further.
  for (int I = 0; I < 10; ++I) {
    Key(Qt::Key_Backspace);
  }
  EXPECT_EQ(Krok(), 0);
  EXPECT_TRUE(ShowsState());
}

TEST_F(HraTest, HintShowsTheNextCellOfAFewestStepsWay) {
  MakeLevel();
  Main.MI_Hrat->trigger();
  // A detour: right and back, at (0, 0) at step 2; the way goes right at once and is on (3, 0)
  // at step 5.
  Key(Qt::Key_Right);
  Key(Qt::Key_Left);
  ASSERT_TRUE(Main.MI_Napoveda->isEnabled());
  QTest::keyClick(&Main, Qt::Key_H);
  EXPECT_TRUE(Dialogs.Boxes.empty());
  EXPECT_TRUE(ViewShows({{0, 0}, {1, 0}}, {{3, 0}}));
  // From (2, 0) at step 4 the way enters the scout's cell as it leaves: the hint lies over it.
  Key(Qt::Key_Right);
  Key(Qt::Key_Right);
  ASSERT_EQ(Bunka(), (TPoint{2, 0}));
  ASSERT_EQ(Krok(), 4);
  EXPECT_TRUE(ViewShows({{2, 0}}, {{3, 0}}));
  Main.MI_Napoveda->trigger();
  EXPECT_TRUE(ViewShows({{2, 0}, {3, 0}}, {}));
  // The next step redraws without the hint.
  Key(Qt::Key_Space);
  EXPECT_TRUE(ShowsState());
}

TEST_F(HraTest, HintWarnsWhenNoSafeWayIsLeft) {
  // A scout without moves blocks the corridor.
  MakeMaze({"&.@#"});
  Main.MI_Hrat->trigger();
  Main.MI_Napoveda->trigger();
  ASSERT_EQ(Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(Dialogs.Boxes[0].Text, QStringLiteral("Odsud se k televizi bezpecne dostat nelze."));
  EXPECT_EQ(Dialogs.Boxes[0].Caption, QStringLiteral("Varovani"));
}

TEST_F(HraTest, CaughtAtStepZeroEndsAtOnce) {
  MakeMaze({"&.#"}, {{{1, 0}, u"<"}});
  // The scout starts beside her and steps onto her cell at step 1; a scout on her own cell is
  // put there by hand.
  Main.Dokument.Maze().Zvedove[0].Pos = {0, 0};
  Main.MI_Hrat->trigger();
  ASSERT_EQ(Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(Dialogs.Boxes[0].Text, QStringLiteral("Chycena v kroku 0 na 0,0."));
}

TEST_F(HraTest, EscapeUncheckingAndEditsEndTheGame) {
  MakeLevel();
  Main.MI_Hrat->trigger();
  Key(Qt::Key_Right);
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Main.RizeniHry->Bezi());
  EXPECT_FALSE(Main.MI_Hrat->isChecked());
  EXPECT_FALSE(Main.MI_Napoveda->isEnabled());
  EXPECT_TRUE(ViewShows({}, {})) << "the maze without the game";
  EXPECT_EQ(Main.L_AktualniKrok->text(), QStringLiteral("-1"));

  Main.MI_Hrat->trigger();
  ASSERT_TRUE(Main.RizeniHry->Bezi());
  EXPECT_EQ(Krok(), 0) << "a new game starts at step 0";
  Main.MI_Hrat->trigger();
  EXPECT_FALSE(Main.RizeniHry->Bezi());

  // A wall painted ends the game.
  Main.MI_Hrat->trigger();
  Key(Qt::Key_Right);
  Main.DXD_MainMouseDown({45, 5}, Qt::LeftButton);
  Main.DXD_MainMouseUp({45, 5}, Qt::LeftButton);
  EXPECT_FALSE(Main.RizeniHry->Bezi());
  EXPECT_FALSE(Main.MI_Hrat->isChecked());
  EXPECT_EQ(Main.Dokument.Maze().Pole[4][0], u'X');
  Key(Qt::Key_Right);
  EXPECT_EQ(Main.L_AktualniKrok->text(), QStringLiteral("-1")) << "keys no longer play";

  // So do undo and a file command.
  Main.MI_Hrat->trigger();
  ASSERT_TRUE(Main.RizeniHry->Bezi());
  Main.PM_Undo->trigger();
  EXPECT_FALSE(Main.RizeniHry->Bezi());
  EXPECT_EQ(Main.Dokument.Maze().Pole[4][0], u'.');
  Main.MI_Hrat->trigger();
  Dialogs.QuestionAnswers.push_back(platform::TOdpoved::Ne);
  Main.MI_New->trigger();
  EXPECT_FALSE(Main.RizeniHry->Bezi());
}

// While a game runs the view shows the game alone: the timeline's step commands, its keys and
// the slider are disabled, and come back when the game ends.
TEST_F(HraTest, StepCommandsWaitWhileTheGameRuns) {
  MakeLevel();
  Click(Main.B_FindCesta);
  ASSERT_TRUE(Main.TB_Krok->isEnabled()) << "the patrols can be stepped";
  Main.MI_Hrat->trigger();
  Key(Qt::Key_Right);
  ASSERT_EQ(Krok(), 1);
  const QImage Before = Back();
  QAction* const Commands[] = {Main.MI_Play, Main.MI_StepForward, Main.MI_StepBack,
                               Main.MI_FirstStep, Main.MI_WholeTimeline};
  QWidget* const Controls[] = {Main.B_Vpred, Main.B_Vzad, Main.B_Prehrat, Main.TB_Krok};
  for (QAction* A : Commands) {
    EXPECT_FALSE(A->isEnabled()) << A->objectName().toStdString();
  }
  for (QWidget* W : Controls) {
    EXPECT_FALSE(W->isEnabled()) << W->objectName().toStdString();
  }
  QTest::keyClick(&Main, Qt::Key_Right, Qt::ControlModifier);
  QTest::keyClick(&Main, Qt::Key_Left, Qt::ControlModifier);
  QTest::keyClick(&Main, Qt::Key_Home, Qt::ControlModifier);
  QTest::keyClick(&Main, Qt::Key_Up, Qt::ControlModifier);
  QTest::keyClick(&Main, Qt::Key_F5);
  Click(Main.B_Vpred);
  Click(Main.B_Vzad);
  Click(Main.B_Prehrat);
  EXPECT_TRUE(Main.RizeniHry->Bezi());
  EXPECT_FALSE(Main.RizeniKroku.Hraje());
  EXPECT_EQ(Krok(), 1);
  EXPECT_EQ(Main.AktualniKrok(), -1);
  EXPECT_EQ(Main.L_AktualniKrok->text(), QStringLiteral("1"));
  EXPECT_EQ(Back(), Before) << "no patrol step drawn over the game";

  Key(Qt::Key_Escape);
  for (QAction* A : Commands) {
    EXPECT_TRUE(A->isEnabled()) << A->objectName().toStdString();
  }
  for (QWidget* W : Controls) {
    EXPECT_TRUE(W->isEnabled()) << W->objectName().toStdString();
  }
  QTest::keyClick(&Main, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(Main.AktualniKrok(), 0) << "the steps work again";
}

// A click of a tool that changes nothing leaves the game running and shown.
TEST_F(HraTest, AClickThatChangesNothingKeepsTheGame) {
  for (QAction* Tool : {Main.PM_Vybrat, Main.PM_DrawZed, Main.PM_PlaceOrvela}) {
    SCOPED_TRACE(Tool->objectName().toStdString());
    MakeLevel();
    Main.MI_Hrat->trigger();
    Key(Qt::Key_Right);
    Tool->trigger();
    // A cell of the wall row: selected alone, already a wall, no place for her.
    QTest::mouseClick(Main.DXD_Main, Qt::LeftButton, Qt::NoModifier, Centre({0, 1}));
    EXPECT_TRUE(Main.RizeniHry->Bezi());
    EXPECT_TRUE(Main.MI_Hrat->isChecked());
    EXPECT_EQ(Krok(), 1);
    EXPECT_TRUE(ShowsState());
    EXPECT_EQ(Main.windowTitle(), QStringLiteral("Orvela"));
    Key(Qt::Key_Right);
    EXPECT_EQ(Krok(), 2) << "the keys still play";
    Key(Qt::Key_Escape);
    Dialogs.Boxes.clear();
  }
}

}  // namespace
}  // namespace ui_test
