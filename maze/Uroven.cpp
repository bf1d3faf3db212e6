/*
 * Builds levels at random. GenerateUroven makes a new maze from each seed Seed, Seed + 1, and so
 * on, while GenerateZvedy keeps the maze and draws only scouts. Both place scouts through
 * AddNahodniZvedove and judge each candidate with MeasureUroven until its Kroku and Zdrzeni reach
 * the targets. Vysledek is 0 when a candidate met them, 1 when every attempt failed and 2 when the
 * scouts did not fit; Pokusu counts the attempts made.
 */
#include "maze/Uroven.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "maze/Kontrola.h"

namespace orvela {
namespace {

// Mixes a candidate's seed for its scouts, so that they do not repeat the maze's draws.
constexpr std::uint64_t MichaniZvedu = 0xD1B54A32D192ED03u;

// A cell inside the maze holding '.'; anything off the grid counts as not free, so neighbours past
// the edge may be probed directly.
bool Volna(const TBludiste& B, int X, int Y) {
  return X >= 0 && X < B.Sirka && Y >= 0 && Y < B.Vyska && B.Pole[X][Y] == u'.';
}

}  // namespace

TFiguryUrovne MeasureUroven(TBludiste& B) {
  TFiguryUrovne F;
  F.Kroku = B.FindBezpecnaCesta().Kroku;
  const std::int32_t Delka = B.FindCesta().Delka;
  // Zdrzeni keeps its default unless both paths exist; for example, a safe path of 14 steps
  // against a Delka of 11 gives 14 - 10 = 4.
  if (F.Kroku >= 0 && Delka > 0) {
    F.Zdrzeni = F.Kroku - (Delka - 1);
  }
  return F;
}

bool AddNahodniZvedove(TBludiste& B, int Pocet, TSplitMix64& Nahoda) {
  // Pocet must fit the room left in the table; on this refusal, or on too few free cells below,
  // the result is false and B is untouched.
  if (Pocet < 0 || Pocet > MaxZvedu - B.PocetZvedu) {
    return false;
  }
  std::vector<TPoint> Volne;
  for (int y = 0; y < B.Vyska; ++y) {
    for (int x = 0; x < B.Sirka; ++x) {
      bool Obsazena =
          (x == B.OrvelaX && y == B.OrvelaY) || (x == B.TelevizorX && y == B.TelevizorY);
      for (int i = 0; i < B.PocetZvedu; ++i) {
        Obsazena = Obsazena || B.Zvedove[i].Pos == TPoint{x, y};
      }
      // A move character right of the start would join the scout's moves in the file.
      Obsazena = Obsazena || (x + 1 < B.Sirka && JeZnakTahu(B.Pole[x + 1][y]));
      if (Volna(B, x, y) && !Obsazena) {
        Volne.push_back(TPoint{x, y});
      }
    }
  }
  if (static_cast<int>(Volne.size()) < Pocet) {
    return false;
  }
  for (int i = 0; i < Pocet; ++i) {
    // A partial Fisher-Yates draw of the start: each free cell at most once.
    const std::size_t j =
        static_cast<std::size_t>(i) +
        Nahoda.Below(static_cast<std::uint32_t>(Volne.size()) - static_cast<std::uint32_t>(i));
    std::swap(Volne[static_cast<std::size_t>(i)], Volne[j]);
    const TPoint Start = Volne[static_cast<std::size_t>(i)];
    // The patrol length is drawn before the walk, which may end sooner when it is boxed in.
    const int Delka = 1 + static_cast<int>(Nahoda.Below(MaxTrasa));
    std::u16string Tahy;
    TPoint P = Start;
    for (int k = 0; k < Delka; ++k) {
      const struct {
        char16_t Tah;
        int dX;
        int dY;
      } Smery[4] = {{u'^', 0, -1}, {u'v', 0, 1}, {u'<', -1, 0}, {u'>', 1, 0}};
      char16_t Mozne[4];
      TPoint Kam[4];
      std::uint32_t N = 0;
      for (const auto& S : Smery) {
        if (Volna(B, P.X + S.dX, P.Y + S.dY)) {
          Mozne[N] = S.Tah;
          Kam[N] = TPoint{P.X + S.dX, P.Y + S.dY};
          ++N;
        }
      }
      if (N == 0) {
        break;  // a cell without a free neighbour: the scout stands
      }
      const std::uint32_t Vyber = Nahoda.Below(N);
      Tahy += Mozne[Vyber];
      P = Kam[Vyber];
    }
    B.AddZved(Start, Tahy);
  }
  return true;
}

TUroven GenerateUroven(TBludiste& B, TPoint Size, std::uint64_t Seed, const TZadaniUrovne& Zadani) {
  TUroven U;
  if (Zadani.Zvedu < 0 || Zadani.Zvedu > MaxZvedu || Zadani.Pokusu < 1 || Zadani.Braid < 0 ||
      Zadani.Braid > 100 || Size.X < 1 || Size.X > MaxRozmer || Size.Y < 1 || Size.Y > MaxRozmer) {
    return U;
  }
  for (std::int32_t k = 0; k < Zadani.Pokusu; ++k) {
    // Attempt k uses Seed + k for the maze and, mixed, for its scouts, so the same Seed and Zadani
    // repeat the same candidates.
    const std::uint64_t S = Seed + static_cast<std::uint64_t>(k);
    GenerateBludiste(B, Size, S, Zadani.Algoritmus, Zadani.Braid);
    TSplitMix64 Nahoda(S ^ MichaniZvedu);
    U.Pokusu = k + 1;
    if (!AddNahodniZvedove(B, Zadani.Zvedu, Nahoda)) {
      // Scouts that do not fit end the search at once, without trying further seeds.
      U.Vysledek = 2;
      return U;
    }
    U.Figury = MeasureUroven(B);
    if (U.Figury.Kroku >= 0 && U.Figury.Kroku >= Zadani.MinKroku && U.Figury.Zdrzeni >= 0 &&
        U.Figury.Zdrzeni >= Zadani.MinZdrzeni) {
      U.Vysledek = 0;
      return U;
    }
  }
  U.Vysledek = 1;
  return U;
}

// The candidates differ only in the scouts after the kept ones; a copy of the table restores B
// when none meets the targets.
TUroven GenerateZvedy(TBludiste& B, std::uint64_t Seed, const TZadaniUrovne& Zadani,
                      bool PonechatZvedy) {
  TUroven U;
  // The new scouts may use only the room after the kept ones.
  const int Puvodnich = std::clamp(B.PocetZvedu, 0, MaxZvedu);
  const int Ponechanych = PonechatZvedy ? Puvodnich : 0;
  if (B.Sirka < 1 || B.Sirka > MaxRozmer || B.Vyska < 1 || B.Vyska > MaxRozmer ||
      Zadani.Zvedu < 0 || Zadani.Zvedu > MaxZvedu - Ponechanych || Zadani.Pokusu < 1) {
    return U;
  }
  const std::int32_t PuvodniPocet = B.PocetZvedu;
  TZved Puvodni[MaxZvedu];
  std::copy(std::begin(B.Zvedove), std::end(B.Zvedove), std::begin(Puvodni));
  // Restores the saved table cut to its first Pocet scouts and blanks the rest, so each attempt
  // starts from the kept scouts alone.
  const auto Obnov = [&](int Pocet) {
    std::copy(std::begin(Puvodni), std::end(Puvodni), std::begin(B.Zvedove));
    std::fill(std::begin(B.Zvedove) + Pocet, std::end(B.Zvedove), TZved{});
    B.PocetZvedu = Pocet;
  };
  for (std::int32_t k = 0; k < Zadani.Pokusu; ++k) {
    const std::uint64_t S = Seed + static_cast<std::uint64_t>(k);
    Obnov(Ponechanych);
    TSplitMix64 Nahoda(S ^ MichaniZvedu);
    U.Pokusu = k + 1;
    if (!AddNahodniZvedove(B, Zadani.Zvedu, Nahoda)) {
      // A failed draw brings back the whole original table, including the scouts that were not
      // kept.
      std::copy(std::begin(Puvodni), std::end(Puvodni), std::begin(B.Zvedove));
      B.PocetZvedu = PuvodniPocet;
      U.Vysledek = 2;
      return U;
    }
    U.Figury = MeasureUroven(B);
    if (U.Figury.Kroku >= 0 && U.Figury.Kroku >= Zadani.MinKroku && U.Figury.Zdrzeni >= 0 &&
        U.Figury.Zdrzeni >= Zadani.MinZdrzeni) {
      U.Vysledek = 0;
      return U;
    }
  }
  // No candidate met the targets, so B gets its original scouts back; only a success leaves new
  // ones in place.
  std::copy(std::begin(Puvodni), std::end(Puvodni), std::begin(B.Zvedove));
  B.PocetZvedu = PuvodniPocet;
  U.Vysledek = 1;
  return U;
}

}  // namespace orvela
