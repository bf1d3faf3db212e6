// The model's costs: FindCesta over four sets of 1,000 different 80 x 80 mazes (bench/Sady.h),
// cycling through each set, next to a literal version of the search (its queue moves every
// entry forward at each removal) and the floor, a flood fill without branches over the same
// set; and the maze file's reading and writing. After the runs it prints FindCesta's time as a
// ratio to both, with its target.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/Sady.h"
#include "bench/Zapisovac.h"
#include "maze/Blud.h"
#include "maze/Cesta.h"
#include "tests/support/maze/MazeBuilders.h"
#include "tests/support/maze/Oracles.h"

namespace {

using orvela::TBludiste;
using orvela::TCesta;
using orvela::test::TDoslovnaPamet;
using orvela_bench::JmenoDruhu;
using orvela_bench::PocetDruhu;

const std::vector<orvela::TBludisteData>& Sada(int Druh) {
  static const std::vector<orvela::TBludisteData> Sady[PocetDruhu] = {
      orvela_bench::SadaBludist(0), orvela_bench::SadaBludist(1), orvela_bench::SadaBludist(2),
      orvela_bench::SadaBludist(3)};
  return Sady[Druh];
}

// Runs Hledej on maze after maze of set State.range(0), cycling.
template <typename F>
void PoSade(benchmark::State& State, F&& Hledej) {
  const int Druh = static_cast<int>(State.range(0));
  const auto& S = Sada(Druh);
  std::size_t i = 0;
  for (auto _ : State) {
    Hledej(S[i]);
    i = i + 1 == S.size() ? 0 : i + 1;
  }
  State.SetLabel(JmenoDruhu(Druh));
}

void BM_FindCesta(benchmark::State& State) {
  auto Pamet = std::make_unique<orvela::TPracovniPamet>();
  auto C = std::make_unique<TCesta>();
  PoSade(State, [&](const orvela::TBludisteData& B) {
    orvela::FindCesta(B, *Pamet, *C);
    benchmark::DoNotOptimize(C->Delka);
    benchmark::ClobberMemory();
  });
}

void BM_LiteralSearch(benchmark::State& State) {
  auto W = std::make_unique<TDoslovnaPamet>();
  PoSade(State, [&](const orvela::TBludisteData& B) {
    TCesta C = orvela::test::FindCestaLiteral(B, *W);
    benchmark::DoNotOptimize(C);
  });
}

void BM_FloodFill(benchmark::State& State) {
  auto Z = std::make_unique<orvela_bench::TZaplava>();
  PoSade(State, [&](const orvela::TBludisteData& B) {
    benchmark::DoNotOptimize(Z->Zaplav(B));
    benchmark::ClobberMemory();
  });
}

// The median of 5 repetitions, each at least a second: thousands of passes over a set.
void Opakovane(benchmark::internal::Benchmark* B) {
  B->DenseRange(0, PocetDruhu - 1)->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_FindCesta)->Apply(Opakovane);
BENCHMARK(BM_LiteralSearch)->Apply(Opakovane);
BENCHMARK(BM_FloodFill)->Apply(Opakovane);

std::filesystem::path SouborMereni(const char* Co) {
  return std::filesystem::temp_directory_path() /
         ("orvela-bench-" + std::to_string(::getpid()) + "-" + Co + ".txt");
}

void BM_LoadFromFile(benchmark::State& State) {
  const auto Jmeno = SouborMereni("load");
  orvela::test::FullMaze()->SaveToFile(Jmeno);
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
  auto B = orvela::test::FullMaze();
  for (auto _ : State) {
    B->SaveToFile(Jmeno);
  }
  std::filesystem::remove(Jmeno);
}

BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMicrosecond);

// FindCesta and the literal search agree on every maze of every set, and the floor visits at
// least the cells of the path, before anything is timed.
bool VysledkySouhlasi() {
  auto W = std::make_unique<TDoslovnaPamet>();
  auto Z = std::make_unique<orvela_bench::TZaplava>();
  auto Pamet = std::make_unique<orvela::TPracovniPamet>();
  const auto Rychla = std::make_unique<TCesta>();
  for (int Druh = 0; Druh < PocetDruhu; ++Druh) {
    int Cest = 0;
    for (const auto& B : Sada(Druh)) {
      orvela::FindCesta(B, *Pamet, *Rychla);
      const auto Doslovna = std::make_unique<TCesta>(orvela::test::FindCestaLiteral(B, *W));
      const bool Cesta = Rychla->Delka > 0;
      if (Rychla->Delka != Doslovna->Delka ||
          (Cesta && (!std::equal(Rychla->Body, Rychla->Body + Rychla->Delka, Doslovna->Body) ||
                     Z->Zaplav(B) < Rychla->Delka))) {
        std::fprintf(stderr, "%s: FindCesta, the literal search and the floor differ\n",
                     JmenoDruhu(Druh));
        return false;
      }
      Cest += Cesta ? 1 : 0;
    }
    std::printf("%-14s %d mazes, %d with a path\n", JmenoDruhu(Druh),
                static_cast<int>(Sada(Druh).size()), Cest);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (!orvela_bench::ReadArguments(argc, argv)) {
    return 1;
  }
  if (!VysledkySouhlasi()) {
    return 1;
  }
  orvela_bench::TZapisovac Zapisovac;
  orvela_bench::RunBenchmarks(Zapisovac);

  // Each ratio is printed when both of its runs passed the filter.
  std::printf(
      "\nFindCesta's CPU time per maze, cycling through 1,000 different mazes of each kind\n"
      "(target: at most 1.2 x the flood fill without branches):\n");
  for (int Druh = 0; Druh < PocetDruhu; ++Druh) {
    const std::string Konec = "/" + std::to_string(Druh);
    const double Find = Zapisovac.Cas("BM_FindCesta" + Konec);
    if (Find <= 0) {
      continue;
    }
    std::printf("  %-14s FindCesta %7.0f ns", JmenoDruhu(Druh), Find);
    const double Floor = Zapisovac.Cas("BM_FloodFill" + Konec);
    if (Floor > 0) {
      std::printf("  flood fill %7.0f ns: %.2f x, target 1.2 x %s", Floor, Find / Floor,
                  orvela_bench::Splneno(Find / Floor <= 1.2));
    }
    const double Doslovne = Zapisovac.Cas("BM_LiteralSearch" + Konec);
    if (Doslovne > 0) {
      std::printf("  literal %8.0f ns (%.2f x)", Doslovne, Find / Doslovne);
    }
    std::printf("\n");
  }
  return 0;
}
