/*
 * Helpers for the UI tests that describe the expected pixels and check the main window's drawing
 * surface against them. Glyphs and background functions give each pixel's expected colour. The
 * maze builders load a fixed maze into the document, and companion functions list the cells
 * expected for it. A test builds a maze with MakeMaze, runs commands, then calls GlyphAt,
 * ViewShows or ReleasedAndPresented. These read the back surface through Pixel and gather every
 * mismatch into one failure message instead of stopping at the first. Cell (X, Y) maps to the
 * 10-pixel square starting at (10X, 10Y), with grid lines on multiples of 10.
 */
#include "tests/ui/MainFixture.h"

#include <QFile>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <sstream>

#include "platform/graphics/ImageList.h"
#include "platform/widgets/DXDraw.h"
#include "render/Renderer.h"

namespace ui_test {

const TGlyph TelevizorGlyph = {
    ".........", ".#######.", ".#.....#.", ".#.....#.", ".#.....#.",
    ".#######.", "....#....", "....#....", ".........",
};

const TGlyph ZvedGlyph = {
    ".........", ".#######.", "......##.", ".....##..", "....##...",
    "...##....", "..##.....", ".#######.", ".........",
};

// Draws icon 0 of the application's icon list at the top-left of a white 9 x 9 surface and reads
// it back, so tests compare against what the application actually draws.
TGlyph OrvelaGlyph() {
  platform::TDirectDrawSurface Surface(9, 9);
  Surface.Fill(WhitePx);
  orvela::MakeOrvelaIcons().Draw(Surface.Canvas(), 0, 0, 0);
  // The canvas is released before Image() is read, the same order Souhlasi in NahodnyTest uses for
  // its fresh surface.
  Surface.Canvas().Release();
  TGlyph Glyph;
  for (int Y = 0; Y < 9; ++Y) {
    for (int X = 0; X < 9; ++X) {
      // Alpha is masked off; any pixel that is not exactly black becomes '.', so grey edge pixels
      // count as background.
      Glyph[Y] += (Surface.Image().Pixel(X, Y) & 0xFFFFFF) == BlackPx ? '#' : '.';
    }
  }
  return Glyph;
}

TBackground PlainGrid(int Sirka, int Vyska) {
  return [Sirka, Vyska](int X, int Y) {
    // Example for Sirka 5, Vyska 3: vertical lines at X = 0, 10, ..., 50 for Y below 30,
    // horizontal lines at Y = 0, ..., 30 for X below 50; the corner pixel (50, 30) fails both
    // tests and is white.
    const bool OnVertical = X % 10 == 0 && X <= 10 * Sirka && Y < 10 * Vyska;
    const bool OnHorizontal = Y % 10 == 0 && Y <= 10 * Vyska && X < 10 * Sirka;
    // In C++ -10 % 10 is 0, so without the X >= 0 and Y >= 0 test pixels left of or above the maze
    // would count as grid lines.
    return (X >= 0 && Y >= 0 && (OnVertical || OnHorizontal)) ? BlackPx : WhitePx;
  };
}

TBackground Solid(QRgb Colour) {
  return [Colour](int, int) { return Colour; };
}

std::string ToString(const orvela::TPoint& P) {
  return "(" + std::to_string(P.X) + ", " + std::to_string(P.Y) + ")";
}

namespace {
std::string Hex(QRgb Value) {
  std::ostringstream Out;
  // No zero padding: 0x800000 prints as "0x800000" but black prints as "0x0".
  Out << "0x" << std::hex << Value;
  return Out.str();
}
}  // namespace

MainWindowTest::MainWindowTest() {
  Main.show();
  // Waiting for exposure lets later drawing and grab() work on a shown window; failure is recorded
  // without stopping the test.
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&Main));
}

void MainWindowTest::MakeMaze(const std::vector<std::string>& Rows,
                              const std::vector<orvela::test::TZvedZadani>& Zvedove) {
  // The built maze is dereferenced and copy-assigned over the document's maze object, so
  // references from Maze() stay valid.
  Maze() = *orvela::test::MazeFromRows(Rows, Zvedove);
}

void MainWindowTest::MakeCorridor() {
  MakeMaze({
      "&..X.",
      "XX.XQ",
      "#..X.",
  });
}

orvela::TPoint MainWindowTest::CorridorStep(int K) {
  // The corridor's one route from the heroine through column 2 to the television; K must lie in
  // 0..6, as the array is indexed unchecked.
  static const orvela::TPoint Path[] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}};
  return Path[K];
}

TCells MainWindowTest::CorridorPath() {
  TCells Cells;
  for (int K = 0; K < 7; ++K) {
    Cells.insert(CorridorStep(K));
  }
  return Cells;
}

void MainWindowTest::MakePatrol() {
  MakeMaze({"&.....", "......", "......", "......", ".....#"},
           {{{1, 1}, u">>v"}, {{4, 3}, u""}, {{5, 0}, u">^v"}});
}

TCells MainWindowTest::WholePatrol() {
  // Cells reached by each move: (1, 1) by ">>v" gives (2, 1), (3, 1), (3, 2); (5, 0) by ">^v"
  // gives (6, 0), (6, -1) and (6, 0) again. Start cells and the motionless scout at (4, 3) are not
  // included.
  return {{2, 1}, {3, 1}, {3, 2}, {6, 0}, {6, -1}};
}

TCells MainWindowTest::PatrolStep(int K) {
  const orvela::TPoint First[] = {{2, 1}, {3, 1}, {3, 2}};
  const orvela::TPoint Third[] = {{6, 0}, {6, -1}, {6, 0}};
  // Past K = 2 each index is clamped to 2, so every moving scout stays on its last cell: K = 5
  // gives (3, 2), (4, 3), (6, 0).
  return {First[std::min(K, 2)], {4, 3}, Third[std::min(K, 2)]};
}

void MainWindowTest::Click(QPushButton* Button) {
  QTest::mouseClick(Button, Qt::LeftButton);
}

QByteArray MainWindowTest::SavedAs(const QString& Path) {
  // The path is queued before the trigger so the save-as dialog finds its answer; if the file
  // cannot be opened the failure is recorded and readAll returns nothing.
  Dialogs.SaveAnswers.push_back(Path);
  Main.MI_SaveAs->trigger();
  QFile File(Path);
  EXPECT_TRUE(File.open(QIODevice::ReadOnly)) << Path.toStdString();
  return File.readAll();
}

int DifferingPixels(const QImage& A, const QImage& B) {
  // Both are converted to one format so images of different formats compare by colour; a size
  // mismatch is recorded but counting still runs over the overlap.
  const QImage X = A.convertToFormat(QImage::Format_RGB32);
  const QImage Y = B.convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(X.size(), Y.size());
  int N = 0;
  for (int R = 0; R < std::min(X.height(), Y.height()); ++R) {
    for (int C = 0; C < std::min(X.width(), Y.width()); ++C) {
      N += (X.pixel(C, R) & 0xFFFFFF) != (Y.pixel(C, R) & 0xFFFFFF) ? 1 : 0;
    }
  }
  return N;
}

QRgb MainWindowTest::Pixel(int X, int Y) const {
  // Alpha is masked off so results compare directly with the ...Px constants.
  return Main.DXD_Main->Surface().Image().Pixel(X, Y) & 0xFFFFFF;
}

::testing::AssertionResult MainWindowTest::GlyphAt(const TGlyph& Glyph, int Left, int Top,
                                                   const TBackground& Background) const {
  std::string Wrong;
  for (int Row = 0; Row < 9; ++Row) {
    for (int Column = 0; Column < 9; ++Column) {
      const int X = Left + Column;
      const int Y = Top + Row;
      // Pixels outside 0..819 are skipped, so an icon partly off the surface is checked only on
      // its visible part.
      if (X < 0 || Y < 0 || X >= 820 || Y >= 820) {
        continue;
      }
      // Any character other than '#' takes the background colour, which is how '.' acts as
      // transparent.
      const QRgb Expected = Glyph[Row][Column] == '#' ? BlackPx : Background(X, Y);
      if (Pixel(X, Y) != Expected) {
        Wrong += " (" + std::to_string(X) + ", " + std::to_string(Y) + ") is " + Hex(Pixel(X, Y)) +
                 " not " + Hex(Expected) + ";";
      }
    }
  }
  if (Wrong.empty()) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "icon at (" << Left << ", " << Top << "):" << Wrong;
}

::testing::AssertionResult MainWindowTest::ViewShows(const TCells& Aqua, const TCells& Maroon,
                                                     const TCells& Extra) const {
  const orvela::TBludisteData& Data = Main.Pohled->Zobrazeni().Data;
  std::string Wrong;
  const auto Check = [&](orvela::TPoint Cell, bool Inside) {
    // Priority is maroon, then aqua, then red for a wall inside the maze: a cell in both Maroon
    // and Aqua must show maroon.
    QRgb Expected = WhitePx;
    if (Maroon.count(Cell) != 0) {
      Expected = MaroonPx;
    } else if (Aqua.count(Cell) != 0) {
      Expected = AquaPx;
    } else if (Inside && Data.Pole[Cell.X][Cell.Y] == u'X') {
      Expected = RedPx;
    }
    if (CellColour(Cell) != Expected) {
      Wrong += " cell " + ToString(Cell) + " is " + Hex(CellColour(Cell)) + " not " +
               Hex(Expected) + ";";
    }
    if (!Inside) {
      return;
    }
    const int L = 10 * Cell.X;
    const int T = 10 * Cell.Y;
    // Midpoints of the four sides: for cell (2, 1), L = 20 and T = 10 give (20, 15), (30, 15),
    // (25, 10) and (25, 20).
    const std::pair<int, int> Grid[] = {{L, T + 5}, {L + 10, T + 5}, {L + 5, T}, {L + 5, T + 10}};
    for (const auto& [X, Y] : Grid) {
      if (Pixel(X, Y) != BlackPx) {
        Wrong += " grid beside " + ToString(Cell) + " at (" + std::to_string(X) + ", " +
                 std::to_string(Y) + ") is " + Hex(Pixel(X, Y)) + ";";
      }
    }
  };
  for (int Y = 0; Y < Data.Vyska; ++Y) {
    for (int X = 0; X < Data.Sirka; ++X) {
      Check({X, Y}, true);
    }
  }
  // Extra cells get the colour check only: no wall lookup and no grid check.
  for (const orvela::TPoint& Cell : Extra) {
    Check(Cell, false);
  }
  if (Wrong.empty()) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << Wrong;
}

::testing::AssertionResult MainWindowTest::ReleasedAndPresented() {
  // A held canvas is reported first, before the grabbed screen is compared with a copy of the back
  // surface.
  if (Main.DXD_Main->Surface().Canvas().Holding()) {
    return ::testing::AssertionFailure() << "the canvas still holds the surface";
  }
  if (Main.DXD_Main->grab().toImage().convertToFormat(QImage::Format_RGB32) != Back()) {
    return ::testing::AssertionFailure() << "the screen differs from the back surface";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace ui_test
