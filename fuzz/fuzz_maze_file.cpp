// Feeds arbitrary bytes to the maze file reader, then searches the maze, writes it, reads the
// written file back, and checks the model's invariants after every step. A broken invariant
// aborts with a message; memory faults are the sanitizers' to report.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "maze/Blud.h"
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

// Per-process names, so that parallel fuzzing jobs do not share files.
const std::filesystem::path& Soubor(int Ktery) {
  static const std::filesystem::path Jmena[2] = {
      Slozka() / ("orvela-fuzz-" + std::to_string(::getpid()) + "-in.txt"),
      Slozka() / ("orvela-fuzz-" + std::to_string(::getpid()) + "-out.txt")};
  static const bool Uklid = [] {
    std::atexit([] {
      std::error_code Ec;
      std::filesystem::remove(Jmena[0], Ec);
      std::filesystem::remove(Jmena[1], Ec);
    });
    return true;
  }();
  (void)Uklid;
  return Jmena[Ktery];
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

// Reads File into B; false when the model refused it with an exception.
bool Nacti(TBludiste& B, const std::filesystem::path& File) {
  try {
    const std::uint8_t Vysledek = B.LoadFromFile(File);
    Over(Vysledek == 0 || Vysledek == 2 || Vysledek == 3, "load result 0, 2 or 3");
  } catch (const orvela::EMazeHeaderError&) {
    OverModel(B);
    return false;
  } catch (const orvela::EMazeFileError&) {
    Selhani("a readable file raised a file error");
  }
  OverModel(B);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  {
    std::ofstream Out(Soubor(0), std::ios::binary | std::ios::trunc);
    Out.write(reinterpret_cast<const char*>(Data), static_cast<std::streamsize>(Size));
    if (!Out) {
      Selhani("cannot write the input file");
    }
  }
  auto B = std::make_unique<TBludiste>();
  Nacti(*B, Soubor(0));
  OverCestu(*B, B->FindCesta());
  OverModel(*B);

  B->SaveToFile(Soubor(1));
  auto Znovu = std::make_unique<TBludiste>();
  if (Nacti(*Znovu, Soubor(1))) {
    OverCestu(*Znovu, Znovu->FindCesta());
  }
  return 0;
}
