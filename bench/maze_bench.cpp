// The model's costs: FindCesta on its two hardest 80 x 80 mazes, next to a literal version of
// the search (its queue moves every entry forward at each removal) and a bare flood fill (the
// lower bound: reset the counts, visit every free cell once); and the maze file's reading and
// writing. After the runs it prints FindCesta's time as a ratio to both.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "maze/Blud.h"

namespace {

using orvela::MaxRozmer;
using orvela::TBludiste;
using orvela::TCesta;
using orvela::TPoint;

// The open maze: every cell free, the heroine at (0, 0), the television at (79, 79).
std::unique_ptr<TBludiste> Otevrene() {
  auto B = std::make_unique<TBludiste>();
  B->NewBludiste(TPoint{80, 80});
  return B;
}

// 40 free rows joined at alternate ends; heroine and television at the two ends of the one
// path, 3239 cells long.
std::unique_ptr<TBludiste> Had() {
  auto B = Otevrene();
  for (int y = 1; y < 80; y += 2) {
    for (int x = 0; x < 80; ++x) {
      B->Pole[x][y] = u'X';
    }
    B->Pole[(y / 2) % 2 == 0 ? 79 : 0][y] = u'.';
  }
  B->OrvelaX = 0;
  B->OrvelaY = 0;
  B->TelevizorX = 0;
  B->TelevizorY = 78;
  return B;
}

struct TPracovni {
  TPoint Fronta[MaxRozmer * MaxRozmer];
  int DelkaFronty;
  int Vzdalenost[MaxRozmer][MaxRozmer];
};

// The search exactly as first written: the queue's head is always its first entry, and each
// removal moves all remaining entries one place forward. Its queue and list have room for every
// cell, so that it gives FindCesta's results on both mazes.
TCesta DoslovnaCesta(const TBludiste& B, TPracovni& W) {
  TCesta Vysledek;
  for (int x = 0; x < MaxRozmer; ++x) {
    for (int y = 0; y < MaxRozmer; ++y) {
      W.Vzdalenost[x][y] = -1;
    }
  }
  Vysledek.Delka = -1;
  W.Fronta[0] = TPoint{B.TelevizorX, B.TelevizorY};
  W.DelkaFronty = 1;
  W.Vzdalenost[B.TelevizorX][B.TelevizorY] = 0;
  for (;;) {
    const TPoint H = W.Fronta[0];
    const int d = W.Vzdalenost[H.X][H.Y];
    const auto Zkus = [&](int x, int y) {
      if (B.Pole[x][y] == u'.' && W.Vzdalenost[x][y] == -1) {
        W.Fronta[W.DelkaFronty] = TPoint{x, y};
        ++W.DelkaFronty;
        W.Vzdalenost[x][y] = d + 1;
      }
    };
    if (H.Y >= 1) {
      Zkus(H.X, H.Y - 1);
    }
    if (H.Y < B.Vyska - 1) {
      Zkus(H.X, H.Y + 1);
    }
    if (H.X >= 1) {
      Zkus(H.X - 1, H.Y);
    }
    if (H.X < B.Sirka - 1) {
      Zkus(H.X + 1, H.Y);
    }
    for (int i = 1; i < W.DelkaFronty; ++i) {
      W.Fronta[i - 1] = W.Fronta[i];
    }
    --W.DelkaFronty;
    if (W.DelkaFronty == 0) {
      return Vysledek;
    }
    if (W.Fronta[0].X == B.OrvelaX && W.Fronta[0].Y == B.OrvelaY) {
      break;
    }
  }
  TPoint Seznam[MaxRozmer * MaxRozmer];
  int Pocet = 1;
  Seznam[0] = TPoint{B.OrvelaX, B.OrvelaY};
  int Rozpocet = 10;
  for (;;) {
    --Rozpocet;
    for (int Smer = 0; Smer < 4; ++Smer) {
      const TPoint C = Seznam[Pocet - 1];
      TPoint N = C;
      bool Lze = false;
      switch (Smer) {
        case 0:
          Lze = C.Y >= 1;
          N.Y = C.Y - 1;
          break;
        case 1:
          Lze = C.Y < B.Vyska - 1;
          N.Y = C.Y + 1;
          break;
        case 2:
          Lze = C.X >= 1;
          N.X = C.X - 1;
          break;
        default:
          Lze = C.X < B.Sirka - 1;
          N.X = C.X + 1;
          break;
      }
      if (Lze && B.Pole[N.X][N.Y] == u'.' && W.Vzdalenost[N.X][N.Y] != -1 &&
          W.Vzdalenost[N.X][N.Y] < W.Vzdalenost[C.X][C.Y]) {
        Seznam[Pocet] = N;
        ++Pocet;
        if (N.X == B.TelevizorX && N.Y == B.TelevizorY) {
          Vysledek.Delka = Pocet;
          std::copy(Seznam, Seznam + Pocet, Vysledek.Body);
          return Vysledek;
        }
        ++Rozpocet;
      }
    }
    if (Rozpocet <= 0) {
      return Vysledek;
    }
  }
}

// The lower bound of any search from the television: reset the 6400 counts, then visit every
// free cell reachable from it once, with a head index. Returns the number of cells visited.
int ZaplavaOdTelevizoru(const TBludiste& B, TPracovni& W) {
  std::fill(&W.Vzdalenost[0][0], &W.Vzdalenost[0][0] + MaxRozmer * MaxRozmer, -1);
  int Hlava = 0;
  int Konec = 1;
  W.Fronta[0] = TPoint{B.TelevizorX, B.TelevizorY};
  W.Vzdalenost[B.TelevizorX][B.TelevizorY] = 0;
  while (Hlava < Konec) {
    const TPoint H = W.Fronta[Hlava++];
    const int d = W.Vzdalenost[H.X][H.Y] + 1;
    const auto Zkus = [&](int x, int y) {
      if (B.Pole[x][y] == u'.' && W.Vzdalenost[x][y] == -1) {
        W.Vzdalenost[x][y] = d;
        W.Fronta[Konec++] = TPoint{x, y};
      }
    };
    if (H.Y >= 1) {
      Zkus(H.X, H.Y - 1);
    }
    if (H.Y < B.Vyska - 1) {
      Zkus(H.X, H.Y + 1);
    }
    if (H.X >= 1) {
      Zkus(H.X - 1, H.Y);
    }
    if (H.X < B.Sirka - 1) {
      Zkus(H.X + 1, H.Y);
    }
  }
  return Konec;
}

std::unique_ptr<TBludiste> Bludiste(int Ktere) {
  return Ktere == 0 ? Otevrene() : Had();
}
const char* JmenoBludiste(int Ktere) {
  return Ktere == 0 ? "Open80" : "Serpentine80";
}

void BM_FindCesta(benchmark::State& State) {
  auto B = Bludiste(static_cast<int>(State.range(0)));
  for (auto _ : State) {
    TCesta C = B->FindCesta();
    benchmark::DoNotOptimize(C);
  }
  State.SetLabel(JmenoBludiste(static_cast<int>(State.range(0))));
}

void BM_LiteralSearch(benchmark::State& State) {
  auto B = Bludiste(static_cast<int>(State.range(0)));
  auto W = std::make_unique<TPracovni>();
  for (auto _ : State) {
    TCesta C = DoslovnaCesta(*B, *W);
    benchmark::DoNotOptimize(C);
  }
  State.SetLabel(JmenoBludiste(static_cast<int>(State.range(0))));
}

void BM_FloodFill(benchmark::State& State) {
  auto B = Bludiste(static_cast<int>(State.range(0)));
  auto W = std::make_unique<TPracovni>();
  for (auto _ : State) {
    benchmark::DoNotOptimize(ZaplavaOdTelevizoru(*B, *W));
    benchmark::ClobberMemory();
  }
  State.SetLabel(JmenoBludiste(static_cast<int>(State.range(0))));
}

BENCHMARK(BM_FindCesta)->Arg(0)->Arg(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LiteralSearch)->Arg(0)->Arg(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FloodFill)->Arg(0)->Arg(1)->Repetitions(5)->ReportAggregatesOnly(true);

// A full 80 x 80 maze with walls, the two figures and 64 scouts with 8 moves each.
std::unique_ptr<TBludiste> PlneBludiste() {
  auto B = Otevrene();
  std::mt19937 Gen(1250);
  for (int x = 0; x < 80; ++x) {
    for (int y = 0; y < 80; ++y) {
      B->Pole[x][y] = Gen() % 5 == 0 ? u'X' : u'.';
    }
  }
  B->Pole[0][0] = u'.';
  B->Pole[79][79] = u'.';
  for (int i = 0; i < orvela::MaxZvedu; ++i) {
    const TPoint P{1 + (i % 8) * 9, 1 + (i / 8) * 9};
    B->Pole[P.X][P.Y] = u'.';
    B->AddZved(P, u">>v<<^v>");
  }
  return B;
}

std::filesystem::path SouborMereni(const char* Co) {
  return std::filesystem::temp_directory_path() /
         ("orvela-bench-" + std::to_string(::getpid()) + "-" + Co + ".txt");
}

void BM_LoadFromFile(benchmark::State& State) {
  const auto Jmeno = SouborMereni("load");
  PlneBludiste()->SaveToFile(Jmeno);
  auto B = std::make_unique<TBludiste>();
  for (auto _ : State) {
    benchmark::DoNotOptimize(B->LoadFromFile(Jmeno));
    benchmark::ClobberMemory();
  }
  std::filesystem::remove(Jmeno);
}

// Includes flushing the file to the disk before it replaces the old one.
void BM_SaveToFile(benchmark::State& State) {
  const auto Jmeno = SouborMereni("save");
  auto B = PlneBludiste();
  for (auto _ : State) {
    B->SaveToFile(Jmeno);
  }
  std::filesystem::remove(Jmeno);
}

BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMicrosecond);

// Keeps the CPU time per iteration, in nanoseconds, of every search run by its name: the median
// of the repetitions when the run was repeated. CPU time leaves out the time the process waited
// for a core on a busy machine.
class TZapisovac : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& Runs) override {
    for (const Run& R : Runs) {
      if (R.error_occurred || R.time_unit != benchmark::kNanosecond) {
        continue;
      }
      if (R.run_type == Run::RT_Aggregate && R.aggregate_name == "median") {
        Casy[R.run_name.function_name + "/" + R.run_name.args] = R.GetAdjustedCPUTime();
      } else if (R.run_type == Run::RT_Iteration) {
        Casy.emplace(R.run_name.function_name + "/" + R.run_name.args, R.GetAdjustedCPUTime());
      }
    }
    ConsoleReporter::ReportRuns(Runs);
  }
  std::map<std::string, double> Casy;
};

// The three searches agree on both mazes before anything is timed.
bool VysledkySouhlasi() {
  for (int Ktere = 0; Ktere < 2; ++Ktere) {
    auto B = Bludiste(Ktere);
    auto W = std::make_unique<TPracovni>();
    const auto Rychla = std::make_unique<TCesta>(B->FindCesta());
    const auto Doslovna = std::make_unique<TCesta>(DoslovnaCesta(*B, *W));
    if (Rychla->Delka != Doslovna->Delka || Rychla->Delka < 1 ||
        !std::equal(Rychla->Body, Rychla->Body + Rychla->Delka, Doslovna->Body)) {
      std::fprintf(stderr, "%s: FindCesta and the literal search differ\n", JmenoBludiste(Ktere));
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  if (!VysledkySouhlasi()) {
    return 1;
  }
  TZapisovac Zapisovac;
  benchmark::RunSpecifiedBenchmarks(&Zapisovac);
  benchmark::Shutdown();

  std::printf(
      "\nFindCesta's CPU time as a ratio (target: at most 1.5 x flood fill, below 1 x literal):\n");
  for (int Arg = 0; Arg < 2; ++Arg) {
    const std::string Konec = "/" + std::to_string(Arg);
    const auto Cas = [&](const char* Jmeno) {
      const auto It = Zapisovac.Casy.find(std::string(Jmeno) + Konec);
      return It == Zapisovac.Casy.end() ? 0.0 : It->second;
    };
    const double Find = Cas("BM_FindCesta");
    const double Zaplava = Cas("BM_FloodFill");
    const double Doslovne = Cas("BM_LiteralSearch");
    if (Find <= 0 || Zaplava <= 0 || Doslovne <= 0) {
      continue;  // filtered out of this run
    }
    std::printf(
        "  %-13s FindCesta %8.0f ns  flood fill %8.0f ns (%.2f x)  literal %8.0f ns "
        "(%.2f x)\n",
        JmenoBludiste(Arg), Find, Zaplava, Find / Zaplava, Doslovne, Find / Doslovne);
  }
  return 0;
}
