// The editing tools as their own objects: the line, the rectangle and the fill with their
// previews, Shift with the brush, the size of an undo step, the refusals that keep the maze
// savable, the tools' single keys, and the actions the tool manager makes from what each tool
// declares, driven with real mouse and key events.
#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QUndoStack>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "maze/CaraBunek.h"
#include "maze/Kontrola.h"
#include "maze/Upravy.h"
#include "tests/support/ModalRun.h"
#include "tests/ui/MainFixture.h"
#include "ui/Zved.h"

namespace ui_test {
namespace {

using orvela::TPoint;

constexpr QRgb NahledZdiPx = 0xFF9696;
constexpr QRgb NahledVolnaPx = 0xC8C8C8;

class ToolsTest : public MainWindowTest {
 protected:
  ToolsTest() { EXPECT_TRUE(Dir.isValid()); }

  // W x H free cells, the heroine at (0, 0), the television at the far corner, the scouts of
  // Zvedove, nothing to undo.
  void MakeOpen(int W = 12, int H = 8, const std::vector<orvela::test::TZvedZadani>& Zvedove = {}) {
    std::vector<std::string> Rows(static_cast<std::size_t>(H), std::string(W, '.'));
    Rows[0][0] = '&';
    Rows[H - 1][W - 1] = '#';
    MakeMaze(Rows, Zvedove);
    Main.Dokument.ZacniZnovu();
    Click(Main.B_Paint);
  }

  int Walls() {
    int N = 0;
    for (int X = 0; X < Maze().Sirka; ++X) {
      for (int Y = 0; Y < Maze().Vyska; ++Y) {
        N += CellOf({X, Y}) == u'X';
      }
    }
    return N;
  }

  void Press(TPoint Cell, Qt::MouseButton B = Qt::LeftButton,
             Qt::KeyboardModifiers M = Qt::NoModifier) {
    QTest::mousePress(Main.DXD_Main, B, M, Centre(Cell));
  }
  // A move with the button held and the modifiers M.
  void MoveTo(TPoint Cell, Qt::KeyboardModifiers M = Qt::NoModifier) {
    QTest::mouseEvent(QTest::MouseMove, Main.DXD_Main, Qt::NoButton, M, Centre(Cell));
  }
  void Release(TPoint Cell, Qt::MouseButton B = Qt::LeftButton,
               Qt::KeyboardModifiers M = Qt::NoModifier) {
    QTest::mouseRelease(Main.DXD_Main, B, M, Centre(Cell));
  }
  void Drag(TPoint A, TPoint B, Qt::MouseButton Button = Qt::LeftButton,
            Qt::KeyboardModifiers M = Qt::NoModifier) {
    Press(A, Button, M);
    MoveTo(B, M);
    Release(B, Button, M);
  }

  QByteArray Saved(const QString& Name) {
    Dialogs.SaveAnswers.push_back(Dir.filePath(Name));
    Main.MI_SaveAs->trigger();
    QFile File(Dir.filePath(Name));
    EXPECT_TRUE(File.open(QIODevice::ReadOnly)) << Name.toStdString();
    return File.readAll();
  }

  QTemporaryDir Dir;
};

TEST_F(ToolsTest, ATenCellStrokeIsOneStepWellUnderAKilobyte) {
  MakeOpen(20, 6);
  Drag({1, 2}, {10, 2});
  ASSERT_EQ(Walls(), 10);
  ASSERT_EQ(Main.Dokument.Kroky.count(), 1);
  EXPECT_EQ(Main.Dokument.Kroky.text(0), QStringLiteral("Kreslit zed"));
  const std::size_t Bytes = Main.Dokument.PametKroku(0);
  std::printf("undo step of a ten-cell stroke: %zu bytes\n", Bytes);
  RecordProperty("StepBytes", static_cast<int>(Bytes));
  EXPECT_GT(Bytes, 10 * sizeof(orvela::TZmenaBunky));
  EXPECT_LT(Bytes, 512u);
  EXPECT_EQ(Main.Dokument.PametKroku(1), 0u);  // no such step
}

// "Cara" and "Obdelnik": nothing changes while dragging, the preview shows the cells, the release
// changes exactly them as one step; the right button frees.
struct TDvaBodyCase {
  const char* Name;
  QAction* orvela::TF_Main::*Tool;
  Qt::KeyboardModifiers Modifiers;
  std::function<std::vector<TPoint>(TPoint, TPoint)> Cells;
  const char* Step;
};

std::vector<TPoint> LineCells(TPoint A, TPoint B) {
  std::vector<TPoint> V;
  orvela::ProjdiCaru(A, B, [&](TPoint P) { V.push_back(P); });
  return V;
}

std::vector<TPoint> RectCells(TPoint A, TPoint B, bool Filled) {
  std::vector<TPoint> V;
  for (int Y = std::min(A.Y, B.Y); Y <= std::max(A.Y, B.Y); ++Y) {
    for (int X = std::min(A.X, B.X); X <= std::max(A.X, B.X); ++X) {
      if (Filled || X == A.X || X == B.X || Y == A.Y || Y == B.Y) {
        V.push_back({X, Y});
      }
    }
  }
  return V;
}

class ToolsDvaBodyTest : public ToolsTest, public ::testing::WithParamInterface<TDvaBodyCase> {};

TEST_P(ToolsDvaBodyTest, PreviewWhileDraggingThenOneStepOnRelease) {
  const TDvaBodyCase& C = GetParam();
  MakeOpen();
  (Main.*C.Tool)->trigger();
  const TPoint A{9, 6};
  const TPoint B{2, 1};
  const std::vector<TPoint> Expected = C.Cells(A, B);
  const QByteArray Before = Saved(QStringLiteral("before.txt"));
  Press(A, Qt::LeftButton, C.Modifiers);
  MoveTo({5, 5}, C.Modifiers);
  MoveTo(B, C.Modifiers);
  EXPECT_EQ(Walls(), 0);  // nothing changes before the release
  EXPECT_EQ(Main.Dokument.Kroky.count(), 0);
  for (const TPoint P : Expected) {
    EXPECT_EQ(CellColour(P), NahledZdiPx) << ToString(P);
  }
  EXPECT_EQ(CellColour({11, 0}), WhitePx);
  Release(B, Qt::LeftButton, C.Modifiers);
  EXPECT_EQ(Walls(), static_cast<int>(Expected.size()));
  for (const TPoint P : Expected) {
    EXPECT_EQ(CellOf(P), u'X') << ToString(P);
    EXPECT_EQ(CellColour(P), RedPx) << ToString(P);
  }
  ASSERT_EQ(Main.Dokument.Kroky.count(), 1);
  EXPECT_EQ(Main.Dokument.Kroky.text(0), QString::fromLatin1(C.Step));
  EXPECT_EQ(Main.windowTitle(), QStringLiteral("before.txt[*] \u2014 Orvela"));
  EXPECT_TRUE(Main.isWindowModified());
  const QByteArray After = Saved(QStringLiteral("after.txt"));
  // The right button frees the same cells, previewed in grey.
  Press(A, Qt::RightButton, C.Modifiers);
  MoveTo(B, C.Modifiers);
  EXPECT_EQ(CellColour(A), NahledVolnaPx);
  EXPECT_EQ(CellOf(A), u'X');
  Release(B, Qt::RightButton, C.Modifiers);
  EXPECT_EQ(Walls(), 0);
  Main.PM_Undo->trigger();
  EXPECT_EQ(Saved(QStringLiteral("u1.txt")), After);
  Main.PM_Undo->trigger();
  EXPECT_EQ(Saved(QStringLiteral("u0.txt")), Before);
  Main.PM_Redo->trigger();
  EXPECT_EQ(Saved(QStringLiteral("r1.txt")), After);
}

INSTANTIATE_TEST_SUITE_P(
    Tools, ToolsDvaBodyTest,
    ::testing::Values(
        TDvaBodyCase{"Cara", &orvela::TF_Main::PM_DrawCara, Qt::NoModifier, LineCells, "Cara"},
        TDvaBodyCase{"Obdelnik", &orvela::TF_Main::PM_DrawObdelnik, Qt::NoModifier,
                     [](TPoint A, TPoint B) { return RectCells(A, B, false); }, "Obdelnik"},
        TDvaBodyCase{"ObdelnikPlny", &orvela::TF_Main::PM_DrawObdelnik, Qt::ControlModifier,
                     [](TPoint A, TPoint B) { return RectCells(A, B, true); }, "Obdelnik"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(ToolsTest, LineAndRectangleLeaveTheFiguresAndScoutsFree) {
  MakeOpen(12, 8, {{{3, 0}, u""}});
  Main.PM_DrawCara->trigger();
  Drag({0, 0}, {5, 0});
  EXPECT_EQ(CellOf({0, 0}), u'.');  // the heroine
  EXPECT_EQ(CellOf({3, 0}), u'.');  // the scout's start
  EXPECT_EQ(Walls(), 4);
  Main.PM_DrawObdelnik->trigger();
  Drag({11, 7}, {9, 5}, Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(CellOf({11, 7}), u'.');  // the television
  EXPECT_EQ(Walls(), 4 + 8);
  EXPECT_TRUE(orvela::LzeUlozit(Maze()));
}

TEST_F(ToolsTest, FillTakesTheRegionOfTheClickedCharacterAroundTheFigures) {
  MakeMaze({"&..X....", "...X.Q..", "XXXX....", "......#."});
  Main.Dokument.ZacniZnovu();
  Main.PM_Vyplnit->trigger();
  QTest::mouseClick(Main.DXD_Main, Qt::LeftButton, Qt::NoModifier, Centre({1, 1}));
  // The top left room but the heroine's cell.
  for (const TPoint P : std::vector<TPoint>{{1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}) {
    EXPECT_EQ(CellOf(P), u'X') << ToString(P);
  }
  EXPECT_EQ(CellOf({0, 0}), u'.');
  EXPECT_EQ(CellOf({4, 0}), u'.');
  ASSERT_EQ(Main.Dokument.Kroky.count(), 1);
  EXPECT_EQ(Main.Dokument.Kroky.text(0), QStringLiteral("Vyplnit"));
  // The right button frees the walls' region, which now joins the room's.
  QTest::mouseClick(Main.DXD_Main, Qt::RightButton, Qt::NoModifier, Centre({3, 0}));
  EXPECT_EQ(CellOf({1, 1}), u'.');
  EXPECT_EQ(CellOf({0, 2}), u'.');
  EXPECT_EQ(CellOf({5, 1}), u'Q');  // another character, another region
  EXPECT_EQ(Main.Dokument.Kroky.count(), 2);
  // A click on the television's cell with the left button changes nothing.
  QTest::mouseClick(Main.DXD_Main, Qt::LeftButton, Qt::NoModifier, Centre({6, 3}));
  EXPECT_EQ(Main.Dokument.Kroky.count(), 2);
}

TEST_F(ToolsTest, ShiftWithTheBrushDrawsALineFromTheLastPaintedCell) {
  MakeOpen();
  QTest::mouseClick(Main.DXD_Main, Qt::LeftButton, Qt::NoModifier, Centre({2, 2}));
  QTest::mouseClick(Main.DXD_Main, Qt::LeftButton, Qt::ShiftModifier, Centre({8, 5}));
  std::vector<TPoint> Expected = LineCells({2, 2}, {8, 5});
  for (const TPoint P : Expected) {
    EXPECT_EQ(CellOf(P), u'X') << ToString(P);
  }
  EXPECT_EQ(Walls(), static_cast<int>(Expected.size()));
  EXPECT_EQ(Main.Dokument.Kroky.count(), 2);
  // Without Shift, a click paints its cell alone.
  QTest::mouseClick(Main.DXD_Main, Qt::LeftButton, Qt::NoModifier, Centre({2, 7}));
  EXPECT_EQ(Walls(), static_cast<int>(Expected.size()) + 1);
  // With "Kreslit volno", Shift frees the line from its own last cell.
  Main.PM_DrawVolno->trigger();
  QTest::mouseClick(Main.DXD_Main, Qt::LeftButton, Qt::NoModifier, Centre({2, 2}));
  QTest::mouseClick(Main.DXD_Main, Qt::LeftButton, Qt::ShiftModifier, Centre({8, 5}));
  EXPECT_EQ(Walls(), 1);
}

// The maze stays savable: a scout never joins another scout or a figure, and a figure never
// stands where a scout starts.
struct TOdmitnutiCase {
  const char* Name;
  QAction* orvela::TF_Main::*Tool;
  TPoint Cell;
  const char* Warning;
};

class ToolsOdmitnutiTest : public ToolsTest,
                           public ::testing::WithParamInterface<TOdmitnutiCase> {};

TEST_P(ToolsOdmitnutiTest, RefusedWithAWarningAndNothingChanges) {
  const TOdmitnutiCase& C = GetParam();
  MakeOpen(12, 8, {{{4, 4}, u">"}});
  const QByteArray Before = Saved(QStringLiteral("before.txt"));
  (Main.*C.Tool)->trigger();
  const auto Run = testing_support::RunModal(
      *Main.F_Zved,
      [&] { QTest::mouseClick(Main.DXD_Main, Qt::LeftButton, Qt::NoModifier, Centre(C.Cell)); },
      [&] { QTest::mouseClick(Main.F_Zved->B_Save, Qt::LeftButton); }, 500);
  EXPECT_FALSE(Run.ActionRan);  // the scout's dialog never showed
  ASSERT_EQ(Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(Dialogs.Boxes[0].Text, QString::fromLatin1(C.Warning));
  EXPECT_EQ(Dialogs.Boxes[0].Caption, QStringLiteral("Varovani"));
  EXPECT_EQ(Dialogs.Boxes[0].Flags, platform::MB_ICONWARNING);
  EXPECT_EQ(Main.Dokument.Kroky.count(), 0);
  EXPECT_EQ(Saved(QStringLiteral("after.txt")), Before);
  EXPECT_TRUE(orvela::LzeUlozit(Maze()));
}

INSTANTIATE_TEST_SUITE_P(Cells, ToolsOdmitnutiTest,
                         ::testing::Values(TOdmitnutiCase{"ScoutOnAScout",
                                                          &orvela::TF_Main::PM_AddZved,
                                                          {4, 4},
                                                          "Sem nelze zveda umistit!"},
                                           TOdmitnutiCase{"ScoutOnTheHeroine",
                                                          &orvela::TF_Main::PM_AddZved,
                                                          {0, 0},
                                                          "Sem nelze zveda umistit!"},
                                           TOdmitnutiCase{"ScoutOnTheTelevision",
                                                          &orvela::TF_Main::PM_AddZved,
                                                          {11, 7},
                                                          "Sem nelze zveda umistit!"},
                                           TOdmitnutiCase{"HeroineOnAScout",
                                                          &orvela::TF_Main::PM_PlaceOrvela,
                                                          {4, 4},
                                                          "Sem nelze objekt umistit!"},
                                           TOdmitnutiCase{"TelevisionOnAScout",
                                                          &orvela::TF_Main::PM_PlaceTelevizor,
                                                          {4, 4},
                                                          "Sem nelze objekt umistit!"},
                                           TOdmitnutiCase{"HeroineOnTheTelevision",
                                                          &orvela::TF_Main::PM_PlaceOrvela,
                                                          {11, 7},
                                                          "Sem nelze objekt umistit!"}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A single key chooses a tool wherever the focus is in the window, except in a text entry.
TEST_F(ToolsTest, SingleKeysChooseTheToolsWhereverTheFocusIs) {
  Main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main));
  Main.activateWindow();
  Main.DXD_Main->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Main.DXD_Main->hasFocus(); }));
  const std::vector<std::pair<Qt::Key, QAction*>> Keys = {
      {Qt::Key_L, Main.PM_DrawCara},    {Qt::Key_R, Main.PM_DrawObdelnik},
      {Qt::Key_F, Main.PM_Vyplnit},     {Qt::Key_E, Main.PM_DrawVolno},
      {Qt::Key_O, Main.PM_PlaceOrvela}, {Qt::Key_T, Main.PM_PlaceTelevizor},
      {Qt::Key_P, Main.PM_AddZved},     {Qt::Key_D, Main.PM_RemoveZved},
      {Qt::Key_B, Main.PM_DrawZed},
  };
  for (const auto& [Key, Action] : Keys) {
    EXPECT_EQ(Action->shortcut(), QKeySequence(Key)) << Action->text().toStdString();
    QTest::keyClick(Main.DXD_Main, Key);
    EXPECT_TRUE(Action->isChecked()) << Action->text().toStdString();
  }
  // On a button that has the focus, the keys still choose the tools.
  Main.B_FindCesta->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Main.B_FindCesta->hasFocus(); }));
  QTest::keyClick(Main.B_FindCesta, Qt::Key_L);
  EXPECT_TRUE(Main.PM_DrawCara->isChecked());
  Main.B_Vpred->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Main.B_Vpred->hasFocus(); }));
  QTest::keyClick(Main.B_Vpred, Qt::Key_E);
  EXPECT_TRUE(Main.PM_DrawVolno->isChecked());
  // A text entry takes its letters itself.
  auto* Text = new QLineEdit(Main.centralWidget());
  Text->show();
  Text->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Text->hasFocus(); }));
  QTest::keyClicks(Text, QStringLiteral("lb"));
  EXPECT_EQ(Text->text(), QStringLiteral("lb"));
  EXPECT_TRUE(Main.PM_DrawVolno->isChecked());
  delete Text;
}

TEST_F(ToolsTest, ZobrazeniNastrojeShowsTheToolbarOfTheToolsWithTheirIcons) {
  MakeOpen();
  ASSERT_NE(Main.TB_Nastroje, nullptr);
  EXPECT_FALSE(Main.TB_Nastroje->isVisible());  // the start-up window stays as it was
  EXPECT_TRUE(Main.MI_Nastroje->isCheckable());
  EXPECT_FALSE(Main.MI_Nastroje->isChecked());
  const QList<QAction*> Zobrazeni = Main.MM_Zobrazeni->actions();
  EXPECT_EQ(Zobrazeni.indexOf(Main.MI_Nastroje) + 1, Zobrazeni.indexOf(Main.MI_PanelUrovne));
  // After the level's panel only "Trasy zvedu" and the language's submenu.
  EXPECT_EQ(Zobrazeni.at(Zobrazeni.size() - 3), Main.MI_PanelUrovne);
  EXPECT_EQ(Zobrazeni.at(Zobrazeni.size() - 2), Main.MI_TrasyZvedu);
  EXPECT_EQ(Zobrazeni.back(), Main.MM_Jazyk->menuAction());
  EXPECT_EQ(Main.TB_Nastroje->actions(), Main.AG_Nastroje->actions());
  std::set<qint64> Icons;
  for (const QAction* A : Main.TB_Nastroje->actions()) {
    const QImage Icon = A->icon().pixmap(16, 16).toImage();
    EXPECT_EQ(Icon.size(), QSize(16, 16)) << A->text().toStdString();
    Icons.insert(Icon.cacheKey() == 0 ? 0 : qHashBits(Icon.constBits(), Icon.sizeInBytes()));
  }
  EXPECT_EQ(Icons.size(), static_cast<std::size_t>(Main.AG_Nastroje->actions().size()));
  Main.MI_Nastroje->trigger();
  EXPECT_TRUE(Main.TB_Nastroje->isVisible());
  // A tool chosen on the toolbar is the tool of the menu and of the cell label.
  Main.TB_Nastroje->actions()[8]->trigger();
  EXPECT_TRUE(Main.PM_Vyplnit->isChecked());
  QTest::mouseMove(Main.DXD_Main, Centre({3, 4}));
  EXPECT_EQ(Main.L_Bunka->text(), QStringLiteral("Vyplnit 3, 4"));
  Main.MI_Nastroje->trigger();
  EXPECT_FALSE(Main.TB_Nastroje->isVisible());
}

// A tool's icon as pixels, to compare two icons.
QImage IconPixels(const QIcon& Icon) {
  return Icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Every tool of the window has the action made from what the tool declares: its object name,
// caption, key and icon; the cell label shows the tool's own status text.
TEST_F(ToolsTest, EveryToolsActionIsMadeFromWhatTheToolDeclares) {
  MakeOpen();
  const QList<QAction*> Akce = Main.AG_Nastroje->actions();
  ASSERT_EQ(Akce.size(), 11);  // "Upravit hlidku" the last
  for (QAction* A : Akce) {
    SCOPED_TRACE(A->objectName().toStdString());
    const orvela::TNastroj* N = Main.Nastroje->Nastroj(A);
    ASSERT_NE(N, nullptr);
    EXPECT_EQ(A->objectName(), QString::fromLatin1(N->Jmeno()));
    EXPECT_EQ(A->text(), N->NazevVNabidce());
    EXPECT_EQ(A->shortcut(), QKeySequence(N->Klavesa()));
    EXPECT_FALSE(A->icon().isNull());
    EXPECT_EQ(IconPixels(A->icon()), IconPixels(N->Ikona()));
    A->trigger();
    QTest::mouseMove(Main.DXD_Main, Centre({2, 3}));
    EXPECT_EQ(Main.L_Bunka->text(), N->Stav({2, 3}));
    QTest::mouseMove(Main.DXD_Main, Centre({1, 1}));
  }
}

// A tool class of the test's own: "Zkusit" on the key Z with a green icon; it keeps the right
// button for the tool that frees cells, and counts its presses.
class TNastrojZkusit final : public orvela::TNastroj {
 public:
  using TNastroj::TNastroj;
  const char* Jmeno() const override { return "PM_Zkusit"; }
  const char* Zdroj() const override { return "Zkusit"; }
  QIcon Ikona() const override {
    QPixmap Obraz(16, 16);
    Obraz.fill(Qt::green);
    return QIcon(Obraz);
  }
  int Klavesa() const override { return Qt::Key_Z; }
  QString Stav(TPoint Bunka) const override {
    return QStringLiteral("Zkusit na %1").arg(Bunka.X * 100 + Bunka.Y);
  }
  void Press(const orvela::TUdalost&) override { ++Stisky; }
  int Stisky = 0;
};

// Added to a tool manager in any order, a new tool class and the product's own get each their
// own action (caption, key, icon), and the manager finds the selection tool and the tool that
// frees cells with the right button by asking the tools.
TEST_F(ToolsTest, ANewToolGetsItsOwnActionWhateverTheOrderOfAdding) {
  using TVyroba = std::function<std::unique_ptr<orvela::TNastroj>(orvela::TKontextNastroju&)>;
  const std::vector<TVyroba> Vyroby = {
      [](orvela::TKontextNastroju& K) { return std::make_unique<TNastrojZkusit>(K); },
      [](orvela::TKontextNastroju& K) { return std::make_unique<orvela::TNastrojVybrat>(K); },
      [](orvela::TKontextNastroju& K) {
        return std::make_unique<orvela::TNastrojMalovani>(K, u'.');
      },
      [](orvela::TKontextNastroju& K) { return std::make_unique<orvela::TNastrojCara>(K); },
  };
  struct TOcekavani {
    const char* Jmeno;
    const char* Popis;
    Qt::Key Klavesa;
  };
  const std::vector<TOcekavani> Ocekavane = {{"PM_Zkusit", "Zkusit", Qt::Key_Z},
                                             {"PM_Vybrat", "Vybrat", Qt::Key_S},
                                             {"PM_DrawVolno", "Kreslit volno", Qt::Key_E},
                                             {"PM_DrawCara", "Cara", Qt::Key_L}};
  for (std::size_t Prvni = 0; Prvni < Vyroby.size(); ++Prvni) {
    SCOPED_TRACE("first added: " + std::to_string(Prvni));
    MakeMaze({"&.....", "..XX..", ".....#"});
    QMenu Menu;
    orvela::TKontextNastroju Kontext;
    Kontext.Dokument = &Main.Dokument;
    Kontext.Nahled = [] {};
    Kontext.Varuj = [](const QString&) {};
    orvela::TSpravceNastroju Spravce(std::move(Kontext), nullptr);
    for (std::size_t I = 0; I < Vyroby.size(); ++I) {
      Spravce.Add(Vyroby[(Prvni + I) % Vyroby.size()](Spravce.Kontext()), &Menu);
    }
    const QList<QAction*> Akce = Menu.actions();
    ASSERT_EQ(Akce.size(), static_cast<qsizetype>(Vyroby.size()));
    EXPECT_TRUE(Akce.front()->isChecked());
    for (std::size_t I = 0; I < Vyroby.size(); ++I) {
      const TOcekavani& O = Ocekavane[(Prvni + I) % Vyroby.size()];
      QAction* A = Akce[static_cast<qsizetype>(I)];
      SCOPED_TRACE(O.Jmeno);
      const orvela::TNastroj* N = Spravce.Nastroj(A);
      ASSERT_NE(N, nullptr);
      EXPECT_EQ(A->objectName(), QString::fromLatin1(O.Jmeno));
      EXPECT_EQ(A->text(), QString::fromLatin1(O.Popis));
      EXPECT_EQ(A->shortcut(), QKeySequence(O.Klavesa));
      EXPECT_EQ(IconPixels(A->icon()), IconPixels(N->Ikona()));
    }
    // The new tool's action shows its own green icon, and the label its own status text.
    QAction* Zkusit = Akce[static_cast<qsizetype>((Vyroby.size() - Prvni) % Vyroby.size())];
    ASSERT_EQ(Zkusit->objectName(), QStringLiteral("PM_Zkusit"));
    EXPECT_EQ(IconPixels(Zkusit->icon()).pixel(8, 8), qRgb(0, 255, 0));
    ASSERT_NE(Spravce.Vybrat(), nullptr);
    EXPECT_STREQ(Spravce.Vybrat()->Jmeno(), "PM_Vybrat");
    // With the new tool current, a left press is its own, and the right button frees a wall
    // through "Kreslit volno", which the manager finds among its tools.
    Zkusit->trigger();
    ASSERT_TRUE(Zkusit->isChecked());
    EXPECT_EQ(Spravce.PopisBunky({2, 1}), QStringLiteral("Zkusit na 201"));
    auto* Nastroj = static_cast<TNastrojZkusit*>(Spravce.Nastroj(Zkusit));
    Spravce.MouseDown({{3, 1}, Qt::LeftButton, Qt::NoModifier});
    Spravce.MouseUp({{3, 1}, Qt::LeftButton, Qt::NoModifier});
    EXPECT_EQ(Nastroj->Stisky, 1);
    EXPECT_EQ(CellOf({3, 1}), u'X');
    Spravce.MouseDown({{3, 1}, Qt::RightButton, Qt::NoModifier});
    Spravce.MouseUp({{3, 1}, Qt::RightButton, Qt::NoModifier});
    EXPECT_EQ(Nastroj->Stisky, 1);
    EXPECT_EQ(CellOf({3, 1}), u'.');
    EXPECT_EQ(CellOf({2, 1}), u'X');
  }
}

// The standard keys of "Soubor" run their commands.
TEST_F(ToolsTest, StandardShortcutsRunTheFileCommands) {
  MakeOpen();
  Dialogs.SaveAnswers.push_back(Dir.filePath(QStringLiteral("k.txt")));
  QTest::keyClick(&Main, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(QFile::exists(Dir.filePath(QStringLiteral("k.txt"))));
  QTest::mouseClick(Main.DXD_Main, Qt::LeftButton, Qt::NoModifier, Centre({3, 3}));
  QTest::keyClick(&Main, Qt::Key_S, Qt::ControlModifier);  // saved under its name
  EXPECT_EQ(Main.windowTitle(), QStringLiteral("k.txt[*] \u2014 Orvela"));
  EXPECT_FALSE(Main.isWindowModified());
  Dialogs.OpenAnswers.push_back(std::nullopt);
  QTest::keyClick(&Main, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(Dialogs.OpenProposed.size(), 1u);
  QTest::keyClick(&Main, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(Main.isVisible());
}

}  // namespace

}  // namespace ui_test
