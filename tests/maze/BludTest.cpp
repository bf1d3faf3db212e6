/*
 * Tests the editing operations of the maze model: creating a maze, placing the heroine and the
 * television, adding and removing scouts, setting cells, turning a patrol back into moves and
 * copying the data out. Most tests build a fresh model on the heap, set up a small maze, and
 * snapshot its content with test::Content. They then call one operation and compare the content
 * with test::SameContent against the snapshot, changed only as the call should change it. A
 * nonzero result means refusal, and every refused call must leave the whole content as it was.
 * Case tables drive the parameterized suites, and each case is named in the test's name.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "MazeTestFiles.h"
#include "maze/Blud.h"

namespace orvela {
namespace {

using test::Content;
using test::SameContent;

// TBludiste is large (the grids and the queue); tests keep it on the heap.
std::unique_ptr<TBludiste> NovyModel() {
  return std::make_unique<TBludiste>();
}

// A new model holds zeros everywhere. GetData writes the scalar fields but copies no cell and no
// scout, since a 0 x 0 maze has no cell and no scout is in use.
TEST(TBludisteNew, IsAllZerosAndGetDataCopiesNoCell) {
  auto B = NovyModel();
  TBludisteData D;
  for (auto& Sloupec : D.Pole) {
    for (auto& Bunka : Sloupec) {
      Bunka = u'Z';
    }
  }
  // Marker values in the target show which fields GetData overwrites; each one it writes comes
  // back as 0.
  D.Sirka = D.Vyska = D.OrvelaX = D.TelevizorY = D.PocetZvedu = 5;
  D.Zvedove[0].DelkaTrasy = 3;
  B->GetData(D);
  EXPECT_EQ(D.Sirka, 0);
  EXPECT_EQ(D.Vyska, 0);
  EXPECT_EQ(D.OrvelaX, 0);
  EXPECT_EQ(D.OrvelaY, 0);
  EXPECT_EQ(D.TelevizorX, 0);
  EXPECT_EQ(D.TelevizorY, 0);
  EXPECT_EQ(D.PocetZvedu, 0);
  EXPECT_EQ(D.Pole[0][0], u'Z');
  EXPECT_EQ(D.Zvedove[0].DelkaTrasy, 3);
  for (const auto& Sloupec : B->Pole) {
    for (const auto Bunka : Sloupec) {
      ASSERT_EQ(Bunka, 0);
    }
  }
}

struct TNovy {
  const char* Jmeno;
  TPoint Rozmer;
  std::uint8_t Vysledek;
};

// Test names and failure messages show the case by its name.
void PrintTo(const TNovy& P, std::ostream* Os) {
  *Os << P.Jmeno;
}

class NewBludisteTest : public ::testing::TestWithParam<TNovy> {};

TEST_P(NewBludisteTest, ResultAndState) {
  auto B = NovyModel();
  // Markers fill the whole model first, so a refused call that wrote anything, even outside the
  // new size, would show.
  test::FillWithMarkers(*B);
  const TBludisteData Pred = Content(*B);
  const TNovy& P = GetParam();
  ASSERT_EQ(B->NewBludiste(P.Rozmer), P.Vysledek);
  // Codes 1 and up are refusals: the content stays as it was, and so does (50, 50), which the
  // markers set to 'Q'.
  if (P.Vysledek != 0) {
    EXPECT_TRUE(SameContent(Content(*B), Pred));
    EXPECT_EQ(B->Pole[50][50], u'Q');
    return;
  }
  // On success the heroine starts at (0, 0) and the television at the far corner, so a 10 x 10
  // maze puts it at (9, 9). The scout table is emptied.
  EXPECT_EQ(B->Sirka, P.Rozmer.X);
  EXPECT_EQ(B->Vyska, P.Rozmer.Y);
  EXPECT_EQ(B->OrvelaX, 0);
  EXPECT_EQ(B->OrvelaY, 0);
  EXPECT_EQ(B->TelevizorX, P.Rozmer.X - 1);
  EXPECT_EQ(B->TelevizorY, P.Rozmer.Y - 1);
  EXPECT_EQ(B->PocetZvedu, 0);
  // The whole grid, not only the new size, is free.
  for (const auto& Sloupec : B->Pole) {
    for (const auto Bunka : Sloupec) {
      ASSERT_EQ(Bunka, u'.');
    }
  }
}

// Accepted sizes run from 1 to 80 on each axis; 0, negatives and 81 give 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewBludisteTest,
    ::testing::Values(TNovy{"Max80x80", {80, 80}, 0}, TNovy{"Single1x1", {1, 1}, 0},
                      TNovy{"Small10x10", {10, 10}, 0}, TNovy{"Wide80x1", {80, 1}, 0},
                      TNovy{"WidthAbove81x5", {81, 5}, 1}, TNovy{"HeightAbove5x81", {5, 81}, 1},
                      TNovy{"WidthZero0x5", {0, 5}, 1}, TNovy{"HeightZero5x0", {5, 0}, 1},
                      TNovy{"Negative", {-3, 5}, 1}),
    [](const auto& Info) { return std::string(Info.param.Jmeno); });

struct TPostav {
  const char* Jmeno;
  TPoint Cil;
  std::uint8_t Vysledek;
};

// Test names and failure messages show the case by its name.
void PrintTo(const TPostav& P, std::ostream* Os) {
  *Os << P.Jmeno;
}

// SetOrvela and SetTelevizor share their rules; every case runs on both.
class SetFigureTest : public ::testing::TestWithParam<std::tuple<bool, TPostav>> {};

TEST_P(SetFigureTest, ResultAndPosition) {
  const bool Orvela = std::get<0>(GetParam());
  const TPostav& P = std::get<1>(GetParam());
  auto B = NovyModel();
  // A 6 x 4 maze with a wall 'X' at (2, 1), another obstacle 'k' at (3, 1), both figures placed
  // and one scout starting at (1, 2).
  ASSERT_EQ(B->NewBludiste(TPoint{6, 4}), 0);
  B->Pole[2][1] = u'X';
  B->Pole[3][1] = u'k';
  B->OrvelaX = 1;
  B->OrvelaY = 0;
  B->TelevizorX = 4;
  B->TelevizorY = 3;
  B->AddZved(TPoint{1, 2}, u">");
  const TBludisteData Pred = Content(*B);

  // The bool picks which figure moves, so one table checks that both setters keep the same rules.
  const std::uint8_t Vysledek = Orvela ? B->SetOrvela(P.Cil) : B->SetTelevizor(P.Cil);
  ASSERT_EQ(Vysledek, P.Vysledek);
  TBludisteData Ocekavane = Pred;
  // Only the moved figure's two coordinates may change; a refused move changes nothing.
  if (P.Vysledek == 0) {
    (Orvela ? Ocekavane.OrvelaX : Ocekavane.TelevizorX) = P.Cil.X;
    (Orvela ? Ocekavane.OrvelaY : Ocekavane.TelevizorY) = P.Cil.Y;
  }
  // The cases show the order of checks: a cell outside 0..Sirka-1 or 0..Vyska-1 gives 1, a cell
  // holding anything but '.' gives 2, and the other figure or a scout's start blocks nothing.
  EXPECT_TRUE(SameContent(Content(*B), Ocekavane));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetFigureTest,
    ::testing::Combine(
        ::testing::Bool(),
        ::testing::Values(TPostav{"Free", {0, 0}, 0}, TPostav{"LastCell", {5, 3}, 0},
                          TPostav{"OnOtherFigure", {1, 0}, 0}, TPostav{"OnOtherFigure2", {4, 3}, 0},
                          TPostav{"OnScoutStart", {1, 2}, 0},
                          TPostav{"ColumnSirka", {6, 0}, 1}, TPostav{"RowVyska", {0, 4}, 1},
                          TPostav{"NegativeColumn", {-1, 0}, 1}, TPostav{"NegativeRow", {0, -1}, 1},
                          TPostav{"FarOutside", {50, 50}, 1}, TPostav{"Wall", {2, 1}, 2},
                          TPostav{"OtherObstacle", {3, 1}, 2})),
    [](const auto& Info) {
      return std::string(std::get<0>(Info.param) ? "Orvela_" : "Televizor_") +
             std::get<1>(Info.param).Jmeno;
    });

// NewBludiste(3, 3) puts the television at (2, 2). Moving the heroine there succeeds, and both
// figures share the cell.
TEST(SetFigure, SameCellForBoth) {
  auto B = NovyModel();
  ASSERT_EQ(B->NewBludiste(TPoint{3, 3}), 0);
  ASSERT_EQ(B->SetOrvela(TPoint{2, 2}), 0);
  EXPECT_EQ(B->OrvelaX, 2);
  EXPECT_EQ(B->OrvelaY, 2);
  EXPECT_EQ(B->TelevizorX, 2);
  EXPECT_EQ(B->TelevizorY, 2);
}

struct TZvedPripad {
  const char* Jmeno;
  TPoint Start;
  std::u16string Tahy;
  std::vector<TPoint> Trasa;  // all 8 patrol cells
  // DelkaTrasy counts every character read, up to MaxTrasa. It counts characters that do not move
  // as well, so "<a>" gives 3.
  int DelkaTrasy;
  std::u16string ZpetNaText;
};

// Test names and failure messages show the case by its name.
void PrintTo(const TZvedPripad& P, std::ostream* Os) {
  *Os << P.Jmeno;
}

// The extremes of int32 let the wrap-around cases step past either limit.
constexpr std::int32_t Nejvic = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Nejmin = std::numeric_limits<std::int32_t>::min();

class AddZvedTest : public ::testing::TestWithParam<TZvedPripad> {};

TEST_P(AddZvedTest, PatrolAndMovesBack) {
  const TZvedPripad& P = GetParam();
  ASSERT_EQ(P.Trasa.size(), 8u);
  auto B = NovyModel();
  // A first scout at index 0 makes the case's scout land at index 1. The last check then shows
  // that reading entry 1 did not disturb entry 0.
  ASSERT_EQ(B->AddZved(TPoint{9, 9}, u"^"), 0);
  ASSERT_EQ(B->AddZved(P.Start, P.Tahy), 0);
  ASSERT_EQ(B->PocetZvedu, 2);
  const TZved& Z = B->Zvedove[1];
  EXPECT_EQ(Z.Pos, P.Start);
  EXPECT_EQ(Z.DelkaTrasy, P.DelkaTrasy);
  // Entries past DelkaTrasy repeat the last cell reached; with no moves, all eight hold the start.
  for (int k = 0; k < MaxTrasa; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Z.Trasa[k].X, P.Trasa[k].X);
    EXPECT_EQ(Z.Trasa[k].Y, P.Trasa[k].Y);
  }
  // The text is rebuilt from the cells. A character that left the scout in place adds nothing, so
  // "<a>" comes back as "<>" and "Vv" as "v".
  EXPECT_TRUE(B->ZvedTrasaToStr(1) == P.ZpetNaText);
  EXPECT_TRUE(B->ZvedTrasaToStr(0) == u"^");
}

// '>' adds 1 to X, '<' takes 1, 'v' adds 1 to Y and '^' takes 1. For example, "<a>" from (5, 5)
// gives (4, 5), then (4, 5) again for 'a', then (5, 5), and the last cell fills the remaining five
// entries.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddZvedTest,
    ::testing::Values(
        TZvedPripad{"Empty", {5, 5}, u"", std::vector<TPoint>(8, TPoint{5, 5}), 0, u""},
        TZvedPripad{"RightRightDown",
                    {5, 5},
                    u">>v",
                    {{6, 5}, {7, 5}, {7, 6}, {7, 6}, {7, 6}, {7, 6}, {7, 6}, {7, 6}},
                    3,
                    u">>v"},
        TZvedPripad{"OtherCharacterStaysInPlace",
                    {5, 5},
                    u"<a>",
                    {{4, 5}, {4, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}},
                    3,
                    u"<>"},
        TZvedPripad{"UpperCaseVIsNoMove",
                    {2, 2},
                    u"Vv",
                    {{2, 2}, {2, 3}, {2, 3}, {2, 3}, {2, 3}, {2, 3}, {2, 3}, {2, 3}},
                    2,
                    u"v"},
        TZvedPripad{"NegativeCoordinates",
                    {0, 0},
                    u"<^",
                    {{-1, 0}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
                    2,
                    u"<^"},
        TZvedPripad{"EightMoves",
                    {3, 3},
                    u">v<^>v<^",
                    {{4, 3}, {4, 4}, {3, 4}, {3, 3}, {4, 3}, {4, 4}, {3, 4}, {3, 3}},
                    8,
                    u">v<^>v<^"},
        // A step past a coordinate's limit wraps to the other limit, and the moves back read
        // it with the same wrap-around as the move it was.
        TZvedPripad{"WrapsPastLargestColumn",
                    {Nejvic, 4},
                    u">",
                    std::vector<TPoint>(8, TPoint{Nejmin, 4}),
                    1,
                    u">"},
        TZvedPripad{"WrapsPastBothLimits",
                    {Nejmin, Nejvic},
                    u"<v>^<",
                    {{Nejvic, Nejvic},
                     {Nejvic, Nejmin},
                     {Nejmin, Nejmin},
                     {Nejmin, Nejvic},
                     {Nejvic, Nejvic},
                     {Nejvic, Nejvic},
                     {Nejvic, Nejvic},
                     {Nejvic, Nejvic}},
                    5,
                    u"<v>^<"},
        TZvedPripad{"StopsShortOfTheLimit",
                    {Nejvic - 1, Nejmin + 1},
                    u">^",
                    {{Nejvic, Nejmin + 1},
                     {Nejvic, Nejmin},
                     {Nejvic, Nejmin},
                     {Nejvic, Nejmin},
                     {Nejvic, Nejmin},
                     {Nejvic, Nejmin},
                     {Nejvic, Nejmin},
                     {Nejvic, Nejmin}},
                    2,
                    u">^"},
        TZvedPripad{"LongerStringKeepsFirstEight",
                    {0, 0},
                    u">>>>>>>>>>v",
                    {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}},
                    8,
                    u">>>>>>>>"}),
    [](const auto& Info) { return std::string(Info.param.Jmeno); });

// MaxZvedu scouts fill the table, and the next AddZved gives 1.
TEST(AddZved, TableFullAt64) {
  auto B = NovyModel();
  for (int i = 0; i < MaxZvedu; ++i) {
    ASSERT_EQ(B->AddZved(TPoint{i, 0}, u"v"), 0);
  }
  // Marking the last entry shows whether the refused add wrote over it.
  B->Zvedove[MaxZvedu - 1].DelkaTrasy = 1;
  const TBludisteData Pred = Content(*B);
  EXPECT_EQ(B->AddZved(TPoint{70, 70}, u"<<"), 1);
  EXPECT_EQ(B->PocetZvedu, MaxZvedu);
  EXPECT_TRUE(SameContent(Content(*B), Pred));
  // The last entry still holds the scout added with i = 63.
  EXPECT_EQ(B->Zvedove[MaxZvedu - 1].Pos, (TPoint{63, 0}));
}

struct TBunkaPripad {
  const char* Jmeno;
  TPoint Cil;
  char16_t Hodnota;
  std::uint8_t Vysledek;
};

// Test names and failure messages show the case by its name.
void PrintTo(const TBunkaPripad& P, std::ostream* Os) {
  *Os << P.Jmeno;
}

class SetBunkaTest : public ::testing::TestWithParam<TBunkaPripad> {};

// A 6 x 4 maze with the heroine at (1, 0), the television at (4, 3), a wall at (2, 1) and a
// scout starting at (1, 2); the grid outside the maze holds 'Q'.
TEST_P(SetBunkaTest, ResultAndGrid) {
  const TBunkaPripad& P = GetParam();
  auto B = NovyModel();
  test::FillWithMarkers(*B);
  B->Sirka = 6;
  B->Vyska = 4;
  for (int x = 0; x < 6; ++x) {
    for (int y = 0; y < 4; ++y) {
      B->Pole[x][y] = u'.';
    }
  }
  B->Pole[2][1] = u'X';
  B->OrvelaX = 1;
  B->OrvelaY = 0;
  B->TelevizorX = 4;
  B->TelevizorY = 3;
  B->AddZved(TPoint{1, 2}, u">");
  // A full copy of the model keeps the cells outside the maze too, which Content does not cover.
  const auto Pred = std::make_unique<TBludiste>(*B);

  ASSERT_EQ(B->SetBunka(P.Cil, P.Hodnota), P.Vysledek);
  TBludisteData Ocekavane = Content(*Pred);
  if (P.Vysledek == 0) {
    // A successful set changes exactly the one cell it names.
    Ocekavane.Pole[P.Cil.X][P.Cil.Y] = P.Hodnota;
  }
  EXPECT_TRUE(SameContent(Content(*B), Ocekavane));
  // The cells outside the maze are no part of the content; they keep what they held too.
  for (int x = 0; x < MaxRozmer; ++x) {
    for (int y = 0; y < MaxRozmer; ++y) {
      if (x >= 6 || y >= 4) {
        ASSERT_EQ(B->Pole[x][y], u'Q') << x << "," << y;
      }
    }
  }
}

// Any character, code zero included, may go into a cell, and so may a scout's start. The heroine's
// and the television's cells take only '.', and anything else gives 2. A cell outside the maze
// gives 1.
INSTANTIATE_TEST_SUITE_P(Cases, SetBunkaTest,
                         ::testing::Values(TBunkaPripad{"FreeToWall", {2, 2}, u'X', 0},
                                           TBunkaPripad{"WallToFree", {2, 1}, u'.', 0},
                                           TBunkaPripad{"AnyCharacter", {5, 3}, u'\x0160', 0},
                                           TBunkaPripad{"CodeZero", {0, 3}, u'\0', 0},
                                           TBunkaPripad{"FirstCell", {0, 0}, u'k', 0},
                                           TBunkaPripad{"ScoutStartMayBlock", {1, 2}, u'X', 0},
                                           TBunkaPripad{"HeroineCellStaysFree", {1, 0}, u'.', 0},
                                           TBunkaPripad{"TelevisionCellStaysFree", {4, 3}, u'.', 0},
                                           TBunkaPripad{"HeroineCellWall", {1, 0}, u'X', 2},
                                           TBunkaPripad{"TelevisionCellObstacle", {4, 3}, u'k', 2},
                                           TBunkaPripad{"TelevisionCellCodeZero", {4, 3}, u'\0', 2},
                                           TBunkaPripad{"ColumnSirka", {6, 0}, u'.', 1},
                                           TBunkaPripad{"RowVyska", {0, 4}, u'X', 1},
                                           TBunkaPripad{"NegativeColumn", {-1, 0}, u'X', 1},
                                           TBunkaPripad{"NegativeRow", {0, -1}, u'.', 1},
                                           TBunkaPripad{
                                               "BeyondTheGrid", {Nejvic, Nejmin}, u'X', 1}),
                         [](const auto& Info) { return std::string(Info.param.Jmeno); });

// The range check comes first: (5, 1) lies outside a 3 x 3 maze, so the result is 1 rather than 2,
// although the heroine stands there.
TEST(SetBunka, OutsideTheMazeWinsOverAFigureStandingThere) {
  auto B = NovyModel();
  ASSERT_EQ(B->NewBludiste(TPoint{3, 3}), 0);
  B->OrvelaX = 5;  // nothing ties a figure to the maze's area
  B->OrvelaY = 1;
  EXPECT_EQ(B->SetBunka(TPoint{5, 1}, u'X'), 1);
  // NewBludiste made the whole grid '.', and the refused call left it so.
  EXPECT_EQ(B->Pole[5][1], u'.');
}

struct TOdebrani {
  const char* Jmeno;
  int Index;
  std::uint8_t Vysledek;
  std::vector<int> Zbyvaji;  // the starting columns of the scouts left, in order
};

// Test names and failure messages show the case by its name.
void PrintTo(const TOdebrani& P, std::ostream* Os) {
  *Os << P.Jmeno;
}

class RemoveZvedTest : public ::testing::TestWithParam<TOdebrani> {};

// Four scouts starting at columns 10, 11, 12, 13, each with a patrol of its own, and a fifth
// entry beyond the table's end that holds something.
TEST_P(RemoveZvedTest, KeepsTheOrderOfTheOthers) {
  const TOdebrani& P = GetParam();
  auto B = NovyModel();
  // Scout i starts at column 10 + i, so the expected list of columns maps back to the original
  // indices.
  const std::u16string Tahy[] = {u">", u"vv", u"<^<", u""};
  for (int i = 0; i < 4; ++i) {
    ASSERT_EQ(B->AddZved(TPoint{10 + i, i}, Tahy[i]), 0);
  }
  // Entry 4 lies past PocetZvedu. Its marker shows that removal touches no entry beyond the ones
  // in use.
  B->Zvedove[4].Pos = TPoint{77, 77};
  B->Zvedove[4].DelkaTrasy = 7;
  const auto Pred = std::make_unique<TBludiste>(*B);

  ASSERT_EQ(B->RemoveZved(P.Index), P.Vysledek);
  ASSERT_EQ(B->PocetZvedu, static_cast<int>(P.Zbyvaji.size()));
  for (int i = 0; i < B->PocetZvedu; ++i) {
    SCOPED_TRACE(i);
    // For example, Zbyvaji {10, 12, 13} after removing index 1 means entries 0, 2 and 3 of the
    // snapshot, now at 0, 1 and 2.
    const int Puvodni = P.Zbyvaji[static_cast<std::size_t>(i)] - 10;
    const TZved& Z = B->Zvedove[i];
    const TZved& Ocekavany = Pred->Zvedove[Puvodni];
    EXPECT_EQ(Z.Pos, Ocekavany.Pos);
    EXPECT_EQ(Z.DelkaTrasy, Ocekavany.DelkaTrasy);
    for (int k = 0; k < MaxTrasa; ++k) {
      EXPECT_EQ(Z.Trasa[k], Ocekavany.Trasa[k]) << k;
    }
    EXPECT_TRUE(B->ZvedTrasaToStr(i) == Tahy[Puvodni]);
  }
  // After a success, four scouts become three, and the vacated entry 3 is reset to zeros.
  if (P.Vysledek == 0) {
    // The freed last entry is a default scout; the one beyond keeps what it held.
    const TZved& Uvolneny = B->Zvedove[3];
    EXPECT_EQ(Uvolneny.Pos, (TPoint{0, 0}));
    EXPECT_EQ(Uvolneny.DelkaTrasy, 0);
    for (const TPoint T : Uvolneny.Trasa) {
      EXPECT_EQ(T, (TPoint{0, 0}));
    }
  } else {
    EXPECT_TRUE(SameContent(Content(*B), Content(*Pred)));
  }
  EXPECT_EQ(B->Zvedove[4].Pos, (TPoint{77, 77}));
  EXPECT_EQ(B->Zvedove[4].DelkaTrasy, 7);
}

// Only 0..PocetZvedu-1 is removable; 4, the table size, -1 and the smallest int all give 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveZvedTest,
    ::testing::Values(TOdebrani{"First", 0, 0, {11, 12, 13}},
                      TOdebrani{"Middle", 1, 0, {10, 12, 13}},
                      TOdebrani{"Last", 3, 0, {10, 11, 12}},
                      TOdebrani{"Negative", -1, 1, {10, 11, 12, 13}},
                      TOdebrani{"PocetZvedu", 4, 1, {10, 11, 12, 13}},
                      TOdebrani{"TableSize", 64, 1, {10, 11, 12, 13}},
                      TOdebrani{"Smallest", std::numeric_limits<int>::min(), 1, {10, 11, 12, 13}}),
    [](const auto& Info) { return std::string(Info.param.Jmeno); });

// Removing index 0 from a full table shifts every later scout down by one and resets the last
// entry.
TEST(RemoveZved, FullTableMakesRoomAndEmptiesDown) {
  auto B = NovyModel();
  for (int i = 0; i < MaxZvedu; ++i) {
    ASSERT_EQ(B->AddZved(TPoint{i, 0}, u"v"), 0);
  }
  ASSERT_EQ(B->RemoveZved(0), 0);
  EXPECT_EQ(B->Zvedove[0].Pos, (TPoint{1, 0}));
  EXPECT_EQ(B->Zvedove[MaxZvedu - 2].Pos, (TPoint{63, 0}));
  EXPECT_EQ(B->Zvedove[MaxZvedu - 1].DelkaTrasy, 0);
  // The freed entry takes the next scout added.
  ASSERT_EQ(B->AddZved(TPoint{70, 70}, u"<"), 0);
  EXPECT_EQ(B->Zvedove[MaxZvedu - 1].Pos, (TPoint{70, 70}));
  EXPECT_EQ(B->AddZved(TPoint{71, 71}, u""), 1);
  // Removing the last scout each time empties the table; a removal from the empty table then gives
  // 1.
  for (int Zbyva = MaxZvedu; Zbyva > 0; --Zbyva) {
    ASSERT_EQ(B->RemoveZved(Zbyva - 1), 0);
  }
  EXPECT_EQ(B->PocetZvedu, 0);
  EXPECT_EQ(B->RemoveZved(0), 1);
}

// Only indices below PocetZvedu yield text. Entry 1 holds data, yet as an unused entry it reads as
// empty.
TEST(ZvedTrasaToStr, IndexOutsideTableIsEmpty) {
  auto B = NovyModel();
  B->AddZved(TPoint{1, 1}, u">");
  B->Zvedove[1].DelkaTrasy = 2;  // an unused entry holding something
  B->Zvedove[1].Trasa[0] = TPoint{2, 1};
  for (const int Index : {-1, 1, 64, 1000}) {
    SCOPED_TRACE(Index);
    EXPECT_TRUE(B->ZvedTrasaToStr(Index).empty());
  }
  EXPECT_TRUE(B->ZvedTrasaToStr(0) == u">");
}

TEST(ZvedTrasaToStr, NonNeighbourCellsAddNothing) {
  auto B = NovyModel();
  // An empty move string gives DelkaTrasy 0. The patrol is then written by hand to test the
  // reading alone.
  B->AddZved(TPoint{0, 0}, u"");
  TZved& Z = B->Zvedove[0];
  Z.DelkaTrasy = 4;
  Z.Trasa[0] = TPoint{0, 5};  // same column, far: nothing, but becomes the previous cell
  Z.Trasa[1] = TPoint{0, 4};  // '^'
  Z.Trasa[2] = TPoint{3, 3};  // neither row nor column: nothing
  Z.Trasa[3] = TPoint{1, 4};  // compared with (0, 4): '>'
  // Only side neighbours one cell apart yield a character.
  EXPECT_TRUE(B->ZvedTrasaToStr(0) == u"^>");
}

// The target is filled first from a 20 x 20 maze with five scouts. A second copy from a 10 x 10
// maze with two scouts shows what GetData leaves alone.
TEST(GetData, CopiesOnlyTheMazeAndScoutsInUse) {
  auto B = NovyModel();
  ASSERT_EQ(B->NewBludiste(TPoint{20, 20}), 0);
  for (int x = 0; x < 20; ++x) {
    for (int y = 0; y < 20; ++y) {
      B->Pole[x][y] = u'A';
    }
  }
  for (int i = 0; i < 5; ++i) {
    B->AddZved(TPoint{i, i}, u">");
  }
  TBludisteData D;
  B->GetData(D);

  // NewBludiste(10, 10) empties the scout table and puts the television at (9, 9). The heroine X
  // and the television Y are then moved by hand.
  ASSERT_EQ(B->NewBludiste(TPoint{10, 10}), 0);
  B->Pole[9][9] = u'X';
  B->AddZved(TPoint{7, 8}, u"v");
  B->AddZved(TPoint{6, 6}, u"");
  B->OrvelaX = 3;
  B->TelevizorY = 4;
  B->GetData(D);

  EXPECT_EQ(D.Sirka, 10);
  EXPECT_EQ(D.Vyska, 10);
  EXPECT_EQ(D.OrvelaX, 3);
  EXPECT_EQ(D.OrvelaY, 0);
  EXPECT_EQ(D.TelevizorX, 9);
  EXPECT_EQ(D.TelevizorY, 4);
  EXPECT_EQ(D.PocetZvedu, 2);
  for (int x = 0; x < 20; ++x) {
    for (int y = 0; y < 20; ++y) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      // Cells inside 10 x 10 take the new maze: '.', with 'X' at (9, 9). Cells outside keep the
      // 'A' from the first copy.
      const char16_t Ocekavane = (x < 10 && y < 10) ? (x == 9 && y == 9 ? u'X' : u'.') : u'A';
      ASSERT_EQ(D.Pole[x][y], Ocekavane);
    }
  }
  EXPECT_EQ(D.Zvedove[0].Pos, (TPoint{7, 8}));
  // One 'v' from (7, 8) gives (7, 9).
  EXPECT_EQ(D.Zvedove[0].Trasa[0], (TPoint{7, 9}));
  EXPECT_EQ(D.Zvedove[1].Pos, (TPoint{6, 6}));
  // Scouts 2 to 4 are still those from the first copy, each with its single '>' move.
  for (int i = 2; i < 5; ++i) {
    EXPECT_EQ(D.Zvedove[i].Pos, (TPoint{i, i}));
    EXPECT_EQ(D.Zvedove[i].DelkaTrasy, 1);
  }
}

}  // namespace
}  // namespace orvela
