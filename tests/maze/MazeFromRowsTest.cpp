// The tests' one maze builder: its rows are the maze file's rows, and what it fills where the
// rows say nothing.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "MazeTestFiles.h"
#include "tests/support/maze/MazeBuilders.h"

namespace orvela {
namespace {

using test::Content;
using test::MazeFromRows;
using test::SameContent;
using test::TZvedZadani;

// One round-trip case. Radky are the rows handed to MazeFromRows and Zvedove are extra scouts,
// each given by its start and its moves. Soubor is a "width height" header followed by each row,
// with every line ended by CR LF.
struct TRadkyCase {
  const char* Jmeno;
  std::vector<std::string> Radky;
  std::vector<TZvedZadani> Zvedove;
  std::string Soubor;  // the bytes the model writes for the maze built
};

// Lets gtest print a case by its name instead of dumping its bytes.
void PrintTo(const TRadkyCase& P, std::ostream* Os) {
  *Os << P.Jmeno;
}

class MazeFromRowsFile : public ::testing::TestWithParam<TRadkyCase> {};

// The built maze is written as its rows (a moving scout's moves after its '@'), and the reader
// makes the same content of those bytes.
TEST_P(MazeFromRowsFile, WritesItsRowsAndReadsBackTheSame) {
  const TRadkyCase& P = GetParam();
  const auto B = MazeFromRows(P.Radky, P.Zvedove);
  EXPECT_EQ(B->SaveToBytes(), P.Soubor);
  auto Prectene = std::make_unique<TBludiste>();
  // Loading into a fresh model and comparing its Content shows that the written bytes carry
  // everything MazeFromRows set. The test takes a return of 0 from LoadFromBytes as success.
  ASSERT_EQ(Prectene->LoadFromBytes(P.Soubor, "radky.txt"), 0);
  EXPECT_TRUE(SameContent(Content(*Prectene), Content(*B)));
}

// In ScoutWithMoves the scout given at (1, 0) with moves ">" replaces the '.' there and is written
// as '@' followed by '>'. The row therefore grows to five bytes while the header still says width
// 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, MazeFromRowsFile,
    ::testing::Values(
        TRadkyCase{
            "FiguresWallsAndObstacles", {"&.X", "~k.", "XQ#"}, {}, "3 3\r\n&.X\r\n~k.\r\nXQ#\r\n"},
        TRadkyCase{"ScoutsStandingStill", {"&@.", ".@#"}, {}, "3 2\r\n&@.\r\n.@#\r\n"},
        TRadkyCase{"ScoutWithMoves", {"&..#"}, {{{1, 0}, u">"}}, "4 1\r\n&@>.#\r\n"},
        TRadkyCase{"TelevizorFirst", {"#X", ".&"}, {}, "2 2\r\n#X\r\n.&\r\n"}),
    [](const auto& Info) { return std::string(Info.param.Jmeno); });

TEST(MazeFromRows, ScoutsOfTheRowsComeFirstInReadingOrderThenTheGivenOnes) {
  // Two scouts come from the '@' marks in the rows, read left to right and then top to bottom: (2,
  // 0), then (0, 1). The two given scouts follow in their order, and the first of them starts
  // outside the maze at (-1, 0).
  const auto B = MazeFromRows({"&.@", "@.#"}, {{{-1, 0}, u"v"}, {{1, 0}, u""}});
  ASSERT_EQ(B->PocetZvedu, 4);
  const TPoint Starty[] = {{2, 0}, {0, 1}, {-1, 0}, {1, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(B->Zvedove[i].Pos, Starty[i]) << i;
  }
  // The given move "v" from (-1, 0) puts that scout's first route point one row down at (-1, 1),
  // and its route length counts that one move. Scouts taken from the rows have no moves.
  EXPECT_EQ(B->Zvedove[2].Trasa[0], (TPoint{-1, 1}));
  EXPECT_EQ(B->Zvedove[2].DelkaTrasy, 1);
  EXPECT_EQ(B->Zvedove[0].DelkaTrasy, 0);
}

TEST(MazeFromRows, FillsTheCellsOutsideAndUnderTheFiguresAsTold) {
  // With no '&' or '#' in the rows, the heroine and the television both stay at (0, 0). Cells
  // beyond the two-by-two maze, up to Pole[79][79], default to '.'.
  const auto Bez = MazeFromRows({"X.", ".."});
  EXPECT_EQ(Bez->Sirka, 2);
  EXPECT_EQ(Bez->Vyska, 2);
  EXPECT_EQ((TPoint{Bez->OrvelaX, Bez->OrvelaY}), (TPoint{0, 0}));
  EXPECT_EQ((TPoint{Bez->TelevizorX, Bez->TelevizorY}), (TPoint{0, 0}));
  EXPECT_EQ(Bez->Pole[2][0], u'.');
  EXPECT_EQ(Bez->Pole[79][79], u'.');
  EXPECT_TRUE(Bez->Dodatek.empty());

  // The options choose what is left under the heroine at (0, 0) and under the television at (1,
  // 1), and what fills every cell beyond the rows. Pole is indexed by column and then row, so
  // Pole[2][0] lies just right of the first row.
  const auto B =
      MazeFromRows({"&.", ".#"}, {}, {.Mimo = u'o', .PodOrvelou = u'X', .PodTelevizorem = u'~'});
  EXPECT_EQ(B->Pole[0][0], u'X');
  EXPECT_EQ(B->Pole[1][1], u'~');
  EXPECT_EQ(B->Pole[1][0], u'.');
  EXPECT_EQ(B->Pole[2][0], u'o');
  EXPECT_EQ(B->Pole[0][2], u'o');
  EXPECT_EQ(B->Pole[79][79], u'o');
  EXPECT_EQ((TPoint{B->TelevizorX, B->TelevizorY}), (TPoint{1, 1}));
}

TEST(MazeFromRows, RefusesRowsNoFileHolds) {
  // Each case breaks one limit: at least one non-empty row, at most 80 rows and 80 columns, equal
  // row lengths, bytes no higher than 0x7F, and at most 64 scouts. The final line shows that
  // exactly 64 given scouts are still accepted.
  const std::vector<TZvedZadani> Mnoho(65, TZvedZadani{{1, 0}, u""});
  const struct {
    const char* Jmeno;
    std::vector<std::string> Radky;
    std::vector<TZvedZadani> Zvedove;
  } Cases[] = {
      {"NoRows", {}, {}},
      {"EmptyRow", {""}, {}},
      {"81Rows", std::vector<std::string>(81, "."), {}},
      {"81Columns", {std::string(81, '.')}, {}},
      {"RowsOfDifferentLengths", {"&..", ".#"}, {}},
      {"CharacterAbove7F", {"&\xe8#"}, {}},
      {"65Scouts", {"&.#"}, Mnoho},
  };
  for (const auto& C : Cases) {
    EXPECT_THROW(MazeFromRows(C.Radky, C.Zvedove), std::invalid_argument) << C.Jmeno;
  }
  EXPECT_NO_THROW(MazeFromRows({"&.#"}, std::vector<TZvedZadani>(64, TZvedZadani{{1, 0}, u""})));
}

}  // namespace
}  // namespace orvela
