/*
 * Builds models from a content record and judges them: ModelOf copies the record into a fresh
 * model, BytesOf saves it, ReadsBackEqual saves, reloads and compares, and RowsOf draws the grid
 * as text.
 */
#include "EditTestUtil.h"

#include <algorithm>

#include "MazeTestFiles.h"

namespace orvela::test {

std::unique_ptr<TBludiste> ModelOf(const TBludisteData& Obsah) {
  auto B = std::make_unique<TBludiste>();
  // Assigning through the base reference copies only the record's part of the model.
  static_cast<TBludisteData&>(*B) = Obsah;
  return B;
}

std::string BytesOf(const TBludisteData& Obsah) {
  return ModelOf(Obsah)->SaveToBytes();
}

std::vector<std::string> RowsOf(const TBludisteData& Obsah) {
  std::vector<std::string> Radky;
  for (int y = 0; y < Obsah.Vyska; ++y) {
    std::string Radek;
    for (int x = 0; x < Obsah.Sirka; ++x) {
      const char16_t C = Obsah.Pole[x][y];
      char Znak = C < 0x80 ? static_cast<char>(C) : '?';
      // Later marks win: a scout's cell is overdrawn by the television, then by the heroine.
      for (int i = 0; i < std::clamp(Obsah.PocetZvedu, 0, MaxZvedu); ++i) {
        if (Obsah.Zvedove[i].Pos == TPoint{x, y}) {
          Znak = '@';
        }
      }
      if (Obsah.TelevizorX == x && Obsah.TelevizorY == y) {
        Znak = '#';
      }
      if (Obsah.OrvelaX == x && Obsah.OrvelaY == y) {
        Znak = '&';
      }
      Radek += Znak;
    }
    Radky.push_back(Radek);
  }
  return Radky;
}

bool ReadsBackEqual(const TBludisteData& Obsah) {
  auto Puvodni = ModelOf(Obsah);
  const std::string Bajty = Puvodni->SaveToBytes();
  auto Prectene = std::make_unique<TBludiste>();
  // Markers and off-maze figures make any field the load leaves unset differ from the expectation.
  FillWithMarkers(*Prectene);
  Prectene->OrvelaX = Prectene->OrvelaY = -7;
  Prectene->TelevizorX = Prectene->TelevizorY = -8;
  if (Prectene->LoadFromBytes(Bajty, "zpet.txt") != 0) {
    return false;
  }
  TBludisteData Ocekavane = Content(*Puvodni);
  const int N = std::clamp(Ocekavane.PocetZvedu, 0, MaxZvedu);
  // Only the first N scouts are sorted, by row then column, matching the load's reading order.
  std::stable_sort(Ocekavane.Zvedove, Ocekavane.Zvedove + N, [](const TZved& A, const TZved& B) {
    return A.Pos.Y != B.Pos.Y ? A.Pos.Y < B.Pos.Y : A.Pos.X < B.Pos.X;
  });
  return SameContent(Content(*Prectene), Ocekavane);
}

}  // namespace orvela::test
