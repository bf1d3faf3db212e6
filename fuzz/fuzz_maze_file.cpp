// Feeds arbitrary bytes to the maze file reader, into a new model and into one that already
// holds a maze, then searches the maze, writes it, reads the written bytes back, and checks the
// model's invariants and the reader's and writer's contracts after every step; the file
// wrappers are checked against the bytes. A broken invariant aborts with a message; memory
// faults are the sanitizers' to report.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "maze/Blud.h"
#include "search_checks.h"
#include "tests/support/maze/Oracles.h"

namespace {

using orvela::MaxRozmer;
using orvela::TBludiste;
using orvela::TCesta;
using orvela::TPoint;

[[noreturn]] void Selhani(const char* Co) {
  std::fprintf(stderr, "invariant broken: %s\n", Co);
  std::abort();
}

void Over(bool Podminka, const char* Co) {
  if (!Podminka) {
    Selhani(Co);
  }
}

// A memory-backed folder when there is one: every save flushes its file to the disk.
std::filesystem::path Slozka() {
  std::error_code Ec;
  if (std::filesystem::is_directory("/dev/shm", Ec) && ::access("/dev/shm", W_OK) == 0) {
    return "/dev/shm";
  }
  return std::filesystem::temp_directory_path();
}

// A per-process name, so that parallel fuzzing jobs do not share a file.
const std::filesystem::path& Soubor() {
  static const std::filesystem::path Jmeno =
      Slozka() / ("orvela-fuzz-" + std::to_string(::getpid()) + ".txt");
  static const bool Uklid = [] {
    std::atexit([] {
      std::error_code Ec;
      std::filesystem::remove(Jmeno, Ec);
    });
    return true;
  }();
  (void)Uklid;
  return Jmeno;
}

std::string Precti(const std::filesystem::path& Jmeno) {
  std::ifstream In(Jmeno, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

void OverModel(const TBludiste& B) {
  Over(B.Sirka <= MaxRozmer && B.Vyska <= MaxRozmer, "size at most 80");
  Over(B.PocetZvedu >= 0 && B.PocetZvedu <= orvela::MaxZvedu, "scout count 0..64");
  for (int i = 0; i < B.PocetZvedu; ++i) {
    const orvela::TZved& Z = B.Zvedove[i];
    Over(Z.DelkaTrasy >= 0 && Z.DelkaTrasy <= orvela::MaxTrasa, "patrol length 0..8");
    const TPoint Posledni = Z.DelkaTrasy == 0 ? Z.Pos : Z.Trasa[Z.DelkaTrasy - 1];
    for (int k = Z.DelkaTrasy; k < orvela::MaxTrasa; ++k) {
      Over(Z.Trasa[k] == Posledni, "patrol tail repeats the last cell");
    }
  }
}

bool Volna(const TBludiste& B, TPoint P) {
  return P.X >= 0 && P.X < B.Sirka && P.Y >= 0 && P.Y < B.Vyska && B.Pole[P.X][P.Y] == u'.';
}

void OverCestu(const TBludiste& B, const TCesta& C) {
  const int D = orvela::test::ExpectedDelka(B);
  if (C.Delka == -1) {
    Over(D < 0, "a path exists but none was found");
    return;
  }
  Over(C.Delka == D, "path length is the shortest distance plus one");
  Over(C.Body[0] == (TPoint{B.OrvelaX, B.OrvelaY}), "path starts at the heroine");
  Over(C.Body[C.Delka - 1] == (TPoint{B.TelevizorX, B.TelevizorY}), "path ends at the television");
  for (int i = 0; i < C.Delka; ++i) {
    Over(Volna(B, C.Body[i]), "path cell free and inside the maze");
    if (i > 0) {
      const int dX = C.Body[i].X - C.Body[i - 1].X;
      const int dY = C.Body[i].Y - C.Body[i - 1].Y;
      Over(dX * dX + dY * dY == 1, "path cells are neighbours");
    }
  }
}

constexpr int ChybaHlavicky = -1;  // what Nacti gives for a header without width or height

// Reads Bajty into B: the load's result, or ChybaHlavicky.
int Nacti(TBludiste& B, std::string_view Bajty) {
  int Vysledek = ChybaHlavicky;
  try {
    Vysledek = B.LoadFromBytes(Bajty, "fuzz.txt");
    Over(Vysledek == 0 || Vysledek == 2 || Vysledek == 3, "load result 0, 2 or 3");
  } catch (const orvela::EMazeHeaderError&) {
  }
  OverModel(B);
  return Vysledek;
}

bool StejnyZved(const orvela::TZved& A, const orvela::TZved& B) {
  if (!(A.Pos == B.Pos) || A.DelkaTrasy != B.DelkaTrasy) {
    return false;
  }
  for (int k = 0; k < orvela::MaxTrasa; ++k) {
    if (!(A.Trasa[k] == B.Trasa[k])) {
      return false;
    }
  }
  return true;
}

// The maze's content as the round trip keeps it: size, cells inside, figures, scouts.
bool StejnyObsah(const TBludiste& A, const TBludiste& B) {
  if (A.Sirka != B.Sirka || A.Vyska != B.Vyska || A.OrvelaX != B.OrvelaX ||
      A.OrvelaY != B.OrvelaY || A.TelevizorX != B.TelevizorX || A.TelevizorY != B.TelevizorY ||
      A.PocetZvedu != B.PocetZvedu) {
    return false;
  }
  for (int x = 0; x < A.Sirka; ++x) {
    for (int y = 0; y < A.Vyska; ++y) {
      if (A.Pole[x][y] != B.Pole[x][y]) {
        return false;
      }
    }
  }
  for (int i = 0; i < A.PocetZvedu; ++i) {
    if (!StejnyZved(A.Zvedove[i], B.Zvedove[i])) {
      return false;
    }
  }
  return true;
}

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
  auto Pred = std::make_unique<TBludiste>();
  NaplnJinym(*Pred);
  auto Plny = std::make_unique<TBludiste>();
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
  for (int x = 0; x < MaxRozmer; ++x) {
    for (int y = 0; y < MaxRozmer; ++y) {
      const char16_t C = Plny->Pole[x][y];
      if (x >= W || y >= H) {
        Over(C == u'Q', "a cell outside the new size keeps what it held");
      } else {
        // A row the file lacks (result 2) keeps its cells; a new model's were 0.
        Over(C == Novy.Pole[x][y] || (Vysledek == 2 && C == u'Q' && Novy.Pole[x][y] == 0),
             "a cell inside the new size is the file's");
      }
    }
  }
}

// Writes B and reads the bytes back into a new model; when the maze can come back whole, it
// must, and writing it again must give the same bytes.
void OverZapis(const TBludiste& B) {
  const std::string Zapsane = B.SaveToBytes();
  auto Znovu = std::make_unique<TBludiste>();
  const int Vysledek = Nacti(*Znovu, Zapsane);
  Over(Vysledek != 3, "a written maze is never too large");
  if (Vysledek != ChybaHlavicky) {
    OverCestu(*Znovu, Znovu->FindCesta());
    OverModel(*Znovu);
  }
  Over(Vysledek == 0, "a written maze reads without error");
  if (VraciSeCele(B)) {
    Over(StejnyObsah(*Znovu, B), "a written maze reads back as it was");
    Over(Znovu->SaveToBytes() == Zapsane, "a maze read back writes the same bytes");
  }
}

// LoadFromFile and SaveToFile give what the bytes give.
void OverSoubory(std::string_view Bajty, const TBludiste& B, int Vysledek) {
  {
    std::ofstream Out(Soubor(), std::ios::binary | std::ios::trunc);
    Out.write(Bajty.data(), static_cast<std::streamsize>(Bajty.size()));
    if (!Out) {
      Selhani("cannot write the input file");
    }
  }
  auto ZeSouboru = std::make_unique<TBludiste>();
  int VysledekSouboru = ChybaHlavicky;
  try {
    VysledekSouboru = ZeSouboru->LoadFromFile(Soubor());
  } catch (const orvela::EMazeHeaderError&) {
  } catch (const orvela::EMazeFileError&) {
    Selhani("a readable file raised a file error");
  }
  Over(VysledekSouboru == Vysledek && StejnyObsah(*ZeSouboru, B) &&
           std::memcmp(ZeSouboru->Pole, B.Pole, sizeof B.Pole) == 0,
       "the file reads as its bytes");
  B.SaveToFile(Soubor());
  Over(Precti(Soubor()) == B.SaveToBytes(), "the file holds the bytes written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string_view Bajty(reinterpret_cast<const char*>(Data), Size);
  auto B = std::make_unique<TBludiste>();
  const int Vysledek = Nacti(*B, Bajty);
  OverCteniDoPlneho(Bajty, *B, Vysledek);
  OverSoubory(Bajty, *B, Vysledek);
  CheckAnalysis(*B);
  OverCestu(*B, B->FindCesta());
  OverModel(*B);
  OverZapis(*B);
  return 0;
}
