/*
 * Checks the record of a maze content change, TZmenaObsahu, which is built in one of two ways.
 * DiffObsah compares two contents, and TZapis edits a maze while recording each real change;
 * Append joins two records into one. ApplyZmena replays a record on a maze and RevertZmena undoes
 * it, and each test checks that both restore their end exactly, as content and as saved bytes.
 * Other checks pin how many cell and scout entries a change needs, what its Pamet reports, and
 * which edits TZapis refuses or leaves unrecorded.
 */
#include "maze/Zmena.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <ostream>
#include <random>
#include <string>

#include "EditTestUtil.h"
#include "MazeTestFiles.h"
#include "maze/CaraBunek.h"
#include "tests/support/maze/MazeBuilders.h"

namespace orvela {
namespace {

using test::BytesOf;
using test::Content;
using test::SameContent;

// 5 x 3 with three scouts, every cell outside the maze 'o'.
std::unique_ptr<TBludiste> Zaklad() {
  // Pole is indexed [x][y], with x the position within a row string. So Pole[2][0] is the first
  // row's 'X', which CellBackToFree frees, and Pole[4][0] is that row's last '.', which OneCell
  // walls.
  return test::MazeFromRows({"&.X..", ".k...", "...X#"},
                            {{{1, 0}, u"v"}, {{3, 1}, u">>^"}, {{0, 2}, u""}}, {.Mimo = u'o'});
}

// Builds a scout through the maze's own AddZved on a throwaway maze and returns a copy of slot 0,
// where the first scout of an empty maze lands, so its fields match what AddZved gives for the
// same start and moves.
TZved Zved(TPoint Start, std::u16string_view Tahy) {
  TBludiste B;
  B.AddZved(Start, Tahy);
  return B.Zvedove[0];
}

// Redo and undo restore each exactly: the whole content (the table's order included) and the
// file's bytes.
void ExpectApplyAndRevert(const TBludisteData& Pred, const TBludisteData& Po,
                          const TZmenaObsahu& Z) {
  // The model is built from Pred and changed in place, which leaves Pred intact for the comparison
  // after the revert.
  auto M = test::ModelOf(Pred);
  ApplyZmena(*M, Z);
  EXPECT_TRUE(SameContent(Content(*M), Po));
  EXPECT_EQ(M->SaveToBytes(), BytesOf(Po));
  RevertZmena(*M, Z);
  EXPECT_TRUE(SameContent(Content(*M), Pred));
  EXPECT_EQ(M->SaveToBytes(), BytesOf(Pred));
}

struct TDiffCase {
  const char* Jmeno;
  std::function<void(TBludiste&)> Uprav;
  int Bunek;  // the cell entries the difference needs
  int Zvedu;  // the scout entries
};

// gtest calls this to print a parameter, so failure messages name the case instead of dumping the
// std::function's bytes.
void PrintTo(const TDiffCase& P, std::ostream* Os) {
  *Os << P.Jmeno;
}

class DiffObsahTest : public ::testing::TestWithParam<TDiffCase> {};

TEST_P(DiffObsahTest, RecordsOnlyWhatChangedAndBothWaysRestore) {
  const TDiffCase& P = GetParam();
  auto Pred = Zaklad();
  auto Po = Zaklad();
  P.Uprav(*Po);
  const TZmenaObsahu Z = DiffObsah(*Pred, *Po);
  // Every case makes a real change, so even the figure moves, which add no cell or scout entry,
  // must leave the record non-empty.
  EXPECT_FALSE(Z.Prazdna());
  EXPECT_EQ(static_cast<int>(Z.Bunky.size()), P.Bunek);
  EXPECT_EQ(static_cast<int>(Z.Zvedove.size()), P.Zvedu);
  ExpectApplyAndRevert(*Pred, *Po, Z);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DiffObsahTest,
    ::testing::Values(TDiffCase{"OneCell", [](TBludiste& B) { B.Pole[4][0] = u'X'; }, 1, 0},
                      TDiffCase{"CellBackToFree", [](TBludiste& B) { B.Pole[2][0] = u'.'; }, 1, 0},
                      TDiffCase{"MoveHeroine",
                                [](TBludiste& B) {
                                  // The heroine's position is kept apart from the cell and scout
                                  // lists: this case expects zero of each, yet Prazdna still sees
                                  // a change. Moving the television works the same way.
                                  B.SetOrvela(TPoint{4, 0});
                                },
                                0, 0},
                      TDiffCase{"MoveTelevision",
                                [](TBludiste& B) {
                                  B.SetTelevizor(TPoint{2, 1});
                                },
                                0, 0},
                      TDiffCase{"AddScout",
                                [](TBludiste& B) {
                                  B.AddZved(TPoint{4, 1}, u"<<");
                                },
                                0, 1},
                      TDiffCase{"RemoveFirstScout", [](TBludiste& B) { B.RemoveZved(0); }, 0, 1},
                      TDiffCase{"RemoveMiddleScout", [](TBludiste& B) { B.RemoveZved(1); }, 0, 1},
                      TDiffCase{"RemoveAllScouts", [](TBludiste& B) { B.PocetZvedu = 0; }, 0, 3},
                      TDiffCase{"ReplaceScout",
                                [](TBludiste& B) {
                                  B.Zvedove[1] = Zved({2, 1}, u"^");
                                },
                                0, 1},
                      TDiffCase{"InsertScoutInTheMiddle",
                                [](TBludiste& B) {
                                  B.AddZved(TPoint{4, 1}, u"");
                                  // The scout just added lands in slot 3; rotating slots 1 to 3
                                  // moves it to slot 1 and shifts the old 1 and 2 up to 2 and 3.
                                  // One expected entry means the difference holds a single entry
                                  // rather than three changed slots.
                                  std::rotate(B.Zvedove + 1, B.Zvedove + 3, B.Zvedove + 4);
                                },
                                0, 1},
                      TDiffCase{"SwapScouts",
                                [](TBludiste& B) { std::swap(B.Zvedove[0], B.Zvedove[2]); }, 0, 3},
                      TDiffCase{"Grow",
                                [](TBludiste& B) {
                                  // Growing 5 x 3 to 6 x 4 brings in the six cells of row 3 and
                                  // (5,0) to (5,2) of column 5, with (5,3) counted only once,
                                  // which gives the nine expected entries.
                                  B.Sirka = 6;
                                  B.Vyska = 4;
                                  for (int x = 0; x < 6; ++x) {
                                    B.Pole[x][3] = u'.';
                                  }
                                  for (int y = 0; y < 4; ++y) {
                                    B.Pole[5][y] = u'.';
                                  }
                                },
                                9, 0},
                      TDiffCase{"Shrink", [](TBludiste& B) { B.Sirka = 4; }, 3, 0},
                      TDiffCase{"Everything",
                                [](TBludiste& B) {
                                  // Seven cell entries: the two cells set in row 1 here and the
                                  // five of row 2, which a height of 2 drops. In the same way,
                                  // Shrink's width of 4 drops the three cells of column 4.
                                  B.Pole[0][1] = u'X';
                                  B.Pole[1][1] = u'.';
                                  B.SetOrvela(TPoint{4, 0});
                                  B.SetTelevizor(TPoint{0, 0});
                                  // Removing slot 2 and then adding puts the new scout back in
                                  // slot 2, so the scouts differ by one entry.
                                  B.RemoveZved(2);
                                  B.AddZved(TPoint{2, 2}, u"^^");
                                  B.Vyska = 2;
                                },
                                7, 1}),
    [](const auto& Info) { return std::string(Info.param.Jmeno); });

TEST(DiffObsah, OfEqualContentIsEmpty) {
  auto A = Zaklad();
  auto B = Zaklad();
  // Cells outside the maze and the unused table entries are no part of the content.
  B->Pole[70][70] = u'X';
  B->Zvedove[20] = Zved({1, 1}, u">");
  const TZmenaObsahu Z = DiffObsah(*A, *B);
  EXPECT_TRUE(Z.Prazdna());
  // With no entries, Pamet is just the record's own size.
  EXPECT_EQ(Z.Pamet(), sizeof(TZmenaObsahu));
}

// A stroke of ten cells, recorded as it is painted, and the same stroke as a difference: each
// takes far less than a kilobyte.
TEST(TZmenaObsahu, TenCellStrokeTakesWellUnderOneKilobyte) {
  auto B = test::OpenMaze();
  auto Pred = test::ModelOf(*B);
  TZmenaObsahu Zaznam;
  TZapis Zapis(*B, Zaznam);
  int Bunek = 0;
  // TZapis writes each cell into B and records it in Zaznam as it goes. Ten recorded entries
  // require the ten visited cells to be distinct and not already 'X', since only real changes are
  // recorded.
  ProjdiCaru(TPoint{2, 3}, TPoint{8, 6}, [&](TPoint P) {
    Zapis.SetBunka(P, u'X');
    ++Bunek;
  });
  ASSERT_EQ(Bunek, 10);
  ASSERT_EQ(Zaznam.Bunky.size(), 10u);
  const TZmenaObsahu Rozdil = DiffObsah(*Pred, *B);
  ASSERT_EQ(Rozdil.Bunky.size(), 10u);
  std::cout << "[ measure ] ten-cell stroke: recorded " << Zaznam.Pamet() << " B, difference "
            << Rozdil.Pamet() << " B; whole content " << sizeof(TBludisteData) << " B\n";
  EXPECT_LT(Zaznam.Pamet(), 512u);
  EXPECT_LT(Rozdil.Pamet(), 512u);
  Zaznam.Shrink();
  // Pamet counts the spare capacity of the entry buffer too; after Shrink only the ten stored cell
  // entries remain beside the record itself.
  EXPECT_EQ(Zaznam.Pamet(), sizeof(TZmenaObsahu) + 10 * sizeof(TZmenaBunky));
  ExpectApplyAndRevert(*Pred, *B, Zaznam);
  ExpectApplyAndRevert(*Pred, *B, Rozdil);
}

// A scout added, a figure moved: one small entry each.
TEST(TZmenaObsahu, ScoutAndFigureStepsAreSmall) {
  auto B = Zaklad();
  auto Pred = test::ModelOf(*B);
  TZmenaObsahu Zved;
  // Inserting at PocetZvedu appends after the last scout. The helper is called with its namespace
  // because the local record named Zved hides it.
  TZapis(*B, Zved).InsertZved(B->PocetZvedu, ::orvela::Zved({4, 1}, u"<<"));
  TZmenaObsahu Figura;
  TZapis(*B, Figura).SetOrvela(TPoint{4, 0});
  EXPECT_LT(Zved.Pamet(), 512u);
  // A figure move adds no list entry, so its Pamet is the bare record size, yet the record is
  // still not empty.
  EXPECT_EQ(Figura.Pamet(), sizeof(TZmenaObsahu));
  EXPECT_FALSE(Figura.Prazdna());
  TZmenaObsahu Obe = Zved;
  Obe.Append(Figura);
  ExpectApplyAndRevert(*Pred, *B, Obe);
}

TEST(TZapis, RecordsOnlyRealChangesAndRefusesOutOfTable) {
  auto B = Zaklad();
  auto Pred = test::ModelOf(*B);
  TZmenaObsahu Z;
  TZapis Zapis(*B, Z);
  // Each call below sets what the maze already has or points past the table. (0,1) is already '.',
  // x 80 and y -1 lie outside, the heroine stands at (0,0), the television at (4,2), and the size
  // is already 5 x 3, so Z stays empty and the maze unchanged.
  Zapis.SetBunka(TPoint{0, 1}, u'.');
  Zapis.SetBunka(TPoint{80, 0}, u'X');
  Zapis.SetBunka(TPoint{0, -1}, u'X');
  Zapis.SetOrvela(TPoint{0, 0});
  Zapis.SetTelevizor(TPoint{4, 2});
  Zapis.SetVelikost(TPoint{5, 3});
  // Replacing a scout by an equal one is accepted but records nothing.
  EXPECT_TRUE(Zapis.ReplaceZved(1, B->Zvedove[1]));
  // With three scouts, slot 3 is past the last one for removal and replacement, and 4 is past the
  // end for insertion, so these calls return false.
  EXPECT_FALSE(Zapis.RemoveZved(3));
  EXPECT_FALSE(Zapis.RemoveZved(-1));
  EXPECT_FALSE(Zapis.ReplaceZved(3, TZved{}));
  EXPECT_FALSE(Zapis.InsertZved(4, TZved{}));
  EXPECT_TRUE(Z.Prazdna());
  EXPECT_TRUE(SameContent(Content(*B), Content(*Pred)));
  // Inserts at the front until the table holds MaxZvedu scouts, each insertion recorded in Z, so
  // that the revert below must take them all out.
  for (int i = B->PocetZvedu; i < MaxZvedu; ++i) {
    ASSERT_TRUE(Zapis.InsertZved(0, TZved{}));
  }
  EXPECT_FALSE(Zapis.InsertZved(0, TZved{}));
  EXPECT_EQ(B->PocetZvedu, MaxZvedu);
  RevertZmena(*B, Z);
  EXPECT_TRUE(SameContent(Content(*B), Content(*Pred)));
}

// A figure moved there and back again records a pair that changes nothing.
TEST(TZmenaObsahu, AppendKeepsTheFirstOldAndTheLatestNewValue) {
  auto B = Zaklad();
  auto Pred = test::ModelOf(*B);
  TZmenaObsahu Tam;
  TZapis(*B, Tam).SetOrvela(TPoint{4, 0});
  TZmenaObsahu Zpet;
  TZapis(*B, Zpet).SetOrvela(TPoint{0, 0});
  // Append keeps Tam's old position and Zpet's new one, both (0,0), so the combined pair changes
  // nothing.
  Tam.Append(Zpet);
  EXPECT_TRUE(Tam.Orvela.Zmenen);
  EXPECT_EQ(Tam.Orvela.Stary, (TPoint{0, 0}));
  EXPECT_EQ(Tam.Orvela.Novy, (TPoint{0, 0}));
  // Prazdna goes by the values: the pair stays marked as changed, yet the record counts as empty
  // because its old and new values are equal.
  EXPECT_TRUE(Tam.Prazdna());
}

// Random contents and random edits of every kind, recorded step by step and appended: the
// appended change and the difference of the two contents both restore either end exactly.
TEST(TZmenaObsahu, RandomEditsRecordedAndDiffedRestoreBothEnds) {
  std::mt19937 Gen(99);
  const auto Nahoda = [&](int Od, int Do) { return std::uniform_int_distribution<>(Od, Do)(Gen); };
  // Each cell edit picks one of these characters; the doubled '.' makes free cells twice as likely
  // as each other one.
  const std::u16string Znaky = u"..Xk<\x0160";
  for (int Kolo = 0; Kolo < 200; ++Kolo) {
    SCOPED_TRACE(Kolo);
    auto B = test::RandomMaze(static_cast<std::uint32_t>(Kolo));
    for (int i = Nahoda(0, 10); i > 0; --i) {
      B->AddZved(TPoint{Nahoda(0, B->Sirka - 1), Nahoda(0, B->Vyska - 1)}, u">v");
    }
    auto Start = test::ModelOf(*B);
    TZmenaObsahu Vse;
    for (int Krok = Nahoda(1, 30); Krok > 0; --Krok) {
      TZmenaObsahu Jedna;
      TZapis Zapis(*B, Jedna);
      // Points for figures and scouts range over the whole table, not only the current maze size.
      const TPoint P{Nahoda(0, MaxRozmer - 1), Nahoda(0, MaxRozmer - 1)};
      switch (Nahoda(0, 6)) {
        case 0:
          for (int k = Nahoda(1, 20); k > 0; --k) {
            Zapis.SetBunka(TPoint{Nahoda(0, 79), Nahoda(0, 79)},
                           Znaky[static_cast<std::size_t>(Nahoda(0, 5))]);
          }
          break;
        case 1:
          Zapis.SetOrvela(P);
          break;
        case 2:
          Zapis.SetTelevizor(P);
          break;
        case 3:
          // Indices run from 0 to PocetZvedu. The top one is the end: it is valid for insertion,
          // but it is past the last scout for removal and replacement, which then refuse it, and a
          // full table refuses insertion too.
          Zapis.InsertZved(Nahoda(0, B->PocetZvedu), Zved(P, u"<^"));
          break;
        case 4:
          Zapis.RemoveZved(Nahoda(0, B->PocetZvedu));
          break;
        case 5:
          Zapis.ReplaceZved(Nahoda(0, B->PocetZvedu), Zved(P, u""));
          break;
        case 6:
          Zapis.SetVelikost(TPoint{Nahoda(1, 80), Nahoda(1, 80)});
          break;
      }
      // Vse gathers the steps in order, so it spans the whole session from Start to the current
      // content.
      Vse.Append(Jedna);
    }
    const TBludisteData Konec = Content(*B);
    RevertZmena(*B, Vse);
    ASSERT_TRUE(SameContent(Content(*B), Content(*Start)));
    ASSERT_EQ(B->SaveToBytes(), Start->SaveToBytes());
    ApplyZmena(*B, Vse);
    ASSERT_TRUE(SameContent(Content(*B), Konec));
    // A difference of the same two ends, taken without the steps, must restore them as well.
    const TZmenaObsahu Rozdil = DiffObsah(*Start, Konec);
    ExpectApplyAndRevert(Content(*Start), Konec, Rozdil);
  }
}

}  // namespace
}  // namespace orvela
