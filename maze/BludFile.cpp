#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "maze/Blud.h"
#include "maze/Cisla.h"
#include "maze/CodePage.h"
#include "maze/FileIo.h"
#include "maze/HeaderSplit.h"

namespace orvela {
namespace {

constexpr int KonecTextu = 26;  // Ctrl-Z: the file ends here
constexpr int KonecRadku = -1;  // returned by TRadky::Znak at the end of the current line

// The character of every byte, and whether the byte is a plain cell: not LF, CR, Ctrl-Z or a
// figure's mark, so that it stands for itself in a row.
struct TZnakyBajtu {
  std::array<char16_t, 256> Znak{};
  std::array<bool, 256> Prosty{};
};

const TZnakyBajtu ZnakyBajtu = [] {
  TZnakyBajtu T;
  for (int B = 0; B < 256; ++B) {
    T.Znak[B] = DecodeCp1250(static_cast<std::uint8_t>(B));
    T.Prosty[B] = B != '\n' && B != '\r' && B != KonecTextu && B != '&' && B != '#' && B != '@';
  }
  return T;
}();

// The maze file as lines of decoded characters, from bytes in memory followed, when a file is
// given, by the rest of that file. A line ends at LF; CR is dropped wherever it stands; Ctrl-Z
// ends the current line and the whole file. Nothing of a line is kept.
class TRadky {
 public:
  TRadky(std::string_view Bajty, TFileReader* Soubor) : Kus(Bajty), Soubor(Soubor) {}

  // True when no further line begins: the bytes ran out or the next one is Ctrl-Z.
  bool NaKonciSouboru() {
    if (!Konec) {
      const int B = Peek();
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
      const int B = Konec ? -1 : Next();
      if (B < 0 || B == KonecTextu) {
        Konec = true;
        RadekSkoncil = true;
      } else if (B == '\n') {
        RadekSkoncil = true;
      } else if (B != '\r') {
        return ZnakyBajtu.Znak[static_cast<std::uint8_t>(B)];
      }
    }
    return KonecRadku;
  }

  // Gives C back: the next Znak returns it again.
  void Vrat(int C) { Vraceny = C; }

  // Takes the rest of the current line unread.
  void DocistRadek() {
    Vraceny = KonecRadku;
    while (!RadekSkoncil) {
      if (Konec || Peek() < 0) {
        Konec = true;
        RadekSkoncil = true;
        break;
      }
      const char* Zacatek = Kus.data() + Pozice;
      const std::size_t Zbyva = Kus.size() - Pozice;
      const void* Lf = std::memchr(Zacatek, '\n', Zbyva);
      const std::size_t DoLf =
          Lf != nullptr ? static_cast<std::size_t>(static_cast<const char*>(Lf) - Zacatek) : Zbyva;
      const void* CtrlZ = std::memchr(Zacatek, KonecTextu, DoLf);
      if (CtrlZ != nullptr) {
        Konec = true;
        RadekSkoncil = true;
      } else if (Lf != nullptr) {
        Pozice += DoLf + 1;
        RadekSkoncil = true;
      } else {
        Pozice = Kus.size();
      }
    }
  }

  // The bytes after the current line up to the end of the file or its first Ctrl-Z, taken
  // whole, as they stand (CR included); empty once the file has ended. Call it between lines.
  std::string Zbytek() {
    std::string Bajty;
    while (!Konec && Peek() >= 0) {
      const char* Zacatek = Kus.data() + Pozice;
      const std::size_t Zbyva = Kus.size() - Pozice;
      const void* CtrlZ = std::memchr(Zacatek, KonecTextu, Zbyva);
      if (CtrlZ != nullptr) {
        Bajty.append(Zacatek, static_cast<std::size_t>(static_cast<const char*>(CtrlZ) - Zacatek));
        Konec = true;
      } else {
        Bajty.append(Zacatek, Zbyva);
      }
      Pozice = Kus.size();
    }
    return Bajty;
  }

  // Writes the plain cells that follow in the current line into Pole[x][y], x from Od up to
  // Do - 1, and takes their bytes; stops before anything else (see TZnakyBajtu) and at the end
  // of the bytes in memory. Returns the x after the last cell written. Reads nothing while a
  // character is given back or once the line has ended.
  int ProsteBunky(char16_t (&Pole)[MaxRozmer][MaxRozmer], int y, int Od, int Do) {
    if (Vraceny != KonecRadku || RadekSkoncil || Konec) {
      return Od;
    }
    const std::size_t Zbyva = Kus.size() - Pozice;
    const int Nejvic =
        static_cast<int>(std::min<std::size_t>(Zbyva, static_cast<std::size_t>(Do - Od)));
    const unsigned char* Bajty = reinterpret_cast<const unsigned char*>(Kus.data()) + Pozice;
    int i = 0;
    for (; i < Nejvic && ZnakyBajtu.Prosty[Bajty[i]]; ++i) {
      Pole[Od + i][y] = ZnakyBajtu.Znak[Bajty[i]];
    }
    Pozice += static_cast<std::size_t>(i);
    return Od + i;
  }

 private:
  // The next byte without taking it, or -1 at the end of the bytes.
  int Peek() {
    if (Pozice == Kus.size()) {
      Kus = Soubor != nullptr ? Soubor->Read() : std::string_view();
      Pozice = 0;
      if (Kus.empty()) {
        return -1;
      }
    }
    return static_cast<unsigned char>(Kus[Pozice]);
  }
  int Next() {
    const int B = Peek();
    Pozice += B >= 0 ? 1 : 0;
    return B;
  }

  std::string_view Kus;
  std::size_t Pozice = 0;
  TFileReader* Soubor;
  bool Konec = false;
  bool RadekSkoncil = false;
  int Vraceny = KonecRadku;
};

bool JeTah(int C) {
  return C == u'<' || C == u'>' || C == u'^' || C == u'v';
}

// One item of the header, fed character by character, keeping no more of it than ParseInt32
// needs to read it: a run of zeros after nothing but signs, prefix characters and zeros is
// kept as two zeros (two, so that "00x1" stays apart from "0x1"), which reads the same, and an
// item longer than any number then is not one.
class TPolozkaHlavicky {
 public:
  void Add(char16_t C) {
    if (Dlouha) {
      return;
    }
    if (C == u'0' && Text.ends_with(u"00") &&
        Text.find_first_not_of(u"+-$xX0") == std::u16string::npos) {
      return;
    }
    if (Text.size() == MaxDelka) {
      Dlouha = true;
      return;
    }
    Text += C;
  }
  std::int32_t Hodnota() const { return Dlouha ? 0 : ParseInt32(Text, 0); }

 private:
  // A sign, a two-character prefix, two zeros and ten digits fit with room to spare.
  static constexpr std::size_t MaxDelka = 32;
  std::u16string Text;
  bool Dlouha = false;
};

[[noreturn]] void ChybaHlavicky(const std::string& Jmeno, const char* Polozka) {
  throw EMazeHeaderError("Soubor \"" + Jmeno + "\": hlavicka neobsahuje " + Polozka + " bludiste");
}

// Reads the maze from Radky into B; the steps and results of LoadFromBytes. HlavickaPrijata
// turns true once the header is taken and the scouts are cleared.
std::uint8_t Nacti(TBludiste& B, TRadky& Radky, const std::string& Jmeno, bool& HlavickaPrijata) {
  THeaderSplitter Deleni;
  TPolozkaHlavicky Polozky[2];
  int PocetPolozek = 0;
  Radky.ZacniRadek();
  for (int C = Radky.Znak(); C != KonecRadku; C = Radky.Znak()) {
    const int i = Deleni.Add(static_cast<char16_t>(C));
    if (i >= 0 && i < 2) {
      Polozky[i].Add(static_cast<char16_t>(C));
    }
    PocetPolozek = std::max(PocetPolozek, i + 1);
  }
  const std::int32_t W = Polozky[0].Hodnota();
  const std::int32_t H = Polozky[1].Hodnota();
  if (W > MaxRozmer || H > MaxRozmer) {
    return 3;
  }
  B.PocetZvedu = 0;
  B.Dodatek.clear();
  HlavickaPrijata = true;
  if (PocetPolozek < 1) {
    ChybaHlavicky(Jmeno, "sirku");
  }
  B.Sirka = W;
  if (PocetPolozek < 2) {
    ChybaHlavicky(Jmeno, "vysku");
  }
  B.Vyska = H;

  for (int y = 0; y < B.Vyska; ++y) {
    if (Radky.NaKonciSouboru()) {
      return 2;
    }
    Radky.ZacniRadek();
    for (int x = 0; x < B.Sirka; ++x) {
      x = Radky.ProsteBunky(B.Pole, y, x, B.Sirka);
      if (x == B.Sirka) {
        break;
      }
      const int C = Radky.Znak();
      if (C == KonecRadku) {
        B.Pole[x][y] = u'.';
        continue;
      }
      if (C == u'&') {
        B.Pole[x][y] = u'.';
        B.OrvelaX = x;
        B.OrvelaY = y;
      } else if (C == u'#') {
        B.Pole[x][y] = u'.';
        B.TelevizorX = x;
        B.TelevizorY = y;
      } else if (C == u'@') {
        B.Pole[x][y] = u'.';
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
        B.AddZved(TPoint{x, y}, Tahy);
      } else {
        B.Pole[x][y] = static_cast<char16_t>(C);
      }
    }
    Radky.DocistRadek();
  }
  B.Dodatek = Radky.Zbytek();
  return 0;
}

}  // namespace

std::uint8_t TBludiste::LoadFromBytes(std::string_view Bytes, const std::string& Jmeno) {
  TRadky Radky(Bytes, nullptr);
  bool HlavickaPrijata = false;
  return Nacti(*this, Radky, Jmeno, HlavickaPrijata);
}

std::uint8_t TBludiste::LoadFromFile(const std::filesystem::path& FileName) {
  if (!FileExists(FileName)) {
    return 1;
  }
  // Until the header is taken, a file error must still clear the scouts; later the scouts read
  // so far stay, like the rows.
  bool HlavickaPrijata = false;
  try {
    TFileReader Soubor(FileName);
    TRadky Radky(std::string_view(), &Soubor);
    return Nacti(*this, Radky, FileName.string(), HlavickaPrijata);
  } catch (const EMazeFileError&) {
    if (!HlavickaPrijata) {
      PocetZvedu = 0;
    }
    throw;
  }
}

std::string TBludiste::SaveToBytes() const {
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
  Obsah += Dodatek;
  return Obsah;
}

void TBludiste::SaveToFile(const std::filesystem::path& FileName) const {
  ReplaceFile(FileName, SaveToBytes());
}

}  // namespace orvela
