// The round trip: a maze read from arbitrary bytes is written, read back and written again.
// A written maze always reads without error; when the maze can come back whole, it does, and
// the second write gives the same bytes. Bytes in memory only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "maze/Blud.h"
#include "maze_checks.h"

namespace {

using fuzz::Nacti;
using fuzz::Over;
using fuzz::StejnyObsah;
using fuzz::Volna;
using orvela::TBludiste;
using orvela::TPoint;

// The maze a file brings back whole: the heroine and the television on two different free cells
// inside it, and no scout starting on either. Cells read from a file are all representable.
bool VraciSeCele(const TBludiste& B) {
  const TPoint Orvela{B.OrvelaX, B.OrvelaY};
  const TPoint Tv{B.TelevizorX, B.TelevizorY};
  if (!Volna(B, Orvela) || !Volna(B, Tv) || Orvela == Tv) {
    return false;
  }
  for (int i = 0; i < B.PocetZvedu; ++i) {
    if (B.Zvedove[i].Pos == Orvela || B.Zvedove[i].Pos == Tv) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string_view Bajty(reinterpret_cast<const char*>(Data), Size);
  TBludiste* const B = &fuzz::NovyModel(0);
  Nacti(*B, Bajty);
  const std::string Zapsane = B->SaveToBytes();
  TBludiste* const Znovu = &fuzz::NovyModel(1);
  const int Vysledek = Nacti(*Znovu, Zapsane);
  Over(Vysledek == 0, "a written maze reads without error");
  const std::string Podruhe = Znovu->SaveToBytes();
  if (VraciSeCele(*B)) {
    Over(StejnyObsah(*Znovu, *B), "a written maze reads back as it was");
    Over(Podruhe == Zapsane, "a maze read back writes the same bytes");
  }
  // Whatever came back whole comes back the same once more.
  TBludiste* const Potreti = &fuzz::NovyModel(2);
  Over(Nacti(*Potreti, Podruhe) == 0, "a maze written twice reads without error");
  if (VraciSeCele(*Znovu)) {
    Over(Potreti->SaveToBytes() == Podruhe, "the second round trip writes the same bytes");
  }
  return 0;
}
