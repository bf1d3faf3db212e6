// The find-path command: the length label, the aqua path or the maroon patrols over the last
// redraw, and the warning when there is no path.
#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "tests/ui/MainFixture.h"

namespace ui_test {
namespace {

using PathTest = MainWindowTest;

// After a redraw, the search on the corridor gives a length of 7. The view shows the whole path.
// The step is reset to -1, which stands for the whole timeline rather than one step, and no dialog
// opens.
TEST_F(PathTest, PathCellsTurnAquaUnderTheIcons) {
  MakeCorridor();
  Click(Main.B_Paint);
  // The counts are read after the redraw, so the checks below compare only the search's own single
  // release and present.
  const int Released = Releases();
  const int Presented = Presents();
  Click(Main.B_FindCesta);
  EXPECT_EQ(Main.L_DelkaCesty->text(), "Delka cesty: 7");
  EXPECT_EQ(Main.Pohled->Zobrazeni().Cesta.Delka, 7);
  EXPECT_TRUE(ViewShows(CorridorPath(), {}));
  // The icons must sit on an aqua ground, which shows the path cells are filled beneath the glyphs
  // rather than painted over them.
  EXPECT_TRUE(GlyphAt(OrvelaGlyph(), 1, 1, Solid(AquaPx)));
  EXPECT_TRUE(GlyphAt(TelevizorGlyph, 1, 21, Solid(AquaPx)));
  EXPECT_EQ(Releases(), Released + 1);
  EXPECT_EQ(Presents(), Presented + 1);
  EXPECT_TRUE(ReleasedAndPresented());
  EXPECT_EQ(Main.AktualniKrok(), -1);
  EXPECT_EQ(Main.L_AktualniKrok->text(), "-1");
  EXPECT_TRUE(Dialogs.Boxes.empty());
}

TEST_F(PathTest, MenuCommandDrawsWhatTheButtonDraws) {
  MakeCorridor();
  Click(Main.B_Paint);
  Click(Main.B_FindCesta);
  // The button's picture is the reference. The menu item must produce the same picture after a
  // fresh redraw, and so must a repeated search without one.
  const QImage ByButton = Back();
  Click(Main.B_Paint);
  Main.MI_FindCesta->trigger();
  EXPECT_EQ(Back(), ByButton);
  // A second search draws the same path over the same picture.
  Main.MI_FindCesta->trigger();
  EXPECT_EQ(Back(), ByButton);
  EXPECT_EQ(Main.L_DelkaCesty->text(), "Delka cesty: 7");
}

TEST_F(PathTest, DrawsOverTheLastRedrawWithoutRedrawing) {
  MakeCorridor();
  Click(Main.B_Paint);
  // A change made after the redraw stays invisible: the search draws over the old picture.
  Main.Dokument.Bludiste->Pole[4][0] = u'X';
  Click(Main.B_FindCesta);
  // The new wall at (4, 0) stays white because the search paints onto the last redrawn picture,
  // while the path cell (2, 1) still turns aqua.
  EXPECT_EQ(CellColour({4, 0}), WhitePx);
  EXPECT_EQ(CellColour({2, 1}), AquaPx);
}

// A single row with a wall between the heroine and the television, so no path can exist.
TEST_F(PathTest, NoPathWarnsAndLeavesViewAndLabelsAlone) {
  MakeMaze({"&X#"});
  Click(Main.B_Paint);
  const QImage Before = Back();
  const int Released = Releases();
  const int Presented = Presents();
  Click(Main.B_FindCesta);
  ASSERT_EQ(Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(Dialogs.Boxes[0].Text, "Cesta nenalezena!");
  EXPECT_EQ(Dialogs.Boxes[0].Caption, "Varovani");
  EXPECT_EQ(Dialogs.Boxes[0].Flags, platform::MB_ICONWARNING);
  // A length of -1 records the failed search in the view, while the back buffer, the release and
  // present counts and both labels stay untouched.
  EXPECT_EQ(Main.Pohled->Zobrazeni().Cesta.Delka, -1);
  EXPECT_EQ(Back(), Before);
  EXPECT_EQ(Releases(), Released);
  EXPECT_EQ(Presents(), Presented);
  // The label still reads its initial text, because a failed search never writes a length into it.
  EXPECT_EQ(Main.L_DelkaCesty->text(), "L_DelkaCesty");
  EXPECT_EQ(Main.L_AktualniKrok->text(), "-1");
}

TEST_F(PathTest, FailedSearchKeepsTheEarlierLength) {
  MakeCorridor();
  Click(Main.B_Paint);
  Click(Main.B_FindCesta);
  // Blocking this cell after a successful search makes the next search fail. The view's length
  // drops to -1, but the label keeps the earlier 7.
  Main.Dokument.Bludiste->Pole[1][2] = u'X';
  Main.MI_FindCesta->trigger();
  ASSERT_EQ(Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(Main.Pohled->Zobrazeni().Cesta.Delka, -1);
  EXPECT_EQ(Main.L_DelkaCesty->text(), "Delka cesty: 7");
}

// When the maze has scouts, the search draws the maroon patrols instead of the aqua path, and the
// label reports a length of 10.
TEST_F(PathTest, ScoutsTurnTheDisplayIntoPatrols) {
  MakePatrol();
  Click(Main.B_Paint);
  Click(Main.B_FindCesta);
  EXPECT_EQ(Main.L_DelkaCesty->text(), "Delka cesty: 10");
  EXPECT_TRUE(ViewShows({}, WholePatrol(), BeyondPatrolMaze()));
  // Scouts' icons are not drawn again, but only the patrols' own cells are covered.
  EXPECT_TRUE(GlyphAt(ZvedGlyph, 40, 30, PlainGrid(6, 5))) << "scout without moves";
  EXPECT_TRUE(GlyphAt(OrvelaGlyph(), 1, 1, PlainGrid(6, 5)));
  EXPECT_TRUE(GlyphAt(TelevizorGlyph, 51, 41, PlainGrid(6, 5)));
  EXPECT_EQ(Pixel(0, 0), BlackPx);
  EXPECT_TRUE(ReleasedAndPresented());
}

// Three forward steps from -1 reach step 2. A second search shows the whole path again but keeps
// step 2 in the label, so the next forward step goes to 3 and shows only cell (2, 1).
TEST_F(PathTest, SearchWhileAStepIsShownKeepsTheStep) {
  MakeCorridor();
  Click(Main.B_Paint);
  Click(Main.B_FindCesta);
  Click(Main.B_Vpred);
  Click(Main.B_Vpred);
  Click(Main.B_Vpred);
  ASSERT_EQ(Main.AktualniKrok(), 2);
  Click(Main.B_FindCesta);
  EXPECT_TRUE(ViewShows(CorridorPath(), {}));
  EXPECT_EQ(Main.L_AktualniKrok->text(), "2");
  Click(Main.B_Vpred);
  EXPECT_EQ(Main.AktualniKrok(), 3);
  EXPECT_TRUE(ViewShows({{2, 1}}, {}));
}

}  // namespace
}  // namespace ui_test
