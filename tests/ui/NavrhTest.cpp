// Level design in the window: the path search's spread and the reach in time as timelines,
// stepped, played and trailed like the others.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <memory>
#include <string>
#include <vector>

#include "render/CasoveOsy.h"
#include "render/Renderer.h"
#include "tests/ui/MainFixture.h"

namespace ui_test {
namespace {

using orvela::TPoint;

class NavrhTest : public MainWindowTest {
 protected:
  // Set before any test body runs; ReachPlaysToTheTelevision then moves playback forward only
  // through its own Tikni calls.
  NavrhTest() { Main.RizeniKroku.SetRucniTakt(true); }

  // The television at (2, 1): distance 1 for (2, 0), (1, 1) and (2, 2), 2 for (1, 0), (0, 1) and
  // (1, 2), 3 for the heroine at (0, 0); (0, 2) is a wall.
  void MakeSpread() {
    MakeMaze({
        "&..",
        "..#",
        "X..",
    });
  }

  // A corridor of 7 cells, a scout going down into the side cell (3, 1) and back.
  void MakeScoutCorridor(std::u16string_view Moves) {
    // Row 0 is the corridor; (3, 1) is the only free cell of row 1, and the scout starts on (3, 0)
    // above it.
    MakeMaze(
        {
            "&.....#",
            "XXX.XXX",
        },
        {{{3, 0}, std::u16string(Moves)}});
  }

  void Steps(int Pocet) {
    for (int I = 0; I < Pocet; ++I) {
      Click(Main.B_Vpred);
    }
  }
};

TEST_F(NavrhTest, MenuItemsFollowTheOtherSearches) {
  const QList<QAction*> Items = Main.MM_Analyza->actions();
  // The two design items must come directly after the safe-path item in the analysis menu.
  const int Bezpecna = static_cast<int>(Items.indexOf(Main.MI_FindBezpecnaCesta));
  ASSERT_GE(Bezpecna, 0);
  ASSERT_GT(Items.size(), Bezpecna + 2);
  EXPECT_EQ(Items[Bezpecna + 1], Main.MI_FindSireni);
  EXPECT_EQ(Items[Bezpecna + 2], Main.MI_FindDosah);
  EXPECT_EQ(Main.MI_FindSireni->text(), QStringLiteral("Prubeh hledani cesty"));
  EXPECT_EQ(Main.MI_FindDosah->text(), QStringLiteral("Dosah v case"));
}

TEST_F(NavrhTest, SpreadStepsThroughTheDistancesFromTheTelevision) {
  MakeSpread();
  Main.MI_FindSireni->trigger();
  EXPECT_TRUE(Dialogs.Boxes.empty());
  EXPECT_EQ(Main.L_DelkaCesty->text(), QStringLiteral("Delka cesty: 4"));
  // Before any step the current step is -1 and the view shows the whole search; the slider's 0..3
  // holds the distances up to the heroine.
  EXPECT_EQ(Main.AktualniKrok(), -1);
  EXPECT_EQ(Main.TB_Krok->maximum(), 3) << "from the television to the heroine's distance";
  // The whole: the path, one of the two of 4 cells.
  const auto Cesta = std::make_unique<orvela::TCesta>(Main.Dokument.Maze().FindCesta());
  ASSERT_EQ(Cesta->Delka, 4);
  // Body is read as the first 4 points, the length asserted just above.
  const TCells Path(Cesta->Body, Cesta->Body + 4);
  EXPECT_TRUE(ViewShows(Path, {}));

  const std::vector<TCells> Vrstvy = {
      {{2, 1}}, {{2, 0}, {1, 1}, {2, 2}}, {{1, 0}, {0, 1}, {1, 2}}, {{0, 0}}};
  // Starting from -1, the K-th click shows layer K, the cells at distance K from the television.
  for (int K = 0; K <= 3; ++K) {
    Click(Main.B_Vpred);
    EXPECT_EQ(Main.L_AktualniKrok->text(), QString::number(K));
    EXPECT_TRUE(ViewShows(Vrstvy[static_cast<std::size_t>(K)], {})) << "step " << K;
  }
  // A fifth click stays at 3, the last layer.
  Click(Main.B_Vpred);
  EXPECT_EQ(Main.AktualniKrok(), 3) << "no step beyond the heroine";
  EXPECT_TRUE(ReleasedAndPresented());
}

TEST_F(NavrhTest, SpreadWithTrailShowsTheNearerCellsLighter) {
  MakeSpread();
  Main.MI_Stopa->trigger();
  Main.MI_FindSireni->trigger();
  // Three clicks from -1 reach step 2: distances 0 and 1 show the lighter shade, distance 2 aqua
  // and distance 3 white.
  Steps(3);  // step 2
  const QRgb Svetla = orvela::SvetlejsiOdstin(orvela::BarvaCesty).Pixel() & 0xFFFFFF;
  for (const TPoint P : {TPoint{2, 1}, TPoint{2, 0}, TPoint{1, 1}, TPoint{2, 2}}) {
    EXPECT_EQ(CellColour(P) & 0xFFFFFF, Svetla) << ToString(P);
  }
  for (const TPoint P : {TPoint{1, 0}, TPoint{0, 1}, TPoint{1, 2}}) {
    EXPECT_EQ(CellColour(P) & 0xFFFFFF, AquaPx) << ToString(P);
  }
  EXPECT_EQ(CellColour({0, 0}) & 0xFFFFFF, WhitePx) << "the heroine's distance comes later";
}

TEST_F(NavrhTest, SpreadWithoutPathWarnsAndKeepsTheTimeline) {
  // The wall between the heroine and the television leaves no path, so one warning appears and the
  // slider stays disabled.
  MakeMaze({"&X#"});
  Main.MI_FindSireni->trigger();
  ASSERT_EQ(Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(Dialogs.Boxes[0].Text, QStringLiteral("Cesta nenalezena!"));
  EXPECT_FALSE(Main.TB_Krok->isEnabled());
}

TEST_F(NavrhTest, ReachShowsEveryCellSheCanStandOnAndTheScout) {
  MakeScoutCorridor(u"v");
  Main.MI_FindDosah->trigger();
  EXPECT_TRUE(Dialogs.Boxes.empty());
  EXPECT_EQ(Main.L_DelkaCesty->text(), QStringLiteral("Kroku mimo zvedy: 6"));
  // Six steps carry her across the seven corridor cells.
  EXPECT_EQ(Main.TB_Krok->maximum(), 6) << "up to the step she reaches the television";
  // The whole: every cell of any step.
  EXPECT_TRUE(ViewShows({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}, {}));

  struct TKrok {
    int Krok;
    TCells Aqua;
    TPoint Zved;
  };
  // At step 4 cell (3, 0) drops out of the aqua set because the scout is back on it and shows
  // maroon; step 5 is not checked.
  const TKrok Kroky[] = {
      {0, {{0, 0}}, {3, 0}},
      {1, {{0, 0}, {1, 0}}, {3, 1}},
      {2, {{0, 0}, {1, 0}, {2, 0}}, {3, 0}},
      {3, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {3, 1}},
      // The scout is back on (3, 0): she stands beside it or has passed it.
      {4, {{0, 0}, {1, 0}, {2, 0}, {4, 0}}, {3, 0}},
      {6, {{0, 0}, {1, 0}, {2, 0}, {4, 0}, {5, 0}, {6, 0}}, {3, 0}},
  };
  for (const TKrok& K : Kroky) {
    Main.TB_Krok->setValue(K.Krok);
    EXPECT_EQ(Main.L_AktualniKrok->text(), QString::number(K.Krok));
    EXPECT_TRUE(ViewShows(K.Aqua, {K.Zved})) << "step " << K.Krok;
  }
}

TEST_F(NavrhTest, ReachPlaysToTheTelevision) {
  MakeScoutCorridor(u"v");
  Main.MI_FindDosah->trigger();
  Click(Main.B_Prehrat);
  int Ticks = 0;
  // The cap of 20 ends the loop if playback never stops; the test expects 7 ticks, ending on step
  // 6.
  while (Main.RizeniKroku.Hraje() && Ticks < 20) {
    Main.RizeniKroku.Tikni();
    ++Ticks;
  }
  EXPECT_EQ(Ticks, 7);
  EXPECT_EQ(Main.AktualniKrok(), 6);
  EXPECT_TRUE(ViewShows({{0, 0}, {1, 0}, {2, 0}, {4, 0}, {5, 0}, {6, 0}}, {{3, 0}}));
}

TEST_F(NavrhTest, ReachThatNeverGetsThereEndsAtTheCommonPeriod) {
  // The scout without moves blocks the corridor: period 1, layers 0 and 1.
  MakeScoutCorridor(u"");
  Main.MI_FindDosah->trigger();
  EXPECT_TRUE(Dialogs.Boxes.empty());
  EXPECT_EQ(Main.L_DelkaCesty->text(), QStringLiteral("Perioda hlidek: 1"));
  EXPECT_EQ(Main.TB_Krok->maximum(), 1);
  // Two clicks from -1 reach step 1, the last layer: she reaches only (0, 0) and (1, 0) while the
  // scout holds (3, 0).
  Steps(2);
  EXPECT_TRUE(ViewShows({{0, 0}, {1, 0}}, {{3, 0}}));
}

}  // namespace
}  // namespace ui_test
