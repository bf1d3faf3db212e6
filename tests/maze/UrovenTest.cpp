// Levels to a difficulty: the random scouts and the drawing of candidates until one meets its
// targets.
#include "maze/Uroven.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "maze/Hlidky.h"
#include "maze/Kontrola.h"

namespace orvela {
namespace {

bool Volna(const TBludiste& B, TPoint P) {
  return P.X >= 0 && P.X < B.Sirka && P.Y >= 0 && P.Y < B.Vyska && B.Pole[P.X][P.Y] == u'.';
}

TEST(AddNahodniZvedoveTest, StartsOnDistinctFreeCellsPatrolsOverFreeNeighbours) {
  auto B = std::make_unique<TBludiste>();
  for (std::uint64_t Seed = 0; Seed < 30; ++Seed) {
    ASSERT_EQ(GenerateBludiste(*B, {15, 11}, Seed, TAlgoritmus::Prim, 20), 0);
    TSplitMix64 Nahoda(Seed);
    ASSERT_TRUE(AddNahodniZvedove(*B, 20, Nahoda));
    ASSERT_EQ(B->PocetZvedu, 20);
    int Delek[MaxTrasa + 1] = {};
    for (int i = 0; i < B->PocetZvedu; ++i) {
      const TZved& Z = B->Zvedove[i];
      ASSERT_TRUE(Volna(*B, Z.Pos));
      ASSERT_FALSE(Z.Pos == (TPoint{B->OrvelaX, B->OrvelaY}));
      ASSERT_FALSE(Z.Pos == (TPoint{B->TelevizorX, B->TelevizorY}));
      for (int j = 0; j < i; ++j) {
        ASSERT_FALSE(Z.Pos == B->Zvedove[j].Pos);
      }
      ASSERT_GE(Z.DelkaTrasy, 1);
      ASSERT_LE(Z.DelkaTrasy, MaxTrasa);
      ++Delek[Z.DelkaTrasy];
      for (int k = 0; k < Z.DelkaTrasy; ++k) {
        const TPoint Pred = k == 0 ? Z.Pos : Z.Trasa[k - 1];
        ASSERT_TRUE(Volna(*B, Z.Trasa[k]));
        ASSERT_EQ(std::abs(Pred.X - Z.Trasa[k].X) + std::abs(Pred.Y - Z.Trasa[k].Y), 1);
      }
      // The file keeps the patrol: its move string leads through the same cells.
      ASSERT_EQ(B->ZvedTrasaToStr(i).size(), static_cast<std::size_t>(Z.DelkaTrasy));
    }
  }
}

TEST(AddNahodniZvedoveTest, TooFewCellsOrTooManyScoutsChangeNothing) {
  auto B = std::make_unique<TBludiste>();
  ASSERT_EQ(GenerateBludiste(*B, {1, 5}, 1), 0);  // 5 free cells, 2 of them the figures'
  TSplitMix64 Nahoda(3);
  EXPECT_FALSE(AddNahodniZvedove(*B, 4, Nahoda));
  EXPECT_EQ(B->PocetZvedu, 0);
  EXPECT_TRUE(AddNahodniZvedove(*B, 3, Nahoda));
  EXPECT_EQ(B->PocetZvedu, 3);
  EXPECT_FALSE(AddNahodniZvedove(*B, 1, Nahoda));  // every free cell is taken
  ASSERT_EQ(GenerateBludiste(*B, {41, 41}, 1), 0);
  EXPECT_FALSE(AddNahodniZvedove(*B, MaxZvedu + 1, Nahoda));
  EXPECT_FALSE(AddNahodniZvedove(*B, -1, Nahoda));
  EXPECT_TRUE(AddNahodniZvedove(*B, 0, Nahoda));
  EXPECT_EQ(B->PocetZvedu, 0);
}

TEST(GenerateUrovenTest, TheLevelMeetsItsTargetsAndIsTheFirstThatDoes) {
  auto B = std::make_unique<TBludiste>();
  auto C = std::make_unique<TBludiste>();
  for (const auto& [MinKroku, MinZdrzeni] :
       {std::pair{0, 0}, std::pair{40, 0}, std::pair{0, 6}, std::pair{30, 3}}) {
    TZadaniUrovne Z;
    Z.Zvedu = 8;
    Z.MinKroku = MinKroku;
    Z.MinZdrzeni = MinZdrzeni;
    const TUroven U = GenerateUroven(*B, {21, 21}, 77, Z);
    SCOPED_TRACE(std::to_string(MinKroku) + " " + std::to_string(MinZdrzeni));
    ASSERT_EQ(U.Vysledek, 0);
    EXPECT_EQ(B->PocetZvedu, 8);
    const std::int32_t Kroku = B->FindBezpecnaCesta().Kroku;
    const std::int32_t Delka = B->FindCesta().Delka;
    EXPECT_EQ(U.Figury.Kroku, Kroku);
    EXPECT_EQ(U.Figury.Zdrzeni, Kroku - (Delka - 1));
    EXPECT_GE(Kroku, MinKroku);
    EXPECT_GE(Kroku - (Delka - 1), MinZdrzeni);
    // The same arguments give the same level; fewer tries than it took give none.
    const TUroven Znovu = GenerateUroven(*C, {21, 21}, 77, Z);
    EXPECT_EQ(Znovu.Pokusu, U.Pokusu);
    EXPECT_EQ(C->SaveToBytes(), B->SaveToBytes());
    if (U.Pokusu > 1) {
      Z.Pokusu = U.Pokusu - 1;
      const TUroven Mene = GenerateUroven(*C, {21, 21}, 77, Z);
      EXPECT_EQ(Mene.Vysledek, 1);
      EXPECT_EQ(Mene.Pokusu, U.Pokusu - 1);
    }
  }
}

TEST(GenerateUrovenTest, TheFirstCandidatesMazeIsTheGeneratedMaze) {
  auto B = std::make_unique<TBludiste>();
  auto G = std::make_unique<TBludiste>();
  TZadaniUrovne Z;
  Z.Zvedu = 0;
  Z.Algoritmus = TAlgoritmus::Kruskal;
  Z.Braid = 30;
  const TUroven U = GenerateUroven(*B, {25, 19}, 5, Z);
  ASSERT_EQ(U.Vysledek, 0);
  EXPECT_EQ(U.Pokusu, 1);
  EXPECT_EQ(U.Figury.Zdrzeni, 0);  // no scouts, no delay
  ASSERT_EQ(GenerateBludiste(*G, {25, 19}, 5, TAlgoritmus::Kruskal, 30), 0);
  EXPECT_EQ(B->SaveToBytes(), G->SaveToBytes());
}

TEST(GenerateUrovenTest, UnreachableTargetsAndArgumentsOutOfRange) {
  auto B = std::make_unique<TBludiste>();
  TZadaniUrovne Z;
  Z.Zvedu = 4;
  Z.MinZdrzeni = 100000;
  Z.Pokusu = 15;
  const TUroven U = GenerateUroven(*B, {11, 11}, 2, Z);
  EXPECT_EQ(U.Vysledek, 1);
  EXPECT_EQ(U.Pokusu, 15);
  for (const auto& Zmen : std::vector<void (*)(TZadaniUrovne&)>{
           [](TZadaniUrovne& V) { V.Zvedu = -1; }, [](TZadaniUrovne& V) { V.Zvedu = 65; },
           [](TZadaniUrovne& V) { V.Braid = 101; }, [](TZadaniUrovne& V) { V.Pokusu = 0; },
           [](TZadaniUrovne& V) { V.Zvedu = 200; }}) {
    TZadaniUrovne V;
    Zmen(V);
    EXPECT_EQ(GenerateUroven(*B, {11, 11}, 2, V).Vysledek, 2);
  }
  TZadaniUrovne V;
  EXPECT_EQ(GenerateUroven(*B, {0, 11}, 2, V).Vysledek, 2);
  V.Zvedu = 1;
  EXPECT_EQ(GenerateUroven(*B, {1, 1}, 2, V).Vysledek, 2);  // no cell for a scout
}

// A maze of one's own with walls, an obstacle of each kind, a move character as a cell, the
// figures and two scouts, and a title after the rows.
std::unique_ptr<TBludiste> VlastniBludiste() {
  auto B = std::make_unique<TBludiste>();
  EXPECT_EQ(GenerateBludiste(*B, {31, 21}, 9, TAlgoritmus::Backtracker, 40), 0);
  // Cells with both coordinates odd are walls; some become other obstacles, among them move
  // characters, which no new scout may start left of.
  for (int x = 1; x < B->Sirka; x += 2) {
    for (int y = 1; y < B->Vyska; y += 2) {
      B->Pole[x][y] = (x + y) % 4 == 0 ? u'<' : (x + y) % 4 == 2 ? u'~' : u'X';
    }
  }
  EXPECT_EQ(B->AddZved({2, 2}, u">>"), 0);
  EXPECT_EQ(B->AddZved({0, 4}, u"vv"), 0);
  B->Dodatek = "Nazev: Vlastni\r\n";
  EXPECT_TRUE(LzeUlozit(*B));
  return B;
}

TEST(GenerateZvedyTest, WallsFiguresAndKeptScoutsStayTargetsAreMetTheSameForASeed) {
  for (const bool Ponechat : {false, true}) {
    SCOPED_TRACE(Ponechat ? "kept" : "replaced");
    auto Puvodni = VlastniBludiste();
    auto B = VlastniBludiste();
    TZadaniUrovne Z;
    Z.Zvedu = 12;
    Z.MinZdrzeni = 4;
    Z.MinKroku = 30;
    const TUroven U = GenerateZvedy(*B, 31, Z, Ponechat);
    ASSERT_EQ(U.Vysledek, 0);
    const int Ponechanych = Ponechat ? Puvodni->PocetZvedu : 0;
    ASSERT_EQ(B->PocetZvedu, Ponechanych + 12);
    // Everything but the scouts after the kept ones is as it was.
    auto Bez = std::make_unique<TBludiste>(*B);
    Bez->PocetZvedu = Ponechanych;
    auto PuvodniBez = std::make_unique<TBludiste>(*Puvodni);
    PuvodniBez->PocetZvedu = Ponechanych;
    EXPECT_TRUE(StejneBludiste(*Bez, *PuvodniBez));
    for (int i = 0; i < Ponechanych; ++i) {
      EXPECT_EQ(B->ZvedTrasaToStr(i), Puvodni->ZvedTrasaToStr(i));
      EXPECT_EQ(B->Zvedove[i].Pos, Puvodni->Zvedove[i].Pos);
    }
    EXPECT_EQ(B->Dodatek, Puvodni->Dodatek);
    // The targets, as measured afresh; the level can be saved and read back equal.
    const TFiguryUrovne F = MeasureUroven(*B);
    EXPECT_EQ(F.Kroku, U.Figury.Kroku);
    EXPECT_GE(F.Kroku, 30);
    EXPECT_GE(F.Zdrzeni, 4);
    EXPECT_EQ(CheckObsah(*B).Vada, TVadaObsahu::Zadna);
    for (int i = Ponechanych; i < B->PocetZvedu; ++i) {
      const TPoint P = B->Zvedove[i].Pos;
      EXPECT_FALSE(P.X + 1 < B->Sirka && JeZnakTahu(B->Pole[P.X + 1][P.Y]));
    }
    // The same maze and seed give the same level; a seed far off another one (candidate k
    // draws with the seed Seed + k, so a near seed may give the same level).
    auto C = VlastniBludiste();
    EXPECT_EQ(GenerateZvedy(*C, 31, Z, Ponechat).Pokusu, U.Pokusu);
    EXPECT_EQ(C->SaveToBytes(), B->SaveToBytes());
    auto D = VlastniBludiste();
    ASSERT_EQ(GenerateZvedy(*D, 1031, Z, Ponechat).Vysledek, 0);
    EXPECT_NE(D->SaveToBytes(), B->SaveToBytes());
  }
}

TEST(GenerateZvedyTest, WithoutSuccessTheMazeIsAsItWas) {
  auto B = VlastniBludiste();
  const std::string Pred = B->SaveToBytes();
  TZadaniUrovne Z;
  Z.Zvedu = 3;
  Z.MinZdrzeni = 100000;
  Z.Pokusu = 7;
  const TUroven U = GenerateZvedy(*B, 1, Z, true);
  EXPECT_EQ(U.Vysledek, 1);
  EXPECT_EQ(U.Pokusu, 7);
  EXPECT_EQ(B->SaveToBytes(), Pred);
  EXPECT_EQ(B->PocetZvedu, 2);
  // Out of range: more scouts than the table holds beside the kept ones, no tries, no maze.
  Z.Zvedu = MaxZvedu - 1;
  EXPECT_EQ(GenerateZvedy(*B, 1, Z, true).Vysledek, 2);
  EXPECT_EQ(GenerateZvedy(*B, 1, Z, false).Vysledek, 1);  // 63 new ones fit without the two
  EXPECT_EQ(B->SaveToBytes(), Pred);
  Z.Zvedu = 1;
  Z.Pokusu = 0;
  EXPECT_EQ(GenerateZvedy(*B, 1, Z, true).Vysledek, 2);
  auto Prazdne = std::make_unique<TBludiste>();
  Z.Pokusu = 1;
  EXPECT_EQ(GenerateZvedy(*Prazdne, 1, Z, false).Vysledek, 2);
  // Too few free cells: a 3 x 1 maze has one beside the figures.
  auto Male = std::make_unique<TBludiste>();
  ASSERT_EQ(Male->NewBludiste({3, 1}), 0);
  Z.Zvedu = 2;
  EXPECT_EQ(GenerateZvedy(*Male, 1, Z, false).Vysledek, 2);
  EXPECT_EQ(Male->PocetZvedu, 0);
}

}  // namespace
}  // namespace orvela
