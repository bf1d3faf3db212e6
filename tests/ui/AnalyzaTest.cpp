// The searches of "Analyza", the generated maze and the exported picture, through the real
// window on the offscreen platform.
#include <QAction>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "maze/Hlidky.h"
#include "tests/support/ModalRun.h"
#include "tests/ui/MainFixture.h"
#include "ui/Generovani.h"
#include "ui/OrvelaPos.h"

namespace ui_test {
namespace {

using orvela::TPoint;

// This is only the RGB part, with no alpha byte, which is the form CellColour results are compared
// in.
inline constexpr QRgb YellowPx = 0xFFFF00;

// Each test gets a main window that has a position dialog, plus its own temporary folder for
// exported files.
class AnalyzaTest : public MainWindowTest {
 protected:
  AnalyzaTest() {
    // The position dialog is handed to the window before any command runs.
    Main.F_OrvelaPos = &Pozice;
    EXPECT_TRUE(Dir.isValid());
  }
  QString PathOf(const char* Name) const { return Dir.filePath(QString::fromLatin1(Name)); }
  // The dialog of "Generovat bludiste..." answered with the size X x Y.
  testing_support::TModalRun Generate(const char* X, const char* Y) {
    // Generate triggers the menu command, and RunModal fills in and confirms the dialog while it
    // is shown modally. The returned TModalRun reports whether the dialog had to be forced closed.
    orvela::TF_Generovani& Dialog = *Main.F_Generovani;
    return testing_support::RunModal(
        Dialog, [&] { Main.MI_Generate->trigger(); },
        [&] {
          Dialog.E_X->setText(QString::fromLatin1(X));
          Dialog.E_Y->setText(QString::fromLatin1(Y));
          QTest::mouseClick(Dialog.B_Generovat, Qt::LeftButton);
        });
  }

  // The dialog is built on the window's document and on the data of its current view, with the
  // window as its parent.
  orvela::TF_OrvelaPos Pozice{Main.Dokument, Main.Pohled->Zobrazeni().Data, &Main};
  QTemporaryDir Dir;
};

// This test checks that the file menu keeps its older entries in order, with the two new ones
// placed in front of them.
TEST_F(AnalyzaTest, NewItemsComeAfterTheExistingOnes) {
  std::vector<std::string> Soubor;
  for (const QAction* A : Main.Soubor1->actions()) {
    Soubor.push_back(A->isSeparator() ? "-" : A->text().toStdString());
  }
  EXPECT_EQ(Soubor, (std::vector<std::string>{"Novy", "Generovat bludiste...", "-", "Otevrit",
                                              "Ulozit", "Ulozit jako...", "Exportovat obrazek...",
                                              "Exportovat animaci...", "Posledni soubory", "-",
                                              "Konec", "-", "Tisk..."}));
  const QList<QAction*> Bar = Main.MM_Main->actions();
  // The menu bar must have seven entries, with Analyza placed right after Dokumentace.
  ASSERT_EQ(Bar.size(), 7);
  EXPECT_EQ(Bar[3], Main.Dokumentace1);
  EXPECT_EQ(Bar[4], Main.MM_Analyza->menuAction());
  EXPECT_EQ(Bar[4]->text(), QStringLiteral("Analyza"));
  // The level design's commands follow the two searches.
  ASSERT_EQ(Main.MM_Analyza->actions().size(), 9);
  EXPECT_EQ(Main.MM_Analyza->actions()[0], Main.MI_FindPrekazky);
  EXPECT_EQ(Main.MI_FindPrekazky->text(), QStringLiteral("Nejmene prekazek k odstraneni"));
  EXPECT_EQ(Main.MM_Analyza->actions()[1], Main.MI_FindBezpecnaCesta);
  EXPECT_EQ(Main.MI_FindBezpecnaCesta->text(), QStringLiteral("Cesta mimo zvedy"));
  std::vector<std::string> Navrh;
  for (int I = 2; I < 9; ++I) {
    Navrh.push_back(Main.MM_Analyza->actions()[I]->text().toStdString());
  }
  EXPECT_EQ(Navrh,
            (std::vector<std::string>{"Prubeh hledani cesty", "Dosah v case", "Nebezpecna mista",
                                      "Hrat", "Napoveda", "Ulozit reseni", "Prehrat reseni"}));
}

// In this maze, the only way from the heroine at (0,0) to the television at (5,0) is along row 0.
// It crosses the wall at (2,0) and the 'Q' at (4,0), so the count is 2. Free route cells are drawn
// aqua and cells to clear are drawn yellow.
TEST_F(AnalyzaTest, PrekazkyDrawsTheRouteAndItsObstaclesAndCountsThem) {
  MakeMaze({
      "&.X.Q#",
      "XXXXXX",
  });
  Main.MI_FindPrekazky->trigger();
  EXPECT_TRUE(Dialogs.Boxes.empty());
  EXPECT_EQ(Main.L_DelkaCesty->text(), QStringLiteral("Prekazek k odstraneni: 2"));
  EXPECT_EQ(CellColour({1, 0}), AquaPx);
  EXPECT_EQ(CellColour({2, 0}), YellowPx);  // a wall to clear
  EXPECT_EQ(CellColour({3, 0}), AquaPx);
  EXPECT_EQ(CellColour({4, 0}), YellowPx);  // an obstacle that is no wall
  // A wall that is not on the route keeps the wall colour.
  EXPECT_EQ(CellColour({2, 1}), RedPx);
  // The television's glyph sits on an aqua background, so its cell is drawn as part of the route.
  EXPECT_TRUE(GlyphAt(TelevizorGlyph, 51, 1, Solid(AquaPx)));
  EXPECT_TRUE(ReleasedAndPresented());
  // An open maze needs nothing cleared.
  Main.Dokument.Bludiste->Pole[2][0] = u'.';
  Main.Dokument.Bludiste->Pole[4][0] = u'.';
  Main.MI_FindPrekazky->trigger();
  EXPECT_EQ(Main.L_DelkaCesty->text(), QStringLiteral("Prekazek k odstraneni: 0"));
  EXPECT_EQ(CellColour({2, 0}), AquaPx);
}

// The empty maze of start-up has no way, so the command shows the warning and presents nothing
// new.
TEST_F(AnalyzaTest, OutOfRangeWarnsAsTheFindPathCommandDoes) {
  const int Before = Presents();
  Main.MI_FindPrekazky->trigger();  // the empty maze of start-up
  ASSERT_EQ(Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(Dialogs.Boxes[0].Text, QStringLiteral("Cesta nenalezena!"));
  EXPECT_EQ(Dialogs.Boxes[0].Caption, QStringLiteral("Varovani"));
  EXPECT_EQ(Dialogs.Boxes[0].Flags, platform::MB_ICONWARNING);
  EXPECT_EQ(Presents(), Before);
}

// A corridor where the scout walks from (3, 0) down into the side cell (3, 1) and back: the
// heroine must wait for it.
class BezpecnaTest : public AnalyzaTest {
 protected:
  // The second argument places one scout at (3,0) with the move string "v".
  void MakeCorridorWithScout() {
    MakeMaze(
        {
            "&.....#",
            "XXX.XXX",
        },
        {{{3, 0}, u"v"}});
  }
};

TEST_F(BezpecnaTest, WholeWayThenStepsWithTheScoutsThenBack) {
  MakeCorridorWithScout();
  Main.MI_FindBezpecnaCesta->trigger();
  ASSERT_TRUE(Dialogs.Boxes.empty());
  // After this search, the step buttons are driven by the safe way's timeline.
  const auto* Osa = dynamic_cast<const orvela::TOsaBezpecne*>(Main.RizeniKroku.Osa());
  ASSERT_NE(Osa, nullptr);
  const orvela::TBezpecnaCesta& Way = Osa->Cesta();
  // The way from (0,0) to (6,0) needs at least 6 steps, and more if the heroine waits.
  ASSERT_GE(Way.Kroku, 6);
  EXPECT_EQ(Main.L_DelkaCesty->text(), QStringLiteral("Kroku mimo zvedy: %1").arg(Way.Kroku));
  for (int X = 1; X <= 5; ++X) {
    EXPECT_EQ(CellColour({X, 0}), AquaPx) << X;
  }
  EXPECT_TRUE(ReleasedAndPresented());

  const orvela::TZved Scout = Main.Pohled->Zobrazeni().Data.Zvedove[0];
  // The loop clicks Kroku + 2 times. The last click is one past the end, and Shown is clamped to
  // Kroku to check that Vpred stays on the final step.
  for (int T = 0; T <= Way.Kroku + 1; ++T) {
    Click(Main.B_Vpred);
    const int Shown = std::min(T, Way.Kroku);
    EXPECT_EQ(Main.L_AktualniKrok->text(), QString::number(Shown));
    const TPoint Her = Way.Body[static_cast<std::size_t>(Shown)];
    const TPoint It = orvela::ZvedNaKroku(Scout, Shown);
    // At every step, the heroine and the scout stand on different cells.
    EXPECT_NE(Her, It);
    EXPECT_EQ(CellColour(It), MaroonPx) << "step " << Shown;
    // The start and end cells are left out because the figures' glyphs are drawn on them.
    if (Her != TPoint{0, 0} && Her != TPoint{6, 0}) {
      EXPECT_EQ(CellColour(Her), AquaPx) << "step " << Shown;
    }
    EXPECT_TRUE(ReleasedAndPresented());
  }
  // Kroku + 1 clicks on Vzad take the step from Kroku back down to -1.
  for (int T = Way.Kroku; T >= 0; --T) {
    Click(Main.B_Vzad);
  }
  EXPECT_EQ(Main.L_AktualniKrok->text(), QStringLiteral("-1"));
  for (int X = 1; X <= 5; ++X) {
    EXPECT_EQ(CellColour({X, 0}), AquaPx) << X;
  }
  // "Vykreslit" returns the step buttons to the patrols.
  Click(Main.B_Paint);
  Click(Main.B_Vpred);
  EXPECT_EQ(Main.L_AktualniKrok->text(), QStringLiteral("0"));
  // Once the view is repainted, step 0 shows the scout at its first cell, and the way's aqua is
  // gone.
  EXPECT_EQ(CellColour({3, 1}), MaroonPx);  // the patrol's first cell
  EXPECT_EQ(CellColour({1, 0}), WhitePx);
}

// Running the normal search afterwards hands the step buttons back to Hledani. The 7 x 1 corridor
// gives a path of 7 cells.
TEST_F(BezpecnaTest, FindPathAlsoEndsTheWaysSteps) {
  MakeCorridorWithScout();
  Main.MI_FindBezpecnaCesta->trigger();
  Main.MI_FindCesta->trigger();
  EXPECT_EQ(Main.RizeniKroku.Druh(), orvela::TRizeniKroku::TDruh::Hledani);
  EXPECT_EQ(Main.L_DelkaCesty->text(), QStringLiteral("Delka cesty: 7"));
}

// The second scout has an empty move string and stands on the heroine's start, so no step is ever
// safe.
TEST_F(BezpecnaTest, NoWayWarnsAndDrawsNothing) {
  // The corridor's scout, and one more on her start cell.
  MakeMaze(
      {
          "&.....#",
          "XXX.XXX",
      },
      {{{3, 0}, u"v"}, {{0, 0}, u""}});
  const int Before = Presents();
  Main.MI_FindBezpecnaCesta->trigger();
  ASSERT_EQ(Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(Dialogs.Boxes[0].Text, QStringLiteral("Bezpecna cesta nenalezena!"));
  EXPECT_EQ(Dialogs.Boxes[0].Caption, QStringLiteral("Varovani"));
  EXPECT_EQ(Dialogs.Boxes[0].Flags, platform::MB_ICONWARNING);
  EXPECT_EQ(Presents(), Before);
  // A failed search leaves the step control as it was.
  EXPECT_EQ(Main.RizeniKroku.Druh(), orvela::TRizeniKroku::TDruh::Hledani);
}

TEST_F(AnalyzaTest, GenerateMakesAPerfectMazeOfTheSizeAndAFreshOneEachTime) {
  ASSERT_FALSE(Generate("21", "15").ForcedClose);
  EXPECT_EQ(Main.F_Generovani->windowTitle(), QStringLiteral("Generovat bludiste"));
  const orvela::TBludisteData First = Main.Pohled->Zobrazeni().Data;
  EXPECT_EQ(First.Sirka, 21);
  EXPECT_EQ(First.Vyska, 15);
  EXPECT_EQ(First.OrvelaX, 0);
  EXPECT_EQ(First.OrvelaY, 0);
  int Free = 0;
  int Joints = 0;
  for (int X = 0; X < 21; ++X) {
    for (int Y = 0; Y < 15; ++Y) {
      const bool F = First.Pole[X][Y] == u'.';
      Free += F;
      Joints += F && X + 1 < 21 && First.Pole[X + 1][Y] == u'.';
      Joints += F && Y + 1 < 15 && First.Pole[X][Y + 1] == u'.';
    }
  }
  // Each free pair of neighbours is counted once, through the right and lower neighbour. A
  // connected set of cells with no cycles has exactly one joint fewer than it has cells.
  EXPECT_EQ(Joints, Free - 1);  // a tree: with all rooms free, one way between any two cells
  EXPECT_GT(Main.Dokument.Bludiste->FindCesta().Delka, 0);
  EXPECT_EQ(Main.windowTitle(), QStringLiteral("Orvela*")) << "a generated maze is unsaved";
  // This queues the answer Ne for the question the unsaved maze raises, and the second generation
  // still replaces the maze.
  Dialogs.QuestionAnswers.push_back(platform::TOdpoved::Ne);
  ASSERT_FALSE(Generate("21", "15").ForcedClose);
  EXPECT_FALSE(orvela::StejnyObsah(First, Main.Pohled->Zobrazeni().Data));
}

// A width of 81 is refused with a box while the dialog stays open, and Storno then closes it with
// the maze untouched.
TEST_F(AnalyzaTest, GenerateRefusesSizesAsNovyDoes) {
  orvela::TF_Generovani& Dialog = *Main.F_Generovani;
  testing_support::RunModal(
      Dialog, [&] { Main.MI_Generate->trigger(); },
      [&] {
        Dialog.E_X->setText(QStringLiteral("81"));
        QTest::mouseClick(Dialog.B_Generovat, Qt::LeftButton);
        EXPECT_TRUE(Dialog.isVisible());
        QTest::mouseClick(Dialog.B_Storno, Qt::LeftButton);
      });
  ASSERT_EQ(Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(Dialogs.Boxes[0].Text, QStringLiteral("Neplatne rozmery!"));
  EXPECT_EQ(Main.Pohled->Zobrazeni().Data.Sirka, 0);
}

TEST_F(AnalyzaTest, ExportWritesTheSurfaceAsShownAndReportsAFailure) {
  MakeCorridor();
  Main.MI_FindCesta->trigger();
  Dialogs.SaveAnswers.push_back(PathOf("view.png"));
  Main.MI_Export->trigger();
  EXPECT_TRUE(Dialogs.Boxes.empty());
  QImage Written(PathOf("view.png"));
  ASSERT_FALSE(Written.isNull());
  // Both images are converted to RGB32 so that only their pixels are compared, not their formats.
  EXPECT_EQ(Written.convertToFormat(QImage::Format_RGB32),
            Back().convertToFormat(QImage::Format_RGB32));
  // The first export dialog offers no name.
  EXPECT_EQ(Dialogs.SaveProposed.back(), QString());

  Dialogs.SaveAnswers.push_back(PathOf("no-such-folder/view.png"));
  Main.MI_Export->trigger();
  ASSERT_EQ(Dialogs.Boxes.size(), 1u);
  EXPECT_TRUE(Dialogs.Boxes[0].Text.startsWith(
      QStringLiteral("Obrazek \"%1\" nelze ulozit: ").arg(PathOf("no-such-folder/view.png"))));
  EXPECT_EQ(Dialogs.Boxes[0].Caption, QStringLiteral("Chyba"));
  EXPECT_EQ(Dialogs.Boxes[0].Flags, platform::MB_ICONERROR);
  // The failed export still offers the name chosen the time before.
  EXPECT_EQ(Dialogs.SaveProposed.back(), PathOf("view.png"));
}

}  // namespace
}  // namespace ui_test
