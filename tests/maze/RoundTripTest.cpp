#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "MazeTestFiles.h"
#include "maze/Blud.h"

namespace orvela {
namespace {

using test::Content;
using test::ReadBytes;
using test::SameContent;

// Characters a cell may hold in a file that reads back as written: everything the code page
// represents except the markers and the bytes that end lines or the file.
std::vector<char16_t> ZnakyBunek() {
  std::vector<char16_t> Znaky = {u'.', u'.', u'.', u'.', u'X', u'X',  u'<', u'>',  u'^',
                                 u'v', u'V', u'a', u'0', u' ', u'\t', u'"', u'\'', u'\0'};
  for (const char16_t C : {u'\x0160', u'\x010D', u'\x0159', u'\x016F', u'\x20AC', u'\x0081',
                           u'\x0098', u'\x02D9', u'\x00A0'}) {
    Znaky.push_back(C);
  }
  return Znaky;
}

bool JeTah(char16_t C) {
  return C == u'<' || C == u'>' || C == u'^' || C == u'v';
}

// A random maze that satisfies the round trip's conditions: heroine and television on two
// different free cells, scouts on distinct free cells apart from them and in reading order, no move
// character right after a scout's cell (it would join the scout's run), every cell representable.
void NahodneBludiste(TBludiste& B, std::mt19937& Gen) {
  const auto Nahoda = [&](int Od, int Do) { return std::uniform_int_distribution<>(Od, Do)(Gen); };
  static const std::vector<char16_t> Znaky = ZnakyBunek();
  const int W = Nahoda(0, 3) == 0 ? Nahoda(2, 4) : Nahoda(2, 80);
  const int H = Nahoda(0, 3) == 0 ? Nahoda(1, 3) : Nahoda(1, 80);
  B.Sirka = W;
  B.Vyska = H;
  for (int x = 0; x < W; ++x) {
    for (int y = 0; y < H; ++y) {
      B.Pole[x][y] = Znaky[static_cast<std::size_t>(Nahoda(0, static_cast<int>(Znaky.size()) - 1))];
    }
  }
  std::vector<TPoint> Volne;
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      Volne.push_back(TPoint{x, y});
    }
  }
  std::shuffle(Volne.begin(), Volne.end(), Gen);
  const auto Zaber = [&](TPoint P) { B.Pole[P.X][P.Y] = u'.'; };
  B.OrvelaX = Volne[0].X;
  B.OrvelaY = Volne[0].Y;
  B.TelevizorX = Volne[1].X;
  B.TelevizorY = Volne[1].Y;
  Zaber(Volne[0]);
  Zaber(Volne[1]);
  B.PocetZvedu = 0;
  const int Zvedu = std::min<int>(Nahoda(0, 64), static_cast<int>(Volne.size()) - 2);
  // The reader adds scouts in reading order, row by row; the table is built in that order.
  std::vector<TPoint> Starty(Volne.begin() + 2, Volne.begin() + 2 + Zvedu);
  std::sort(Starty.begin(), Starty.end(),
            [](TPoint A, TPoint B) { return A.Y != B.Y ? A.Y < B.Y : A.X < B.X; });
  static const char16_t Tahy[] = {u'<', u'>', u'^', u'v'};
  for (const TPoint P : Starty) {
    Zaber(P);
    std::u16string Trasa;
    for (int k = Nahoda(0, 8); k > 0; --k) {
      Trasa += Tahy[Nahoda(0, 3)];
    }
    ASSERT_EQ(B.AddZved(P, Trasa), 0);
  }
  for (int i = 0; i < B.PocetZvedu; ++i) {
    const TPoint P = B.Zvedove[i].Pos;
    if (P.X + 1 < W && JeTah(B.Pole[P.X + 1][P.Y])) {
      B.Pole[P.X + 1][P.Y] = u'X';
    }
  }
}

TEST(RoundTrip, RandomMazesReadBackAndWriteTheSameBytes) {
  std::mt19937 Gen(20240611);
  auto Puvodni = std::make_unique<TBludiste>();
  auto Prectene = std::make_unique<TBludiste>();
  for (int Kolo = 0; Kolo < 200; ++Kolo) {
    SCOPED_TRACE(Kolo);
    *Puvodni = TBludiste{};
    NahodneBludiste(*Puvodni, Gen);
    // Into a model that held another maze: the read must replace all that matters.
    test::FillWithMarkers(*Prectene);
    const std::string Prvni = Puvodni->SaveToBytes();
    ASSERT_EQ(Prectene->LoadFromBytes(Prvni, "prvni.txt"), 0);
    ASSERT_TRUE(SameContent(Content(*Prectene), Content(*Puvodni)));
    ASSERT_EQ(Prectene->SaveToBytes(), Prvni);
  }
}

// The same through files, for a few mazes: the file wrappers add nothing and lose nothing.
TEST(RoundTrip, ThroughFiles) {
  test::TTempDir Slozka;
  std::mt19937 Gen(7);
  auto Puvodni = std::make_unique<TBludiste>();
  auto Prectene = std::make_unique<TBludiste>();
  for (int Kolo = 0; Kolo < 10; ++Kolo) {
    SCOPED_TRACE(Kolo);
    *Puvodni = TBludiste{};
    NahodneBludiste(*Puvodni, Gen);
    test::FillWithMarkers(*Prectene);
    const auto Jmeno = Slozka.Path() / "m.txt";
    Puvodni->SaveToFile(Jmeno);
    ASSERT_EQ(ReadBytes(Jmeno), Puvodni->SaveToBytes());
    ASSERT_EQ(Prectene->LoadFromFile(Jmeno), 0);
    ASSERT_TRUE(SameContent(Content(*Prectene), Content(*Puvodni)));
  }
}

}  // namespace
}  // namespace orvela
