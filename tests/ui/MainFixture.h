// A main window of its own for each test, with the message boxes and file dialogs recorded,
// and the helpers that read the drawing surface in maze cells.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QString>
#include <array>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/widgets/QtObraz.h"
#include "tests/support/RecordingDialogs.h"
#include "tests/support/maze/MazeBuilders.h"
#include "ui/Main.h"

class QPushButton;

// Texts in failure messages read as text.
inline void PrintTo(const QString& Text, std::ostream* Out) {
  *Out << '"' << Text.toStdString() << '"';
}

namespace ui_test {

inline constexpr QRgb WhitePx = 0xFFFFFF;
inline constexpr QRgb BlackPx = 0x000000;
inline constexpr QRgb RedPx = 0xFF0000;
inline constexpr QRgb AquaPx = 0x00FFFF;
inline constexpr QRgb MaroonPx = 0x800000;

// A 9 x 9 icon as rows of '#' (black) and '.' (transparent), row 0 first.
using TGlyph = std::array<std::string, 9>;
extern const TGlyph TelevizorGlyph;
extern const TGlyph ZvedGlyph;
// The heroine's glyph as the application's icon list draws it onto a white surface.
TGlyph OrvelaGlyph();

// The colour a pixel should have where no icon lies over it.
using TBackground = std::function<QRgb(int X, int Y)>;
// White cells inside black grid lines for a maze of Sirka x Vyska cells; white outside it.
TBackground PlainGrid(int Sirka, int Vyska);
// One colour everywhere.
TBackground Solid(QRgb Colour);

// Cells compared in a set.
struct TCellLess {
  bool operator()(const orvela::TPoint& A, const orvela::TPoint& B) const {
    return std::pair(A.X, A.Y) < std::pair(B.X, B.Y);
  }
};
using TCells = std::set<orvela::TPoint, TCellLess>;

std::string ToString(const orvela::TPoint& P);

// How many pixels of A and B differ in colour (alpha left out), over the part both cover; the two
// are expected to be of one size.
int DifferingPixels(const QImage& A, const QImage& B);

// The centre pixel of a cell's square on the drawing surface.
inline QPoint Centre(orvela::TPoint Cell) {
  return QPoint(10 * Cell.X + 5, 10 * Cell.Y + 5);
}

class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest();

  // Puts the maze that orvela::test::MazeFromRows builds of Rows and Zvedove into the document
  // as it stands: no undo step, no redraw. The rows' legend (MazeBuilders.h): '&' the heroine,
  // '#' the television, '@' a scout that stands still, any other character the cell itself.
  void MakeMaze(const std::vector<std::string>& Rows,
                const std::vector<orvela::test::TZvedZadani>& Zvedove = {});

  // 5 x 3 cells with one way of 7 cells from the heroine at (0, 0) to the television at
  // (0, 2), free cells it cannot reach in column 4, and an obstacle 'Q' at (4, 1).
  void MakeCorridor();
  static TCells CorridorPath();
  static orvela::TPoint CorridorStep(int K);
  // 6 x 5 free cells, the heroine at (0, 0), the television at (5, 4) (a path of 10 cells),
  // and three scouts: from (1, 1) by ">>v", from (4, 3) without moves, and from (5, 0) by
  // ">^v", which leaves the maze and reaches row -1.
  void MakePatrol();
  // The cells the find-path command paints for the patrols, and those each scout stands on
  // at step K (0..7); the cells of row -1 lie off the surface.
  static TCells WholePatrol();
  static TCells PatrolStep(int K);
  // The patrol cells that lie on the surface but outside the maze.
  static TCells BeyondPatrolMaze() { return {{6, 0}}; }

  orvela::TBludiste& Maze() { return *Main.Dokument.Bludiste; }
  char16_t CellOf(orvela::TPoint P) { return Maze().Pole[P.X][P.Y]; }

  void Click(QPushButton* Button);
  // "Ulozit jako..." answered with Path: the bytes it wrote there.
  QByteArray SavedAs(const QString& Path);
  QRgb Pixel(int X, int Y) const;
  // The colour of a cell's square, read at its bottom-right pixel, which no icon covers.
  QRgb CellColour(orvela::TPoint Cell) const { return Pixel(10 * Cell.X + 9, 10 * Cell.Y + 9); }
  int Releases() { return Main.DXD_Main->Surface().Canvas().Releases(); }
  int Presents() const { return Main.DXD_Main->Presents(); }
  // A copy of the back surface's pixels as they are now.
  QImage Back() {
    return platform::WrapImage(std::as_const(Main.DXD_Main->Surface().Image())).copy();
  }

  // The glyph's black pixels with the image's top-left pixel at (Left, Top), and Background
  // at every other pixel of the 9 x 9 image.
  ::testing::AssertionResult GlyphAt(const TGlyph& Glyph, int Left, int Top,
                                     const TBackground& Background) const;
  // Every cell of the maze, and each of Extra, shows maroon when in Maroon, else aqua when in
  // Aqua, else red for a wall, else white; the grid lines around each of them stay black.
  ::testing::AssertionResult ViewShows(const TCells& Aqua, const TCells& Maroon,
                                       const TCells& Extra = {}) const;
  // The canvas holds nothing and the presented image is the back surface.
  ::testing::AssertionResult ReleasedAndPresented();

  testing_support::TRecordingDialogs Dialogs;
  orvela::TF_Main Main;
};

}  // namespace ui_test
