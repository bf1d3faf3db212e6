// Editing the maze with the mouse: the tools of "Editace", undo and redo, and the question
// about unsaved work, driven with real mouse and key events on the offscreen platform.
#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "maze/CaraBunek.h"
#include "tests/support/ModalRun.h"
#include "tests/ui/MainFixture.h"
#include "ui/OrvelaPos.h"
#include "ui/Zved.h"

namespace ui_test {
namespace {

using orvela::TPoint;
using platform::TOdpoved;

// The main window uses this fixture's position dialog Pozice, so RunModal can drive it, and every
// saved file goes into the temporary folder Dir.
class EditTest : public MainWindowTest {
 protected:
  EditTest() {
    Main.F_OrvelaPos = &Pozice;
    EXPECT_TRUE(Dir.isValid());
  }

  // Eight by six free cells, the heroine at (0, 0), the television at (7, 5), the scouts of
  // Zvedove, nothing to undo.
  void MakeOpen(const std::vector<orvela::test::TZvedZadani>& Zvedove = {}) {
    // The Paint click after ZacniZnovu draws the new maze, so CellColour checks read a current
    // view from the start.
    MakeMaze({"&.......", "........", "........", "........", "........", ".......#"}, Zvedove);
    Main.Dokument.ZacniZnovu();
    Click(Main.B_Paint);
  }

  // Press aims at a cell's centre, while MoveTo and Release take widget pixels, so a drag can
  // leave the maze, as QPoint(-30, 5) or QPoint(900, 900) do.
  void Press(TPoint Cell, Qt::MouseButton Button = Qt::LeftButton) {
    QTest::mousePress(Main.DXD_Main, Button, Qt::NoModifier, Centre(Cell));
  }
  void MoveTo(QPoint Pixel) { QTest::mouseMove(Main.DXD_Main, Pixel); }
  void Release(QPoint Pixel, Qt::MouseButton Button = Qt::LeftButton) {
    QTest::mouseRelease(Main.DXD_Main, Button, Qt::NoModifier, Pixel);
  }
  void ClickCell(TPoint Cell, Qt::MouseButton Button = Qt::LeftButton) {
    QTest::mouseClick(Main.DXD_Main, Button, Qt::NoModifier, Centre(Cell));
  }

  // Saved hands a path inside Dir to SavedAs; each name must be new within a test so earlier
  // states stay on disk.
  QString PathOf(const char* Name) const { return Dir.filePath(QString::fromLatin1(Name)); }
  QByteArray Saved(const char* Name) { return SavedAs(PathOf(Name)); }

  // The scout dialog shown by a click on Cell with "Pridat zveda", with Type run inside it.
  testing_support::TModalRun AddScout(TPoint Cell,
                                      const std::function<void(orvela::TF_Zved&)>& Type) {
    // The tool is checked before RunModal, so the click on Cell is what opens F_Zved. The returned
    // run reports whether Type ran and whether the dialog had to be closed by force.
    Main.PM_AddZved->trigger();
    orvela::TF_Zved& Dialog = *Main.F_Zved;
    return testing_support::RunModal(
        Dialog, [&] { ClickCell(Cell); }, [&] { Type(Dialog); });
  }

  // Built over the window's own document and view data, so a position typed here moves the figure
  // in the maze being edited.
  orvela::TF_OrvelaPos Pozice{Main.Dokument, Main.Pohled->Zobrazeni().Data, &Main};
  QTemporaryDir Dir;
};

// Captions come out in menu order with separators as '-'. The ten tools must be checkable members
// of the exclusive group AG_Nastroje, with Kreslit zed checked at start and unchecked once another
// tool is triggered. Both history items start disabled with their shortcuts.
TEST_F(EditTest, EditaceKeepsItsItemsAndAddsTheToolsUndoAndRedo) {
  const QList<QAction*> Items = Main.PM_Editace->actions();
  std::vector<std::string> Captions;
  for (const QAction* A : Items) {
    Captions.push_back(A->isSeparator() ? "-" : A->text().toStdString());
  }
  EXPECT_EQ(Captions, (std::vector<std::string>{"Zmenit pozici Orvela",
                                                "Zmenit pozici televizoru",
                                                "-",
                                                "Kreslit zed",
                                                "Kreslit volno",
                                                "Umistit Orvelu",
                                                "Umistit televizor",
                                                "Pridat zveda",
                                                "Odebrat zveda",
                                                "-",
                                                "Zpet",
                                                "Znovu",
                                                "-",
                                                "Cara",
                                                "Obdelnik",
                                                "Vyplnit",
                                                "Vybrat",
                                                "Upravit hlidku",
                                                "-",
                                                "Vyjmout",
                                                "Kopirovat",
                                                "Vlozit",
                                                "Smazat",
                                                "Prevratit vodorovne",
                                                "Prevratit svisle",
                                                "Otocit doprava",
                                                "-",
                                                "Zmenit velikost bludiste...",
                                                "Historie..."}));
  for (QAction* Tool : {Main.PM_DrawZed, Main.PM_DrawVolno, Main.PM_PlaceOrvela,
                        Main.PM_PlaceTelevizor, Main.PM_AddZved, Main.PM_RemoveZved,
                        Main.PM_DrawCara, Main.PM_DrawObdelnik, Main.PM_Vyplnit, Main.PM_Vybrat}) {
    EXPECT_TRUE(Tool->isCheckable());
    EXPECT_EQ(Tool->actionGroup(), Main.AG_Nastroje);
  }
  EXPECT_TRUE(Main.AG_Nastroje->isExclusive());
  EXPECT_TRUE(Main.PM_DrawZed->isChecked());
  Main.PM_AddZved->trigger();
  EXPECT_TRUE(Main.PM_AddZved->isChecked());
  EXPECT_FALSE(Main.PM_DrawZed->isChecked());
  EXPECT_EQ(Main.PM_Undo->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)});
  EXPECT_EQ(Main.PM_Redo->shortcuts(),
            (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                 QKeySequence(Qt::CTRL | Qt::Key_Y)}));
  EXPECT_FALSE(Main.PM_Undo->isEnabled());
  EXPECT_FALSE(Main.PM_Redo->isEnabled());
  EXPECT_EQ(Main.windowTitle(), QStringLiteral("Orvela"));
}

// Showing step 0 first lets the test see an edit reset the step to -1. The cell turns 'X' and red,
// the view is presented again, the title gains '*' and undo is enabled.
TEST_F(EditTest, AClickPaintsAWallRedrawsAndMarksTheWorkUnsaved) {
  MakeOpen();
  Main.B_FindCesta->click();
  Main.B_Vpred->click();  // a step is shown before the edit
  ASSERT_EQ(Main.AktualniKrok(), 0);
  const int Before = Presents();
  ClickCell({3, 2});
  EXPECT_EQ(CellOf({3, 2}), u'X');
  EXPECT_EQ(CellColour({3, 2}), RedPx);
  EXPECT_EQ(Main.AktualniKrok(), -1);
  EXPECT_EQ(Main.L_AktualniKrok->text(), QStringLiteral("-1"));
  EXPECT_GT(Presents(), Before);
  EXPECT_TRUE(ReleasedAndPresented());
  EXPECT_EQ(Main.windowTitle(), QStringLiteral("Orvela*"));
  EXPECT_TRUE(Main.PM_Undo->isEnabled());
}

// One move event far from the press: every cell between is painted, side by side.
TEST_F(EditTest, AFastDiagonalDragLeavesNoGapAndIsOneStep) {
  // A 60 x 40 free maze with the figures in far corners away from the path. A single move event
  // separates the press at (2, 3) from (37, 21), so the widget must fill the line between, not
  // just its end.
  std::vector<std::string> Rows(40, std::string(60, '.'));
  Rows[39][0] = '&';
  Rows[0][59] = '#';
  MakeMaze(Rows);
  Main.Dokument.ZacniZnovu();
  Press({2, 3});
  MoveTo(Centre({37, 21}));
  EXPECT_EQ(CellOf({37, 21}), u'X');  // drawn as it goes, before the release
  EXPECT_EQ(CellColour({37, 21}), RedPx);
  MoveTo(Centre({50, 4}));
  Release(Centre({50, 4}));
  std::vector<TPoint> Expected;
  // ProjdiCaru lists each segment's cells; (37, 21) ends the first and starts the second, so it is
  // listed twice but is one wall.
  orvela::ProjdiCaru({2, 3}, {37, 21}, [&](TPoint P) { Expected.push_back(P); });
  orvela::ProjdiCaru({37, 21}, {50, 4}, [&](TPoint P) { Expected.push_back(P); });
  int Walls = 0;
  for (int X = 0; X < 60; ++X) {
    for (int Y = 0; Y < 40; ++Y) {
      Walls += CellOf({X, Y}) == u'X';
    }
  }
  for (const TPoint P : Expected) {
    EXPECT_EQ(CellOf(P), u'X') << ToString(P);
  }
  EXPECT_EQ(Walls, static_cast<int>(Expected.size()) - 1);  // the corner cell twice
  // One undo clears every cell of both segments and leaves nothing more to undo, so the whole drag
  // from press to release is one step.
  Main.PM_Undo->trigger();
  for (const TPoint P : Expected) {
    EXPECT_EQ(CellOf(P), u'.') << ToString(P);
  }
  EXPECT_FALSE(Main.PM_Undo->isEnabled());
}

// With Umistit televizor checked, a right drag from (1, 0) to (4, 1) frees the five cells
// ProjdiCaru walks, leaves (1, 1) and (5, 0) as walls, and leaves the television in column 5.
TEST_F(EditTest, RightDragFreesCellsWhateverToolIsChecked) {
  MakeMaze({"&XXXXX", "XXXXXX", "XXXXX#"});
  Main.Dokument.ZacniZnovu();
  Main.PM_PlaceTelevizor->trigger();
  Press({1, 0}, Qt::RightButton);
  MoveTo(Centre({4, 1}));
  Release(Centre({4, 1}), Qt::RightButton);
  int Freed = 0;
  orvela::ProjdiCaru({1, 0}, {4, 1}, [&](TPoint P) {
    EXPECT_EQ(CellOf(P), u'.') << ToString(P);
    EXPECT_EQ(CellColour(P), WhitePx) << ToString(P);
    ++Freed;
  });
  EXPECT_EQ(Freed, 5);
  EXPECT_EQ(CellOf({1, 1}), u'X');
  EXPECT_EQ(CellOf({5, 0}), u'X');
  EXPECT_EQ(Maze().TelevizorX, 5);  // the checked tool did not act
  EXPECT_EQ(Main.windowTitle(), QStringLiteral("Orvela*"));
}

TEST_F(EditTest, WallsSkipTheFiguresAndTheOutsideAndAnUnchangedClickShowsNothing) {
  // The drag starts on the heroine's cell and passes outside. Her cell stays free, (1, 0) and (2,
  // 0) become walls, and the release far outside adds nothing.
  MakeOpen();
  // From the heroine's cell out of the maze and back in: only the free cells inside change.
  Press({0, 0});
  MoveTo(QPoint(-30, 5));
  MoveTo(Centre({2, 0}));
  Release(QPoint(900, 900));
  EXPECT_EQ(CellOf({0, 0}), u'.');
  EXPECT_EQ(CellOf({1, 0}), u'X');
  EXPECT_EQ(CellOf({2, 0}), u'X');
  Main.PM_Undo->trigger();
  EXPECT_EQ(CellOf({1, 0}), u'.');
  // A click on the television, and one beyond the maze, change nothing and draw nothing.
  const int Before = Presents();
  // The television's cell and a cell beyond the 8 x 6 maze are not free cells inside, so neither
  // click edits or presents.
  ClickCell({7, 5});
  ClickCell({20, 20});
  EXPECT_EQ(CellOf({7, 5}), u'.');
  EXPECT_EQ(Presents(), Before);
  EXPECT_FALSE(Main.PM_Redo->isEnabled() && Main.PM_Undo->isEnabled());
}

// With Kreslit volno a left click frees (1, 0) and leaves its neighbour (2, 0) a wall.
TEST_F(EditTest, KreslitVolnoFreesWithTheLeftButton) {
  MakeMaze({"&XX", "XX#"});
  Main.Dokument.ZacniZnovu();
  Main.PM_DrawVolno->trigger();
  ClickCell({1, 0});
  EXPECT_EQ(CellOf({1, 0}), u'.');
  EXPECT_EQ(CellOf({2, 0}), u'X');
}

// One placing case: the test's name, which figure the tool places, the clicked cell, and whether
// the figure should end up there.
struct TPlaceCase {
  const char* Name;
  bool Televizor;
  TPoint Cell;
  bool Moves;
};

class EditPlaceTest : public EditTest, public ::testing::WithParamInterface<TPlaceCase> {};

// In this 4 x 3 maze the heroine starts at (0, 0) and the television at (3, 2). Only a move onto a
// free cell inside presents the view and adds '*' to the title. No case may show a message box.
TEST_P(EditPlaceTest, FigureMovesOnlyToAFreeCellInside) {
  const TPlaceCase& C = GetParam();
  MakeMaze({"&..X", "...X", "..X#"});
  Main.Dokument.ZacniZnovu();
  Click(Main.B_Paint);
  (C.Televizor ? Main.PM_PlaceTelevizor : Main.PM_PlaceOrvela)->trigger();
  const TPoint Old = C.Televizor ? TPoint{3, 2} : TPoint{0, 0};
  const int Before = Presents();
  ClickCell(C.Cell);
  const TPoint Now = C.Televizor ? TPoint{Maze().TelevizorX, Maze().TelevizorY}
                                 : TPoint{Maze().OrvelaX, Maze().OrvelaY};
  EXPECT_EQ(Now, C.Moves ? C.Cell : Old);
  EXPECT_EQ(Presents() > Before, C.Moves);
  EXPECT_EQ(Main.windowTitle(), C.Moves ? QStringLiteral("Orvela*") : QStringLiteral("Orvela"));
  EXPECT_TRUE(Dialogs.Boxes.empty());
}

// OrvelaWhereSheIs clicks her own cell, which counts as no move; OrvelaOutside clicks column 5 of
// a four-column maze.
INSTANTIATE_TEST_SUITE_P(Cells, EditPlaceTest,
                         ::testing::Values(TPlaceCase{"OrvelaToFree", false, {1, 2}, true},
                                           TPlaceCase{"OrvelaOntoWall", false, {3, 0}, false},
                                           TPlaceCase{"OrvelaOutside", false, {5, 1}, false},
                                           TPlaceCase{"OrvelaWhereSheIs", false, {0, 0}, false},
                                           TPlaceCase{"TelevizorToFree", true, {0, 1}, true},
                                           TPlaceCase{"TelevizorOntoWall", true, {2, 2}, false}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Typing '>a1v ' keeps only the arrows, and the four arrow keys add '<', '^', '>' and 'v'. Input
// stops at eight characters, so '>v' + '<^>v' + '^^' fills it and the last '<<' is dropped. Pouzit
// then adds a scout at (2, 2) with that route.
TEST_F(EditTest, PridatZvedaTakesArrowsAndMovesOnlyAtMostEight) {
  MakeOpen();
  const auto Run = AddScout({2, 2}, [](orvela::TF_Zved& D) {
    EXPECT_EQ(D.windowTitle(), QStringLiteral("Pridat zveda"));
    EXPECT_TRUE(D.isModal());
    EXPECT_TRUE(D.E_Trasa->text().isEmpty());
    EXPECT_EQ(D.B_Save->text(), QStringLiteral("Pouzit"));
    EXPECT_EQ(D.B_Storno->text(), QStringLiteral("Storno"));
    QTest::keyClicks(D.E_Trasa, ">a1v ");
    QTest::keyClick(D.E_Trasa, Qt::Key_Left);
    QTest::keyClick(D.E_Trasa, Qt::Key_Up);
    QTest::keyClick(D.E_Trasa, Qt::Key_Right);
    QTest::keyClick(D.E_Trasa, Qt::Key_Down);
    QTest::keyClicks(D.E_Trasa, "^^<<");  // two more than fit
    EXPECT_EQ(D.E_Trasa->text(), QStringLiteral(">v<^>v^^"));
    QTest::mouseClick(D.B_Save, Qt::LeftButton);
  });
  EXPECT_FALSE(Run.ForcedClose);
  ASSERT_EQ(Maze().PocetZvedu, 1);
  EXPECT_EQ(Maze().Zvedove[0].Pos, (TPoint{2, 2}));
  EXPECT_EQ(Maze().ZvedTrasaToStr(0), u">v<^>v^^");
  EXPECT_EQ(Main.windowTitle(), QStringLiteral("Orvela*"));
  // The next showing starts empty; Storno adds nothing.
  const auto Cancelled = AddScout({3, 3}, [](orvela::TF_Zved& D) {
    EXPECT_TRUE(D.E_Trasa->text().isEmpty());
    QTest::keyClicks(D.E_Trasa, "<<");
    QTest::mouseClick(D.B_Storno, Qt::LeftButton);
  });
  EXPECT_TRUE(Cancelled.ActionRan);
  EXPECT_EQ(Maze().PocetZvedu, 1);
}

// Clicks on a wall and outside open no dialog. Once AddZved has filled the maze to
// orvela::MaxZvedu scouts, a click on the free cell (1, 0) shows one warning box instead and adds
// nothing.
TEST_F(EditTest, PridatZvedaOnANonFreeCellOpensNothingAndAtSixtyFourWarns) {
  MakeMaze({"&.X", "..#"});
  Main.Dokument.ZacniZnovu();
  Main.PM_AddZved->trigger();
  ClickCell({2, 0});  // a wall
  ClickCell({9, 9});  // outside
  EXPECT_FALSE(Main.F_Zved->isVisible());
  EXPECT_EQ(Maze().PocetZvedu, 0);
  for (int S = 0; S < orvela::MaxZvedu; ++S) {
    ASSERT_EQ(Maze().AddZved({1, 1}, u""), 0);
  }
  ClickCell({1, 0});
  EXPECT_FALSE(Main.F_Zved->isVisible());
  ASSERT_EQ(Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(Dialogs.Boxes[0].Text, QStringLiteral("Vice zvedu nelze pridat."));
  EXPECT_EQ(Dialogs.Boxes[0].Caption, QStringLiteral("Varovani"));
  EXPECT_EQ(Dialogs.Boxes[0].Flags, platform::MB_ICONWARNING);
  EXPECT_EQ(Maze().PocetZvedu, orvela::MaxZvedu);
}

// The scouts are added as >, v, <, ^ with two on (1, 1). Removing there takes the later one, '<'
// at index 2, and the rest close up as >, v, ^. Undo puts '<' back at index 2, not at the end.
TEST_F(EditTest, OdebratZvedaRemovesTheLastAddedOnTheCellKeepingTheOrder) {
  MakeOpen({{{1, 1}, u">"}, {{2, 2}, u"v"}, {{1, 1}, u"<"}, {{3, 3}, u"^"}});
  Main.PM_RemoveZved->trigger();
  ClickCell({1, 1});
  ASSERT_EQ(Maze().PocetZvedu, 3);
  EXPECT_EQ(Maze().ZvedTrasaToStr(0), u">");
  EXPECT_EQ(Maze().ZvedTrasaToStr(1), u"v");
  EXPECT_EQ(Maze().ZvedTrasaToStr(2), u"^");
  const int Before = Presents();
  ClickCell({5, 5});  // no scout starts here
  EXPECT_EQ(Maze().PocetZvedu, 3);
  EXPECT_EQ(Presents(), Before);
  Main.PM_Undo->trigger();
  ASSERT_EQ(Maze().PocetZvedu, 4);
  EXPECT_EQ(Maze().ZvedTrasaToStr(2), u"<");
  EXPECT_EQ(Maze().ZvedTrasaToStr(3), u"^");
}

// Each step undone and redone restores the maze exactly: the saved files agree byte for byte.
TEST_F(EditTest, UndoAndRedoRestoreTheMazeByteForByte) {
  // States[0] is the file before any edit. Each edit then saves a new file that must differ from
  // the one before, so every edit below changes the maze.
  MakeOpen({{{6, 1}, u"<<"}});
  std::vector<QByteArray> States{Saved("0.txt")};
  // Tools stay checked between edits: Umistit Orvelu, Pridat zveda and Odebrat zveda each remain
  // checked after their edit, which is why the last edit checks Kreslit zed again before its left
  // drag.
  const std::vector<std::function<void()>> Edits = {
      [&] {
        Press({1, 1});
        MoveTo(Centre({5, 3}));
        Release(Centre({5, 3}));
      },
      [&] {
        Main.PM_PlaceOrvela->trigger();
        ClickCell({2, 5});
      },
      [&] {
        AddScout({4, 4}, [](orvela::TF_Zved& D) {
          QTest::keyClicks(D.E_Trasa, "^>");
          QTest::mouseClick(D.B_Save, Qt::LeftButton);
        });
      },
      [&] {
        Main.PM_RemoveZved->trigger();
        ClickCell({6, 1});
      },
      [&] {
        // The position dialog's move is a step too.
        testing_support::RunModal(
            Pozice, [&] { Main.PM_TChange->trigger(); },
            [&] {
              Pozice.E_X->setText(QStringLiteral("0"));
              Pozice.E_Y->setText(QStringLiteral("4"));
              QTest::mouseClick(Pozice.B_Save, Qt::LeftButton);
            });
      },
      [&] {
        // A right click on an already free cell changes nothing and adds no step, so this edit is
        // still one step and six undos empty the history.
        Press({7, 0}, Qt::RightButton);
        Release(Centre({7, 0}), Qt::RightButton);  // a free cell freed: no step
        Main.PM_DrawZed->trigger();
        Press({0, 2});
        MoveTo(Centre({3, 2}));
        Release(Centre({3, 2}));
      },
  };
  for (std::size_t I = 0; I < Edits.size(); ++I) {
    Edits[I]();
    States.push_back(Saved(("e" + std::to_string(I) + ".txt").c_str()));
    EXPECT_NE(States.back(), States[States.size() - 2]) << "edit " << I;
  }
  // Undo I, counted down from the number of edits to 1, must give States[I - 1], walking back to
  // the state before the first edit.
  for (std::size_t I = Edits.size(); I > 0; --I) {
    ASSERT_TRUE(Main.PM_Undo->isEnabled());
    QTest::keyClick(&Main, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Saved(("u" + std::to_string(I) + ".txt").c_str()), States[I - 1]) << "undo " << I;
  }
  EXPECT_FALSE(Main.PM_Undo->isEnabled());
  for (std::size_t I = 1; I <= Edits.size(); ++I) {
    ASSERT_TRUE(Main.PM_Redo->isEnabled());
    if (I % 2 == 0) {
      QTest::keyClick(&Main, Qt::Key_Y, Qt::ControlModifier);
    } else {
      QTest::keyClick(&Main, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }
    EXPECT_EQ(Saved(("r" + std::to_string(I) + ".txt").c_str()), States[I]) << "redo " << I;
  }
  EXPECT_FALSE(Main.PM_Redo->isEnabled());
}

// After a save the title names the file with the '[*]' placeholder and the window is unmodified.
// Modification then follows whether the content differs from what was saved: undo sets it, and
// redo back to the saved content clears it.
TEST_F(EditTest, TitleShowsUnsavedWorkUntilSavedAndUndoBackToTheSavedState) {
  MakeOpen();
  ClickCell({4, 4});
  EXPECT_EQ(Main.windowTitle(), QStringLiteral("Orvela*"));
  Saved("a.txt");
  // With a file the title names it; the placeholder shows the unsaved state.
  EXPECT_EQ(Main.windowTitle(), QStringLiteral("a.txt[*] \u2014 Orvela"));
  EXPECT_FALSE(Main.isWindowModified());
  Main.PM_Undo->trigger();  // undo is a change of its own
  EXPECT_EQ(Main.windowTitle(), QStringLiteral("a.txt[*] \u2014 Orvela"));
  EXPECT_TRUE(Main.isWindowModified());
  Main.PM_Redo->trigger();  // back at the saved content
  EXPECT_EQ(Main.windowTitle(), QStringLiteral("a.txt[*] \u2014 Orvela"));
  EXPECT_FALSE(Main.isWindowModified());
  // A move in the position dialog is unsaved work too.
  testing_support::RunModal(
      Pozice, [&] { Main.PM_OrvelaChange->trigger(); },
      [&] {
        Pozice.E_X->setText(QStringLiteral("1"));
        QTest::mouseClick(Pozice.B_Save, Qt::LeftButton);
      });
  // The move through PM_OrvelaChange reaches the maze and the history, so the window is modified
  // and undo is enabled.
  EXPECT_EQ(Maze().OrvelaX, 1);
  EXPECT_EQ(Main.windowTitle(), QStringLiteral("a.txt[*] \u2014 Orvela"));
  EXPECT_TRUE(Main.isWindowModified());
  EXPECT_TRUE(Main.PM_Undo->isEnabled());
}

// The four ways of leaving the current maze, each of which must first ask about unsaved work.
enum class TCommand { Novy, Otevrit, Konec, CloseBox };

// GoesOn says whether the command completes after the answer; SaveCancelled only matters with Ano.
struct TAskCase {
  const char* Name;
  TCommand Command;
  TOdpoved Answer;
  bool SaveCancelled;  // Ano, and the save dialog is cancelled
  bool GoesOn;
};

class EditAskTest : public EditTest, public ::testing::WithParamInterface<TAskCase> {};

// other.txt holds a 2 x 1 maze for Otevrit, and the click on (4, 4) makes unsaved work. The queued
// answers feed the question box and, for Ano, the save box, where an empty optional cancels the
// save dialog.
TEST_P(EditAskTest, UnsavedWorkIsAskedAboutFirst) {
  const TAskCase& C = GetParam();
  MakeOpen();
  {
    QFile Other(PathOf("other.txt"));
    ASSERT_TRUE(Other.open(QIODevice::WriteOnly));
    Other.write("2 1\r\n&#\r\n");
  }
  ClickCell({4, 4});
  ASSERT_EQ(Main.windowTitle(), QStringLiteral("Orvela*"));
  Dialogs.QuestionAnswers.push_back(C.Answer);
  if (C.Answer == TOdpoved::Ano) {
    Dialogs.SaveAnswers.push_back(C.SaveCancelled ? std::optional<QString>()
                                                  : std::optional<QString>(PathOf("saved.txt")));
  }
  bool DialogShown = false;
  // Novy opens Pozice as a modal and accepts its 20 x 20 size. DialogShown stays false when the
  // answer stops the command before the dialog appears.
  switch (C.Command) {
    case TCommand::Novy:
      testing_support::RunModal(
          Pozice, [&] { Main.MI_New->trigger(); },
          [&] {
            DialogShown = true;
            QTest::mouseClick(Pozice.B_Save, Qt::LeftButton);  // 20 x 20
          },
          500);
      break;
    case TCommand::Otevrit:
      Dialogs.OpenAnswers.push_back(PathOf("other.txt"));
      Main.MI_Open->trigger();
      break;
    case TCommand::Konec:
      Main.MI_End->trigger();
      break;
    case TCommand::CloseBox:
      Main.close();
      break;
  }
  // Every command asks exactly once, and saved.txt exists only when the answer is Ano and a path
  // was given.
  ASSERT_EQ(Dialogs.Questions.size(), 1u);
  EXPECT_EQ(Dialogs.Questions[0].Text, QStringLiteral("Ulozit zmeny v bludisti?"));
  EXPECT_EQ(Dialogs.Questions[0].Caption, QStringLiteral("Neulozene zmeny"));
  EXPECT_EQ(QFile::exists(PathOf("saved.txt")), C.Answer == TOdpoved::Ano && !C.SaveCancelled);
  // A completed command shows its result: Novy a 20-wide maze, Otevrit the 2-wide other.txt after
  // one proposed open, and Konec or the close box a hidden window with no maze. A stopped command
  // keeps the 8-wide maze and the window.
  switch (C.Command) {
    case TCommand::Novy:
      EXPECT_EQ(DialogShown, C.GoesOn);
      EXPECT_EQ(Main.Pohled->Zobrazeni().Data.Sirka, C.GoesOn ? 20 : 8);
      break;
    case TCommand::Otevrit:
      EXPECT_EQ(Dialogs.OpenProposed.size(), C.GoesOn ? 1u : 0u);
      EXPECT_EQ(Main.Pohled->Zobrazeni().Data.Sirka, C.GoesOn ? 2 : 8);
      break;
    case TCommand::Konec:
    case TCommand::CloseBox:
      EXPECT_EQ(Main.isVisible(), !C.GoesOn);
      EXPECT_EQ(Main.Dokument.Bludiste == nullptr, C.GoesOn);
      break;
  }
  // A new or opened maze starts unmodified with an empty history, while a stopped command keeps
  // the '*' title.
  if (C.GoesOn && (C.Command == TCommand::Novy || C.Command == TCommand::Otevrit)) {
    EXPECT_EQ(Main.windowTitle(), C.Command == TCommand::Novy
                                      ? QStringLiteral("Orvela")
                                      : QStringLiteral("other.txt[*] \u2014 Orvela"));
    EXPECT_FALSE(Main.isWindowModified());
    EXPECT_FALSE(Main.PM_Undo->isEnabled());
  }
  if (!C.GoesOn) {
    EXPECT_EQ(Main.windowTitle(), QStringLiteral("Orvela*"));
  }
}

// Ano with the save dialog cancelled stops like Storno; Ne goes on without writing saved.txt.
INSTANTIATE_TEST_SUITE_P(
    Answers, EditAskTest,
    ::testing::Values(
        TAskCase{"NovyAno", TCommand::Novy, TOdpoved::Ano, false, true},
        TAskCase{"NovyAnoSaveCancelled", TCommand::Novy, TOdpoved::Ano, true, false},
        TAskCase{"NovyNe", TCommand::Novy, TOdpoved::Ne, false, true},
        TAskCase{"NovyStorno", TCommand::Novy, TOdpoved::Storno, false, false},
        TAskCase{"OtevritAno", TCommand::Otevrit, TOdpoved::Ano, false, true},
        TAskCase{"OtevritNe", TCommand::Otevrit, TOdpoved::Ne, false, true},
        TAskCase{"OtevritStorno", TCommand::Otevrit, TOdpoved::Storno, false, false},
        TAskCase{"KonecAno", TCommand::Konec, TOdpoved::Ano, false, true},
        TAskCase{"KonecAnoSaveCancelled", TCommand::Konec, TOdpoved::Ano, true, false},
        TAskCase{"KonecNe", TCommand::Konec, TOdpoved::Ne, false, true},
        TAskCase{"KonecStorno", TCommand::Konec, TOdpoved::Storno, false, false},
        TAskCase{"CloseBoxAno", TCommand::CloseBox, TOdpoved::Ano, false, true},
        TAskCase{"CloseBoxNe", TCommand::CloseBox, TOdpoved::Ne, false, true},
        TAskCase{"CloseBoxStorno", TCommand::CloseBox, TOdpoved::Storno, false, false}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// The save path lies in a subfolder the fresh temporary folder lacks, so saving fails. One error
// box shows and Konec stops, with the window visible, the maze kept and the title still unsaved.
TEST_F(EditTest, AFailedSaveStopsTheCommandAfterItsErrorBox) {
  MakeOpen();
  ClickCell({4, 4});
  Dialogs.QuestionAnswers.push_back(TOdpoved::Ano);
  Dialogs.SaveAnswers.push_back(PathOf("missing-folder/x.txt"));
  Main.MI_End->trigger();
  ASSERT_EQ(Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(Dialogs.Boxes[0].Flags, platform::MB_ICONERROR);
  EXPECT_TRUE(Main.isVisible());
  EXPECT_NE(Main.Dokument.Bludiste, nullptr);
  EXPECT_EQ(Main.windowTitle(), QStringLiteral("Orvela*"));
}

}  // namespace
}  // namespace ui_test
