// The redraw: grid lines, wall squares and icons, pixel for pixel.
#include <QLabel>
#include <QPushButton>

#include "tests/ui/MainFixture.h"

namespace ui_test {
namespace {

using DrawingTest = MainWindowTest;

// The heroine's glyph is a 9 x 9 grid of characters where '#' is black; no '#' may sit on its
// outer ring (rows and columns 0 and 8), there must be more than six, and it must differ from the
// television's and the scout's glyphs.
TEST_F(DrawingTest, HeroineGlyphLiesInsideTheTransparentRing) {
  const TGlyph Glyph = OrvelaGlyph();
  int Black = 0;
  for (int Row = 0; Row < 9; ++Row) {
    for (int Column = 0; Column < 9; ++Column) {
      const bool Ring = Row == 0 || Row == 8 || Column == 0 || Column == 8;
      if (Glyph[Row][Column] == '#') {
        ++Black;
        EXPECT_FALSE(Ring) << "ring pixel (" << Column << ", " << Row << ") is black";
      }
    }
  }
  EXPECT_GT(Black, 6);
  EXPECT_NE(Glyph, TelevizorGlyph);
  EXPECT_NE(Glyph, ZvedGlyph);
}

// With no maze (width 0) the 820 x 820 surface is white except the icon box (1, 1) to (9, 9),
// where the union of the two glyphs is black; pixel (X, Y) there reads glyph entry [Y - 1][X - 1],
// so (1, 1) reads [0][0] on the ring.
TEST_F(DrawingTest, EmptyMazeAtStartUpShowsBothIconsInCellZero) {
  Click(Main.B_Paint);
  ASSERT_EQ(Main.Pohled->Zobrazeni().Data.Sirka, 0);
  // The television lies over the heroine: together their glyphs are what is black.
  const TGlyph Heroine = OrvelaGlyph();
  int Wrong = 0;
  for (int Y = 0; Y < 820; ++Y) {
    for (int X = 0; X < 820; ++X) {
      const bool InIcon = X >= 1 && X <= 9 && Y >= 1 && Y <= 9;
      const bool Glyph =
          InIcon && (Heroine[Y - 1][X - 1] == '#' || TelevizorGlyph[Y - 1][X - 1] == '#');
      if (Pixel(X, Y) != (Glyph ? BlackPx : WhitePx)) {
        ++Wrong;
      }
    }
  }
  EXPECT_EQ(Wrong, 0);
  EXPECT_EQ(Pixel(0, 0), WhitePx) << "a line of zero length covers no pixel";
  EXPECT_TRUE(ReleasedAndPresented());
}

struct TPixelCase {
  const char* What;
  int X;
  int Y;
  QRgb Colour;
};

// 4 x 3 cells: walls at (1, 0), (2, 0) and (1, 1), an obstacle 'o' at (2, 1) and a scout
// standing on the wall (1, 1).
class WallsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    // Rows run top to bottom, so row 0's 'X's are walls (1, 0) and (2, 0); the one scout starts at
    // (1, 1) with an empty route.
    MakeMaze({"&XX.", ".Xo.", "...#"}, {{{1, 1}, u""}});
    Click(Main.B_Paint);
  }
};

// At a 10-pixel pitch cell (X, Y) spans pixels 10X to 10X + 10, and each grid line stops one pixel
// before its end: the line at x = 40 covers y 0 to 29, leaving (40, 30) white. A wall fills only
// its cell's 9 x 9 inside, (11, 1) to (19, 9) for cell (1, 0).
TEST_F(WallsTest, PixelsFollowTheDrawingTable) {
  const TPixelCase Cases[] = {
      {"grid origin", 0, 0, BlackPx},
      {"first vertical line, last row", 0, 29, BlackPx},
      {"last vertical line, top", 40, 0, BlackPx},
      {"last vertical line, last row", 40, 29, BlackPx},
      {"last horizontal line, first column", 0, 30, BlackPx},
      {"last horizontal line, last column", 39, 30, BlackPx},
      {"corner after both lines", 40, 30, WhitePx},
      {"right of the grid", 41, 5, WhitePx},
      {"below the grid", 5, 31, WhitePx},
      {"far background", 819, 819, WhitePx},
      {"wall (1,0) top-left", 11, 1, RedPx},
      {"wall (1,0) bottom-right", 19, 9, RedPx},
      {"grid left of wall (1,0)", 10, 5, BlackPx},
      {"grid above wall (1,0)", 15, 0, BlackPx},
      {"grid between walls (1,0) and (2,0)", 20, 5, BlackPx},
      {"grid between walls (1,0) and (1,1)", 15, 10, BlackPx},
      {"grid corner between three walls", 20, 10, BlackPx},
      {"wall (2,0) top-left", 21, 1, RedPx},
      {"wall (2,0) bottom-right", 29, 9, RedPx},
      {"grid right of wall (2,0)", 30, 5, BlackPx},
      {"free cell (3,0) beside the wall", 31, 5, WhitePx},
      {"obstacle 'o' stays white", 25, 15, WhitePx},
      {"obstacle 'o' corner", 21, 11, WhitePx},
      {"scout's glyph over the wall", 11, 11, BlackPx},
      {"wall beside the scout's glyph", 15, 15, RedPx},
      {"scout's glyph row 5", 13, 15, BlackPx},
      {"grid through the scout's image", 10, 15, BlackPx},
      {"wall under the scout's transparent last column", 19, 15, RedPx},
  };
  for (const TPixelCase& Case : Cases) {
    EXPECT_EQ(Pixel(Case.X, Case.Y), Case.Colour)
        << Case.What << " at (" << Case.X << ", " << Case.Y << ")";
  }
}

// Heroine and television glyphs begin one pixel inside their cells, so cell (0, 0) gives (1, 1)
// and cell (3, 2) gives (31, 21).
TEST_F(WallsTest, CellsAndIconsSitWhereTheTableSays) {
  EXPECT_TRUE(ViewShows({}, {}));
  EXPECT_TRUE(GlyphAt(OrvelaGlyph(), 1, 1, PlainGrid(4, 3)));
  EXPECT_TRUE(GlyphAt(TelevizorGlyph, 31, 21, PlainGrid(4, 3)));
}

// The heroine at (1, 1) and the television at (2, 2) sit at cell origin plus one, (11, 11) and
// (21, 21), but the scouts at (0, 2) and (2, 0) start on the origin itself, (0, 20) and (20, 0).
TEST_F(DrawingTest, ScoutGlyphSitsOnePixelUpAndLeftOfTheOthers) {
  MakeMaze({"...", ".&.", "..#"}, {{{0, 2}, u""}, {{2, 0}, u">"}});
  Click(Main.B_Paint);
  const TBackground Grid = PlainGrid(3, 3);
  EXPECT_TRUE(GlyphAt(OrvelaGlyph(), 11, 11, Grid));
  EXPECT_TRUE(GlyphAt(TelevizorGlyph, 21, 21, Grid));
  // The scout's image starts on the grid lines, which its transparent ring leaves unbroken.
  EXPECT_TRUE(GlyphAt(ZvedGlyph, 0, 20, Grid));
  EXPECT_TRUE(GlyphAt(ZvedGlyph, 20, 0, Grid));
  EXPECT_EQ(Pixel(1, 21), BlackPx) << "scout glyph's first pixel";
  EXPECT_EQ(Pixel(22, 22), BlackPx) << "television glyph's first pixel";
  EXPECT_EQ(Pixel(21, 21), WhitePx) << "television's transparent ring";
}

// An 80 x 80 maze reaches pixel 800, so columns and rows 801 to 819 stay blank, and (800, 800) is
// white because both last lines end short of it.
TEST_F(DrawingTest, LargestMazeLeavesTheSurfaceEdgeWhite) {
  ASSERT_EQ(Main.Dokument.Bludiste->NewBludiste({80, 80}), 0);
  Click(Main.B_Paint);
  const TPixelCase Cases[] = {
      {"vertical line 80, top", 800, 0, BlackPx},
      {"vertical line 80, last row", 800, 799, BlackPx},
      {"horizontal line 80, first column", 0, 800, BlackPx},
      {"horizontal line 80, last column", 799, 800, BlackPx},
      {"corner", 800, 800, WhitePx},
      {"line 40 crossing", 400, 400, BlackPx},
  };
  for (const TPixelCase& Case : Cases) {
    EXPECT_EQ(Pixel(Case.X, Case.Y), Case.Colour)
        << Case.What << " at (" << Case.X << ", " << Case.Y << ")";
  }
  int Marked = 0;
  // A runs the whole edge and B the 19-pixel strip, so each pass checks one pixel right of the
  // grid and one below it.
  for (int A = 0; A < 820; ++A) {
    for (int B = 801; B < 820; ++B) {
      Marked += Pixel(B, A) != WhitePx ? 1 : 0;
      Marked += Pixel(A, B) != WhitePx ? 1 : 0;
    }
  }
  EXPECT_EQ(Marked, 0) << "columns and rows 801 to 819";
  // Row 405 lies inside cell row 40, off every horizontal line, so only the vertical lines at x =
  // 0, 10, ..., 800 are black: 81.
  int Lines = 0;
  for (int X = 0; X < 820; ++X) {
    Lines += Pixel(X, 405) == BlackPx ? 1 : 0;
  }
  EXPECT_EQ(Lines, 81);
}

TEST_F(DrawingTest, RedrawReleasesOncePresentsOnceAndResetsTheStep) {
  MakeMaze({"&.#"});
  Main.RizeniKroku.SetKrok(1);
  const int Released = Releases();
  const int Presented = Presents();
  Click(Main.B_Paint);
  EXPECT_EQ(Releases(), Released + 1);
  EXPECT_EQ(Presents(), Presented + 1);
  EXPECT_TRUE(ReleasedAndPresented());
  EXPECT_EQ(Main.AktualniKrok(), -1);
  EXPECT_EQ(Main.L_AktualniKrok->text(), "-1");
}

// Prekreslit(true) keeps step 1 and copies the maze into the view. Pole is indexed column first,
// so Pole[1][0] is cell (1, 0); writing it leaves the view white until the next redraw.
TEST_F(DrawingTest, RedrawWithKeptStepReadsANewSnapshot) {
  MakeMaze({"&.#"});
  Main.RizeniKroku.SetKrok(1);
  Main.Prekreslit(true);
  EXPECT_EQ(Main.AktualniKrok(), 1);
  EXPECT_EQ(Main.Pohled->Zobrazeni().Data.Sirka, 3);
  Main.Dokument.Bludiste->Pole[1][0] = u'X';
  EXPECT_EQ(CellColour({1, 0}), WhitePx) << "the view changes only on a redraw";
  Main.Prekreslit(true);
  EXPECT_EQ(Main.Pohled->Zobrazeni().Data.Pole[1][0], u'X');
  EXPECT_EQ(CellColour({1, 0}), RedPx);
}

}  // namespace
}  // namespace ui_test
