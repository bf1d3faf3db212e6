/*
 * Checks whether a maze's content can be saved and read back equal, and what the editing tools may
 * change without breaking that. CheckObsah tests the rules in a fixed order and returns the first
 * fault with its cell and scout index; LzeUlozit only asks whether it found none. The tool checks
 * look at the one cell being changed and rely on the rest of the content being savable already.
 * StejneBludiste compares the scout tables as sets by sorting copies of both.
 */
#include "maze/Kontrola.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "maze/CodePage.h"

namespace orvela {
namespace {

bool Uvnitr(const TBludisteData& O, TPoint P) {
  return P.X >= 0 && P.X < O.Sirka && P.Y >= 0 && P.Y < O.Vyska;
}

TPoint Orvela(const TBludisteData& O) {
  return TPoint{O.OrvelaX, O.OrvelaY};
}

TPoint Televizor(const TBludisteData& O) {
  return TPoint{O.TelevizorX, O.TelevizorY};
}

// The count is clamped so that ZvedNa and StejneBludiste never read past the table, even when the
// count has not been checked.
int PocetPouzitych(const TBludisteData& O) {
  return std::clamp(O.PocetZvedu, 0, MaxZvedu);
}

// True when a scout of the table starts on P.
bool ZvedNa(const TBludisteData& O, TPoint P) {
  const int N = PocetPouzitych(O);
  return std::any_of(O.Zvedove, O.Zvedove + N, [P](const TZved& Z) { return Z.Pos == P; });
}

// An order of scouts for comparing two tables as sets: the start in reading order, then the
// patrol.
bool PredZvedem(const TZved& A, const TZved& B) {
  // Comparing Y before X puts starts in reading order. Equal scouts give false, so std::sort gets
  // the strict order it needs.
  const auto Klic = [](const TZved& Z) { return std::tie(Z.Pos.Y, Z.Pos.X, Z.DelkaTrasy); };
  if (Klic(A) != Klic(B)) {
    return Klic(A) < Klic(B);
  }
  for (int k = 0; k < MaxTrasa; ++k) {
    if (!(A.Trasa[k] == B.Trasa[k])) {
      return std::tie(A.Trasa[k].Y, A.Trasa[k].X) < std::tie(B.Trasa[k].Y, B.Trasa[k].X);
    }
  }
  return false;
}

bool StejnyZved(const TZved& A, const TZved& B) {
  // All MaxTrasa entries are compared. For checked content, the entries past DelkaTrasy repeat the
  // last cell.
  return A.Pos == B.Pos && A.DelkaTrasy == B.DelkaTrasy &&
         std::equal(A.Trasa, A.Trasa + MaxTrasa, B.Trasa);
}

}  // namespace

bool JeZnakTahu(char16_t C) {
  return C == u'<' || C == u'>' || C == u'^' || C == u'v';
}

bool JeZnakBunky(char16_t C) {
  const std::uint8_t B = EncodeCp1250(C);
  // C is accepted only when encoding and decoding give C back, so a character without its own byte
  // fails. The marker and line bytes are then excluded by their byte values.
  return DecodeCp1250(B) == C && B != '\n' && B != '\r' && B != 26 && B != '&' && B != '#' &&
         B != '@';
}

bool JeTrasaZTahu(const TZved& Z) {
  // The length is checked before the loop indexes Trasa with it.
  if (Z.DelkaTrasy < 0 || Z.DelkaTrasy > MaxTrasa) {
    return false;
  }
  TPoint Predchozi = Z.Pos;
  for (int k = 0; k < Z.DelkaTrasy; ++k) {
    // The widening to 64 bits keeps the difference of extreme coordinates from overflowing. A
    // diagonal step gives distance 2 and a repeated cell gives 0, and both are rejected; for
    // example, Pos (3,4) to (4,4) gives 1.
    const std::int64_t dX = std::int64_t{Z.Trasa[k].X} - Predchozi.X;
    const std::int64_t dY = std::int64_t{Z.Trasa[k].Y} - Predchozi.Y;
    if ((dX < 0 ? -dX : dX) + (dY < 0 ? -dY : dY) != 1) {
      return false;
    }
    Predchozi = Z.Trasa[k];
  }
  // With DelkaTrasy 0, every entry must equal Pos.
  for (int k = Z.DelkaTrasy; k < MaxTrasa; ++k) {
    if (!(Z.Trasa[k] == Predchozi)) {
      return false;
    }
  }
  return true;
}

TKontrolaObsahu CheckObsah(const TBludisteData& O) {
  // The sizes come first because the later loops index Pole with them.
  if (O.Sirka < 1 || O.Sirka > MaxRozmer || O.Vyska < 1 || O.Vyska > MaxRozmer) {
    return {TVadaObsahu::Rozmer, {}, -1};
  }
  if (O.PocetZvedu < 0 || O.PocetZvedu > MaxZvedu) {
    return {TVadaObsahu::PocetZvedu, {}, -1};
  }
  // Pole is indexed [x][y], but the outer loop runs over y, so cells are checked row by row.
  for (int y = 0; y < O.Vyska; ++y) {
    for (int x = 0; x < O.Sirka; ++x) {
      if (!JeZnakBunky(O.Pole[x][y])) {
        return {TVadaObsahu::ZnakBunky, {x, y}, -1};
      }
    }
  }
  for (const TPoint P : {Orvela(O), Televizor(O)}) {
    if (!Uvnitr(O, P)) {
      return {TVadaObsahu::FiguraMimo, P, -1};
    }
    if (O.Pole[P.X][P.Y] != u'.') {
      return {TVadaObsahu::FiguraNaPrekazce, P, -1};
    }
  }
  if (Orvela(O) == Televizor(O)) {
    return {TVadaObsahu::FiguryNaJedneBunce, Orvela(O), -1};
  }
  // Obsazeno marks only the starts of scouts already accepted, so a second scout on a cell is
  // reported with its own index i. The else-if chain keeps each scout's first fault and tests
  // Uvnitr before Pole is indexed.
  std::array<std::array<bool, MaxRozmer>, MaxRozmer> Obsazeno{};
  for (int i = 0; i < O.PocetZvedu; ++i) {
    const TZved& Z = O.Zvedove[i];
    const TPoint P = Z.Pos;
    TVadaObsahu Vada = TVadaObsahu::Zadna;
    if (!Uvnitr(O, P)) {
      Vada = TVadaObsahu::ZvedMimo;
    } else if (O.Pole[P.X][P.Y] != u'.') {
      Vada = TVadaObsahu::ZvedNaPrekazce;
    } else if (P == Orvela(O) || P == Televizor(O)) {
      Vada = TVadaObsahu::ZvedNaFigure;
    } else if (Obsazeno[P.X][P.Y]) {
      Vada = TVadaObsahu::DvaZvedove;
    } else if (!JeTrasaZTahu(Z)) {
      Vada = TVadaObsahu::TrasaZveda;
    } else if (P.X + 1 < O.Sirka && JeZnakTahu(O.Pole[P.X + 1][P.Y])) {
      Vada = TVadaObsahu::TahZaZvedem;
    }
    if (Vada != TVadaObsahu::Zadna) {
      return {Vada, P, i};
    }
    Obsazeno[P.X][P.Y] = true;
  }
  return {};
}

bool LzeUlozit(const TBludisteData& Obsah) {
  return CheckObsah(Obsah).Vada == TVadaObsahu::Zadna;
}

TVadaObsahu MuzeZvedStat(const TBludisteData& O, TPoint Bunka) {
  // The check is >= because adding one scout must keep the count at most MaxZvedu; with 64 scouts
  // the table is full.
  if (O.PocetZvedu >= MaxZvedu) {
    return TVadaObsahu::PocetZvedu;
  }
  if (!Uvnitr(O, Bunka)) {
    return TVadaObsahu::BunkaMimo;
  }
  if (O.Pole[Bunka.X][Bunka.Y] != u'.') {
    return TVadaObsahu::ZvedNaPrekazce;
  }
  if (Bunka == Orvela(O) || Bunka == Televizor(O)) {
    return TVadaObsahu::ZvedNaFigure;
  }
  if (ZvedNa(O, Bunka)) {
    return TVadaObsahu::DvaZvedove;
  }
  if (Bunka.X + 1 < O.Sirka && JeZnakTahu(O.Pole[Bunka.X + 1][Bunka.Y])) {
    return TVadaObsahu::TahZaZvedem;
  }
  return TVadaObsahu::Zadna;
}

TVadaObsahu MuzeFiguraStat(const TBludisteData& O, TPoint Bunka, TFigura Figura) {
  if (!Uvnitr(O, Bunka)) {
    return TVadaObsahu::BunkaMimo;
  }
  if (O.Pole[Bunka.X][Bunka.Y] != u'.') {
    return TVadaObsahu::FiguraNaPrekazce;
  }
  if (ZvedNa(O, Bunka)) {
    return TVadaObsahu::ZvedNaBunce;
  }
  // The figure's own cell is never compared, so keeping it where it stands passes.
  const TPoint Druha = Figura == TFigura::Orvela ? Televizor(O) : Orvela(O);
  if (Bunka == Druha) {
    return TVadaObsahu::FiguryNaJedneBunce;
  }
  return TVadaObsahu::Zadna;
}

TVadaObsahu MuzeBunkaByt(const TBludisteData& O, TPoint Bunka, char16_t C) {
  if (!Uvnitr(O, Bunka)) {
    return TVadaObsahu::BunkaMimo;
  }
  if (!JeZnakBunky(C)) {
    return TVadaObsahu::ZnakBunky;
  }
  // A free cell breaks no rule, so the later checks apply only to other characters.
  if (C == u'.') {
    return TVadaObsahu::Zadna;
  }
  if (Bunka == Orvela(O) || Bunka == Televizor(O)) {
    return TVadaObsahu::FiguraNaPrekazce;
  }
  if (ZvedNa(O, Bunka)) {
    return TVadaObsahu::ZvedNaPrekazce;
  }
  // The left neighbour may have X = -1, but ZvedNa only compares positions, so nothing is read
  // outside Pole.
  if (JeZnakTahu(C) && ZvedNa(O, TPoint{Bunka.X - 1, Bunka.Y})) {
    return TVadaObsahu::TahZaZvedem;
  }
  return TVadaObsahu::Zadna;
}

bool StejneBludiste(const TBludisteData& A, const TBludisteData& B) {
  if (A.Sirka != B.Sirka || A.Vyska != B.Vyska || !(Orvela(A) == Orvela(B)) ||
      !(Televizor(A) == Televizor(B)) || A.PocetZvedu != B.PocetZvedu) {
    return false;
  }
  // The sizes are clamped so that unchecked sizes never index past Pole, and only the cells inside
  // the maze are compared.
  const int W = std::clamp(A.Sirka, 0, MaxRozmer);
  const int H = std::clamp(A.Vyska, 0, MaxRozmer);
  for (int x = 0; x < W; ++x) {
    if (!std::equal(A.Pole[x], A.Pole[x] + H, B.Pole[x])) {
      return false;
    }
  }
  // Both tables already have the same count, so N taken from A covers B. Sorting both copies
  // removes table order; for example, scouts at (2,1) and (0,3) listed in opposite orders both
  // sort with (2,1) first.
  const int N = PocetPouzitych(A);
  std::array<TZved, MaxZvedu> ZA;
  std::array<TZved, MaxZvedu> ZB;
  std::copy(A.Zvedove, A.Zvedove + N, ZA.begin());
  std::copy(B.Zvedove, B.Zvedove + N, ZB.begin());
  std::sort(ZA.begin(), ZA.begin() + N, PredZvedem);
  std::sort(ZB.begin(), ZB.begin() + N, PredZvedem);
  return std::equal(ZA.begin(), ZA.begin() + N, ZB.begin(), StejnyZved);
}

}  // namespace orvela
