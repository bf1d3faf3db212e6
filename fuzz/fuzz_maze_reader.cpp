// The reader: arbitrary bytes into a new model and into one that already holds a maze. The
// loaded model keeps its invariants, and what the file does not set keeps what the model held.
// Bytes in memory only: the file wrappers' disk paths are the unit tests' to check.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "maze/Blud.h"
#include "maze_checks.h"

namespace {

using fuzz::ChybaHlavicky;
using fuzz::Nacti;
using fuzz::Over;
using fuzz::StejnyObsah;
using fuzz::StejnyZved;
using orvela::MaxRozmer;
using orvela::TBludiste;
using orvela::TPoint;

// A model holding another maze: cells 'Q', a full 80 x 80 size, figures and two scouts where
// no new model has them.
void NaplnJinym(TBludiste& B) {
  for (auto& Sloupec : B.Pole) {
    for (auto& Bunka : Sloupec) {
      Bunka = u'Q';
    }
  }
  B.Sirka = MaxRozmer;
  B.Vyska = MaxRozmer;
  B.OrvelaX = 7;
  B.OrvelaY = 7;
  B.TelevizorX = 8;
  B.TelevizorY = 8;
  B.PocetZvedu = 0;
  B.AddZved(TPoint{3, 3}, u">>");
  B.AddZved(TPoint{4, 4}, u"^");
}

// Stary read Bajty with Vysledek, as Novy, a new model, did. Reading clears nothing beforehand:
// what the file does not set keeps what Stary held, the rest is what Novy got.
void OverCteniDoPlneho(std::string_view Bajty, const TBludiste& Novy, int VysledekNoveho) {
  // Made once: the model read into stays the same for every input.
  static const TBludiste* const Pred = [] {
    TBludiste* P = new TBludiste();
    NaplnJinym(*P);
    return P;
  }();
  TBludiste* const Plny = &fuzz::NovyModel(1);
  *Plny = *Pred;
  const int Vysledek = Nacti(*Plny, Bajty);
  Over(Vysledek == VysledekNoveho, "the result does not depend on the model's earlier content");
  if (Vysledek == 3) {
    Over(std::memcmp(Plny->Pole, Pred->Pole, sizeof Pred->Pole) == 0 && StejnyObsah(*Plny, *Pred),
         "result 3 changes nothing");
    for (int i = Plny->PocetZvedu; i < orvela::MaxZvedu; ++i) {
      Over(StejnyZved(Plny->Zvedove[i], Pred->Zvedove[i]), "result 3 changes nothing");
    }
    return;
  }
  // A figure the file does not name stays where it stood; a new model's stood at (0, 0).
  const auto Postava = [](TPoint V, TPoint Drive, TPoint VNovem) {
    return V == VNovem || (V == Drive && VNovem == TPoint{0, 0});
  };
  Over(Postava({Plny->OrvelaX, Plny->OrvelaY}, {7, 7}, {Novy.OrvelaX, Novy.OrvelaY}),
       "the heroine is the file's or stays");
  Over(Postava({Plny->TelevizorX, Plny->TelevizorY}, {8, 8}, {Novy.TelevizorX, Novy.TelevizorY}),
       "the television is the file's or stays");
  Over(Plny->PocetZvedu == Novy.PocetZvedu, "the scouts are the file's alone");
  for (int i = 0; i < Novy.PocetZvedu; ++i) {
    Over(StejnyZved(Plny->Zvedove[i], Novy.Zvedove[i]), "the scouts are the file's alone");
  }
  // Without a header item the size keeps what it was; a new model's was 0.
  Over(Plny->Sirka == Novy.Sirka ||
           (Vysledek == ChybaHlavicky && Plny->Sirka == MaxRozmer && Novy.Sirka == 0),
       "the width is the header's or stays");
  Over(Plny->Vyska == Novy.Vyska || (Vysledek == ChybaHlavicky && Plny->Vyska == MaxRozmer),
       "the height is the header's or stays");
  const int W = std::clamp(Novy.Sirka, 0, MaxRozmer);
  const int H = Vysledek == ChybaHlavicky ? 0 : std::clamp(Novy.Vyska, 0, MaxRozmer);
  // Whole columns are compared at once; a column that differs is then checked cell by cell.
  for (int x = 0; x < MaxRozmer; ++x) {
    const int Uvnitr = x < W ? H : 0;  // the column's cells inside the new size
    Over(std::memcmp(Plny->Pole[x] + Uvnitr, Pred->Pole[x] + Uvnitr,
                     static_cast<std::size_t>(MaxRozmer - Uvnitr) * sizeof(char16_t)) == 0,
         "a cell outside the new size keeps what it held");
    if (std::memcmp(Plny->Pole[x], Novy.Pole[x],
                    static_cast<std::size_t>(Uvnitr) * sizeof(char16_t)) == 0) {
      continue;
    }
    for (int y = 0; y < Uvnitr; ++y) {
      const char16_t C = Plny->Pole[x][y];
      // A row the file lacks (result 2) keeps its cells; a new model's were 0.
      Over(C == Novy.Pole[x][y] || (Vysledek == 2 && C == u'Q' && Novy.Pole[x][y] == 0),
           "a cell inside the new size is the file's");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string_view Bajty(reinterpret_cast<const char*>(Data), Size);
  TBludiste& B = fuzz::NovyModel(0);
  const int Vysledek = Nacti(B, Bajty);
  OverCteniDoPlneho(Bajty, B, Vysledek);
  return 0;
}
