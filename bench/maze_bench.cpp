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
#include <string>
#include <utility>
#include <vector>

#include "maze/Blud.h"
#include "tests/support/maze/MazeBuilders.h"
#include "tests/support/maze/Oracles.h"

namespace {

using orvela::TBludiste;
using orvela::TCesta;
using orvela::test::TDoslovnaPamet;

std::unique_ptr<TBludiste> Bludiste(int Ktere) {
  return Ktere == 0 ? orvela::test::OpenMaze() : orvela::test::SerpentineMaze();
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
  auto W = std::make_unique<TDoslovnaPamet>();
  for (auto _ : State) {
    TCesta C = orvela::test::FindCestaLiteral(*B, *W);
    benchmark::DoNotOptimize(C);
  }
  State.SetLabel(JmenoBludiste(static_cast<int>(State.range(0))));
}

void BM_FloodFill(benchmark::State& State) {
  auto B = Bludiste(static_cast<int>(State.range(0)));
  auto W = std::make_unique<TDoslovnaPamet>();
  for (auto _ : State) {
    benchmark::DoNotOptimize(orvela::test::FloodFromTelevizor(*B, *W));
    benchmark::ClobberMemory();
  }
  State.SetLabel(JmenoBludiste(static_cast<int>(State.range(0))));
}

// The fastest repetition: on a machine shared with other work, the slower ones measure the
// others' load more than the search.
double Nejmensi(const std::vector<double>& Casy) {
  return Casy.empty() ? 0.0 : *std::min_element(Casy.begin(), Casy.end());
}

void Opakovane(benchmark::internal::Benchmark* B) {
  B->Arg(0)->Arg(1)->Repetitions(7)->ComputeStatistics("min", Nejmensi)->ReportAggregatesOnly(true);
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

// Keeps the CPU time per iteration, in nanoseconds, of every search run by its name: the fastest
// repetition when the run was repeated. CPU time leaves out the time the process waited
// for a core on a busy machine.
class TZapisovac : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& Runs) override {
    for (const Run& R : Runs) {
      if (R.error_occurred || R.time_unit != benchmark::kNanosecond) {
        continue;
      }
      if (R.run_type == Run::RT_Aggregate && R.aggregate_name == "min") {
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
    auto W = std::make_unique<TDoslovnaPamet>();
    const auto Rychla = std::make_unique<TCesta>(B->FindCesta());
    const auto Doslovna = std::make_unique<TCesta>(orvela::test::FindCestaLiteral(*B, *W));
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

  // Each ratio is printed when both of its runs passed the filter.
  std::printf(
      "\nFindCesta's CPU time as a ratio (target: at most 1.5 x flood fill, below 1 x literal):\n");
  for (int Arg = 0; Arg < 2; ++Arg) {
    const std::string Konec = "/" + std::to_string(Arg);
    const auto Cas = [&](const char* Jmeno) {
      const auto It = Zapisovac.Casy.find(std::string(Jmeno) + Konec);
      return It == Zapisovac.Casy.end() ? 0.0 : It->second;
    };
    const double Find = Cas("BM_FindCesta");
    if (Find <= 0) {
      continue;
    }
    std::printf("  %-13s FindCesta %8.0f ns", JmenoBludiste(Arg), Find);
    for (const auto& [Jmeno, Beh] :
         {std::pair{"flood fill", "BM_FloodFill"}, std::pair{"literal", "BM_LiteralSearch"}}) {
      const double Druhy = Cas(Beh);
      if (Druhy > 0) {
        std::printf("  %s %8.0f ns (%.2f x)", Jmeno, Druhy, Find / Druhy);
      }
    }
    std::printf("\n");
  }
  return 0;
}
