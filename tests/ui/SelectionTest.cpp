// The selection and its commands with the clipboard, the resize dialog, the history window,
// editing with the keyboard alone, and undo and redo after every kind of step, driven with real
// mouse and key events on the offscreen platform.
#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <QUndoView>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "maze/Kontrola.h"
#include "tests/support/ModalRun.h"
#include "tests/ui/MainFixture.h"
#include "ui/Velikost.h"

namespace ui_test {
namespace {

using orvela::TPoint;

// Drives the main window's editor with real mouse and key events on cell centres and checks the
// maze's rows, figures and scouts, the undo stack Dokument.Kroky, the clipboard and the bytes
// written by "Save as". SelectionTest builds on MainWindowTest: Open loads rows and draws them in
// the paint view, then Select, Drag, ClickCell and Key act on DXD_Main. Saved queues a file name
// in the temporary folder Dir for the recording dialogs before triggering MI_SaveAs, so comparing
// its bytes before and after undo or redo shows whether a step is reversed exactly. Parametrised
// suites repeat one check over the block commands and the nine resize anchors, and the file ends
// with a fixed and a random edit sequence undone back to the start.
constexpr QRgb NahledZdiPx = 0xFF9696;
// The keyboard cursor's colour, read at pixel (1, 1) on the edge of cell (0, 0); it shows only
// after the first arrow key.
constexpr QRgb KurzorPx = 0x0000FF;

class SelectionTest : public MainWindowTest {
 protected:
  // The clipboard is cleared so no test sees data copied by an earlier one, and Dir must be valid
  // because Saved writes into it.
  SelectionTest() {
    EXPECT_TRUE(Dir.isValid());
    QGuiApplication::clipboard()->clear();
  }

  // The steps recorded in Kroky are counted from zero right after Open, and B_Paint is clicked so
  // the maze is drawn before any pixel is read.
  void Open(const std::vector<std::string>& Rows,
            const std::vector<orvela::test::TZvedZadani>& Zvedove = {}) {
    MakeMaze(Rows, Zvedove);
    Main.Dokument.ZacniZnovu();
    Click(Main.B_Paint);
  }
  // The maze's rows as the tests write them: '&', '#', the cells.
  std::vector<std::string> Rows() {
    // Pole is indexed [X][Y], and the figures' positions override the cell there, so '&' and '#'
    // appear wherever OrvelaX/Y and TelevizorX/Y point.
    std::vector<std::string> R;
    for (int Y = 0; Y < Maze().Vyska; ++Y) {
      std::string Row;
      for (int X = 0; X < Maze().Sirka; ++X) {
        Row += (X == Maze().OrvelaX && Y == Maze().OrvelaY) ? '&'
               : (X == Maze().TelevizorX && Y == Maze().TelevizorY)
                   ? '#'
                   : static_cast<char>(Maze().Pole[X][Y]);
      }
      R.push_back(Row);
    }
    return R;
  }
  // One move between the press and the release; with A equal to B it is a click made of a press
  // and a release, used with the right button for the fill.
  void Drag(TPoint A, TPoint B, Qt::MouseButton Button = Qt::LeftButton) {
    QTest::mousePress(Main.DXD_Main, Button, Qt::NoModifier, Centre(A));
    QTest::mouseMove(Main.DXD_Main, Centre(B));
    QTest::mouseRelease(Main.DXD_Main, Button, Qt::NoModifier, Centre(B));
  }
  // The selection tool is chosen first; dragging from (1, 1) to (3, 2) gives TObdelnik{1, 1, 3,
  // 2}, read as left, top, width and height.
  void Select(TPoint A, TPoint B) {
    Main.PM_Vybrat->trigger();
    Drag(A, B);
  }
  void ClickCell(TPoint Cell) {
    QTest::mouseClick(Main.DXD_Main, Qt::LeftButton, Qt::NoModifier, Centre(Cell));
  }
  // Keys reach the view only while it has focus, and on the offscreen platform focus may arrive
  // later, so qWaitFor polls for it.
  void FocusView() {
    Main.activateWindow();
    Main.DXD_Main->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Main.DXD_Main->hasFocus(); }));
  }
  void Key(Qt::Key K, Qt::KeyboardModifiers M = Qt::NoModifier) {
    QTest::keyClick(Main.DXD_Main, K, M);
  }
  // The answer must be queued before the command runs, because the recording dialogs answer the
  // file prompt from SaveAnswers.
  QByteArray Saved(const QString& Name) {
    Dialogs.SaveAnswers.push_back(Dir.filePath(Name));
    Main.MI_SaveAs->trigger();
    QFile File(Dir.filePath(Name));
    EXPECT_TRUE(File.open(QIODevice::ReadOnly)) << Name.toStdString();
    return File.readAll();
  }
  // "Zmenit velikost bludiste..." with the size and the anchor typed and clicked.
  void Resize(int W, int H, int Kotva) {
    // RunModal triggers the command and then fills the dialog while it is modal; RB_Kotva takes an
    // index from 0 to 8, three per row of anchors.
    orvela::TF_Velikost& D = *Main.F_Velikost;
    const auto Run = testing_support::RunModal(
        D, [&] { Main.PM_Velikost->trigger(); },
        [&] {
          EXPECT_EQ(D.E_Sirka->value(), Maze().Sirka);  // the current size proposed
          EXPECT_EQ(D.E_Vyska->value(), Maze().Vyska);
          D.E_Sirka->setValue(W);
          D.E_Vyska->setValue(H);
          D.RB_Kotva[Kotva]->click();
          QTest::mouseClick(D.B_Save, Qt::LeftButton);
        });
    // ActionRan shows the filling lambda ran, and a false ForcedClose shows that B_Save closed the
    // dialog.
    EXPECT_TRUE(Run.ActionRan);
    EXPECT_FALSE(Run.ForcedClose);
  }

  QTemporaryDir Dir;
};

TEST_F(SelectionTest, CopyPutsTheRowsAndAPictureOnTheClipboardAndPasteFollowsThePointer) {
  Open({"&.....", ".XQ...", ".X.X..", ".....#"});
  Select({1, 1}, {3, 2});
  ASSERT_TRUE(Main.Vybrat->Vyber().has_value());
  EXPECT_EQ(*Main.Vybrat->Vyber(), (orvela::TObdelnik{1, 1, 3, 2}));
  // The dashed outline: white dashes on the grid line above the selection.
  int White = 0;
  // Y = 10 is the grid line between rows 0 and 1, and X from 10 to 40 spans the top edge of the
  // three selected columns (31 pixels); a count between 5 and 30 means dashes, not a solid line
  // and not no line at all.
  for (int X = 10; X <= 40; ++X) {
    White += Pixel(X, 10) == WhitePx;
  }
  EXPECT_GT(White, 5);
  EXPECT_LT(White, 31);
  EXPECT_EQ(Main.Dokument.Kroky.count(), 0);  // selecting changes nothing
  QTest::keyClick(&Main, Qt::Key_C, Qt::ControlModifier);
  const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(Data, nullptr);
  // Only the cells are copied, each row ending in CRLF: "XQ." and "X.." from the 3 x 2 block.
  EXPECT_EQ(Data->text(), QStringLiteral("XQ.\r\nX.X\r\n"));
  ASSERT_TRUE(Data->hasImage());
  const QImage Obraz = qvariant_cast<QImage>(Data->imageData());
  // 3 cells of 10 pixels plus one grid line give 31, and 2 cells give 21; (5, 5) lies inside the
  // first cell, a wall.
  EXPECT_EQ(Obraz.size(), QSize(31, 21));
  EXPECT_EQ(Obraz.pixel(5, 5) & 0xFFFFFF, RedPx);
  // Into another maze: the block follows the pointer, nothing changes before the click.
  Open({"&.......", "........", "........", "........", ".......#"});
  QTest::keyClick(&Main, Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(Main.PM_Vybrat->isChecked());
  // The block's top-left follows the pointer, so (4, 2) and (6, 3) show the preview colour while
  // Pole still holds '.'.
  QTest::mouseMove(Main.DXD_Main, Centre({4, 2}));
  EXPECT_EQ(CellColour({4, 2}), NahledZdiPx);
  EXPECT_EQ(CellColour({6, 3}), NahledZdiPx);
  EXPECT_EQ(Maze().Pole[4][2], u'.');
  ClickCell({4, 2});
  EXPECT_EQ(Rows(),
            (std::vector<std::string>{"&.......", "........", "....XQ..", "....X.X.", ".......#"}));
  ASSERT_EQ(Main.Dokument.Kroky.count(), 1);
  EXPECT_EQ(Main.Dokument.Kroky.text(0), QStringLiteral("Vlozit"));
  // Escape stops a paste.
  Main.PM_Vlozit->trigger();
  FocusView();
  Key(Qt::Key_Escape);
  ClickCell({0, 1});
  EXPECT_EQ(Main.Dokument.Kroky.count(), 1);
}

TEST_F(SelectionTest, TextFromAnyProgramPastesAndMovesTheFigures) {
  Open({"&.....", "......", ".....#"});
  // The text uses LF line ends; '&' moves the heroine from (0, 0) to (3, 0), and "@>" gives one
  // scout at (2, 1) with the route ">" while row 1 stays open.
  QGuiApplication::clipboard()->setText(QStringLiteral("X&X\n@>\nXX"));
  Main.PM_Vlozit->trigger();
  ClickCell({2, 0});
  EXPECT_EQ(Rows(), (std::vector<std::string>{"..X&X.", "......", "..XX.#"}));
  ASSERT_EQ(Maze().PocetZvedu, 1);
  EXPECT_EQ(Maze().Zvedove[0].Pos, (TPoint{2, 1}));
  EXPECT_EQ(Maze().ZvedTrasaToStr(0), u">");
  EXPECT_TRUE(Dialogs.Boxes.empty());
  // Text that is no block is refused.
  QGuiApplication::clipboard()->setText(QStringLiteral("&&"));
  Main.PM_Vlozit->trigger();
  ASSERT_EQ(Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(Dialogs.Boxes[0].Caption, QStringLiteral("Varovani"));
  EXPECT_EQ(Main.Dokument.Kroky.count(), 1);
}

// Command is a pointer to a QAction* member of TF_Main, applied to Main with .*; After holds the
// expected rows and Step the undo text.
struct TBlokCase {
  const char* Name;
  QAction* orvela::TF_Main::*Command;
  std::vector<std::string> After;
  const char* Step;
};

class SelectionCommandTest : public SelectionTest,
                             public ::testing::WithParamInterface<TBlokCase> {};

// Each command acts on the 3 x 2 block "XQ." over "X.." at (1, 1).
TEST_P(SelectionCommandTest, ChangesTheSelectedCellsAsOneStep) {
  const TBlokCase& C = GetParam();
  Open({"&.....", ".XQ...", ".X....", ".....#"});
  // Bytes saved before the command must come back after undo, and the bytes after it must come
  // back after redo.
  const QByteArray Before = Saved(QStringLiteral("before.txt"));
  Select({1, 1}, {3, 2});
  (Main.*C.Command)->trigger();
  EXPECT_EQ(Rows(), C.After);
  ASSERT_EQ(Main.Dokument.Kroky.count(), 1);
  EXPECT_EQ(Main.Dokument.Kroky.text(0), QString::fromLatin1(C.Step));
  const QByteArray After = Saved(QStringLiteral("after.txt"));
  Main.PM_Undo->trigger();
  EXPECT_EQ(Saved(QStringLiteral("undone.txt")), Before);
  Main.PM_Redo->trigger();
  EXPECT_EQ(Saved(QStringLiteral("redone.txt")), After);
}

// For example the right rotation turns the 3 x 2 block into 2 x 3 at the same corner: the rows
// become "XX", ".Q" and "..".
INSTANTIATE_TEST_SUITE_P(Commands, SelectionCommandTest,
                         ::testing::Values(TBlokCase{"Vyjmout",
                                                     &orvela::TF_Main::PM_Vyjmout,
                                                     {"&.....", "......", "......", ".....#"},
                                                     "Vyjmout"},
                                           TBlokCase{"Smazat",
                                                     &orvela::TF_Main::PM_Smazat,
                                                     {"&.....", "......", "......", ".....#"},
                                                     "Smazat"},
                                           TBlokCase{"Vodorovne",
                                                     &orvela::TF_Main::PM_FlipVodorovne,
                                                     {"&.....", "..QX..", "...X..", ".....#"},
                                                     "Prevratit vodorovne"},
                                           TBlokCase{"Svisle",
                                                     &orvela::TF_Main::PM_FlipSvisle,
                                                     {"&.....", ".X....", ".XQ...", ".....#"},
                                                     "Prevratit svisle"},
                                           TBlokCase{"Otocit",
                                                     &orvela::TF_Main::PM_RotateDoprava,
                                                     {"&.....", ".XX...", "..Q...", ".....#"},
                                                     "Otocit doprava"}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Rotated, the 4 x 1 row starting at (0, 1) would need rows 1 to 4, but the maze has only 3 rows.
TEST_F(SelectionTest, ARotationThatWouldNotFitIsRefusedWithAWarning) {
  Open({"&.....", "XXXX..", ".....#"});
  Select({0, 1}, {3, 1});
  Main.PM_RotateDoprava->trigger();
  ASSERT_EQ(Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(Dialogs.Boxes[0].Caption, QStringLiteral("Varovani"));
  EXPECT_EQ(Dialogs.Boxes[0].Flags, platform::MB_ICONWARNING);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"&.....", "XXXX..", ".....#"}));
  EXPECT_EQ(Main.Dokument.Kroky.count(), 0);
}

// Pressing inside the selection grabs it: moving from (1, 1) to (3, 2) shifts the cells by (+2,
// +1), and the selection follows.
TEST_F(SelectionTest, DraggingTheSelectionMovesItsCells) {
  Open({"&.....", ".XQ...", "......", ".....#"});
  Select({1, 1}, {2, 1});
  QTest::mousePress(Main.DXD_Main, Qt::LeftButton, Qt::NoModifier, Centre({1, 1}));
  QTest::mouseMove(Main.DXD_Main, Centre({3, 2}));
  EXPECT_EQ(Maze().Pole[1][1], u'X');  // nothing moves before the release
  QTest::mouseRelease(Main.DXD_Main, Qt::LeftButton, Qt::NoModifier, Centre({3, 2}));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"&.....", "......", "...XQ.", ".....#"}));
  EXPECT_EQ(*Main.Vybrat->Vyber(), (orvela::TObdelnik{3, 2, 2, 1}));
  ASSERT_EQ(Main.Dokument.Kroky.count(), 1);
  Main.PM_Undo->trigger();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"&.....", ".XQ...", "......", ".....#"}));
}

// Growing a 3 x 3 maze to 5 x 4 with each anchor: the content moves by the anchor's share.
class ResizeTest : public SelectionTest, public ::testing::WithParamInterface<int> {};

TEST_P(ResizeTest, TheOldContentKeepsToItsAnchor) {
  const int Kotva = GetParam();
  Open({"&..", ".X.", "..#"});
  const QByteArray Before = Saved(QStringLiteral("before.txt"));
  Resize(5, 4, Kotva);
  // Two extra columns give Dx 0, 1 or 2 for the left, middle and right anchors; one extra row
  // gives Dy 0, 0 or 1. For Kotva 4 that is Dx 1 and Dy 0, so the wall moves from (1, 1) to (2,
  // 1).
  const int Dx = (Kotva % 3) == 0 ? 0 : (Kotva % 3) == 1 ? 1 : 2;
  const int Dy = (Kotva / 3) == 0 ? 0 : (Kotva / 3) == 1 ? 0 : 1;
  EXPECT_EQ(Maze().Sirka, 5);
  EXPECT_EQ(Maze().Vyska, 4);
  EXPECT_EQ(Maze().Pole[1 + Dx][1 + Dy], u'X');
  EXPECT_EQ((TPoint{Maze().OrvelaX, Maze().OrvelaY}), (TPoint{Dx, Dy}));
  EXPECT_EQ((TPoint{Maze().TelevizorX, Maze().TelevizorY}), (TPoint{2 + Dx, 2 + Dy}));
  ASSERT_EQ(Main.Dokument.Kroky.count(), 1);
  EXPECT_EQ(Main.Dokument.Kroky.text(0), QStringLiteral("Zmenit velikost bludiste"));
  Main.PM_Undo->trigger();
  EXPECT_EQ(Saved(QStringLiteral("undone.txt")), Before);
}

// Nine anchors, 0 to 8.
INSTANTIATE_TEST_SUITE_P(Anchors, ResizeTest, ::testing::Range(0, 9));

TEST_F(SelectionTest, AResizeThatDropsAFigureOrAScoutNamesIt) {
  // Anchored at 0, a 2 x 2 maze keeps only columns and rows 0 and 1, so the television at (2, 2)
  // and the scout at (1, 2) would fall outside. One warning names both, the size stays 3 and no
  // step is added.
  Open({"&..", "...", ".@#"});
  Resize(2, 2, 0);
  ASSERT_EQ(Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(Dialogs.Boxes[0].Text, QStringLiteral("Mimo bludiste by zustal: televizor, zved 1"));
  EXPECT_EQ(Dialogs.Boxes[0].Caption, QStringLiteral("Varovani"));
  EXPECT_EQ(Maze().Sirka, 3);
  EXPECT_EQ(Main.Dokument.Kroky.count(), 0);
}

TEST_F(SelectionTest, HistoryWindowListsTheStepsAndGoesToTheClickedOne) {
  Open({"&.....", "......", ".....#"});
  const QByteArray Start = Saved(QStringLiteral("start.txt"));
  // With the paint view's starting tool the click draws a wall ("Kreslit zed"), and the fill then
  // adds a second step.
  QTest::mouseClick(Main.DXD_Main, Qt::LeftButton, Qt::NoModifier, Centre({2, 1}));
  Main.PM_Vyplnit->trigger();
  QTest::mouseClick(Main.DXD_Main, Qt::LeftButton, Qt::NoModifier, Centre({4, 1}));
  Main.PM_Historie->trigger();
  ASSERT_NE(Main.F_Historie, nullptr);
  EXPECT_TRUE(Main.F_Historie->isVisible());
  EXPECT_FALSE(Main.F_Historie->isModal());
  EXPECT_EQ(Main.F_Historie->parent(), &Main);
  auto* View = Main.F_Historie->findChild<QUndoView*>();
  ASSERT_NE(View, nullptr);
  EXPECT_EQ(View->stack(), &Main.Dokument.Kroky);
  // Row 0 is the clean state and rows 1 and 2 are the two steps.
  ASSERT_EQ(View->model()->rowCount(), 3);
  EXPECT_EQ(View->model()->index(1, 0).data().toString(), QStringLiteral("Kreslit zed"));
  EXPECT_EQ(View->model()->index(2, 0).data().toString(), QStringLiteral("Vyplnit"));
  const QRect Row0 = View->visualRect(View->model()->index(0, 0));
  // Clicking row 0 undoes both steps, so the saved bytes equal the start.
  QTest::mouseClick(View->viewport(), Qt::LeftButton, Qt::NoModifier, Row0.center());
  EXPECT_EQ(Main.Dokument.Kroky.index(), 0);
  EXPECT_EQ(CellColour({2, 1}), WhitePx);  // the view redrawn
  EXPECT_EQ(Saved(QStringLiteral("back.txt")), Start);
  EXPECT_EQ(Main.windowTitle(), QStringLiteral("Orvela"));
  const QRect Row2 = View->visualRect(View->model()->index(2, 0));
  QTest::mouseClick(View->viewport(), Qt::LeftButton, Qt::NoModifier, Row2.center());
  EXPECT_EQ(Main.Dokument.Kroky.index(), 2);
  // The fill reaches (0, 1), so a wall there shows the fill was redone.
  EXPECT_EQ(Maze().Pole[0][1], u'X');
}

TEST_F(SelectionTest, AMazeMadeWithTheKeyboardAlone) {
  Open({"&.....", "......", "......", ".....#"});
  FocusView();
  EXPECT_NE(Pixel(1, 1), KurzorPx);
  // The first arrow only shows the cursor at (0, 0); Right and Down then move it to (1, 1).
  Key(Qt::Key_Right);  // the cursor shows at (0, 0)
  EXPECT_EQ(Pixel(1, 1), KurzorPx);
  Key(Qt::Key_Right);
  Key(Qt::Key_Down);
  EXPECT_EQ(Main.L_Bunka->text(), QStringLiteral("Kreslit zed 1, 1"));
  Key(Qt::Key_Space);  // a wall at (1, 1)
  // L chooses the line tool; Right goes to (2, 1) and three Shift+Right stretch the preview to (5,
  // 1), which Return commits.
  Key(Qt::Key_L);
  EXPECT_TRUE(Main.PM_DrawCara->isChecked());
  Key(Qt::Key_Right);
  Key(Qt::Key_Right, Qt::ShiftModifier);
  Key(Qt::Key_Right, Qt::ShiftModifier);
  Key(Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(Maze().Pole[3][1], u'.');  // previewed only
  Key(Qt::Key_Return);
  // R chooses the rectangle tool; its preview from (5, 3) to (4, 3) is dropped by Escape, so there
  // are still two steps.
  Key(Qt::Key_R);
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  Key(Qt::Key_Left, Qt::ShiftModifier);
  Key(Qt::Key_Escape);  // cancelled
  EXPECT_EQ(Main.Dokument.Kroky.count(), 2);
  // O places the heroine, and Up moves the cursor from (4, 3) to (4, 2), where Enter puts her.
  Key(Qt::Key_O);
  Key(Qt::Key_Up);
  Key(Qt::Key_Enter);  // the heroine to (4, 2)
  EXPECT_EQ(Rows(), (std::vector<std::string>{"......", ".XXXXX", "....&.", ".....#"}));
  EXPECT_EQ(Main.Dokument.Kroky.count(), 3);
}

// Every kind of step undone and redone restores the saved bytes exactly.
TEST_F(SelectionTest, UndoAndRedoRestoreTheBytesAfterEveryKindOfStep) {
  // One scout at (5, 1) with the route "<v", so edits also have to keep scouts through undo.
  Open({"&.......", "..X.....", "........", "...Q....", ".......#"}, {{{5, 1}, u"<v"}});
  std::vector<QByteArray> States{Saved(QStringLiteral("s0.txt"))};
  // Each lambda makes one step of a different kind; several act on the selection left by an
  // earlier one, so their order matters.
  const std::vector<std::function<void()>> Edits = {
      [&] {
        Main.PM_DrawCara->trigger();
        Drag({0, 2}, {4, 4});
      },
      [&] {
        Main.PM_DrawObdelnik->trigger();
        QTest::mousePress(Main.DXD_Main, Qt::LeftButton, Qt::ControlModifier, Centre({6, 2}));
        QTest::mouseRelease(Main.DXD_Main, Qt::LeftButton, Qt::ControlModifier, Centre({7, 3}));
      },
      [&] {
        Main.PM_Vyplnit->trigger();
        // A right click with the fill tool.
        Drag({2, 1}, {2, 1}, Qt::RightButton);
      },
      [&] {
        Select({4, 0}, {6, 1});
        Main.PM_Vyjmout->trigger();
      },
      [&] {
        Main.PM_Vlozit->trigger();
        ClickCell({1, 2});
      },
      [&] { Main.PM_FlipVodorovne->trigger(); },
      [&] { Main.PM_RotateDoprava->trigger(); },
      [&] {
        // Dragging inside the rotated selection moves it.
        Drag({1, 2}, {2, 2});
      },
      [&] { Main.PM_Smazat->trigger(); },
      [&] { Resize(10, 6, 4); },
  };
  for (std::size_t I = 0; I < Edits.size(); ++I) {
    Edits[I]();
    States.push_back(Saved(QStringLiteral("e%1.txt").arg(I)));
    // Every edit must change the bytes and leave a maze LzeUlozit accepts.
    EXPECT_NE(States.back(), States[I]) << "edit " << I;
    EXPECT_TRUE(orvela::LzeUlozit(Maze())) << "edit " << I;
  }
  EXPECT_TRUE(Dialogs.Boxes.empty());
  ASSERT_EQ(Main.Dokument.Kroky.count(), static_cast<int>(Edits.size()));
  // Undo runs newest first, and each undo must give back the bytes saved before that edit.
  for (std::size_t I = Edits.size(); I > 0; --I) {
    Main.PM_Undo->trigger();
    EXPECT_EQ(Saved(QStringLiteral("u%1.txt").arg(I)), States[I - 1]) << "undo " << I;
  }
  for (std::size_t I = 1; I <= Edits.size(); ++I) {
    Main.PM_Redo->trigger();
    EXPECT_EQ(Saved(QStringLiteral("r%1.txt").arg(I)), States[I]) << "redo " << I;
  }
}

// Long random sequences of tool actions with undo and redo: the maze stays savable, and undo to
// the start gives the original bytes.
TEST_F(SelectionTest, RandomToolActionsWithUndoAndRedo) {
  Open({"&.X.......", "..X..Q....", "..XXXX....", "..........", ".........#"},
       {{{7, 1}, u"<<"}, {{4, 3}, u""}});
  const QByteArray Start = Saved(QStringLiteral("start.txt"));
  // A fixed seed makes every run repeat the same 300 actions.
  std::mt19937 Nahoda(20261217);
  const auto Cell = [&] {
    // X runs from -1 to 10 and Y from -1 to 5, one cell past each edge of the 10 x 5 maze, so
    // drags also start and end outside it.
    return TPoint{static_cast<int>(Nahoda() % 12) - 1, static_cast<int>(Nahoda() % 7) - 1};
  };
  QAction* const Tools[] = {Main.PM_DrawZed,        Main.PM_DrawVolno,  Main.PM_PlaceOrvela,
                            Main.PM_PlaceTelevizor, Main.PM_RemoveZved, Main.PM_DrawCara,
                            Main.PM_DrawObdelnik,   Main.PM_Vyplnit,    Main.PM_Vybrat};
  QAction* const Commands[] = {Main.PM_Vyjmout,       Main.PM_Kopirovat,  Main.PM_Smazat,
                               Main.PM_FlipVodorovne, Main.PM_FlipSvisle, Main.PM_RotateDoprava};
  for (int Krok = 0; Krok < 300; ++Krok) {
    // Values 0 to 3 pick undo, redo, a block command and a paste; 4 to 9, six in ten, pick a tool
    // drag.
    const unsigned Druh = Nahoda() % 10;
    if (Druh == 0) {
      Main.PM_Undo->trigger();
    } else if (Druh == 1) {
      Main.PM_Redo->trigger();
    } else if (Druh == 2) {
      Commands[Nahoda() % std::size(Commands)]->trigger();
    } else if (Druh == 3) {
      Main.PM_Vlozit->trigger();
      ClickCell(Cell());
    } else {
      Tools[Nahoda() % std::size(Tools)]->trigger();
      Drag(Cell(), Cell(), Nahoda() % 3 == 0 ? Qt::RightButton : Qt::LeftButton);
    }
    ASSERT_TRUE(orvela::LzeUlozit(Maze())) << "step " << Krok;
  }
  // The random actions may raise warnings, for example a refused rotation, and those are dropped
  // before the final check.
  Dialogs.Boxes.clear();
  // Undoing until the command is disabled returns to the state after Open.
  while (Main.PM_Undo->isEnabled()) {
    Main.PM_Undo->trigger();
  }
  EXPECT_EQ(Saved(QStringLiteral("end.txt")), Start);
}

}  // namespace
}  // namespace ui_test
