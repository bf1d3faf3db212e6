// Long random sequences of the editing operations with undo and redo through their changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "EditTestUtil.h"
#include "maze/Kontrola.h"
#include "maze/Upravy.h"
#include "maze/Zmena.h"

namespace orvela {
namespace {

using S = TStavUpravy;

class TNahoda {
 public:
  explicit TNahoda(std::uint32_t Seed) : Gen(Seed) {}
  int operator()(int Od, int Do) { return std::uniform_int_distribution<>(Od, Do)(Gen); }
  bool Sance(int Procent) { return (*this)(0, 99) < Procent; }

 private:
  std::mt19937 Gen;
};

// A savable maze made with the tools' checks: mostly small, so that the operations meet the
// figures, the scouts and the edges often.
std::unique_ptr<TBludiste> NahodneBludiste(TNahoda& N) {
  auto B = std::make_unique<TBludiste>();
  TPoint Rozmer{N(1, 10), N(2, 10)};
  if (N.Sance(10)) {
    Rozmer = TPoint{N(1, 80), N(2, 80)};
  }
  if (N.Sance(50)) {
    std::swap(Rozmer.X, Rozmer.Y);
  }
  B->NewBludiste(Rozmer);
  const std::u16string Znaky = u"XXXk<>\x0160";
  for (int i = N(0, Rozmer.X * Rozmer.Y / 2); i > 0; --i) {
    const TPoint P{N(0, Rozmer.X - 1), N(0, Rozmer.Y - 1)};
    const char16_t C = Znaky[static_cast<std::size_t>(N(0, int(Znaky.size()) - 1))];
    if (MuzeBunkaByt(*B, P, C) == TVadaObsahu::Zadna) {
      B->Pole[P.X][P.Y] = C;
    }
  }
  for (int i = N(0, 12); i > 0; --i) {
    const TPoint P{N(0, Rozmer.X - 1), N(0, Rozmer.Y - 1)};
    if (MuzeZvedStat(*B, P) == TVadaObsahu::Zadna) {
      B->AddZved(P, std::u16string(u"v>^<>>vv").substr(0, static_cast<std::size_t>(N(0, 8))));
    }
  }
  return B;
}

// One random operation as a tool would make it, recorded into Zmena.
S NahodnaUprava(TNahoda& N, TBludiste& B, TBlok& Schranka, bool& MaSchranku, TZmenaObsahu& Zmena) {
  const std::u16string Hodnoty = u"..XXk<\x0160&";
  const auto Hodnota = [&] {
    return Hodnoty[static_cast<std::size_t>(N(0, int(Hodnoty.size()) - 1))];
  };
  const auto Bod = [&] { return TPoint{N(-2, B.Sirka + 1), N(-2, B.Vyska + 1)}; };
  const auto Vnitrni = [&] { return TPoint{N(0, B.Sirka - 1), N(0, B.Vyska - 1)}; };
  const auto Obdelnik = [&] {
    return N.Sance(90) ? ObdelnikZRohu(Vnitrni(), Vnitrni()) : ObdelnikZRohu(Bod(), Bod());
  };
  switch (N(0, 15)) {
    case 0:
      return PaintCara(B, Bod(), Bod(), Hodnota(), &Zmena);
    case 1:
      return PaintObdelnik(B, Bod(), Bod(), Hodnota(), N.Sance(50), &Zmena);
    case 2:
      return FillOblast(B, N.Sance(90) ? Vnitrni() : Bod(), Hodnota(), &Zmena);
    case 3:
      return ClearBlok(B, Obdelnik(), &Zmena);
    case 4: {
      TBlok Blok;
      const S Stav = CutBlok(B, Obdelnik(), Blok, &Zmena);
      if (Stav == S::Hotovo) {
        Schranka = Blok;
        MaSchranku = true;
      }
      return Stav;
    }
    case 5:
    case 6: {
      TBlok Blok;
      if (CopyBlok(B, Obdelnik(), Blok) == S::Hotovo) {
        Schranka = Blok;
        MaSchranku = true;
      }
      return S::Hotovo;
    }
    case 7:
    case 8: {
      if (!MaSchranku) {
        return S::Hotovo;
      }
      // Through the clipboard's text, sometimes turned first.
      TBlok Blok;
      EXPECT_EQ(ParseBlok(BlokToText(Schranka), Blok), S::Hotovo);
      EXPECT_TRUE(BlokToText(Blok) == BlokToText(Schranka));
      if (N.Sance(30)) {
        Blok.RotateDoprava();
      }
      if (N.Sance(30)) {
        Blok.FlipVodorovne();
      }
      int Odmitnuto = 0;
      return PasteBlok(B, Blok, N.Sance(80) ? Vnitrni() : Bod(), &Odmitnuto, &Zmena);
    }
    case 9:
      return FlipVodorovne(B, Obdelnik(), &Zmena);
    case 10:
      return FlipSvisle(B, Obdelnik(), &Zmena);
    case 11:
      return RotateDoprava(B, Obdelnik(), &Zmena);
    case 12:
      return MoveBlok(B, Obdelnik(), TPoint{N(-4, 4), N(-4, 4)}, &Zmena);
    case 13: {
      const TPoint Velikost = N.Sance(10) ? TPoint{N(-1, 81), N(-1, 81)}
                                          : TPoint{std::clamp(B.Sirka + N(-3, 3), 1, 80),
                                                   std::clamp(B.Vyska + N(-3, 3), 1, 80)};
      TVypadle Vypadle;
      const S Stav = ResizeBludiste(B, Velikost, static_cast<TKotva>(N(0, 8)), &Zmena, &Vypadle);
      EXPECT_EQ(Stav == S::Vypadne,
                Vypadle.Orvela || Vypadle.Televizor || !Vypadle.Zvedove.empty());
      return Stav;
    }
    case 14: {
      // "Pridat zveda" and "Odebrat zveda", as the tools make them.
      TZapis Zapis(B, Zmena);
      const TPoint P = Bod();
      if (N.Sance(70) && MuzeZvedStat(B, P) == TVadaObsahu::Zadna) {
        TBludiste Pomocny;
        Pomocny.AddZved(P, u"<<^");
        Zapis.InsertZved(B.PocetZvedu, Pomocny.Zvedove[0]);
      } else if (B.PocetZvedu > 0) {
        Zapis.RemoveZved(N(0, B.PocetZvedu - 1));
      }
      return S::Hotovo;
    }
    default: {
      // "Umistit Orvelu" / "Umistit televizor".
      const bool Orvela = N.Sance(50);
      const TPoint P = Bod();
      if (MuzeFiguraStat(B, P, Orvela ? TFigura::Orvela : TFigura::Televizor) ==
          TVadaObsahu::Zadna) {
        TZapis Zapis(B, Zmena);
        Orvela ? Zapis.SetOrvela(P) : Zapis.SetTelevizor(P);
      }
      return S::Hotovo;
    }
  }
}

// After every operation the content can be saved and read back equal, and a refused one
// changed nothing; undo and redo, at random between the operations, give each step's bytes
// again; at the end undo to the start gives the original bytes and redo the last ones.
TEST(Upravy, RandomSequencesWithUndoAndRedo) {
  int Provedenych = 0;
  int Odmitnutych = 0;
  for (std::uint32_t Kolo = 0; Kolo < 120; ++Kolo) {
    SCOPED_TRACE(Kolo);
    TNahoda N(Kolo * 7919u + 14u);
    auto B = NahodneBludiste(N);
    ASSERT_TRUE(LzeUlozit(*B));
    std::vector<TZmenaObsahu> Kroky;
    std::vector<std::string> Bajty = {B->SaveToBytes()};  // Bajty[k]: after k steps
    std::size_t Aktualni = 0;                             // steps made and not undone
    TBlok Schranka;
    bool MaSchranku = false;
    for (int Krok = 0; Krok < 80; ++Krok) {
      SCOPED_TRACE(Krok);
      if (N.Sance(15) && Aktualni > 0) {
        RevertZmena(*B, Kroky[--Aktualni]);
        ASSERT_EQ(B->SaveToBytes(), Bajty[Aktualni]);
        continue;
      }
      if (N.Sance(10) && Aktualni < Kroky.size()) {
        ApplyZmena(*B, Kroky[Aktualni++]);
        ASSERT_EQ(B->SaveToBytes(), Bajty[Aktualni]);
        continue;
      }
      const std::string Pred = B->SaveToBytes();
      TZmenaObsahu Zmena;
      const S Stav = NahodnaUprava(N, *B, Schranka, MaSchranku, Zmena);
      ASSERT_TRUE(LzeUlozit(*B)) << "vada " << static_cast<int>(CheckObsah(*B).Vada)
                                 << " after status " << static_cast<int>(Stav) << "\n"
                                 << Pred;
      ASSERT_TRUE(test::ReadsBackEqual(*B));
      if (Stav != S::Hotovo) {
        ++Odmitnutych;
        ASSERT_EQ(B->SaveToBytes(), Pred);
        ASSERT_TRUE(Zmena.Prazdna());
        continue;
      }
      if (Zmena.Prazdna()) {
        continue;
      }
      ++Provedenych;
      Zmena.Shrink();
      Kroky.resize(Aktualni);
      Bajty.resize(Aktualni + 1);
      Kroky.push_back(std::move(Zmena));
      Bajty.push_back(B->SaveToBytes());
      ++Aktualni;
    }
    while (Aktualni > 0) {
      RevertZmena(*B, Kroky[--Aktualni]);
    }
    ASSERT_EQ(B->SaveToBytes(), Bajty[0]);
    while (Aktualni < Kroky.size()) {
      ApplyZmena(*B, Kroky[Aktualni++]);
    }
    ASSERT_EQ(B->SaveToBytes(), Bajty.back());
  }
  // Both outcomes are common, so that the sequences test something.
  EXPECT_GT(Provedenych, 3000);
  EXPECT_GT(Odmitnutych, 500);
}

// Identities on random savable mazes: a block copied and pasted back in place through its text,
// two flips, and four quarter turns of a square leave the same maze (the table's order aside).
TEST(Upravy, RandomIdentitiesOfTheBlock) {
  int Otoceni = 0;
  for (std::uint32_t Kolo = 0; Kolo < 300; ++Kolo) {
    SCOPED_TRACE(Kolo);
    TNahoda N(Kolo + 5u);
    auto B = NahodneBludiste(N);
    const TObdelnik R = ObdelnikZRohu(TPoint{N(0, B->Sirka - 1), N(0, B->Vyska - 1)},
                                      TPoint{N(0, B->Sirka - 1), N(0, B->Vyska - 1)});
    auto M = test::ModelOf(*B);
    TBlok Blok;
    ASSERT_EQ(CopyBlok(*M, R, Blok), S::Hotovo);
    TBlok Zpet;
    ASSERT_EQ(ParseBlok(BlokToText(Blok), Zpet), S::Hotovo);
    int Odmitnuto = -1;
    ASSERT_EQ(PasteBlok(*M, Zpet, TPoint{R.X, R.Y}, &Odmitnuto), S::Hotovo);
    EXPECT_EQ(Odmitnuto, 0);
    EXPECT_TRUE(StejneBludiste(*M, *B));
    const S Prvni = FlipVodorovne(*M, R);
    const S Druhy = FlipVodorovne(*M, R);
    EXPECT_EQ(Prvni, Druhy);
    EXPECT_TRUE(StejneBludiste(*M, *B)) << static_cast<int>(Prvni);
    const TObdelnik Ctverec{R.X, R.Y, std::min(R.Sirka, R.Vyska), std::min(R.Sirka, R.Vyska)};
    TZmenaObsahu Zmena;
    S Stav = S::Hotovo;
    for (int i = 0; i < 4 && Stav == S::Hotovo; ++i) {
      Stav = RotateDoprava(*M, Ctverec, &Zmena);
    }
    if (Stav == S::Hotovo) {
      ++Otoceni;
      EXPECT_TRUE(StejneBludiste(*M, *B));
    }
    RevertZmena(*M, Zmena);
    EXPECT_TRUE(StejneBludiste(*M, *B));
    EXPECT_TRUE(LzeUlozit(*M));
  }
  EXPECT_GT(Otoceni, 200);
}

}  // namespace
}  // namespace orvela
