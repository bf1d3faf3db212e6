/*
 * Edits the maze held in TBludiste: a new empty maze, moving either figure, writing cells, adding
 * and removing scouts, reading a patrol back as moves, and copying the content out. Each editing
 * call checks its input before touching any field, so a nonzero result leaves the maze as it was.
 * Posun and Rozdil are one wrap-around arithmetic used on both sides, so AddZved's patrol and
 * ZvedTrasaToStr's string turn into each other.
 */
#include "maze/Blud.h"

#include <algorithm>

namespace orvela {
namespace {

// 0 when P may carry a figure: inside the maze and on a free cell; otherwise the result code
// shared by SetOrvela and SetTelevizor.
std::uint8_t TestPozice(const TBludiste& B, TPoint P) {
  // Bounds come first, so Pole is never indexed outside the maze.
  if (P.X < 0 || P.X >= B.Sirka || P.Y < 0 || P.Y >= B.Vyska) {
    return 1;
  }
  if (B.Pole[P.X][P.Y] != u'.') {
    return 2;
  }
  return 0;
}

// C + Krok as two's-complement numbers wrap: past the largest coordinate comes the smallest.
std::int32_t Posun(std::int32_t C, std::int32_t Krok) {
  // The sum is taken unsigned, where overflow wraps instead of being undefined, then converted
  // back; Posun(2147483647, 1) gives -2147483648.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(C) +
                                   static_cast<std::uint32_t>(Krok));
}

// The step Krok with Posun(Od, Krok) == Do, in the same wrap-around arithmetic.
std::int32_t Rozdil(std::int32_t Do, std::int32_t Od) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(Do) - static_cast<std::uint32_t>(Od));
}

}  // namespace

std::uint8_t TBludiste::NewBludiste(TPoint Size) {
  // Checked before any field is written, so a bad size changes nothing.
  if (Size.X < 1 || Size.X > MaxRozmer || Size.Y < 1 || Size.Y > MaxRozmer) {
    return 1;
  }
  Sirka = Size.X;
  Vyska = Size.Y;
  OrvelaX = 0;
  OrvelaY = 0;
  TelevizorX = Sirka - 1;
  TelevizorY = Vyska - 1;
  PocetZvedu = 0;
  // The whole 80 x 80 grid is filled, not only Sirka x Vyska, so enlarging the maze later finds
  // '.' cells.
  for (auto& Sloupec : Pole) {
    std::fill(std::begin(Sloupec), std::end(Sloupec), u'.');
  }
  Dodatek.clear();
  return 0;
}

std::uint8_t TBludiste::SetOrvela(TPoint P) {
  const std::uint8_t Vysledek = TestPozice(*this, P);
  if (Vysledek == 0) {
    OrvelaX = P.X;
    OrvelaY = P.Y;
  }
  return Vysledek;
}

std::uint8_t TBludiste::SetTelevizor(TPoint P) {
  const std::uint8_t Vysledek = TestPozice(*this, P);
  if (Vysledek == 0) {
    TelevizorX = P.X;
    TelevizorY = P.Y;
  }
  return Vysledek;
}

std::uint8_t TBludiste::SetBunka(TPoint P, char16_t Hodnota) {
  if (P.X < 0 || P.X >= Sirka || P.Y < 0 || P.Y >= Vyska) {
    return 1;
  }
  // The figures' cells must stay '.', as TestPozice demands; writing '.' there is always allowed.
  const bool Figura =
      (P.X == OrvelaX && P.Y == OrvelaY) || (P.X == TelevizorX && P.Y == TelevizorY);
  if (Hodnota != u'.' && Figura) {
    return 2;
  }
  Pole[P.X][P.Y] = Hodnota;
  return 0;
}

std::uint8_t TBludiste::RemoveZved(int Index) {
  if (Index < 0 || Index >= PocetZvedu || Index >= MaxZvedu) {
    return 1;
  }
  // Later scouts shift down one place: with 3 scouts and Index 0, entries 1 and 2 move to 0 and 1,
  // and entry 2 is reset.
  std::copy(Zvedove + Index + 1, Zvedove + PocetZvedu, Zvedove + Index);
  --PocetZvedu;
  Zvedove[PocetZvedu] = TZved{};
  return 0;
}

std::uint8_t TBludiste::AddZved(TPoint Start, std::u16string_view Moves) {
  if (PocetZvedu >= MaxZvedu) {
    return 1;
  }
  TZved& Z = Zvedove[PocetZvedu];
  ++PocetZvedu;
  Z.Pos = Start;
  Z.DelkaTrasy = static_cast<std::int32_t>(std::min<std::size_t>(Moves.size(), MaxTrasa));
  TPoint Bod = Start;
  for (int k = 0; k < Z.DelkaTrasy; ++k) {
    switch (Moves[k]) {
      case u'<':
        Bod.X = Posun(Bod.X, -1);
        break;
      case u'>':
        Bod.X = Posun(Bod.X, 1);
        break;
      case u'^':
        Bod.Y = Posun(Bod.Y, -1);
        break;
      case u'v':
        Bod.Y = Posun(Bod.Y, 1);
        break;
      default:
        break;
    }
    Z.Trasa[k] = Bod;
  }
  // Padding makes the unused entries repeat the last cell: ">>" from (3,4) gives Trasa[0] (4,4)
  // and Trasa[1..7] (5,4).
  for (int k = Z.DelkaTrasy; k < MaxTrasa; ++k) {
    Z.Trasa[k] = Bod;
  }
  return 0;
}

std::u16string TBludiste::ZvedTrasaToStr(int Index) const {
  std::u16string Tahy;
  if (Index < 0 || Index >= PocetZvedu) {
    return Tahy;
  }
  const TZved& Z = Zvedove[Index];
  TPoint Predchozi = Z.Pos;
  const int Delka = std::clamp(Z.DelkaTrasy, 0, MaxTrasa);
  for (int k = 0; k < Delka; ++k) {
    const TPoint Bod = Z.Trasa[k];
    // A step is read back with the wrap-around arithmetic that AddZved made it with (Posun), so
    // that a step past a coordinate's limit reads as the move it was.
    if (Bod.X == Predchozi.X) {
      const std::int32_t dY = Rozdil(Bod.Y, Predchozi.Y);
      if (dY == 1) {
        Tahy += u'v';
      } else if (dY == -1) {
        Tahy += u'^';
      }
      // Once Predchozi equals Bod, the horizontal test below sees dX 0 and adds nothing, so one
      // step yields at most one move.
      Predchozi = Bod;
    }
    if (Bod.Y == Predchozi.Y) {
      const std::int32_t dX = Rozdil(Bod.X, Predchozi.X);
      if (dX == 1) {
        Tahy += u'>';
      } else if (dX == -1) {
        Tahy += u'<';
      }
      Predchozi = Bod;
    }
  }
  return Tahy;
}

void TBludiste::GetData(TBludisteData& Dest) const {
  Dest.Sirka = Sirka;
  Dest.Vyska = Vyska;
  // Clamping keeps a size outside 0..80 from copying any cell beyond the grid.
  const int W = std::clamp(Sirka, 0, MaxRozmer);
  const int H = std::clamp(Vyska, 0, MaxRozmer);
  for (int x = 0; x < W; ++x) {
    std::copy(Pole[x], Pole[x] + H, Dest.Pole[x]);
  }
  Dest.OrvelaX = OrvelaX;
  Dest.OrvelaY = OrvelaY;
  Dest.TelevizorX = TelevizorX;
  Dest.TelevizorY = TelevizorY;
  Dest.PocetZvedu = PocetZvedu;
  const int N = std::clamp(PocetZvedu, 0, MaxZvedu);
  std::copy(Zvedove, Zvedove + N, Dest.Zvedove);
}

}  // namespace orvela
