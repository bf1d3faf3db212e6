/*
 * Builds test mazes on the heap by writing TBludiste's grid, size and figure positions directly.
 * MazeFromRows validates the rows, prefills all cells, maps each character to a cell or a figure,
 * then appends scouts through AddZved, those from '@' before those of Zvedove. SerpentineMaze and
 * FullMaze start from OpenMaze and overwrite its cells; RandomMaze fills a fresh maze from a
 * seeded generator.
 */
#include "tests/support/maze/MazeBuilders.h"

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string_view>

namespace orvela::test {

std::unique_ptr<TBludiste> MazeFromRows(const std::vector<std::string>& Radky,
                                        const std::vector<TZvedZadani>& Zvedove,
                                        const TRadkyVolby& Volby) {
  if (Radky.empty() || Radky.size() > MaxRozmer || Radky[0].empty() ||
      Radky[0].size() > MaxRozmer) {
    throw std::invalid_argument("MazeFromRows: 1 to 80 rows of 1 to 80 cells");
  }
  auto B = std::make_unique<TBludiste>();
  for (auto& Sloupec : B->Pole) {
    // Every one of the 80 x 80 cells gets Volby.Mimo first, so cells beyond Sirka and Vyska hold
    // it too.
    std::fill(std::begin(Sloupec), std::end(Sloupec), Volby.Mimo);
  }
  B->Vyska = static_cast<std::int32_t>(Radky.size());
  B->Sirka = static_cast<std::int32_t>(Radky[0].size());
  const auto Pridej = [&B](TPoint Start, std::u16string_view Tahy) {
    // A nonzero result from AddZved is turned into the too-many-scouts exception.
    if (B->AddZved(Start, Tahy) != 0) {
      throw std::invalid_argument("MazeFromRows: more than 64 scouts");
    }
  };
  for (int y = 0; y < B->Vyska; ++y) {
    const std::string& Radek = Radky[static_cast<std::size_t>(y)];
    // Each row is compared with row 0, so this throw can come after earlier rows were written; the
    // unique_ptr frees the partly built maze.
    if (Radek.size() != Radky[0].size()) {
      throw std::invalid_argument("MazeFromRows: rows of different lengths");
    }
    for (int x = 0; x < B->Sirka; ++x) {
      const auto C = static_cast<unsigned char>(Radek[static_cast<std::size_t>(x)]);
      if (C > 0x7F) {
        throw std::invalid_argument("MazeFromRows: a character above 0x7F");
      }
      if (C == '&') {
        B->Pole[x][y] = Volby.PodOrvelou;
        B->OrvelaX = x;
        B->OrvelaY = y;
      } else if (C == '#') {
        B->Pole[x][y] = Volby.PodTelevizorem;
        B->TelevizorX = x;
        B->TelevizorY = y;
      } else if (C == '@') {
        B->Pole[x][y] = u'.';
        Pridej(TPoint{x, y}, u"");
      } else {
        // Pole is indexed [x][y], column before row; any character up to 0x7F is stored unchanged.
        B->Pole[x][y] = static_cast<char16_t>(C);
      }
    }
  }
  for (const TZvedZadani& Z : Zvedove) {
    Pridej(Z.Pos, Z.Tahy);
  }
  return B;
}

std::unique_ptr<TBludiste> OpenMaze() {
  auto B = std::make_unique<TBludiste>();
  B->NewBludiste(TPoint{MaxRozmer, MaxRozmer});
  return B;
}

std::unique_ptr<TBludiste> SerpentineMaze() {
  auto B = OpenMaze();
  for (int y = 1; y < MaxRozmer; y += 2) {
    for (int x = 0; x < MaxRozmer; ++x) {
      B->Pole[x][y] = u'X';
    }
    // Gaps alternate: y = 1 opens column 79, y = 3 column 0, y = 5 column 79. The free rows 0..78
    // give 40 rows of 80 cells, plus 39 gaps joining them, 3239 cells. Row 78 is entered at column
    // 79, so the path ends at column 0.
    B->Pole[(y / 2) % 2 == 0 ? MaxRozmer - 1 : 0][y] = u'.';
  }
  B->OrvelaX = 0;
  B->OrvelaY = 0;
  B->TelevizorX = 0;
  B->TelevizorY = MaxRozmer - 2;
  return B;
}

std::unique_ptr<TBludiste> FullMaze() {
  auto B = OpenMaze();
  // A fixed seed gives the same grid on every call, since mt19937's sequence is fixed by the
  // standard.
  std::mt19937 Gen(1250);
  for (int x = 0; x < MaxRozmer; ++x) {
    for (int y = 0; y < MaxRozmer; ++y) {
      B->Pole[x][y] = Gen() % 5 == 0 ? u'X' : u'.';
    }
  }
  B->Pole[0][0] = u'.';
  B->Pole[MaxRozmer - 1][MaxRozmer - 1] = u'.';
  for (int i = 0; i < MaxZvedu; ++i) {
    // Scouts sit 9 cells apart, 8 to a row: i = 9 gives (10, 10). Each start cell is cleared
    // before its scout is added.
    const TPoint P{1 + (i % 8) * 9, 1 + (i / 8) * 9};
    B->Pole[P.X][P.Y] = u'.';
    B->AddZved(P, u">>v<<^v>");
  }
  return B;
}

std::unique_ptr<TBludiste> RandomMaze(std::uint32_t Seed) {
  std::mt19937 Gen(Seed);
  // A new inclusive distribution is made for every draw.
  const auto Nahoda = [&](int Od, int Do) { return std::uniform_int_distribution<>(Od, Do)(Gen); };
  auto B = std::make_unique<TBludiste>();
  B->Sirka = Nahoda(1, MaxRozmer);
  B->Vyska = Nahoda(1, MaxRozmer);
  const int Hustota = Nahoda(0, 45);  // percent of walls
  for (int x = 0; x < MaxRozmer; ++x) {
    for (int y = 0; y < MaxRozmer; ++y) {
      const bool Uvnitr = x < B->Sirka && y < B->Vyska;
      // The && skips the draw outside the size, so the number of draws depends on the size. With
      // Hustota 30, the draws 0..29 make a wall, about 30 percent.
      B->Pole[x][y] = Uvnitr && Nahoda(0, 99) < Hustota ? u'X' : u'.';
    }
  }
  B->OrvelaX = Nahoda(0, B->Sirka - 1);
  B->OrvelaY = Nahoda(0, B->Vyska - 1);
  B->TelevizorX = Nahoda(0, B->Sirka - 1);
  B->TelevizorY = Nahoda(0, B->Vyska - 1);
  // The figure cells are cleared after the walls, so both stand on free cells, possibly the same
  // one.
  B->Pole[B->OrvelaX][B->OrvelaY] = u'.';
  B->Pole[B->TelevizorX][B->TelevizorY] = u'.';
  return B;
}

}  // namespace orvela::test
