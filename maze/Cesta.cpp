#include "maze/Blud.h"

#include <algorithm>

namespace orvela {
namespace {

bool UvnitrBludiste(const TBludiste& B, std::int32_t X, std::int32_t Y) {
  return X >= 0 && X < B.Sirka && Y >= 0 && Y < B.Vyska;
}

}  // namespace

// Breadth first from the television, taking neighbours up, down, left, right; stops when the
// heroine's cell comes to the queue's head after a removal. Then the descent from the heroine:
// each cycle tries the four directions in the same order from the latest cell, stepping to a
// free reached neighbour with a smaller count, with a stall budget of 10 cycles.
TCesta TBludiste::FindCesta() {
  TCesta Vysledek;
  Vysledek.Delka = -1;
  if (Sirka < 1 || Sirka > MaxRozmer || Vyska < 1 || Vyska > MaxRozmer ||
      !UvnitrBludiste(*this, OrvelaX, OrvelaY) || !UvnitrBludiste(*this, TelevizorX, TelevizorY)) {
    return Vysledek;
  }
  std::fill(&Vzdalenost[0][0], &Vzdalenost[0][0] + MaxRozmer * MaxRozmer, -1);

  const int PosledniX = Sirka - 1;
  const int PosledniY = Vyska - 1;

  // Phase 1. Each cell enters the queue at most once (its count is set as it enters), so the
  // 6400 entries of Fronta always suffice.
  Fronta[0] = TPoint{TelevizorX, TelevizorY};
  ZacatekFronty = 0;
  DelkaFronty = 1;
  Vzdalenost[TelevizorX][TelevizorY] = 0;
  for (;;) {
    const int x = Fronta[ZacatekFronty].X;
    const int y = Fronta[ZacatekFronty].Y;
    const std::int32_t d = Vzdalenost[x][y] + 1;
    const auto Pridej = [&](int nx, int ny) {
      if (Pole[nx][ny] == u'.' && Vzdalenost[nx][ny] == -1) {
        Vzdalenost[nx][ny] = d;
        Fronta[DelkaFronty] = TPoint{nx, ny};
        ++DelkaFronty;
      }
    };
    if (y >= 1) {
      Pridej(x, y - 1);
    }
    if (y < PosledniY) {
      Pridej(x, y + 1);
    }
    if (x >= 1) {
      Pridej(x - 1, y);
    }
    if (x < PosledniX) {
      Pridej(x + 1, y);
    }
    ++ZacatekFronty;
    if (ZacatekFronty == DelkaFronty) {
      return Vysledek;
    }
    if (Fronta[ZacatekFronty].X == OrvelaX && Fronta[ZacatekFronty].Y == OrvelaY) {
      break;
    }
  }

  // Phase 2. Every step lowers the count by at least 1 from the heroine's count, which is below
  // 6400, so the list never holds more than 6400 cells.
  TPoint Seznam[MaxBodu];
  int Pocet = 1;
  Seznam[0] = TPoint{OrvelaX, OrvelaY};
  int x = OrvelaX;
  int y = OrvelaY;
  int Rozpocet = 10;
  for (;;) {
    --Rozpocet;
    const auto Krok = [&](int nx, int ny) {
      const std::int32_t v = Vzdalenost[nx][ny];
      if (Pole[nx][ny] != u'.' || v == -1 || v >= Vzdalenost[x][y]) {
        return false;
      }
      Seznam[Pocet] = TPoint{nx, ny};
      ++Pocet;
      x = nx;
      y = ny;
      return true;
    };
    const auto Cil = [&] { return x == TelevizorX && y == TelevizorY; };
    bool Hotovo = false;
    if (y >= 1 && Krok(x, y - 1)) {
      Hotovo = Cil();
      ++Rozpocet;
    }
    if (!Hotovo && y < PosledniY && Krok(x, y + 1)) {
      Hotovo = Cil();
      ++Rozpocet;
    }
    if (!Hotovo && x >= 1 && Krok(x - 1, y)) {
      Hotovo = Cil();
      ++Rozpocet;
    }
    if (!Hotovo && x < PosledniX && Krok(x + 1, y)) {
      Hotovo = Cil();
      ++Rozpocet;
    }
    if (Hotovo) {
      break;
    }
    if (Rozpocet <= 0) {
      return Vysledek;
    }
  }
  Vysledek.Delka = Pocet;
  std::copy(Seznam, Seznam + Pocet, Vysledek.Body);
  return Vysledek;
}

}  // namespace orvela
