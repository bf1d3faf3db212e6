/*
 * Checks that the content checks agree with the file's round trip. For each table case, CheckObsah
 * must report the expected fault, cell and scout index, and LzeUlozit and ReadsBackEqual must both
 * hold exactly when the fault is Zadna. MuzeZvedStat, MuzeFiguraStat and MuzeBunkaByt are each run
 * on a fresh savable maze from Kontrolni. The edit is then made anyway, to show that what they
 * allow reads back equal and what they refuse does not. StejneBludiste must ignore the scout
 * table's order and what lies past the maze, and two random tests compare the checks with the
 * round trip over many contents and edit sequences.
 */
#include "maze/Kontrola.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "EditTestUtil.h"
#include "MazeTestFiles.h"
#include "tests/support/maze/MazeBuilders.h"

namespace orvela {
namespace {

using test::Content;
using test::MazeFromRows;
using test::ReadsBackEqual;
using test::TZvedZadani;

// A content built from rows ('&' and '#' the figures), scouts added with AddZved, then Uprav.
struct TVadaCase {
  const char* Jmeno;
  std::vector<std::string> Radky;
  std::vector<TZvedZadani> Zvedove;
  // Runs after the rows and scouts are built, for faults the rows cannot express; nullptr means no
  // change, which Postav checks before calling it.
  std::function<void(TBludiste&)> Uprav;
  // The fault CheckObsah must report; Zadna also means LzeUlozit and ReadsBackEqual must both be
  // true.
  TVadaObsahu Vada;
  // Cell the fault is reported at; cases whose fault has no cell, such as a bad size or count,
  // expect a default TPoint.
  TPoint Bunka;
  // Index of the scout the fault is reported for, or -1 where no scout is involved.
  int Zved;
};

// Found by gtest through argument lookup, so test output shows the case by its name instead of its
// raw bytes.
void PrintTo(const TVadaCase& P, std::ostream* Os) {
  *Os << P.Jmeno;
}

// Builds the content from rows and scouts, then applies Uprav if one is set; the caller owns the
// result.
std::unique_ptr<TBludiste> Postav(const TVadaCase& P) {
  auto B = MazeFromRows(P.Radky, P.Zvedove);
  if (P.Uprav) {
    P.Uprav(*B);
  }
  return B;
}

// Savable 3 by 3 base with the heroine at (0, 0), an 'X' at (1, 1) and the television at (2, 2);
// most fault cases break it in one place.
const std::vector<std::string> Maly = {"&..", ".X.", "..#"};

// Pole is indexed x first, then y, and the write has no bounds check, so P must lie inside Pole.
std::function<void(TBludiste&)> Bunka(TPoint P, char16_t C) {
  return [P, C](TBludiste& B) { B.Pole[P.X][P.Y] = C; };
}

// Each fault found where it lies, and the file's round trip failing exactly when one is found.
class CheckObsahTest : public ::testing::TestWithParam<TVadaCase> {};

// Tying LzeUlozit and ReadsBackEqual to the same expected fault means every fault reported is one
// that really changes the content after writing and reading it.
TEST_P(CheckObsahTest, FindsTheFaultThatBreaksTheRoundTrip) {
  const TVadaCase& P = GetParam();
  auto B = Postav(P);
  const TKontrolaObsahu K = CheckObsah(*B);
  EXPECT_EQ(K.Vada, P.Vada);
  EXPECT_EQ(K.Bunka, P.Bunka);
  EXPECT_EQ(K.Zved, P.Zved);
  EXPECT_EQ(LzeUlozit(*B), P.Vada == TVadaObsahu::Zadna);
  EXPECT_EQ(ReadsBackEqual(*B), P.Vada == TVadaObsahu::Zadna);
}

using V = TVadaObsahu;
INSTANTIATE_TEST_SUITE_P(Cases, CheckObsahTest,
                         ::testing::Values(TVadaCase{"Valid",
                                                     Maly,
                                                     {{{1, 0}, u">v"}, {{0, 2}, u"^^<"}},
                                                     nullptr,
                                                     V::Zadna,
                                                     {},
                                                     -1},
                                           TVadaCase{"ValidUnusualCells",
                                                     {"& \t", "a..", ".<#"},
                                                     {{{1, 1}, u""}},
                                                     [](TBludiste& B) {
                                                       // A null cell at (0, 2) and a value above ASCII at
                                                       // (2, 1) are still savable, as are the space, tab
                                                       // and letter in the rows.
                                                       B.Pole[0][2] = u'\0';
                                                       B.Pole[2][1] = u'\x0160';
                                                     },
                                                     V::Zadna,
                                                     {},
                                                     -1},
                                           TVadaCase{"MoveCharLeftOfScout",
                                                     {"&<.", "...", "..#"},
                                                     {{{2, 0}, u"v"}},
                                                     nullptr,
                                                     V::Zadna,
                                                     {},
                                                     -1},
                                           TVadaCase{"TwoScoutsOnOneCell",
                                                     Maly,
                                                     {{{1, 0}, u""}, {{1, 0}, u">"}},
                                                     nullptr,
                                                     V::DvaZvedove,
                                                     {1, 0},
                                                     1},
                                           TVadaCase{"ScoutOnHeroine",
                                                     Maly,
                                                     {{{2, 0}, u""}, {{0, 0}, u"v"}},
                                                     nullptr,
                                                     V::ZvedNaFigure,
                                                     {0, 0},
                                                     1},
                                           TVadaCase{"ScoutOnTelevision",
                                                     Maly,
                                                     {{{2, 2}, u""}},
                                                     nullptr,
                                                     V::ZvedNaFigure,
                                                     {2, 2},
                                                     0},
                                           TVadaCase{"ScoutOnWall",
                                                     Maly,
                                                     {{{1, 1}, u""}},
                                                     nullptr,
                                                     V::ZvedNaPrekazce,
                                                     {1, 1},
                                                     0},
                                           TVadaCase{"ScoutRightOfTheMaze",
                                                     Maly,
                                                     {{{3, 0}, u""}},
                                                     nullptr,
                                                     V::ZvedMimo,
                                                     {3, 0},
                                                     0},
                                           TVadaCase{"ScoutAboveTheMaze",
                                                     Maly,
                                                     {{{0, -1}, u"v"}},
                                                     nullptr,
                                                     V::ZvedMimo,
                                                     {0, -1},
                                                     0},
                                           TVadaCase{"ScoutStepStaysInPlace",
                                                     Maly,
                                                     {{{1, 0}, u">x"}},
                                                     nullptr,
                                                     V::TrasaZveda,
                                                     {1, 0},
                                                     0},
                                           TVadaCase{"PatrolNotNeighbours",
                                                     Maly,
                                                     {{{1, 0}, u">"}},
                                                     [](TBludiste& B) {
                                                       // (2, 1) is diagonal to the scout's start (1, 0), so
                                                       // consecutive patrol points are no longer
                                                       // neighbours; the fault is reported at the scout's
                                                       // start, not at the bad point.
                                                       B.Zvedove[0].Trasa[0] = TPoint{2, 1};
                                                     },
                                                     V::TrasaZveda,
                                                     {1, 0},
                                                     0},
                                           TVadaCase{"PatrolTailNotRepeated",
                                                     Maly,
                                                     {{{1, 0}, u">"}},
                                                     [](TBludiste& B) {
                                                       // Trasa[5] lies beyond the single move '>', yet
                                                       // changing it is still a patrol fault, so the check
                                                       // also covers entries past the used part of Trasa.
                                                       B.Zvedove[0].Trasa[5] = TPoint{2, 1};
                                                     },
                                                     V::TrasaZveda,
                                                     {1, 0},
                                                     0},
                                           TVadaCase{
                                               "PatrolLengthNine",
                                               Maly,
                                               {{{1, 0}, u">"}},
                                               [](TBludiste& B) { B.Zvedove[0].DelkaTrasy = 9; },
                                               V::TrasaZveda,
                                               {1, 0},
                                               0},
                                           TVadaCase{"MoveCharRightOfScout",
                                                     {"&.>", "...", "..#"},
                                                     {{{1, 0}, u""}},
                                                     nullptr,
                                                     V::TahZaZvedem,
                                                     {1, 0},
                                                     0},
                                           TVadaCase{"FiguresShareACell",
                                                     Maly,
                                                     {},
                                                     [](TBludiste& B) {
                                                       // Puts the television on the heroine's cell (0, 0);
                                                       // the fault is reported there, with no scout.
                                                       B.TelevizorX = 0;
                                                       B.TelevizorY = 0;
                                                     },
                                                     V::FiguryNaJedneBunce,
                                                     {0, 0},
                                                     -1},
                                           TVadaCase{"HeroineOnWall",
                                                     Maly,
                                                     {},
                                                     Bunka({0, 0}, u'X'),
                                                     V::FiguraNaPrekazce,
                                                     {0, 0},
                                                     -1},
                                           TVadaCase{"TelevisionOnObstacle",
                                                     Maly,
                                                     {},
                                                     Bunka({2, 2}, u'k'),
                                                     V::FiguraNaPrekazce,
                                                     {2, 2},
                                                     -1},
                                           TVadaCase{"TelevisionOutside",
                                                     Maly,
                                                     {},
                                                     [](TBludiste& B) { B.TelevizorX = 3; },
                                                     V::FiguraMimo,
                                                     {3, 2},
                                                     -1},
                                           TVadaCase{"HeroineOutside",
                                                     Maly,
                                                     {},
                                                     [](TBludiste& B) { B.OrvelaY = -1; },
                                                     V::FiguraMimo,
                                                     {0, -1},
                                                     -1},
                                           TVadaCase{"CellAmpersand",
                                                     Maly,
                                                     {},
                                                     Bunka({1, 1}, u'&'),
                                                     V::ZnakBunky,
                                                     {1, 1},
                                                     -1},
                                           TVadaCase{"CellHash",
                                                     Maly,
                                                     {},
                                                     Bunka({2, 0}, u'#'),
                                                     V::ZnakBunky,
                                                     {2, 0},
                                                     -1},
                                           TVadaCase{
                                               "CellAt",
                                               Maly,
                                               {},
                                               Bunka({0, 1}, u'@'),
                                               V::ZnakBunky,
                                               {0, 1},
                                               -1},
                                           TVadaCase{"CellLineFeed",
                                                     Maly,
                                                     {},
                                                     Bunka({1, 1}, u'\n'),
                                                     V::ZnakBunky,
                                                     {1, 1},
                                                     -1},
                                           TVadaCase{"CellCarriageReturn",
                                                     Maly,
                                                     {},
                                                     Bunka({1, 1}, u'\r'),
                                                     V::ZnakBunky,
                                                     {1, 1},
                                                     -1},
                                           TVadaCase{"CellCtrlZ",
                                                     Maly,
                                                     {},
                                                     Bunka({2, 1}, u'\x1A'),
                                                     V::ZnakBunky,
                                                     {2, 1},
                                                     -1},
                                           TVadaCase{"CellOutsideTheCodePage",
                                                     Maly,
                                                     {},
                                                     Bunka({1, 2}, u'\x4E00'),
                                                     V::ZnakBunky,
                                                     {1, 2},
                                                     -1},
                                           TVadaCase{
                                               "FirstBadCellInReadingOrder",
                                               Maly,
                                               {},
                                               [](TBludiste& B) {
                                                 // '&' at x 0, y 2 and '#' at x 2, y 1: reading row
                                                 // by row visits y 1 first, so (2, 1) is reported
                                                 // even though its x is larger.
                                                 B.Pole[0][2] = u'&';
                                                 B.Pole[2][1] = u'#';
                                               },
                                               V::ZnakBunky,
                                               {2, 1},
                                               -1},
                                           TVadaCase{"ZeroWidth",
                                                     Maly,
                                                     {},
                                                     [](TBludiste& B) { B.Sirka = 0; },
                                                     V::Rozmer,
                                                     {},
                                                     -1},
                                           TVadaCase{"HeightAbove80",
                                                     Maly,
                                                     {},
                                                     [](TBludiste& B) { B.Vyska = 81; },
                                                     V::Rozmer,
                                                     {},
                                                     -1},
                                           TVadaCase{"ScoutCount65",
                                                     Maly,
                                                     {},
                                                     [](TBludiste& B) { B.PocetZvedu = 65; },
                                                     V::PocetZvedu,
                                                     {},
                                                     -1}),
                         [](const auto& Info) { return std::string(Info.param.Jmeno); });

// The tools' checks on a savable content: what each allows keeps it savable; what each refuses
// (inside the table's room) would break it.
//   x 01234
//  y0 &.>..     heroine (0, 0); '>' at (2, 0)
//  y1 ..X..     a scout starts at (3, 1)
//  y2 ....#     television (4, 2)
std::unique_ptr<TBludiste> Kontrolni() {
  // Rows are strings per y. The scout starting at (3, 1) walks "v<". Each case takes a fresh copy
  // because its edit is made in place.
  return MazeFromRows({"&.>..", "..X..", "....#"}, {{{3, 1}, u"v<"}});
}

TEST(MuzeZvedStat, AllowsExactlyTheCellsThatStaySavable) {
  struct TCase {
    TPoint Bunka;
    V Vada;
  };
  // (1, 0) is refused because the '>' at (2, 0) would then stand right of a scout. (2, 0) itself
  // is refused as an obstacle, like the 'X' at (2, 1). (3, 1) already has a scout, and (5, 0),
  // (-1, 0) and (0, 3) lie just outside the 5 by 3 maze.
  const TCase Cases[] = {
      {{3, 0}, V::Zadna},        {{0, 1}, V::Zadna},          {{4, 0}, V::Zadna},
      {{1, 0}, V::TahZaZvedem},  {{2, 1}, V::ZvedNaPrekazce}, {{2, 0}, V::ZvedNaPrekazce},
      {{0, 0}, V::ZvedNaFigure}, {{4, 2}, V::ZvedNaFigure},   {{3, 1}, V::DvaZvedove},
      {{5, 0}, V::BunkaMimo},    {{-1, 0}, V::BunkaMimo},     {{0, 3}, V::BunkaMimo},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(testing::Message() << C.Bunka.X << ", " << C.Bunka.Y);
    auto B = Kontrolni();
    // The base must be savable, or a failed round trip below would prove nothing about the check.
    ASSERT_TRUE(LzeUlozit(*B));
    EXPECT_EQ(MuzeZvedStat(*B, C.Bunka), C.Vada);
    // AddZved accepts every one of these cells, outside ones too, so a refused scout is really
    // added and the round trip must then fail.
    ASSERT_EQ(B->AddZved(C.Bunka, u">^"), 0);
    EXPECT_EQ(ReadsBackEqual(*B), C.Vada == V::Zadna);
    EXPECT_EQ(LzeUlozit(*B), C.Vada == V::Zadna);
  }
}

TEST(MuzeZvedStat, FullTableRefused) {
  // Two rows of 80 free cells, with the television moved to column 79, so that row 0 has room for
  // a scout on each cell from x 1 onward.
  auto B = MazeFromRows({std::string(80, '.'), std::string(80, '.')});
  B->TelevizorX = 79;
  // Each scout is allowed until the table holds MaxZvedu; the full table is still savable.
  for (int i = 0; i < MaxZvedu; ++i) {
    ASSERT_EQ(MuzeZvedStat(*B, TPoint{1 + i, 0}), V::Zadna);
    ASSERT_EQ(B->AddZved(TPoint{1 + i, 0}, u"v"), 0);
  }
  EXPECT_TRUE(LzeUlozit(*B));
  // (5, 1) is a free cell on the other row, so the only reason left to refuse it is the count.
  EXPECT_EQ(MuzeZvedStat(*B, TPoint{5, 1}), V::PocetZvedu);
}

TEST(MuzeFiguraStat, AllowsExactlyTheCellsThatStaySavable) {
  struct TCase {
    TFigura Figura;
    TPoint Bunka;
    V Vada;
  };
  const TFigura O = TFigura::Orvela;
  const TFigura T = TFigura::Televizor;
  // The heroine on (4, 2) or the television on (0, 0) meets the other figure, (3, 1) holds the
  // scout's start, and (2, 1) 'X' and (2, 0) '>' are obstacles. Moving a figure onto its own cell
  // is allowed.
  const TCase Cases[] = {
      {O, {1, 1}, V::Zadna},
      {T, {1, 1}, V::Zadna},
      {O, {0, 0}, V::Zadna},
      {T, {4, 2}, V::Zadna},
      {O, {4, 2}, V::FiguryNaJedneBunce},
      {T, {0, 0}, V::FiguryNaJedneBunce},
      {O, {3, 1}, V::ZvedNaBunce},
      {T, {3, 1}, V::ZvedNaBunce},
      {O, {2, 1}, V::FiguraNaPrekazce},
      {T, {2, 0}, V::FiguraNaPrekazce},
      {O, {5, 2}, V::BunkaMimo},
      {T, {0, -1}, V::BunkaMimo},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(testing::Message()
                 << (C.Figura == O ? "Orvela " : "Televizor ") << C.Bunka.X << ", " << C.Bunka.Y);
    auto B = Kontrolni();
    // The check runs before the move, then the coordinates are written directly, so a refused move
    // shows its effect on the round trip.
    EXPECT_EQ(MuzeFiguraStat(*B, C.Bunka, C.Figura), C.Vada);
    (C.Figura == O ? B->OrvelaX : B->TelevizorX) = C.Bunka.X;
    (C.Figura == O ? B->OrvelaY : B->TelevizorY) = C.Bunka.Y;
    EXPECT_EQ(ReadsBackEqual(*B), C.Vada == V::Zadna);
  }
}

TEST(MuzeBunkaByt, AllowsExactlyTheValuesThatStaySavable) {
  struct TCase {
    TPoint Bunka;
    char16_t Znak;
    V Vada;
  };
  // '.' is allowed even under a figure or a scout, and 'X' is allowed right of the scout at (4, 1)
  // while '<' or 'v' there is refused. 'X' or 'k' under a figure or the scout is refused, and '&',
  // '@', '\r', a wide value and '#' are refused as cell values anywhere, even on the television's
  // own cell.
  const TCase Cases[] = {
      {{1, 1}, u'X', V::Zadna},
      {{2, 1}, u'.', V::Zadna},
      {{0, 0}, u'.', V::Zadna},
      {{3, 1}, u'.', V::Zadna},
      {{4, 1}, u'X', V::Zadna},
      {{1, 1}, u'>', V::Zadna},
      {{3, 0}, u'\x0160', V::Zadna},
      {{0, 0}, u'X', V::FiguraNaPrekazce},
      {{4, 2}, u'k', V::FiguraNaPrekazce},
      {{3, 1}, u'X', V::ZvedNaPrekazce},
      {{4, 1}, u'<', V::TahZaZvedem},
      {{4, 1}, u'v', V::TahZaZvedem},
      {{1, 1}, u'&', V::ZnakBunky},
      {{1, 1}, u'@', V::ZnakBunky},
      {{1, 1}, u'\r', V::ZnakBunky},
      {{1, 1}, u'\x4E00', V::ZnakBunky},
      {{0, 0}, u'#', V::ZnakBunky},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(testing::Message()
                 << C.Bunka.X << ", " << C.Bunka.Y << " " << static_cast<int>(C.Znak));
    auto B = Kontrolni();
    EXPECT_EQ(MuzeBunkaByt(*B, C.Bunka, C.Znak), C.Vada);
    // Each case's cell lies inside the maze, so the write stays in the maze; the cells outside are
    // checked below without an edit.
    B->Pole[C.Bunka.X][C.Bunka.Y] = C.Znak;
    EXPECT_EQ(ReadsBackEqual(*B), C.Vada == V::Zadna);
  }
  auto B = Kontrolni();
  EXPECT_EQ(MuzeBunkaByt(*B, TPoint{5, 1}, u'X'), V::BunkaMimo);
  EXPECT_EQ(MuzeBunkaByt(*B, TPoint{0, -1}, u'.'), V::BunkaMimo);
}

TEST(StejneBludiste, ComparesTheFilesContentWithoutTheTablesOrder) {
  auto A = Kontrolni();
  A->AddZved(TPoint{0, 2}, u">>");
  auto B = Kontrolni();
  B->AddZved(TPoint{0, 2}, u">>");
  EXPECT_TRUE(StejneBludiste(*A, *B));
  // The same scouts in the other order; a cell outside the maze and an unused entry differ.
  std::swap(B->Zvedove[0], B->Zvedove[1]);
  // Pole[7][0] lies past the 5 wide maze, Pole[0][5] past its 3 rows, and Zvedove[10] past the two
  // scouts in use, so none of them is compared.
  B->Pole[7][0] = u'X';
  B->Pole[0][5] = u'X';
  B->Zvedove[10].Pos = TPoint{1, 1};
  EXPECT_TRUE(StejneBludiste(*A, *B));
  // Each change alters saved content: a cell, a figure, the size, a patrol point past the two
  // moves, a patrol length, a start, or a whole scout.
  const std::function<void(TBludiste&)> Zmeny[] = {
      [](TBludiste& M) { M.Pole[1][1] = u'X'; },
      [](TBludiste& M) { M.Pole[4][0] = u'\0'; },
      [](TBludiste& M) { M.OrvelaX = 1; },
      [](TBludiste& M) { M.TelevizorY = 1; },
      [](TBludiste& M) { M.Sirka = 6; },
      [](TBludiste& M) { M.Vyska = 2; },
      [](TBludiste& M) { M.Zvedove[1].Trasa[7].X = 3; },
      [](TBludiste& M) { M.Zvedove[0].DelkaTrasy = 1; },
      [](TBludiste& M) { M.Zvedove[0].Pos.Y = 0; },
      [](TBludiste& M) { M.RemoveZved(0); },
  };
  for (std::size_t i = 0; i < std::size(Zmeny); ++i) {
    SCOPED_TRACE(i);
    auto C = Kontrolni();
    C->AddZved(TPoint{0, 2}, u">>");
    Zmeny[i](*C);
    // Compared both ways, so the result must not depend on argument order.
    EXPECT_FALSE(StejneBludiste(*A, *C));
    EXPECT_FALSE(StejneBludiste(*C, *A));
  }
}

// Random raw content, most of it broken in one way or several: the check says savable exactly
// when the file's round trip gives the content back.
TEST(CheckObsah, AgreesWithTheRoundTripOnRandomContent) {
  std::mt19937 Gen(1414);
  const auto Nahoda = [&](int Od, int Do) { return std::uniform_int_distribution<>(Od, Do)(Gen); };
  // '.' is weighted up; the rest mixes values the table cases refuse, such as '&', '#', '@', line
  // breaks, Ctrl-Z and a wide value, with others they allow.
  const std::u16string Znaky = u"......XX<>^v&#@\n\r\x1A\x4E00\x0160\x20AC\x0081 \t?";
  const std::u16string Tahy = u"<>^v<>^vx";
  int Ulozitelnych = 0;
  auto B = std::make_unique<TBludiste>();
  for (int Kolo = 0; Kolo < 3000; ++Kolo) {
    SCOPED_TRACE(Kolo);
    *B = TBludiste{};
    // One round in ten may reach 80 by 80, so size limits are exercised; the rest stay at most 4
    // by 3, so figures and scouts often meet.
    const bool Velke = Nahoda(0, 9) == 0;
    const TPoint Rozmer{Velke ? Nahoda(1, 80) : Nahoda(1, 4), Velke ? Nahoda(1, 80) : Nahoda(1, 3)};
    ASSERT_EQ(B->NewBludiste(Rozmer), 0);
    const int Hustota = Nahoda(0, 40);
    for (int x = 0; x < Rozmer.X; ++x) {
      for (int y = 0; y < Rozmer.Y; ++y) {
        // Hustota is the percent of cells overwritten, 0 to 40, so some rounds keep every cell
        // '.'.
        if (Nahoda(0, 99) < Hustota) {
          B->Pole[x][y] = Znaky[static_cast<std::size_t>(Nahoda(0, int(Znaky.size()) - 1))];
        }
      }
    }
    const auto Bod = [&] {
      // On each axis, one draw in 21 may fall one cell outside, for example -1 or Rozmer.X, to
      // reach the outside faults.
      return TPoint{Nahoda(0, 20) == 0 ? Nahoda(-1, Rozmer.X) : Nahoda(0, Rozmer.X - 1),
                    Nahoda(0, 20) == 0 ? Nahoda(-1, Rozmer.Y) : Nahoda(0, Rozmer.Y - 1)};
    };
    const TPoint Orvela = Bod();
    const TPoint Televizor = Bod();
    B->OrvelaX = Orvela.X;
    B->OrvelaY = Orvela.Y;
    B->TelevizorX = Televizor.X;
    B->TelevizorY = Televizor.Y;
    for (int i = Nahoda(0, 5); i > 0; --i) {
      std::u16string Trasa;
      for (int k = Nahoda(0, 9); k > 0; --k) {
        // In one move of six the range reaches index 8, the 'x' that the table shows as a patrol
        // fault; otherwise only the eight direction moves are drawn.
        Trasa += Tahy[static_cast<std::size_t>(Nahoda(0, Nahoda(0, 5) == 0 ? 8 : 7))];
      }
      // The result is ignored: scouts may land outside, on figures or on one another, and the
      // check must catch each of these.
      B->AddZved(Bod(), Trasa);
    }
    const bool Ulozitelne = LzeUlozit(*B);
    Ulozitelnych += Ulozitelne ? 1 : 0;
    // On disagreement, prints the fault number CheckObsah found and the saved bytes.
    ASSERT_EQ(Ulozitelne, ReadsBackEqual(*B))
        << "vada " << static_cast<int>(CheckObsah(*B).Vada) << "\n"
        << B->SaveToBytes();
  }
  // Both answers are common, so that the agreement means something.
  EXPECT_GT(Ulozitelnych, 200);
  // Both bounds keep each answer common among the 3000 rounds, so the agreement is not met by
  // always answering the same way.
  EXPECT_LT(Ulozitelnych, 2700);
}

// Random edits of the kinds the tools make, each only when its check allows it: the content
// stays savable after every one. A refused edit made anyway would break the round trip.
TEST(CheckObsah, EditsTheChecksAllowKeepTheContentSavable) {
  std::mt19937 Gen(2718);
  const auto Nahoda = [&](int Od, int Do) { return std::uniform_int_distribution<>(Od, Do)(Gen); };
  const std::u16string Znaky = u"..XX<>^vk\x0160&@\r";
  const char16_t* Tahy[] = {u"", u">", u"v<", u"^^>>", u"<<<<vvvv"};
  auto B = std::make_unique<TBludiste>();
  int Povoleno = 0;
  int Odmitnuto = 0;
  for (int Kolo = 0; Kolo < 60; ++Kolo) {
    SCOPED_TRACE(Kolo);
    // The same content is reset with a new size each round; the 80 edits then build on one
    // another.
    ASSERT_EQ(B->NewBludiste(TPoint{Nahoda(2, 7), Nahoda(1, 5)}), 0);
    for (int Krok = 0; Krok < 80; ++Krok) {
      SCOPED_TRACE(Krok);
      // Ranges one cell past every edge, so outside cells are tried too.
      const TPoint P{Nahoda(-1, B->Sirka), Nahoda(-1, B->Vyska)};
      // Zkouska receives the edit whatever the check says; B takes it only when the check allows
      // it.
      auto Zkouska = test::ModelOf(*B);
      V Vada = V::Zadna;
      switch (Nahoda(0, 3)) {
        case 0: {
          const char16_t C = Znaky[static_cast<std::size_t>(Nahoda(0, int(Znaky.size()) - 1))];
          Vada = MuzeBunkaByt(*B, P, C);
          // Writing is done only inside the maze, so a refused outside cell leaves Zkouska equal
          // to B, and the round trip test is skipped below.
          if (P.X >= 0 && P.X < B->Sirka && P.Y >= 0 && P.Y < B->Vyska) {
            Zkouska->Pole[P.X][P.Y] = C;
          }
          break;
        }
        case 1:
          Vada = MuzeZvedStat(*B, P);
          // Added even when refused, so a refused scout shows up in Zkouska's round trip.
          Zkouska->AddZved(P, Tahy[Nahoda(0, 4)]);
          break;
        case 2:
        // Cases 2 and 3 both move a figure, so figure moves make up half of the edits.
        case 3: {
          const bool Orvela = Nahoda(0, 1) == 0;
          Vada = MuzeFiguraStat(*B, P, Orvela ? TFigura::Orvela : TFigura::Televizor);
          (Orvela ? Zkouska->OrvelaX : Zkouska->TelevizorX) = P.X;
          (Orvela ? Zkouska->OrvelaY : Zkouska->TelevizorY) = P.Y;
          break;
        }
      }
      if (Vada == V::Zadna) {
        ++Povoleno;
        // Assigning through the TBludisteData base takes the trial content into B, which then must
        // still be savable and read back equal.
        static_cast<TBludisteData&>(*B) = *Zkouska;
        ASSERT_TRUE(LzeUlozit(*B));
        ASSERT_TRUE(ReadsBackEqual(*B));
      } else {
        ++Odmitnuto;
        // Made anyway, a refused edit that changes the content breaks the round trip (a full
        // table only refuses room, and a cell outside the maze is no change).
        if (Vada != V::PocetZvedu && !StejneBludiste(*Zkouska, *B)) {
          ASSERT_FALSE(ReadsBackEqual(*Zkouska)) << static_cast<int>(Vada);
        }
      }
    }
  }
  // Both bounds make sure allowed and refused edits are each common over the 4800 edits.
  EXPECT_GT(Povoleno, 1000);
  EXPECT_GT(Odmitnuto, 1000);
}

}  // namespace
}  // namespace orvela
