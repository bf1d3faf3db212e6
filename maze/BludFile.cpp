#include <algorithm>
#include <string>

#include "maze/Blud.h"
#include "maze/Cisla.h"
#include "maze/CodePage.h"
#include "maze/FileIo.h"
#include "maze/HeaderSplit.h"

namespace orvela {
namespace {

constexpr int KonecTextu = 26;  // Ctrl-Z: the file ends here
constexpr int KonecRadku = -1;  // returned by TRadky::Znak at the end of the current line

// The maze file as lines of decoded characters. A line ends at LF; CR is dropped wherever it
// stands; Ctrl-Z ends the current line and the whole file.
class TRadky {
 public:
  explicit TRadky(TFileReader& Soubor) : S(Soubor) {}

  // True when no further line begins: the bytes ran out or the next one is Ctrl-Z.
  bool NaKonciSouboru() {
    if (!Konec) {
      const int B = S.Peek();
      Konec = B < 0 || B == KonecTextu;
    }
    return Konec;
  }

  void ZacniRadek() {
    RadekSkoncil = false;
    Vraceny = KonecRadku;
  }

  // The next character of the current line, or KonecRadku once the line has ended (then for
  // every further call until ZacniRadek).
  int Znak() {
    if (Vraceny != KonecRadku) {
      const int C = Vraceny;
      Vraceny = KonecRadku;
      return C;
    }
    while (!RadekSkoncil) {
      const int B = Konec ? -1 : S.Next();
      if (B < 0 || B == KonecTextu) {
        Konec = true;
        RadekSkoncil = true;
      } else if (B == '\n') {
        RadekSkoncil = true;
      } else if (B != '\r') {
        return DecodeCp1250(static_cast<std::uint8_t>(B));
      }
    }
    return KonecRadku;
  }

  // Gives C back: the next Znak returns it again.
  void Vrat(int C) { Vraceny = C; }

  // Takes the rest of the current line unread.
  void DocistRadek() {
    while (Znak() != KonecRadku) {
    }
  }

 private:
  TFileReader& S;
  bool Konec = false;
  bool RadekSkoncil = false;
  int Vraceny = KonecRadku;
};

bool JeTah(int C) {
  return C == u'<' || C == u'>' || C == u'^' || C == u'v';
}

[[noreturn]] void ChybaHlavicky(const std::filesystem::path& Jmeno, const char* Polozka) {
  throw EMazeHeaderError("Soubor \"" + Jmeno.string() + "\": hlavicka neobsahuje " + Polozka +
                         " bludiste");
}

}  // namespace

std::uint8_t TBludiste::LoadFromFile(const std::filesystem::path& FileName) {
  if (!FileExists(FileName)) {
    return 1;
  }
  std::u16string Hlavicka;
  // Until the header is taken, a file error must still clear the scouts; later the scouts read
  // so far stay, like the rows.
  bool HlavickaPrijata = false;
  try {
    TFileReader Soubor(FileName);
    TRadky Radky(Soubor);
    Radky.ZacniRadek();
    for (int C = Radky.Znak(); C != KonecRadku; C = Radky.Znak()) {
      Hlavicka += static_cast<char16_t>(C);
    }
    const std::vector<std::u16string> Polozky = SplitHeader(Hlavicka);
    const std::int32_t W = Polozky.size() >= 1 ? ParseInt32(Polozky[0], 0) : 0;
    const std::int32_t H = Polozky.size() >= 2 ? ParseInt32(Polozky[1], 0) : 0;
    if (W > MaxRozmer || H > MaxRozmer) {
      return 3;
    }
    PocetZvedu = 0;
    HlavickaPrijata = true;
    if (Polozky.empty()) {
      ChybaHlavicky(FileName, "sirku");
    }
    Sirka = W;
    if (Polozky.size() < 2) {
      ChybaHlavicky(FileName, "vysku");
    }
    Vyska = H;

    for (int y = 0; y < Vyska; ++y) {
      if (Radky.NaKonciSouboru()) {
        return 2;
      }
      Radky.ZacniRadek();
      for (int x = 0; x < Sirka; ++x) {
        const int C = Radky.Znak();
        if (C == KonecRadku) {
          Pole[x][y] = u'.';
          continue;
        }
        if (C == u'&') {
          Pole[x][y] = u'.';
          OrvelaX = x;
          OrvelaY = y;
        } else if (C == u'#') {
          Pole[x][y] = u'.';
          TelevizorX = x;
          TelevizorY = y;
        } else if (C == u'@') {
          Pole[x][y] = u'.';
          // The whole run is taken; only its first MaxTrasa + 1 characters are kept, which is
          // all AddZved looks at to cut a long patrol.
          std::u16string Tahy;
          int T = Radky.Znak();
          for (; JeTah(T); T = Radky.Znak()) {
            if (Tahy.size() <= MaxTrasa) {
              Tahy += static_cast<char16_t>(T);
            }
          }
          Radky.Vrat(T);
          AddZved(TPoint{x, y}, Tahy);
        } else {
          Pole[x][y] = static_cast<char16_t>(C);
        }
      }
      Radky.DocistRadek();
    }
  } catch (const EMazeFileError&) {
    if (!HlavickaPrijata) {
      PocetZvedu = 0;
    }
    throw;
  }
  return 0;
}

void TBludiste::SaveToFile(const std::filesystem::path& FileName) const {
  std::string Obsah = std::to_string(Sirka) + ' ' + std::to_string(Vyska) + "\r\n";
  // The grid has 80 columns and 80 rows; a size beyond them writes no cell outside.
  const int W = std::min(Sirka, MaxRozmer);
  const int H = std::min(Vyska, MaxRozmer);
  // The scouts that start on each cell of the grid, as chains in table order: Prvni[x][y] is
  // the first, Dalsi[i] the one after scout i, -1 ends a chain.
  std::int8_t Prvni[MaxRozmer][MaxRozmer];
  std::int8_t Dalsi[MaxZvedu];
  for (auto& Sloupec : Prvni) {
    std::fill(std::begin(Sloupec), std::end(Sloupec), std::int8_t{-1});
  }
  for (int i = std::clamp(PocetZvedu, 0, MaxZvedu) - 1; i >= 0; --i) {
    const TPoint P = Zvedove[i].Pos;
    if (P.X >= 0 && P.X < MaxRozmer && P.Y >= 0 && P.Y < MaxRozmer) {
      Dalsi[i] = Prvni[P.X][P.Y];
      Prvni[P.X][P.Y] = static_cast<std::int8_t>(i);
    }
  }
  Obsah.reserve(Obsah.size() + static_cast<std::size_t>(std::max(H, 0)) *
                                   (static_cast<std::size_t>(std::max(W, 0)) + 2));
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      if (x == OrvelaX && y == OrvelaY) {
        Obsah += '&';
      } else if (x == TelevizorX && y == TelevizorY) {
        Obsah += '#';
      } else if (Prvni[x][y] < 0) {
        Obsah += static_cast<char>(EncodeCp1250(Pole[x][y]));
      } else {
        for (int i = Prvni[x][y]; i >= 0; i = Dalsi[i]) {
          Obsah += '@';
          for (const char16_t C : ZvedTrasaToStr(i)) {
            Obsah += static_cast<char>(C);
          }
        }
      }
    }
    Obsah += "\r\n";
  }
  ReplaceFile(FileName, Obsah);
}

}  // namespace orvela
