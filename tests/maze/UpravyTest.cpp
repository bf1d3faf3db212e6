/*
 * Tests the maze editing operations: painting lines and rectangles, filling regions, copying,
 * cutting, pasting, flipping, rotating and moving blocks, resizing around an anchor, and placing
 * figures, scouts and patrols. Most cases build a small maze from rows, run one operation through
 * ExpectUprava and compare the rows it leaves. That helper also checks that the content stays
 * savable and reads back equal, and that a refused operation leaves the bytes unchanged and
 * records an empty change. It further checks that the recorded change undoes and redoes to the
 * exact bytes, and that running without a change gives the same result. The fixture mazes Kresba,
 * Oblasti and Bloky are drawn above their groups.
 */
#include "maze/Upravy.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "EditTestUtil.h"
#include "MazeTestFiles.h"
#include "maze/Kontrola.h"
#include "tests/support/maze/MazeBuilders.h"

namespace orvela {
namespace {

using test::BytesOf;
using test::RowsOf;
using S = TStavUpravy;
using TRadky = std::vector<std::string>;
using TUprava = std::function<TStavUpravy(TBludisteData&, TZmenaObsahu*)>;

// A maze from rows ('@' a scout that stands still) whose every cell outside the maze holds
// 'o', so that an edit that reads or keeps a cell outside shows it.
std::unique_ptr<TBludiste> MazeMarkedOutside(const TRadky& Radky) {
  // Cells outside the maze read as 'o', not '.', so a paint, paste or resize that copied or kept
  // an outside cell would leave an 'o' in the rows and fail the comparison.
  return test::MazeFromRows(Radky, {}, {.Mimo = u'o'});
}

// Runs Uprava on a copy of Pred: the status; the rows it leaves (Pred's rows when it fails, and
// then the very bytes and no change); the content stays savable; the recorded change undoes to
// Pred's bytes and redoes to the result's.
void ExpectUprava(const TBludisteData& Pred, const TUprava& Uprava, S Stav, const TRadky& Radky) {
  // The starting maze must itself be savable, so that a later savability failure can only come
  // from the edit.
  ASSERT_TRUE(LzeUlozit(Pred));
  // The edit runs on a copy, so Pred stays the reference for the undo check and for the second run
  // below.
  auto M = test::ModelOf(Pred);
  TZmenaObsahu Zmena;
  ASSERT_EQ(Uprava(*M, &Zmena), Stav);
  // On a refusal the expected rows are Pred's own, which is why the case's Radky may be left
  // empty.
  EXPECT_EQ(RowsOf(*M), Stav == S::Hotovo ? Radky : RowsOf(Pred));
  // The defect code is printed to show which content rule the edit broke.
  EXPECT_TRUE(LzeUlozit(*M)) << static_cast<int>(CheckObsah(*M).Vada);
  // Saving and reading back must give an equal maze, so nothing the edit left is lost by the file
  // format.
  EXPECT_TRUE(test::ReadsBackEqual(*M));
  const std::string Po = M->SaveToBytes();
  // A refused edit must neither change a byte nor record a cell, scout or figure.
  if (Stav != S::Hotovo) {
    EXPECT_EQ(Po, BytesOf(Pred));
    EXPECT_TRUE(Zmena.Prazdna());
  }
  // Undo and then redo on the same maze: the change must hold both the old and the new values,
  // since the redo has to land on Po exactly.
  RevertZmena(*M, Zmena);
  EXPECT_EQ(M->SaveToBytes(), BytesOf(Pred));
  ApplyZmena(*M, Zmena);
  EXPECT_EQ(M->SaveToBytes(), Po);
  // The same without a change to record.
  auto Bez = test::ModelOf(Pred);
  // With a null change pointer the edit runs unrecorded; the status and the bytes must not depend
  // on whether it records.
  EXPECT_EQ(Uprava(*Bez, nullptr), Stav);
  EXPECT_EQ(Bez->SaveToBytes(), Po);
}

// One parameterised case: a name for gtest, the edit as a closure over its arguments, the expected
// status and the rows expected on success.
struct TCase {
  const char* Jmeno;
  TUprava Uprava;
  S Stav;
  TRadky Radky;  // after the operation; unused when it fails
};

// Shows only the case's name in gtest messages instead of the struct's bytes.
void PrintTo(const TCase& P, std::ostream* Os) {
  *Os << P.Jmeno;
}

// Names each instance after its case, so the names in one list must be unique and valid gtest
// names.
std::string Jmeno(const ::testing::TestParamInfo<TCase>& Info) {
  return Info.param.Jmeno;
}

// --- Lines and rectangles ------------------------------------------------------------------
//   x 0123456
//  y0 &......
//  y1 .......
//  y2 ...@...   a scout at (3, 2)
//  y3 .......
//  y4 ......#
const TRadky Kresba = {"&......", ".......", "...@...", ".......", "......#"};

// Wraps PaintCara with its arguments captured by value, so the closure outlives this call and can
// run twice inside ExpectUprava.
TUprava Cara(TPoint A, TPoint B, char16_t H) {
  return [=](TBludisteData& O, TZmenaObsahu* Z) { return PaintCara(O, A, B, H, Z); };
}

// The same for PaintObdelnik; Plny chooses a filled rectangle over its outline.
TUprava Obdelnik(TPoint A, TPoint B, char16_t H, bool Plny) {
  return [=](TBludisteData& O, TZmenaObsahu* Z) { return PaintObdelnik(O, A, B, H, Plny, Z); };
}

class KresbaTest : public ::testing::TestWithParam<TCase> {};

// Every case starts from a fresh Kresba with the outside marked.
TEST_P(KresbaTest, DrawsTheCellsAndSparesTheFigures) {
  ExpectUprava(*MazeMarkedOutside(Kresba), GetParam().Uprava, GetParam().Stav, GetParam().Radky);
}

// Lines are four-connected and step round the figures and scouts: (1, 1) to (5, 3) paints (1, 1),
// (2, 1), (2, 2), skips the scout at (3, 2), then paints (4, 2), (4, 3) and (5, 3). Corners may
// come in either order and may lie outside; only cells inside are painted. A move character is
// kept off the cell right of a scout, here (4, 2). '&', '#' and '\r' are refused as paint.
INSTANTIATE_TEST_SUITE_P(
    Cases, KresbaTest,
    ::testing::Values(
        TCase{"LineWall",
              Cara({0, 1}, {6, 1}, u'X'),
              S::Hotovo,
              {"&......", "XXXXXXX", "...@...", ".......", "......#"}},
        TCase{"LineOverTheHeroine",
              Cara({6, 0}, {0, 0}, u'X'),
              S::Hotovo,
              {"&XXXXXX", ".......", "...@...", ".......", "......#"}},
        TCase{"LineSideStepsOverTheScout",
              Cara({1, 1}, {5, 3}, u'X'),
              S::Hotovo,
              {"&......", ".XX....", "..X@X..", "....XX.", "......#"}},
        TCase{"LineFromOutside",
              Cara({-2, 3}, {2, 3}, u'X'),
              S::Hotovo,
              {"&......", ".......", "...@...", "XXX....", "......#"}},
        TCase{"LineOfMovesSparesTheCellRightOfTheScout",
              Cara({0, 2}, {6, 2}, u'<'),
              S::Hotovo,
              {"&......", ".......", "<<<@.<<", ".......", "......#"}},
        TCase{"LineOfAmpersandsRefused", Cara({0, 1}, {6, 1}, u'&'), S::NevhodnyZnak, {}},
        TCase{"LineOfCarriageReturnsRefused", Cara({0, 1}, {6, 1}, u'\r'), S::NevhodnyZnak, {}},
        TCase{"Outline",
              Obdelnik({1, 1}, {5, 3}, u'X', false),
              S::Hotovo,
              {"&......", ".XXXXX.", ".X.@.X.", ".XXXXX.", "......#"}},
        TCase{"OutlineFromTheOtherCorners",
              Obdelnik({5, 1}, {1, 3}, u'X', false),
              S::Hotovo,
              {"&......", ".XXXXX.", ".X.@.X.", ".XXXXX.", "......#"}},
        TCase{"Filled",
              Obdelnik({5, 3}, {1, 1}, u'X', true),
              S::Hotovo,
              {"&......", ".XXXXX.", ".XX@XX.", ".XXXXX.", "......#"}},
        TCase{"FilledOverTheHeroine",
              Obdelnik({0, 0}, {1, 1}, u'k', true),
              S::Hotovo,
              {"&k.....", "kk.....", "...@...", ".......", "......#"}},
        TCase{"OutlinePartlyOutside",
              Obdelnik({-1, -1}, {2, 2}, u'X', false),
              S::Hotovo,
              {"&.X....", "..X....", "XXX@...", ".......", "......#"}},
        TCase{"OneCell",
              Obdelnik({3, 3}, {3, 3}, u'X', false),
              S::Hotovo,
              {"&......", ".......", "...@...", "...X...", "......#"}},
        TCase{"WholeMazeOutlineOnTheTelevision",
              Obdelnik({0, 0}, {6, 4}, u'X', false),
              S::Hotovo,
              {"&XXXXXX", "X.....X", "X..@..X", "X.....X", "XXXXXX#"}},
        TCase{"FreeingKeepsEverything", Obdelnik({0, 0}, {6, 4}, u'.', true), S::Hotovo, Kresba},
        TCase{
            "RectangleOfHashesRefused", Obdelnik({0, 0}, {1, 1}, u'#', true), S::NevhodnyZnak, {}}),
    Jmeno);

// Freeing walls: the right button's line and rectangle.
TEST(Kresba, FreeingRestoresWalls) {
  // All walls but the two figures; each ExpectUprava below starts again from this same B.
  auto B = MazeMarkedOutside({"&XXXX", "XXXXX", "XXXX#"});
  // The four-connected line from (4, 0) to (0, 2) frees dx + dy + 1 = 4 + 2 + 1 = 7 cells.
  ExpectUprava(*B, Cara({4, 0}, {0, 2}, u'.'), S::Hotovo, {"&XX..", "X...X", "..XX#"});
  // The outline of x 1..3, y 0..2 frees its eight border cells and leaves the centre (2, 1) a
  // wall.
  ExpectUprava(*B, Obdelnik({1, 0}, {3, 2}, u'.', false), S::Hotovo, {"&...X", "X.X.X", "X...#"});
}

// --- Fill ----------------------------------------------------------------------------------
//   x 0123456
//  y0 &.X....
//  y1 .XX.XX.
//  y2 ...X.@.   a scout at (5, 2)
//  y3 XX.X...
//  y4 ...X..#
const TRadky Oblasti = {"&.X....", ".XX.XX.", "...X.@.", "XX.X...", "...X..#"};

// Wraps FillOblast: the four-connected cells around P that hold P's character are given H.
TUprava Vypln(TPoint P, char16_t H) {
  return [=](TBludisteData& O, TZmenaObsahu* Z) { return FillOblast(O, P, H, Z); };
}

class FillTest : public ::testing::TestWithParam<TCase> {};

// Each case fills Oblasti from one cell and compares the rows.
TEST_P(FillTest, FillsTheRegionAroundTheFigures) {
  ExpectUprava(*MazeMarkedOutside(Oblasti), GetParam().Uprava, GetParam().Stav, GetParam().Radky);
}

// The figures' and the scout's cells keep '.' even inside a filled region, and a move character
// keeps off the cell right of the scout, as (6, 2) shows. A wall on a figure's or scout's cell, a
// point outside, or '@' is refused. Filling with the character already there, or freeing the
// heroine's cell, succeeds with no change.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillTest,
    ::testing::Values(
        // The heroine's cell joins (1, 0) to the left column; the region does not pass it.
        TCase{"RegionDoesNotPassTheHeroine",
              Vypln({1, 0}, u'X'),
              S::Hotovo,
              {"&XX....", ".XX.XX.", "...X.@.", "XX.X...", "...X..#"}},
        TCase{"LeftRegion",
              Vypln({0, 2}, u'X'),
              S::Hotovo,
              {"&.X....", "XXX.XX.", "XXXX.@.", "XXXX...", "XXXX..#"}},
        TCase{"RightRegionAroundTheScoutAndTheTelevision",
              Vypln({4, 2}, u'X'),
              S::Hotovo,
              {"&.XXXXX", ".XXXXXX", "...XX@X", "XX.XXXX", "...XXX#"}},
        TCase{"MovesLeaveTheCellRightOfTheScout",
              Vypln({4, 2}, u'>'),
              S::Hotovo,
              {"&.X....", ".XX.XX.", "...X>@.", "XX.X>>>", "...X>>#"}},
        TCase{"FreeingWalls",
              Vypln({1, 1}, u'.'),
              S::Hotovo,
              {"&......", "....XX.", "...X.@.", "XX.X...", "...X..#"}},
        TCase{"FreeingTheMiddleColumn",
              Vypln({3, 4}, u'.'),
              S::Hotovo,
              {"&.X....", ".XX.XX.", ".....@.", "XX.....", "......#"}},
        TCase{"WallOnTheHeroineRefused", Vypln({0, 0}, u'X'), S::ChranenaBunka, {}},
        TCase{"WallOnTheTelevisionRefused", Vypln({6, 4}, u'X'), S::ChranenaBunka, {}},
        TCase{"WallOnTheScoutRefused", Vypln({5, 2}, u'X'), S::ChranenaBunka, {}},
        TCase{"FreeOnTheHeroineChangesNothing", Vypln({0, 0}, u'.'), S::Hotovo, Oblasti},
        TCase{"SameCharacterChangesNothing", Vypln({1, 1}, u'X'), S::Hotovo, Oblasti},
        TCase{"OutsideRefused", Vypln({7, 0}, u'X'), S::MimoBludiste, {}},
        TCase{"AboveRefused", Vypln({0, -1}, u'X'), S::MimoBludiste, {}},
        TCase{"AtSignRefused", Vypln({1, 0}, u'@'), S::NevhodnyZnak, {}}),
    Jmeno);

// On the open 80 x 80 maze, one fill from the centre reaches every cell; all but the two figures'
// cells, which keep '.', are recorded: 6400 - 2 = 6398.
TEST(Fill, WholeOpenMazeButTheFigures) {
  auto B = test::OpenMaze();
  TZmenaObsahu Z;
  ASSERT_EQ(FillOblast(*B, TPoint{40, 40}, u'X', &Z), S::Hotovo);
  EXPECT_EQ(Z.Bunky.size(), 80u * 80u - 2u);
  EXPECT_EQ(B->Pole[0][0], u'.');
  EXPECT_EQ(B->Pole[79][79], u'.');
  EXPECT_EQ(B->Pole[0][1], u'X');
  EXPECT_EQ(B->Pole[79][78], u'X');
}

// --- Blocks ------------------------------------------------------------------------------
//   x 012345
//  y0 &.X...
//  y1 .k.@..    a scout at (3, 1) patrolling ">v"
//  y2 ......
//  y3 .X...#
std::unique_ptr<TBludiste> Bloky() {
  // Block text writes a scout as '@' followed by its patrol moves, and the moves take no cell.
  return test::MazeFromRows({"&.X...", ".k....", "......", ".X...#"}, {{{3, 1}, u">v"}},
                            {.Mimo = u'o'});
}

// Parses block text, failing the current test if it is refused, and returns whatever the parse
// left.
TBlok Text(std::u16string_view T) {
  TBlok B;
  EXPECT_EQ(ParseBlok(T, B), S::Hotovo);
  return B;
}

TEST(CopyBlok, TakesCellsFiguresAndScoutsRelativeToTheCorner) {
  struct TKopie {
    TObdelnik R;
    S Stav;
    std::u16string Text;
  };
  // Rectangles are x, y, width, height. In the second case, x 2..4, y 0..2, the scout at (3, 1)
  // lands at (1, 1) of the block and its row reads ".@>v.". A rectangle reaching outside, such as
  // x 4..6 of six columns or y 3..4 of four rows, or of zero width, is refused.
  const TKopie Cases[] = {
      {{0, 0, 3, 2}, S::Hotovo, u"&.X\r\n.k.\r\n"},
      {{2, 0, 3, 3}, S::Hotovo, u"X..\r\n.@>v.\r\n...\r\n"},
      {{0, 0, 6, 4}, S::Hotovo, u"&.X...\r\n.k.@>v..\r\n......\r\n.X...#\r\n"},
      {{5, 3, 1, 1}, S::Hotovo, u"#\r\n"},
      {{4, 0, 3, 1}, S::MimoBludiste, u""},
      {{0, 3, 1, 2}, S::MimoBludiste, u""},
      {{-1, 0, 2, 2}, S::MimoBludiste, u""},
      {{0, 0, 0, 2}, S::MimoBludiste, u""},
  };
  auto B = Bloky();
  for (const TKopie& C : Cases) {
    SCOPED_TRACE(testing::Message()
                 << C.R.X << " " << C.R.Y << " " << C.R.Sirka << " " << C.R.Vyska);
    TBlok Blok;
    // Sirka 99 is a marker: after a refusal it must still be there, showing the block was not
    // touched.
    Blok.Sirka = 99;
    ASSERT_EQ(CopyBlok(*B, C.R, Blok), C.Stav);
    if (C.Stav == S::Hotovo) {
      EXPECT_EQ(Blok.Sirka, C.R.Sirka);
      EXPECT_EQ(Blok.Vyska, C.R.Vyska);
      EXPECT_TRUE(BlokToText(Blok) == C.Text);
    } else {
      EXPECT_EQ(Blok.Sirka, 99);
    }
  }
}

// Text from other programs: LF alone, a final newline, short rows, long patrols, CR anywhere.
TEST(ParseBlok, ReadsTheRowFormatFromAnyProgram) {
  struct TText {
    std::u16string Vstup;
    S Stav;
    std::u16string Text;  // BlokToText of the block read
  };
  // Radek80 is one row at the 80-column limit; Radku80 is 80 rows, and its last line break adds no
  // 81st.
  const std::u16string Radek80(80, u'X');
  std::u16string Radku80;
  for (int i = 0; i < 80; ++i) {
    Radku80 += u"k\n";
  }
  // Rows end at LF with or without CR, and other CRs are dropped. The width is the longest row,
  // and shorter or empty rows are padded with '.', so "ab\n\nc" gives three rows of two. A final
  // line break adds no row. Empty text, two heroines, two televisions and characters the format
  // does not take are SpatnyText; 81 columns or 81 rows are SpatnyRozmer.
  const TText Cases[] = {
      {u"..X\n.&.\n", S::Hotovo, u"..X\r\n.&.\r\n"},
      {u"..X\r\n.&.", S::Hotovo, u"..X\r\n.&.\r\n"},
      {u"..X\r\n.&.\r\n", S::Hotovo, u"..X\r\n.&.\r\n"},
      {u"ab\n\nc", S::Hotovo, u"ab\r\n..\r\nc.\r\n"},
      {u"a\r\r\nb", S::Hotovo, u"a\r\nb\r\n"},
      {u"@>>>>>>>>>>.\n", S::Hotovo, u"@>>>>>>>>.\r\n"},
      {u"@\r>v.", S::Hotovo, u"@>v.\r\n"},
      {u"&#@@^", S::Hotovo, u"&#@@^\r\n"},
      {u"a\tb \x0160", S::Hotovo, u"a\tb \x0160\r\n"},
      {Radek80, S::Hotovo, Radek80 + u"\r\n"},
      {u"", S::SpatnyText, u""},
      {u"\n", S::SpatnyText, u""},
      {u"\r\n", S::SpatnyText, u""},
      {u"\n\n", S::SpatnyText, u""},
      {u"&.&", S::SpatnyText, u""},
      {u"#\n#", S::SpatnyText, u""},
      {u"a\x1A", S::SpatnyText, u""},
      {u"a\x4E00", S::SpatnyText, u""},
      {Radek80 + u"X", S::SpatnyRozmer, u""},
      {Radku80 + u"k", S::SpatnyRozmer, u""},
  };
  for (const TText& C : Cases) {
    SCOPED_TRACE(testing::Message()
                 << C.Vstup.size() << " characters, " << static_cast<int>(C.Stav));
    TBlok Blok;
    Blok.Sirka = 99;
    ASSERT_EQ(ParseBlok(C.Vstup, Blok), C.Stav);
    if (C.Stav == S::Hotovo) {
      EXPECT_TRUE(BlokToText(Blok) == C.Text);
    } else {
      EXPECT_EQ(Blok.Sirka, 99);
    }
  }
  TBlok Blok;
  // 80 rows read as a block of height 80, the limit itself.
  ASSERT_EQ(ParseBlok(Radku80, Blok), S::Hotovo);
  EXPECT_EQ(Blok.Vyska, 80);
  // Ten '>' are cut to eight. Patrol points are the cells after each move, so from (0, 0) the
  // eighth is (8, 0), and the block is two cells wide since moves take no cell.
  ASSERT_EQ(ParseBlok(u"@>>>>>>>>>>.", Blok), S::Hotovo);
  ASSERT_EQ(Blok.Zvedove.size(), 1u);
  EXPECT_EQ(Blok.Zvedove[0].DelkaTrasy, 8);
  EXPECT_EQ(Blok.Zvedove[0].Trasa[7], (TPoint{8, 0}));
  EXPECT_EQ(Blok.Sirka, 2);
}

// A block of 3 x 2 with both kinds of figure: each turn of the cells, the figures, the scouts
// and their patrols, and the turns' identities.
TEST(TBlok, FlipsAndRotationsOfANonSquareBlock) {
  // A 3 x 2 block: the heroine at (0, 0), a wall at (2, 0), a scout at (0, 1) with patrol ">", and
  // 'k' at (2, 1).
  const std::u16string Puvodni = u"&.X\r\n@>.k\r\n";
  struct TOtoceni {
    std::function<void(TBlok&)> Otoc;
    std::u16string Text;
  };
  // A right turn is clockwise: cell (x, y) of an H-row block goes to (H - 1 - y, x), and the width
  // and height swap. So the heroine goes from (0, 0) to (1, 0), and the scout from (0, 1) to (0,
  // 0) with '>' turned to 'v'. A horizontal flip reverses each row and mirrors '>' to '<'. A half
  // turn equals both flips.
  const TOtoceni Cases[] = {
      {[](TBlok& B) { B.FlipVodorovne(); }, u"X.&\r\nk.@<\r\n"},
      {[](TBlok& B) { B.FlipSvisle(); }, u"@>.k\r\n&.X\r\n"},
      {[](TBlok& B) { B.RotateDoprava(); }, u"@v&\r\n..\r\nkX\r\n"},
      {[](TBlok& B) {
         B.RotateDoprava();
         B.RotateDoprava();
       },
       u"k.@<\r\nX.&\r\n"},
      {[](TBlok& B) {
         B.FlipVodorovne();
         B.FlipSvisle();
       },
       u"k.@<\r\nX.&\r\n"},
      {[](TBlok& B) {
         for (int i = 0; i < 4; ++i) {
           B.RotateDoprava();
         }
       },
       Puvodni},
      {[](TBlok& B) {
         B.FlipVodorovne();
         B.FlipVodorovne();
         B.FlipSvisle();
         B.FlipSvisle();
       },
       Puvodni},
  };
  for (std::size_t i = 0; i < std::size(Cases); ++i) {
    SCOPED_TRACE(i);
    TBlok B = Text(Puvodni);
    Cases[i].Otoc(B);
    EXPECT_TRUE(BlokToText(B) == Cases[i].Text);
  }
  TBlok B = Text(Puvodni);
  B.RotateDoprava();
  // After one turn the 3 x 2 block is 2 wide and 3 high.
  EXPECT_EQ(B.Sirka, 2);
  EXPECT_EQ(B.Vyska, 3);
}

// Pastes text T at Cil. Pocet starts at -1, so the check requires PasteBlok to set the
// refused-scout count to Odmitnuto on success and leave it alone otherwise.
TUprava Vloz(std::u16string T, TPoint Cil, int Odmitnuto) {
  return [=](TBludisteData& O, TZmenaObsahu* Z) {
    int Pocet = -1;
    const S Stav = PasteBlok(O, Text(T), Cil, &Pocet, Z);
    EXPECT_EQ(Pocet, Stav == S::Hotovo ? Odmitnuto : -1);
    return Stav;
  };
}

class BlokTest : public ::testing::TestWithParam<TCase> {};

// Each case runs on a fresh Bloky through ExpectUprava, so each must record one change that undoes
// and redoes.
TEST_P(BlokTest, ChangesTheMazeAsOneStep) {
  ExpectUprava(*Bloky(), GetParam().Uprava, GetParam().Stav, GetParam().Radky);
}

// Pasted cells overwrite cells, and any scout whose start they cover, as at (3, 1) in
// PasteReplacesTheScoutsThere, but never the heroine's cell. A pasted '&' or '#' moves that figure
// and frees its old cell; a figure landing on the other is refused. Scouts that cannot stand are
// dropped and counted without failing the paste. A block reaching past any edge is Nevejde.
INSTANTIATE_TEST_SUITE_P(Cases, BlokTest,
                         ::testing::Values(TCase{"PasteWalls",
                                                 Vloz(u"XX\r\nXX\r\n", {1, 1}, 0),
                                                 S::Hotovo,
                                                 {"&.X...", ".XX@..", ".XX...", ".X...#"}},
                                           TCase{"PasteReplacesTheScoutsThere",
                                                 Vloz(u"XX\r\nXX\r\n", {2, 1}, 0),
                                                 S::Hotovo,
                                                 {"&.X...", ".kXX..", "..XX..", ".X...#"}},
                                           TCase{"PasteKeepsTheHeroinesCellFree",
                                                 Vloz(u"XXX\nXXX\n", {0, 0}, 0),
                                                 S::Hotovo,
                                                 {"&XX...", "XXX@..", "......", ".X...#"}},
                                           TCase{"PasteMovesTheHeroine",
                                                 Vloz(u"&.", {4, 2}, 0),
                                                 S::Hotovo,
                                                 {"..X...", ".k.@..", "....&.", ".X...#"}},
                                           TCase{"PasteMovesBothFigures",
                                                 Vloz(u"&#", {4, 0}, 0),
                                                 S::Hotovo,
                                                 {"..X.&#", ".k.@..", "......", ".X...."}},
                                           TCase{"PasteTelevisionOntoTheHeroineRefused",
                                                 Vloz(u"#", {0, 0}, 0),
                                                 S::FiguryNaJedneBunce,
                                                 {}},
                                           TCase{"PasteAddsTheScout",
                                                 Vloz(u"@<", {1, 2}, 0),
                                                 S::Hotovo,
                                                 {"&.X...", ".k.@..", ".@....", ".X...#"}},
                                           TCase{"PasteScoutOntoTheHeroineRefusesIt",
                                                 Vloz(u"@", {0, 0}, 1),
                                                 S::Hotovo,
                                                 {"&.X...", ".k.@..", "......", ".X...#"}},
                                           TCase{"PasteScoutBeforeAMoveRefusesIt",
                                                 [](TBludisteData& O, TZmenaObsahu* Z) {
                                                   // "<@" flipped is a scout with '<' right of it.
                                                   // Pasted at (3, 2), that '<' would sit at (4, 2), so
                                                   // only the scout is dropped and counted.
                                                   TBlok B = Text(u"<@");
                                                   B.FlipVodorovne();
                                                   int Pocet = -1;
                                                   const S Stav =
                                                       PasteBlok(O, B, TPoint{3, 2}, &Pocet, Z);
                                                   EXPECT_EQ(Pocet, 1);
                                                   return Stav;
                                                 },
                                                 S::Hotovo,
                                                 {"&.X...", ".k.@..", "....<.", ".X...#"}},
                                           TCase{"PasteRightOfTheMazeRefused",
                                                 Vloz(u"XX", {5, 0}, 0),
                                                 S::Nevejde,
                                                 {}},
                                           TCase{"PasteLeftOfTheMazeRefused",
                                                 Vloz(u"XX", {-1, 0}, 0),
                                                 S::Nevejde,
                                                 {}},
                                           TCase{"PasteBelowTheMazeRefused",
                                                 Vloz(u"X\nX", {0, 3}, 0),
                                                 S::Nevejde,
                                                 {}},
                                           TCase{"Clear",
                                                 [](TBludisteData& O, TZmenaObsahu* Z) {
                                                   // Clearing x 0..3, y 0..1 frees the wall, the 'k'
                                                   // and the scout's start but keeps the heroine.
                                                   return ClearBlok(O, {0, 0, 4, 2}, Z);
                                                 },
                                                 S::Hotovo,
                                                 {"&.....", "......", "......", ".X...#"}},
                                           TCase{"ClearOutsideRefused",
                                                 [](TBludisteData& O, TZmenaObsahu* Z) {
                                                   return ClearBlok(O, {3, 3, 4, 1}, Z);
                                                 },
                                                 S::MimoBludiste,
                                                 {}},
                                           TCase{"Cut",
                                                 [](TBludisteData& O, TZmenaObsahu* Z) {
                                                   TBlok B;
                                                   // Cut gives the block copied from the rectangle and
                                                   // leaves the maze as Clear does.
                                                   const S Stav = CutBlok(O, {0, 0, 4, 2}, B, Z);
                                                   EXPECT_TRUE(BlokToText(B) ==
                                                               u"&.X.\r\n.k.@>v\r\n");
                                                   return Stav;
                                                 },
                                                 S::Hotovo,
                                                 {"&.....", "......", "......", ".X...#"}},
                                           TCase{"FlipHorizontally",
                                                 [](TBludisteData& O, TZmenaObsahu* Z) {
                                                   // Flips x 0..2 of two rows: "&.X" becomes "X.&", and
                                                   // ".k." reads the same both ways.
                                                   return FlipVodorovne(O, {0, 0, 3, 2}, Z);
                                                 },
                                                 S::Hotovo,
                                                 {"X.&...", ".k.@..", "......", ".X...#"}},
                                           TCase{"FlipVertically",
                                                 [](TBludisteData& O, TZmenaObsahu* Z) {
                                                   // Columns 0 and 1 turn upside down: the heroine goes
                                                   // from (0, 0) to (0, 3), and 'k' from (1, 1) to (1,
                                                   // 2).
                                                   return FlipSvisle(O, {0, 0, 2, 4}, Z);
                                                 },
                                                 S::Hotovo,
                                                 {".XX...", "...@..", ".k....", "&....#"}},
                                           TCase{"RotateNonSquare",
                                                 [](TBludisteData& O, TZmenaObsahu* Z) {
                                                   // The 3 x 2 block at (2, 0) turns into a 2 x 3 block
                                                   // at the same corner: the wall (2, 0) goes to (3,
                                                   // 0), the scout (3, 1) to (2, 1), and (4, 0) and (4,
                                                   // 1) are freed.
                                                   return RotateDoprava(O, {2, 0, 3, 2}, Z);
                                                 },
                                                 S::Hotovo,
                                                 {"&..X..", ".k@...", "......", ".X...#"}},
                                           TCase{"RotateBeyondTheBottomRefused",
                                                 [](TBludisteData& O, TZmenaObsahu* Z) {
                                                   // Turned, the 3 x 2 block at y 2 would be 3 high and
                                                   // need rows 2..4 of four rows.
                                                   return RotateDoprava(O, {0, 2, 3, 2}, Z);
                                                 },
                                                 S::Nevejde,
                                                 {}},
                                           TCase{"RotateBeyondTheRightRefused",
                                                 [](TBludisteData& O, TZmenaObsahu* Z) {
                                                   // Turned, the 2 x 3 block at x 4 would be 3 wide and
                                                   // need columns 4..6 of six.
                                                   return RotateDoprava(O, {4, 0, 2, 3}, Z);
                                                 },
                                                 S::Nevejde,
                                                 {}},
                                           TCase{"RotateOutsideRefused",
                                                 [](TBludisteData& O, TZmenaObsahu* Z) {
                                                   // The source x 5..6 already leaves the maze, which
                                                   // is refused as outside rather than as not fitting.
                                                   return RotateDoprava(O, {5, 0, 2, 2}, Z);
                                                 },
                                                 S::MimoBludiste,
                                                 {}},
                                           TCase{"MoveWithTheHeroine",
                                                 [](TBludisteData& O, TZmenaObsahu* Z) {
                                                   // The 2 x 2 block moves by (3, 2): the heroine goes
                                                   // to (3, 2) and 'k' to (4, 3), and the old cells are
                                                   // freed.
                                                   return MoveBlok(O, {0, 0, 2, 2}, {3, 2}, Z);
                                                 },
                                                 S::Hotovo,
                                                 {"..X...", "...@..", "...&..", ".X..k#"}},
                                           TCase{"MoveTheScout",
                                                 [](TBludisteData& O, TZmenaObsahu* Z) {
                                                   // The offset is relative: the scout's start (3, 1)
                                                   // moves by (-3, 1) to (0, 2).
                                                   return MoveBlok(O, {3, 1, 1, 1}, {-3, 1}, Z);
                                                 },
                                                 S::Hotovo,
                                                 {"&.X...", ".k....", "@.....", ".X...#"}},
                                           TCase{"MoveOntoTheTelevisionRefused",
                                                 [](TBludisteData& O, TZmenaObsahu* Z) {
                                                   // The heroine moved by (5, 3) would land on the
                                                   // television at (5, 3).
                                                   return MoveBlok(O, {0, 0, 1, 1}, {5, 3}, Z);
                                                 },
                                                 S::FiguryNaJedneBunce,
                                                 {}},
                                           TCase{"MoveWallOntoTheHeroineRefused",
                                                 [](TBludisteData& O, TZmenaObsahu* Z) {
                                                   // The wall (2, 0) moved by (-2, 0) would cover the
                                                   // heroine's cell.
                                                   return MoveBlok(O, {2, 0, 1, 1}, {-2, 0}, Z);
                                                 },
                                                 S::ChranenaBunka,
                                                 {}},
                                           TCase{"MoveOutsideRefused",
                                                 [](TBludisteData& O, TZmenaObsahu* Z) {
                                                   // Moved by (5, 0), columns 0..1 would land on 5..6
                                                   // of six columns.
                                                   return MoveBlok(O, {0, 0, 2, 2}, {5, 0}, Z);
                                                 },
                                                 S::Nevejde,
                                                 {}}),
                         Jmeno);

// The scout's patrol turns with the block: after the rotation it leads down and left.
TEST(RotateDoprava, TurnsThePatrol) {
  // The patrol turns a quarter clockwise with the block: right becomes down, and down becomes
  // left.
  auto B = Bloky();
  ASSERT_EQ(RotateDoprava(*B, TObdelnik{2, 0, 3, 2}), S::Hotovo);
  ASSERT_EQ(B->PocetZvedu, 1);
  EXPECT_TRUE(B->ZvedTrasaToStr(0) == u"v<");
}

// A flip that would put a move character right of a scout is refused as a whole.
TEST(FlipVodorovne, RefusedWhenAScoutCouldNotStand) {
  // Flipping x 1..2 would put the scout at (1, 0) with '<' at (2, 0) right of it, so the whole
  // flip is refused; moving the scout alone to (3, 0) is allowed.
  auto B = MazeMarkedOutside({"&<@..#"});
  ExpectUprava(*B,
               [](TBludisteData& O, TZmenaObsahu* Z) {
                 return FlipVodorovne(O, {1, 0, 2, 1}, Z);
               },
               S::ZvedNelzeUmistit, {});
  ExpectUprava(*B,
               [](TBludisteData& O, TZmenaObsahu* Z) {
                 return MoveBlok(O, {2, 0, 1, 1}, {1, 0}, Z);
               },
               S::Hotovo, {"&<.@.#"});
  // A move character would come right of a scout that stays outside the selection.
  auto C = MazeMarkedOutside({"&@.>.#"});
  // '>' would move from (3, 0) to (2, 0), right of the scout at (1, 0), and the status names a
  // protected cell.
  ExpectUprava(*C,
               [](TBludisteData& O, TZmenaObsahu* Z) {
                 return FlipVodorovne(O, {2, 0, 2, 1}, Z);
               },
               S::ChranenaBunka, {});
}

// Pasted scouts fill the table to 64; the rest are counted.
TEST(PasteBlok, ScoutsBeyondTheTableAreCounted) {
  // Two 80-column rows with one scout at (5, 0); the 70 pasted scouts fill row 1 from x 0.
  auto B = MazeMarkedOutside({".....@" + std::string(74, '.'), std::string(79, '.') + '#'});
  ASSERT_EQ(B->PocetZvedu, 1);
  const std::u16string Radek(70, u'@');
  int Odmitnuto = -1;
  TZmenaObsahu Z;
  ASSERT_EQ(PasteBlok(*B, Text(Radek), TPoint{0, 1}, &Odmitnuto, &Z), S::Hotovo);
  EXPECT_EQ(B->PocetZvedu, 64);
  // One scout was there already, so 63 of the 70 fit and 70 - 63 = 7 are counted.
  EXPECT_EQ(Odmitnuto, 7);
  EXPECT_TRUE(LzeUlozit(*B));
}

// Copied into another maze through the text form: the same cells, figures and scouts.
TEST(BlokToText, CopyPasteThroughTheTextIntoAnotherMaze) {
  auto Zdroj = Bloky();
  TBlok Blok;
  ASSERT_EQ(CopyBlok(*Zdroj, TObdelnik{0, 0, 6, 4}, Blok), S::Hotovo);
  // Pasting all of Bloky at (1, 0) moves this maze's heroine from (0, 4) to (1, 0) and its
  // television from (7, 4) to (6, 3). The scout lands at (4, 1) with its patrol kept.
  auto Cil = MazeMarkedOutside({"........", "........", "........", "........", "&......#"});
  int Odmitnuto = -1;
  ASSERT_EQ(PasteBlok(*Cil, Text(BlokToText(Blok)), TPoint{1, 0}, &Odmitnuto), S::Hotovo);
  EXPECT_EQ(Odmitnuto, 0);
  EXPECT_EQ(RowsOf(*Cil), (TRadky{".&.X....", "..k.@...", "........", "..X...#.", "........"}));
  EXPECT_TRUE(Cil->ZvedTrasaToStr(0) == u">v");
  EXPECT_TRUE(LzeUlozit(*Cil));
}

// --- Resize --------------------------------------------------------------------------------
TEST(PosunKotvy, NineAnchorsGrowingAndShrinking) {
  // PosunKotvy gives the shift of the old content in the new size. Left and top anchors shift by
  // 0, right and bottom by the whole difference, and the middle anchors by half of it. Growing 3 x
  // 3 to 6 x 5 differs by (3, 2), so Stred gives (1, 1); shrinking 5 x 5 to 2 x 3 differs by (-3,
  // -2), so Stred gives (-1, -1).
  const TKotva Kotvy[] = {TKotva::VlevoNahore, TKotva::Nahore, TKotva::VpravoNahore,
                          TKotva::Vlevo,       TKotva::Stred,  TKotva::Vpravo,
                          TKotva::VlevoDole,   TKotva::Dole,   TKotva::VpravoDole};
  const TPoint Roste[] = {{0, 0}, {1, 0}, {3, 0}, {0, 1}, {1, 1}, {3, 1}, {0, 2}, {1, 2}, {3, 2}};
  const TPoint Klesa[] = {{0, 0},   {-1, 0}, {-3, 0},  {0, -1}, {-1, -1},
                          {-3, -1}, {0, -2}, {-1, -2}, {-3, -2}};
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(PosunKotvy({3, 3}, {6, 5}, Kotvy[i]), Roste[i]);
    EXPECT_EQ(PosunKotvy({5, 5}, {2, 3}, Kotvy[i]), Klesa[i]);
  }
}

// Parameterised over all nine anchors.
class ResizeTest : public ::testing::TestWithParam<TKotva> {};

// Growing by every anchor: the old rows at the anchor's shift, new cells free, the figures and
// the scout's patrol moved along; the resize back with the same anchor restores the bytes.
TEST_P(ResizeTest, GrowsAroundTheAnchorAndBack) {
  // The letters a, b, c and d mark where old cells land. The scout at (1, 1) patrols up then
  // right, so its second patrol point is (2, 0).
  auto B = MazeMarkedOutside({"&ab.", "..c.", "..d#"});
  B->AddZved(TPoint{1, 1}, u"^>");
  const TRadky Stare = RowsOf(*B);
  const TPoint Posun = PosunKotvy({4, 3}, {7, 5}, GetParam());
  // The expected rows are 7 x 5 of '.' with the three old rows written at the anchor's shift, so
  // new cells must be '.', never the outside 'o'.
  TRadky Nove(5, std::string(7, '.'));
  for (int y = 0; y < 3; ++y) {
    Nove[static_cast<std::size_t>(y + Posun.Y)].replace(static_cast<std::size_t>(Posun.X), 4,
                                                        Stare[static_cast<std::size_t>(y)]);
  }
  const TKotva K = GetParam();
  ExpectUprava(
      *B,
      [K](TBludisteData& O, TZmenaObsahu* Z) {
        return ResizeBludiste(O, {7, 5}, K, Z);
      },
      S::Hotovo, Nove);
  auto M = test::ModelOf(*B);
  ASSERT_EQ(ResizeBludiste(*M, {7, 5}, K), S::Hotovo);
  // The patrol moves with the maze: (2, 0) plus the shift, e.g. (5, 2) for VpravoDole, whose shift
  // is (3, 2).
  EXPECT_EQ(M->Zvedove[0].Trasa[1], (TPoint{2 + Posun.X, 0 + Posun.Y}));
  // Shrinking back with the same anchor applies the opposite shift, so the bytes match the start.
  ASSERT_EQ(ResizeBludiste(*M, {4, 3}, K), S::Hotovo);
  EXPECT_EQ(M->SaveToBytes(), B->SaveToBytes());
}

// Shrinking to 3 x 2 by every anchor: what stays inside is kept; what would fall out is named.
TEST_P(ResizeTest, ShrinksOrNamesWhatWouldFallOut) {
  // The heroine at (0, 0), the television at (3, 2) and a scout at (1, 1) are each checked against
  // the 3 x 2 area after the shift.
  auto B = MazeMarkedOutside({"&ab.", ".@c.", "..d#"});
  const TKotva K = GetParam();
  const TPoint Posun = PosunKotvy({4, 3}, {3, 2}, K);
  // Whether a cell would leave the new 3 x 2 area; for VpravoDole the shift is (-1, -1), so only
  // the heroine falls out.
  const auto Venku = [&](TPoint P) {
    return P.X + Posun.X < 0 || P.X + Posun.X >= 3 || P.Y + Posun.Y < 0 || P.Y + Posun.Y >= 2;
  };
  const bool Orvela = Venku({0, 0});
  const bool Televizor = Venku({3, 2});
  const bool Zved = Venku({1, 1});
  TVypadle V;
  auto M = test::ModelOf(*B);
  // The shrink runs without a change pointer but with a TVypadle to fill. When a figure or scout
  // would fall out, the status is Vypadne, those items are named, and the maze keeps its bytes.
  const S Stav = ResizeBludiste(*M, {3, 2}, K, nullptr, &V);
  if (!Orvela && !Televizor && !Zved) {
    ASSERT_EQ(Stav, S::Hotovo);
    return;
  }
  ASSERT_EQ(Stav, S::Vypadne);
  EXPECT_EQ(V.Orvela, Orvela);
  EXPECT_EQ(V.Televizor, Televizor);
  // Scouts are named by table index; the only one here is 0.
  EXPECT_EQ(V.Zvedove, Zved ? std::vector<std::int32_t>{0} : std::vector<std::int32_t>{});
  EXPECT_EQ(M->SaveToBytes(), B->SaveToBytes());
}

std::string JmenoKotvy(const ::testing::TestParamInfo<TKotva>& Info) {
  static const char* const Jmena[] = {"TopLeft", "Top",        "TopRight", "Left",       "Centre",
                                      "Right",   "BottomLeft", "Bottom",   "BottomRight"};
  // Indexed by the enum's value, so this list must follow the order of TKotva's values.
  return Jmena[static_cast<int>(Info.param)];
}

INSTANTIATE_TEST_SUITE_P(Anchors, ResizeTest,
                         ::testing::Values(TKotva::VlevoNahore, TKotva::Nahore,
                                           TKotva::VpravoNahore, TKotva::Vlevo, TKotva::Stred,
                                           TKotva::Vpravo, TKotva::VlevoDole, TKotva::Dole,
                                           TKotva::VpravoDole),
                         JmenoKotvy);

TEST(ResizeBludiste, ShrinkAroundTheCentreAndRefusedSizes) {
  // A 5 x 4 maze with a free border. Shrinking to 3 x 2 about the centre shifts by (-1, -1) and
  // keeps x 1..3, y 1..2, which holds everything but free cells.
  auto B = MazeMarkedOutside({".....", ".&a..", ".@c#.", "....."});
  ExpectUprava(*B,
               [](TBludisteData& O, TZmenaObsahu* Z) {
                 return ResizeBludiste(O, {3, 2}, TKotva::Stred, Z);
               },
               S::Hotovo, {"&a.", "@c#"});
  // Zero or 81 in either dimension is refused; the 80 x 80 case below shows the limit itself is
  // taken.
  for (const TPoint Velikost : {TPoint{0, 3}, TPoint{3, 0}, TPoint{81, 3}, TPoint{3, 81}}) {
    ExpectUprava(*B,
                 [Velikost](TBludisteData& O, TZmenaObsahu* Z) {
                   return ResizeBludiste(O, Velikost, TKotva::Stred, Z);
                 },
                 S::SpatnyRozmer, {});
  }
  ExpectUprava(
      *B,
      [](TBludisteData& O, TZmenaObsahu* Z) {
        return ResizeBludiste(O, {80, 80}, TKotva::Dole, Z);
      },
      S::Hotovo,
      [] {
        // Growing 5 x 4 to 80 x 80 with Dole shifts by (37, 76): half of 75 across and all of 76
        // down. So old rows 1 and 2 land in rows 77 and 78 from column 37, while the all-'.' rows
        // 0 and 3 merge with the new cells.
        TRadky R(80, std::string(80, '.'));
        R[77].replace(37, 5, ".&a..");
        R[78].replace(37, 5, ".@c#.");
        return R;
      }());
}

// --- Figures and scouts, as "Umistit Orvelu", "Umistit televizor", "Pridat zveda" and
// "Odebrat zveda" make them ---------------------------------------------------------------
TEST(PlaceFigura, MovesAFigureWhereItMayStand) {
  struct TCase {
    TFigura Figura;
    TPoint Bunka;
    TVadaObsahu Vada;
    TRadky Radky;
  };
  const TFigura O = TFigura::Orvela;
  const TFigura T = TFigura::Televizor;
  // Moving the heroine to (1, 0) frees (0, 0), and moving her onto her own cell changes nothing.
  // Refused are the television's cell, the scout's start (3, 1), the wall (2, 0) and (6, 0), one
  // past the six columns.
  const TCase Cases[] = {
      {O, {1, 0}, TVadaObsahu::Zadna, {".&X...", ".k.@..", "......", ".X...#"}},
      {T, {0, 2}, TVadaObsahu::Zadna, {"&.X...", ".k.@..", "#.....", ".X...."}},
      {O, {0, 0}, TVadaObsahu::Zadna, {"&.X...", ".k.@..", "......", ".X...#"}},
      {O, {5, 3}, TVadaObsahu::FiguryNaJedneBunce, {}},
      {T, {3, 1}, TVadaObsahu::ZvedNaBunce, {}},
      {O, {2, 0}, TVadaObsahu::FiguraNaPrekazce, {}},
      {T, {6, 0}, TVadaObsahu::BunkaMimo, {}},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(testing::Message() << C.Bunka.X << ", " << C.Bunka.Y);
    ExpectUprava(
        *Bloky(),
        [&C](TBludisteData& D, TZmenaObsahu* Z) {
          // PlaceFigura returns a content defect, not an edit status. The closure maps success to
          // Hotovo and any defect to MimoBludiste so that ExpectUprava checks the unchanged bytes
          // and the empty change.
          EXPECT_EQ(PlaceFigura(D, C.Bunka, C.Figura, Z), C.Vada);
          return C.Vada == TVadaObsahu::Zadna ? S::Hotovo : S::MimoBludiste;
        },
        C.Vada == TVadaObsahu::Zadna ? S::Hotovo : S::MimoBludiste, C.Radky);
  }
}

TEST(PlaceZved, AddsAScoutWhereOneMayStartAndDeleteZvedRemovesIt) {
  struct TCase {
    TPoint Bunka;
    std::u16string Tahy;
    TVadaObsahu Vada;
  };
  // An empty patrol is allowed. Refused are a second scout starting at (3, 1), the heroine's cell,
  // the 'k' at (1, 1), row 4 of four rows, and a patrol with a character that is not a move.
  const TCase Cases[] = {
      {{1, 2}, u"v<", TVadaObsahu::Zadna},         {{5, 0}, u"", TVadaObsahu::Zadna},
      {{3, 1}, u"", TVadaObsahu::DvaZvedove},      {{0, 0}, u">", TVadaObsahu::ZvedNaFigure},
      {{1, 1}, u">", TVadaObsahu::ZvedNaPrekazce}, {{0, 4}, u">", TVadaObsahu::BunkaMimo},
      {{1, 2}, u"vx", TVadaObsahu::TrasaZveda},    {{1, 0}, u"v", TVadaObsahu::Zadna},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(testing::Message() << C.Bunka.X << ", " << C.Bunka.Y);
    auto B = Bloky();
    const std::string Pred = B->SaveToBytes();
    TZmenaObsahu Z;
    EXPECT_EQ(PlaceZved(*B, C.Bunka, C.Tahy, &Z), C.Vada);
    EXPECT_TRUE(LzeUlozit(*B));
    if (C.Vada != TVadaObsahu::Zadna) {
      EXPECT_EQ(B->SaveToBytes(), Pred);
      EXPECT_TRUE(Z.Prazdna());
      continue;
    }
    // A placed scout is appended after the existing one, at index 1.
    ASSERT_EQ(B->PocetZvedu, 2);
    EXPECT_EQ(B->Zvedove[1].Pos, C.Bunka);
    EXPECT_TRUE(B->ZvedTrasaToStr(1) == C.Tahy);
    TZmenaObsahu Odebrani;
    // DeleteZved finds the scout by its start cell; a second call finds none, returns false and
    // changes nothing.
    EXPECT_TRUE(DeleteZved(*B, C.Bunka, &Odebrani));
    EXPECT_EQ(B->SaveToBytes(), Pred);
    EXPECT_FALSE(DeleteZved(*B, C.Bunka, &Odebrani));
    // Undoing the removal and then the placement, newest first, restores the starting bytes.
    RevertZmena(*B, Odebrani);
    RevertZmena(*B, Z);
    EXPECT_EQ(B->SaveToBytes(), Pred);
  }
}

// "Upravit hlidku" by typed moves: the scout's start stays and its patrol is made anew, one
// scout replaced in the change, which undoes and redoes to the bytes; an index outside the table
// or a character that is not a move changes nothing.
TEST(SetTrasaZveda, MakesThePatrolAnewFromTheMoves) {
  struct TCase {
    int Index;
    std::u16string Tahy;
    bool Hotovo;
    std::u16string Po;
  };
  // An index outside the one-entry table, or a character that is not a move, changes nothing; more
  // than eight moves are cut to eight.
  const TCase Cases[] = {
      {0, u"^<<", true, u"^<<"}, {0, u"", true, u""},     {0, u">>>>>>>>>>", true, u">>>>>>>>"},
      {0, u">v", true, u">v"},   {1, u">", false, u">v"}, {-1, u">", false, u">v"},
      {0, u"<x", false, u">v"},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(testing::Message() << C.Index << " " << std::string(C.Tahy.begin(), C.Tahy.end()));
    auto B = Bloky();
    const std::string Pred = B->SaveToBytes();
    TZmenaObsahu Z;
    EXPECT_EQ(SetTrasaZveda(*B, C.Index, C.Tahy, &Z), C.Hotovo);
    EXPECT_TRUE(B->ZvedTrasaToStr(0) == C.Po);
    EXPECT_EQ(B->Zvedove[0].Pos, (TPoint{3, 1}));
    EXPECT_EQ(B->PocetZvedu, 1);
    // ">v" is the patrol already there, so the refusals and the case that types ">v" again must
    // all record nothing.
    if (C.Po == u">v") {
      EXPECT_EQ(B->SaveToBytes(), Pred);
      EXPECT_TRUE(Z.Prazdna());
      continue;
    }
    ASSERT_EQ(Z.Zvedove.size(), 1u);
    // A patrol edit is recorded as one scout replaced, not as a removal plus an addition.
    EXPECT_EQ(Z.Zvedove[0].Druh, TZmenaZveda::TDruh::Nahrazen);
    const std::string Po = B->SaveToBytes();
    RevertZmena(*B, Z);
    EXPECT_EQ(B->SaveToBytes(), Pred);
    ApplyZmena(*B, Z);
    EXPECT_EQ(B->SaveToBytes(), Po);
  }
}

// A stroke painted as the mouse moves, one PaintCara from the last cell per move, appended to
// one change: ten cells cost well under a kilobyte.
TEST(PaintCara, StrokeOfTenCellsAsOneSmallStep) {
  auto B = test::OpenMaze();
  const std::string Pred = B->SaveToBytes();
  TZmenaObsahu Tah;
  TPoint Posledni{3, 3};
  // Each move paints from the last point, so segment ends are shared. The four-connected segments
  // from (3, 3) add 1, 1, 2, 1, 3, 1 and 1 new cells, ten in all; a shared end already holding X
  // adds no record.
  const TPoint Pohyby[] = {{3, 3}, {4, 3}, {5, 4}, {5, 5}, {7, 6}, {8, 6}, {8, 7}};
  for (const TPoint P : Pohyby) {
    ASSERT_EQ(PaintCara(*B, Posledni, P, u'X', &Tah), S::Hotovo);
    Posledni = P;
  }
  ASSERT_EQ(Tah.Bunky.size(), 10u);
  std::cout << "[ measure ] ten-cell stroke in seven moves: " << Tah.Pamet() << " B, "
            << sizeof(TZmenaObsahu) + 10 * sizeof(TZmenaBunky) << " B once shrunk\n";
  EXPECT_LT(Tah.Pamet(), 1024u);
  Tah.Shrink();
  // Shrink drops the spare capacity, bringing the change under 256 bytes.
  EXPECT_LT(Tah.Pamet(), 256u);
  RevertZmena(*B, Tah);
  EXPECT_EQ(B->SaveToBytes(), Pred);
}

}  // namespace
}  // namespace orvela
