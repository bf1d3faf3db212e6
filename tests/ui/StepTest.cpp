// The step buttons: where the step goes from each step, and what each step shows, in path
// mode and in patrol mode.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <string>

#include "tests/ui/MainFixture.h"

namespace ui_test {
namespace {

// The four mazes that the step cases run on.
enum class TMaze { Corridor, Neighbours, Patrol, Walled };

struct TStepCase {
  const char* Name;
  TMaze Maze;
  bool SearchFirst;     // "Nalezt cestu" pressed once before the steps
  const char* Presses;  // '+' is "Vpred", '-' is "Vzad"
  int Krok;             // the step reached
  size_t Warnings;      // "Cesta nenalezena!" boxes raised by the presses
  // Defaults to true, so only the cases whose search never finds the path need to list it.
  bool Found = true;    // whether any search has found the maze's path by the end
};

// gtest prints a failing parameter by its Name alone.
void PrintTo(const TStepCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

// Example: the corridor path has 7 cells, so seven '+' presses reach step 6, and the eighth press
// in PathPastTheLastCell stays at 6. '-' from step 0 or -1 ends at -1. In the Walled maze, each
// press raises one warning and the step stays at -1.
const TStepCase StepCases[] = {
    {"PathForwardFromStart", TMaze::Corridor, true, "+", 0, 0},
    {"PathForwardBeforeAnySearch", TMaze::Corridor, false, "+", -1, 0},
    {"PathBackFromStart", TMaze::Corridor, true, "-", -1, 0},
    {"PathForwardThrice", TMaze::Corridor, true, "+++", 2, 0},
    {"PathBackAfterThree", TMaze::Corridor, true, "+++-", 1, 0},
    {"PathToTheLastCell", TMaze::Corridor, true, "+++++++", 6, 0},
    {"PathPastTheLastCell", TMaze::Corridor, true, "++++++++", 6, 0},
    {"PathBackFromTheLastCell", TMaze::Corridor, true, "+++++++-", 5, 0},
    {"PathBackFromZero", TMaze::Corridor, true, "+-", -1, 0},
    {"PathBackTwiceFromZero", TMaze::Corridor, true, "+--", -1, 0},
    {"NeighboursHeroineCell", TMaze::Neighbours, true, "+", 0, 0},
    {"NeighboursTelevisionCell", TMaze::Neighbours, true, "++", 1, 0},
    {"NeighboursStayOnTheTelevision", TMaze::Neighbours, true, "+++", 1, 0},
    {"PatrolForwardFromStart", TMaze::Patrol, true, "+", 0, 0},
    {"PatrolForwardBeforeAnySearch", TMaze::Patrol, false, "+", 0, 0, false},
    {"PatrolBackFromStart", TMaze::Patrol, true, "-", -1, 0},
    {"PatrolStepOffTheSurface", TMaze::Patrol, true, "++", 1, 0},
    {"PatrolAfterTheShortPatrolEnds", TMaze::Patrol, true, "++++", 3, 0},
    {"PatrolEightPresses", TMaze::Patrol, true, "++++++++", 7, 0},
    {"PatrolNinePresses", TMaze::Patrol, true, "+++++++++", 7, 0},
    {"PatrolBackFromSeven", TMaze::Patrol, true, "++++++++-", 6, 0},
    {"PatrolBackFromZero", TMaze::Patrol, true, "+-", -1, 0},
    {"NoPathForward", TMaze::Walled, true, "+", -1, 1, false},
    {"NoPathBack", TMaze::Walled, true, "-", -1, 1, false},
    {"NoPathBothWays", TMaze::Walled, false, "+-", -1, 2, false},
};

class StepTest : public MainWindowTest, public ::testing::WithParamInterface<TStepCase> {
 protected:
  // Builds the case's maze in the document; the caller paints it afterwards.
  void Build(TMaze Maze) {
    switch (Maze) {
      case TMaze::Corridor:
        MakeCorridor();
        break;
      case TMaze::Neighbours:
        MakeMaze({"&#"});
        break;
      case TMaze::Patrol:
        MakePatrol();
        break;
      case TMaze::Walled:
        MakeMaze({"&X#"});
        break;
    }
  }

  // Path cells (aqua) and patrol cells (maroon) shown at step Krok.
  static std::pair<TCells, TCells> Shown(TMaze Maze, int Krok) {
    // At step -1 the whole path or patrol is expected. At a step k only that step's cells are
    // expected. The Walled maze expects nothing.
    switch (Maze) {
      case TMaze::Corridor:
        return {Krok < 0 ? CorridorPath() : TCells{CorridorStep(Krok)}, {}};
      case TMaze::Neighbours:
        // The Neighbours path is the two cells (0,0) and (1,0); step K shows only cell (K,0).
        return {Krok < 0 ? TCells{{0, 0}, {1, 0}} : TCells{{Krok, 0}}, {}};
      case TMaze::Patrol:
        return {{}, Krok < 0 ? WholePatrol() : PatrolStep(Krok)};
      case TMaze::Walled:
        break;
    }
    return {};
  }

  static const char* LengthText(TMaze Maze, bool Found) {
    // If no search has found a path, the label keeps its object name; the Walled maze always ends
    // here.
    if (!Found) {
      return "L_DelkaCesty";
    }
    switch (Maze) {
      case TMaze::Corridor:
        return "Delka cesty: 7";
      case TMaze::Neighbours:
        return "Delka cesty: 2";
      case TMaze::Patrol:
        return "Delka cesty: 10";
      case TMaze::Walled:
        break;
    }
    return "L_DelkaCesty";
  }
};

TEST_P(StepTest, ReachesTheStepAndShowsItsCells) {
  const TStepCase& Case = GetParam();
  Build(Case.Maze);
  // Painting first makes the steps run over a drawn maze. The boxes are cleared after the optional
  // search, so only the boxes raised by the presses are counted.
  Click(Main.B_Paint);
  if (Case.SearchFirst) {
    Click(Main.B_FindCesta);
  }
  Dialogs.Boxes.clear();

  // Every press must release and present exactly one picture. This includes presses that leave the
  // step unchanged or raise a warning.
  for (const char Press : std::string(Case.Presses)) {
    const int Released = Releases();
    const int Presented = Presents();
    Click(Press == '+' ? Main.B_Vpred : Main.B_Vzad);
    EXPECT_TRUE(ReleasedAndPresented());
    EXPECT_EQ(Releases() - Released, Presents() - Presented);
    EXPECT_EQ(Presents() - Presented, 1) << "one picture a step, drawn afresh";
  }

  EXPECT_EQ(Main.AktualniKrok(), Case.Krok);
  EXPECT_EQ(Main.L_AktualniKrok->text(), QString::number(Case.Krok));
  EXPECT_EQ(Main.L_DelkaCesty->text(), LengthText(Case.Maze, Case.Found));
  // An ASSERT is used here so the loop below never checks boxes when their count is wrong.
  ASSERT_EQ(Dialogs.Boxes.size(), Case.Warnings);
  for (const testing_support::TRecordedBox& Box : Dialogs.Boxes) {
    EXPECT_EQ(Box.Text, "Cesta nenalezena!");
    EXPECT_EQ(Box.Caption, "Varovani");
    EXPECT_EQ(Box.Flags, platform::MB_ICONWARNING);
  }

  const auto [Aqua, Maroon] = Shown(Case.Maze, Case.Krok);
  // For the patrol maze, the cells in BeyondPatrolMaze are passed to ViewShows as well.
  const TCells Extra = Case.Maze == TMaze::Patrol ? BeyondPatrolMaze() : TCells{};
  EXPECT_TRUE(ViewShows(Aqua, Maroon, Extra));
  // Both icons are drawn again over whatever their cells show.
  const auto Under = [&](orvela::TPoint Cell) {
    return Aqua.count(Cell) != 0 ? Solid(AquaPx)
                                 : PlainGrid(Main.Pohled->Zobrazeni().Data.Sirka,
                                             Main.Pohled->Zobrazeni().Data.Vyska);
  };
  const orvela::TPoint Orvela{Main.Pohled->Zobrazeni().Data.OrvelaX,
                              Main.Pohled->Zobrazeni().Data.OrvelaY};
  const orvela::TPoint Televizor{Main.Pohled->Zobrazeni().Data.TelevizorX,
                                 Main.Pohled->Zobrazeni().Data.TelevizorY};
  // Cells are 10 pixels apart and a glyph starts one pixel in from its cell, so for cell (2,0) the
  // glyph is checked at pixel (21,1).
  EXPECT_TRUE(GlyphAt(OrvelaGlyph(), 10 * Orvela.X + 1, 10 * Orvela.Y + 1, Under(Orvela)));
  EXPECT_TRUE(
      GlyphAt(TelevizorGlyph, 10 * Televizor.X + 1, 10 * Televizor.Y + 1, Under(Televizor)));
  if (Case.Maze == TMaze::Patrol && Case.Krok >= 0) {
    // By the same 10-pixel spacing, pixel (41,31) is the first inner pixel of cell (4,3); it must
    // be plain maroon once the patrol is being stepped.
    EXPECT_EQ(Pixel(41, 31), MaroonPx) << "the scout without moves hides its glyph";
  }
}

// Each case's Name becomes the test name, so all names must be unique and valid gtest identifiers.
INSTANTIATE_TEST_SUITE_P(Steps, StepTest, ::testing::ValuesIn(StepCases),
                         [](const ::testing::TestParamInfo<TStepCase>& Info) {
                           return std::string(Info.param.Name);
                         });

using StepEdgeTest = MainWindowTest;

TEST_F(StepEdgeTest, RightAfterStartUpBothButtonsWarnAndShowTheEmptyMaze) {
  Click(Main.B_Paint);
  // The reference is the main window's back buffer after it has painted an empty maze.
  const QImage EmptyMaze = Back();
  for (QPushButton* Button : {Main.B_Vpred, Main.B_Vzad}) {
    SCOPED_TRACE(Button->text().toStdString());
    // A new window is made for each button, so each press starts from the start-up state and is
    // not affected by the press on the other button.
    orvela::TF_Main Fresh;
    Fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Fresh));
    Dialogs.Boxes.clear();
    QTest::mouseClick(Button == Main.B_Vpred ? Fresh.B_Vpred : Fresh.B_Vzad, Qt::LeftButton);
    ASSERT_EQ(Dialogs.Boxes.size(), 1u);
    EXPECT_EQ(Dialogs.Boxes[0].Text, "Cesta nenalezena!");
    EXPECT_EQ(Fresh.L_AktualniKrok->text(), "-1");
    EXPECT_EQ(Fresh.L_DelkaCesty->text(), "L_DelkaCesty");
    // Both the surface's stored image and an on-screen grab, converted to RGB32, must equal the
    // empty-maze picture.
    EXPECT_EQ(platform::WrapImage(std::as_const(Fresh.DXD_Main->Surface().Image())), EmptyMaze);
    EXPECT_EQ(Fresh.DXD_Main->grab().toImage().convertToFormat(QImage::Format_RGB32), EmptyMaze);
  }
}

TEST_F(StepEdgeTest, StepOutsideTheStoredPathShowsNoCell) {
  MakeCorridor();
  Click(Main.B_Paint);
  Click(Main.B_FindCesta);
  Click(Main.B_Vpred);
  Click(Main.B_Vpred);
  Click(Main.B_Vpred);
  ASSERT_EQ(Main.AktualniKrok(), 2);
  // The maze changes without a reset of the step, and the next search finds nothing.
  Main.Dokument.Bludiste->Pole[1][2] = u'X';
  Click(Main.B_FindCesta);
  ASSERT_EQ(Main.Pohled->Zobrazeni().Cesta.Delka, -1);
  // With step 2 and no stored path, "Vpred" keeps the step, shows no path cell, and still releases
  // and presents a picture.
  Click(Main.B_Vpred);
  EXPECT_EQ(Main.AktualniKrok(), 2);
  EXPECT_EQ(Main.L_AktualniKrok->text(), "2");
  EXPECT_TRUE(ViewShows({}, {}));
  EXPECT_TRUE(ReleasedAndPresented());
}

TEST_F(StepEdgeTest, RedrawAfterSteppingDropsTheStepButKeepsThePath) {
  MakeCorridor();
  Click(Main.B_Paint);
  Click(Main.B_FindCesta);
  Click(Main.B_Vpred);
  Click(Main.B_Vpred);
  // Painting again resets the step to -1 but keeps both the stored path of length 7 and the length
  // label.
  Click(Main.B_Paint);
  EXPECT_EQ(Main.AktualniKrok(), -1);
  EXPECT_EQ(Main.L_AktualniKrok->text(), "-1");
  EXPECT_TRUE(ViewShows({}, {}));
  EXPECT_EQ(Main.L_DelkaCesty->text(), "Delka cesty: 7");
  EXPECT_EQ(Main.Pohled->Zobrazeni().Cesta.Delka, 7);
  // The kept path goes on: "Vpred" starts again from its first cell.
  Click(Main.B_Vpred);
  EXPECT_EQ(Main.AktualniKrok(), 0);
  EXPECT_TRUE(ViewShows({CorridorStep(0)}, {}));
}

// A new maze is painted while the corridor path found earlier is still stored.
TEST_F(StepEdgeTest, StepsWalkThePreviousPathOverANewMaze) {
  MakeCorridor();
  Click(Main.B_Paint);
  Click(Main.B_FindCesta);
  MakeMaze({"....", "...&", "#..."});
  Click(Main.B_Paint);
  // The steps still walk the stored corridor path: four presses reach step 3 and show the
  // corridor's fourth cell.
  for (int K = 0; K < 4; ++K) {
    Click(Main.B_Vpred);
  }
  EXPECT_EQ(Main.AktualniKrok(), 3);
  EXPECT_TRUE(ViewShows({CorridorStep(3)}, {}));
  // Back to -1 searches the new maze and replaces the old path.
  for (int K = 0; K < 4; ++K) {
    // Stepping back to -1 runs a new search on the current maze, which replaces the stored path
    // with one of length 5.
    Click(Main.B_Vzad);
  }
  EXPECT_EQ(Main.AktualniKrok(), -1);
  EXPECT_EQ(Main.Pohled->Zobrazeni().Cesta.Delka, 5);
  EXPECT_EQ(Main.L_DelkaCesty->text(), "Delka cesty: 5");
}

}  // namespace
}  // namespace ui_test
