#include "render/Trasy.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace orvela {

namespace {

// The pixels X0 <= x <= X1, Y0 <= y <= Y1 in Barva, clipped to the picture.
void Vypln(platform::TBitmapa& Obraz, int X0, int Y0, int X1, int Y1, platform::TPixel Barva) {
  X0 = std::max(X0, 0);
  Y0 = std::max(Y0, 0);
  X1 = std::min(X1, Obraz.Width() - 1);
  Y1 = std::min(Y1, Obraz.Height() - 1);
  for (int Y = Y0; Y <= Y1; ++Y) {
    for (int X = X0; X <= X1; ++X) {
      Obraz.SetPixel(X, Y, Barva);
    }
  }
}

struct TStred {
  int X = 0;
  int Y = 0;
};

TStred StredBunky(TPoint Bunka, const TMrizka& Mrizka) {
  const platform::TBod Roh = Mrizka.Roh(Bunka);
  return {Roh.X + Mrizka.Roztec / 2, Roh.Y + Mrizka.Roztec / 2};
}

bool Sousedi(TPoint A, TPoint B) {
  return std::abs(A.X - B.X) + std::abs(A.Y - B.Y) == 1;
}

// The half-size of an arrow and of a turn's mark.
int Polomer(int Rozestup) {
  return std::max(2, Rozestup * 3 / 10);
}

// The line from the centre of A to the centre of its side neighbour B, Sirka pixels wide.
void Cara(platform::TBitmapa& Obraz, TPoint A, TPoint B, const TMrizka& Mrizka, int Sirka,
          platform::TPixel Barva) {
  const TStred SA = StredBunky(A, Mrizka);
  const TStred SB = StredBunky(B, Mrizka);
  const int Pred = Sirka / 2;
  const int Za = Sirka - 1 - Pred;
  if (SA.Y == SB.Y) {
    Vypln(Obraz, std::min(SA.X, SB.X), SA.Y - Pred, std::max(SA.X, SB.X), SA.Y + Za, Barva);
  } else {
    Vypln(Obraz, SA.X - Pred, std::min(SA.Y, SB.Y), SA.X + Za, std::max(SA.Y, SB.Y), Barva);
  }
}

// The arrow of the move from A to its side neighbour B: a filled triangle on the middle of the
// line, its tip towards B.
void Sipka(platform::TBitmapa& Obraz, TPoint A, TPoint B, const TMrizka& Mrizka,
           platform::TPixel Barva) {
  const int Rozestup = Mrizka.Roztec;
  const TStred SA = StredBunky(A, Mrizka);
  const int DX = B.X - A.X;
  const int DY = B.Y - A.Y;
  const int H = Polomer(Rozestup);
  // The tip lies H / 2 past the middle of the line.
  const int SpickaX = SA.X + DX * (Rozestup / 2 + H / 2);
  const int SpickaY = SA.Y + DY * (Rozestup / 2 + H / 2);
  for (int K = 0; K <= H; ++K) {
    const int X = SpickaX - DX * K;
    const int Y = SpickaY - DY * K;
    if (DX != 0) {
      Vypln(Obraz, X, Y - K, X, Y + K, Barva);
    } else {
      Vypln(Obraz, X - K, Y, X + K, Y, Barva);
    }
  }
}

// The mark of a turn: the outline of the square of half-size Polomer around Bunka's centre.
void Obrat(platform::TBitmapa& Obraz, TPoint Bunka, const TMrizka& Mrizka, platform::TPixel Barva) {
  const int Rozestup = Mrizka.Roztec;
  const TStred S = StredBunky(Bunka, Mrizka);
  const int R = Polomer(Rozestup);
  const int T = std::max(1, Rozestup / 10);
  Vypln(Obraz, S.X - R, S.Y - R, S.X + R, S.Y - R + T - 1, Barva);
  Vypln(Obraz, S.X - R, S.Y + R - T + 1, S.X + R, S.Y + R, Barva);
  Vypln(Obraz, S.X - R, S.Y - R, S.X - R + T - 1, S.Y + R, Barva);
  Vypln(Obraz, S.X + R - T + 1, S.Y - R, S.X + R, S.Y + R, Barva);
}

}  // namespace

int SirkaCaryTrasy(int Rozestup, bool Silna) {
  return Silna ? std::max(1, Rozestup * 3 / 10) : std::max(1, Rozestup / 10);
}

void DrawTrasu(platform::TBitmapa& Obraz, const TZved& Z, int Rozestup, bool Silna) {
  DrawTrasu(Obraz, Z, TMrizka{Rozestup, {}}, Silna);
}

bool DrawTrasu(platform::TBitmapa& Obraz, const TZved& Z, const TMrizka& Mrizka, bool Silna) {
  const int L = std::clamp(Z.DelkaTrasy, 0, MaxTrasa);
  const int Rozestup = Mrizka.Roztec;
  if (L == 0 || Rozestup <= 0 || Obraz.IsNull()) {
    return false;
  }
  const platform::TPixel Barva = (Silna ? BarvaVybraneTrasy : BarvaTrasy).Pixel();
  const auto Bunka = [&Z](int K) { return K == 0 ? Z.Pos : Z.Trasa[K - 1]; };
  const int Sirka = SirkaCaryTrasy(Rozestup, Silna);
  for (int K = 0; K < L; ++K) {
    if (Sousedi(Bunka(K), Bunka(K + 1))) {
      Cara(Obraz, Bunka(K), Bunka(K + 1), Mrizka, Sirka, Barva);
    }
  }
  for (int K = 0; K < L; ++K) {
    if (Sousedi(Bunka(K), Bunka(K + 1))) {
      Sipka(Obraz, Bunka(K), Bunka(K + 1), Mrizka, Barva);
    }
  }
  // The patrol turns back on its last cell and wherever a move returns to the cell before.
  for (int K = 1; K < L; ++K) {
    if (Bunka(K - 1) == Bunka(K + 1)) {
      Obrat(Obraz, Bunka(K), Mrizka, Barva);
    }
  }
  Obrat(Obraz, Bunka(L), Mrizka, Barva);
  return true;
}

void DrawTrasy(platform::TBitmapa& Obraz, const TBludisteData& Data, int Rozestup, bool Vsechny,
               std::int32_t Vybrany, const TZved* Nahled) {
  DrawTrasy(Obraz, Data, TMrizka{Rozestup, {}}, Vsechny, Vybrany, Nahled);
}

bool DrawTrasy(platform::TBitmapa& Obraz, const TBludisteData& Data, const TMrizka& Mrizka,
               bool Vsechny, std::int32_t Vybrany, const TZved* Nahled) {
  const int Pocet = std::clamp(Data.PocetZvedu, 0, MaxZvedu);
  bool Kreslil = false;
  if (Vsechny) {
    for (int I = 0; I < Pocet; ++I) {
      if (I != Vybrany) {
        Kreslil = DrawTrasu(Obraz, Data.Zvedove[I], Mrizka, false) || Kreslil;
      }
    }
  }
  if (Vybrany >= 0 && Vybrany < Pocet) {
    Kreslil = DrawTrasu(Obraz, Nahled != nullptr ? *Nahled : Data.Zvedove[Vybrany], Mrizka, true) ||
              Kreslil;
  }
  return Kreslil;
}

void DrawTrasyExportu(platform::TBitmapa& Obraz, const TBludisteData& Data, int Rozestup) {
  const int Pocet = std::clamp(Data.PocetZvedu, 0, MaxZvedu);
  for (int I = 0; I < Pocet; ++I) {
    DrawTrasu(Obraz, Data.Zvedove[I], Rozestup, true);
  }
}

void AddTrasyExportu(platform::TObrazTvaru& Obraz, const TBludisteData& Data) {
  // Drawn on a white layer of the picture's size, then each row's runs of the route's colour
  // become the area's rectangles.
  const platform::TPixel Bila = platform::PixelRgb(255, 255, 255);
  platform::TBitmapa Vrstva(Obraz.Sirka, Obraz.Vyska, Bila);
  DrawTrasyExportu(Vrstva, Data, VelikostBunky);
  platform::TTvar Tvar;
  Tvar.Barva = BarvaVybraneTrasy;
  const platform::TPixel Barva = BarvaVybraneTrasy.Pixel();
  for (int Y = 0; Y < Vrstva.Height(); ++Y) {
    const platform::TPixel* Radek = Vrstva.Row(Y);
    for (int X = 0; X < Vrstva.Width();) {
      if (Radek[X] != Barva) {
        ++X;
        continue;
      }
      const int Od = X;
      while (X < Vrstva.Width() && Radek[X] == Barva) {
        ++X;
      }
      Tvar.Obdelniky.push_back(platform::TObdelnik{Od, Y, X - Od, 1});
    }
  }
  if (!Tvar.Obdelniky.empty()) {
    Obraz.Tvary.push_back(std::move(Tvar));
  }
}

}  // namespace orvela
