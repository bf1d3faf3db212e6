// "Nebezpecna mista": the maze redrawn with each cell a scout stands on coloured by how many
// steps of the scouts' common period it does, from light yellow to dark red, the icons over it.
#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "render/MapaNebezpeci.h"
#include "tests/ui/MainFixture.h"

namespace ui_test {
namespace {

using orvela::TPoint;

class NebezpeciTest : public MainWindowTest {
 protected:
  // One scout walks from (2, 0) by ">>" and back (period 4: (2, 0), (3, 0), (4, 0), (3, 0)),
  // one stands on (5, 0) without moves.
  void MakeDanger() { MakeMaze({"&......#"}, {{{2, 0}, u">>"}, {{5, 0}, u""}}); }
};

TEST_F(NebezpeciTest, CellsTakeTheColourOfTheirCount) {
  MakeDanger();
  Main.MI_ShowNebezpeci->trigger();
  EXPECT_TRUE(Dialogs.Boxes.empty());
  EXPECT_EQ(Main.L_DelkaCesty->text(), QStringLiteral("Perioda hlidek: 4"));
  struct TBarva {
    TPoint Bunka;
    QRgb Barva;
    const char* Proc;
  };
  const TBarva Barvy[] = {
      {{2, 0}, 0xFFFFA0, "1 of 4 steps: light yellow"},
      {{4, 0}, 0xFFFFA0, "1 of 4 steps: light yellow"},
      {{3, 0}, 0xFFB235, "2 of 4 steps: a third of the way, towards orange"},
      {{5, 0}, 0x8B0000, "every step: dark red"},
      {{1, 0}, WhitePx, "no scout"},
      {{6, 0}, WhitePx, "no scout"},
  };
  for (const TBarva& B : Barvy) {
    EXPECT_EQ(CellColour(B.Bunka), B.Barva) << ToString(B.Bunka) << ": " << B.Proc;
  }
  // The scouts' icons over their colours, grid lines around.
  const auto Pod = [](QRgb Barva) {
    return [Barva](int X, int Y) { return (X % 10 == 0 || Y % 10 == 0) ? BlackPx : Barva; };
  };
  EXPECT_TRUE(GlyphAt(ZvedGlyph, 20, 0, Pod(0xFFFFA0)));
  EXPECT_TRUE(GlyphAt(ZvedGlyph, 50, 0, Pod(0x8B0000)));
  EXPECT_TRUE(ReleasedAndPresented());

  // "Vykreslit" takes the colours away.
  Click(Main.B_Paint);
  EXPECT_TRUE(ViewShows({}, {}));
}

TEST_F(NebezpeciTest, ScaleRunsFromLightYellowThroughOrangeToDarkRed) {
  EXPECT_EQ(orvela::BarvaNebezpeci(1, 5), orvela::BarvaMaloNebezpecna);
  EXPECT_EQ(orvela::BarvaNebezpeci(3, 5), orvela::BarvaStredneNebezpecna);
  EXPECT_EQ(orvela::BarvaNebezpeci(5, 5), orvela::BarvaNejnebezpecnejsi);
  EXPECT_EQ(orvela::BarvaNebezpeci(1, 1), orvela::BarvaNejnebezpecnejsi) << "a period of 1";
  // Darker with every further step of the period.
  for (int Pocet = 2; Pocet <= 1680; Pocet += 97) {
    const platform::TBarva Mene = orvela::BarvaNebezpeci(Pocet - 1, 1680);
    const platform::TBarva Vice = orvela::BarvaNebezpeci(Pocet, 1680);
    EXPECT_LE(Vice.Red() + Vice.Green() + Vice.Blue(), Mene.Red() + Mene.Green() + Mene.Blue())
        << Pocet;
  }
}

TEST_F(NebezpeciTest, MazeWithoutScoutsKeepsItsPlainPicture) {
  MakeCorridor();
  Main.MI_ShowNebezpeci->trigger();
  EXPECT_EQ(Main.L_DelkaCesty->text(), QStringLiteral("Perioda hlidek: 1"));
  EXPECT_TRUE(ViewShows({}, {}));
}

}  // namespace
}  // namespace ui_test
