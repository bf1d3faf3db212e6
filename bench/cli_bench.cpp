// The command-line tool's costs: generating an 80 x 80 maze, and check over 1,000 full 80 x 80
// files with 64 scouts each next to its floor, reading the same files' bytes into memory and
// running FindCesta on each. The comparison run measures all three in the same pass over the
// files and reports check's time as a ratio to the floor (counter "ratio").
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cli/Prikazy.h"
#include "maze/Generator.h"

namespace {

using orvela::TBludiste;
using orvela::TPoint;
using Hodiny = std::chrono::steady_clock;

constexpr int PocetSouboru = 1000;

// 1,000 generated 80 x 80 mazes, each with 64 scouts on free cells and patrols of 8 moves, in
// a temporary folder removed at the end of the program.
class TSoubory {
 public:
  TSoubory() {
    Slozka = std::filesystem::temp_directory_path() /
             ("orvela-cli-bench-" + std::to_string(static_cast<long>(::getpid())));
    std::filesystem::create_directories(Slozka);
    auto B = std::make_unique<TBludiste>();
    for (int i = 0; i < PocetSouboru; ++i) {
      orvela::GenerateBludiste(*B, TPoint{80, 80}, static_cast<std::uint64_t>(i));
      // Rooms along the rows from (2, 2) on, the television's skipped: the writer writes a
      // figure's cell as the figure alone.
      for (int K = 0; B->PocetZvedu < orvela::MaxZvedu; ++K) {
        const TPoint Start{2 + (K % 16) * 4, 2 + (K / 16) * 4};
        if (Start != TPoint{B->TelevizorX, B->TelevizorY}) {
          B->AddZved(Start, u"><><v^v^");
        }
      }
      const std::filesystem::path Jmeno = Slozka / ("maze" + std::to_string(i) + ".txt");
      B->SaveToFile(Jmeno);
      Jmena.push_back(Jmeno.string());
    }
  }
  ~TSoubory() {
    std::error_code Chyba;
    std::filesystem::remove_all(Slozka, Chyba);
  }

  std::filesystem::path Slozka;
  std::vector<std::string> Jmena;
};

const TSoubory& Soubory() {
  static const TSoubory S;
  return S;
}

std::string Precti(const std::string& Jmeno) {
  std::string Obsah;
  std::FILE* F = std::fopen(Jmeno.c_str(), "rb");
  if (F == nullptr) {
    return Obsah;
  }
  char Buffer[16384];
  for (std::size_t N; (N = std::fread(Buffer, 1, sizeof Buffer, F)) > 0;) {
    Obsah.append(Buffer, N);
  }
  std::fclose(F);
  return Obsah;
}

void BM_Generate80x80(benchmark::State& State) {
  auto B = std::make_unique<TBludiste>();
  std::uint64_t Seed = 0;
  for (auto _ : State) {
    orvela::GenerateBludiste(*B, TPoint{80, 80}, Seed++);
    benchmark::DoNotOptimize(B->TelevizorX);
  }
}
BENCHMARK(BM_Generate80x80)->Unit(benchmark::kMicrosecond);

// check's work on every file: the fresh read, the search and the output line.
void BM_CheckFiles(benchmark::State& State) {
  const TSoubory& S = Soubory();
  auto B = std::make_unique<TBludiste>();
  for (auto _ : State) {
    std::size_t Znaku = 0;
    for (const std::string& Jmeno : S.Jmena) {
      Znaku += orvela::cli::FormatKontrola(orvela::cli::CheckFile(Jmeno, *B)).size();
    }
    benchmark::DoNotOptimize(Znaku);
  }
  State.SetItemsProcessed(State.iterations() * PocetSouboru);
}
BENCHMARK(BM_CheckFiles)->Unit(benchmark::kMillisecond);

// The three measured file by file in one pass: check's work, reading the file's bytes, and
// FindCesta on the maze read beforehand (its reading not timed). Reported time: check's.
void BM_CheckAgainstReadAndFind(benchmark::State& State) {
  const TSoubory& S = Soubory();
  auto Kontrola = std::make_unique<TBludiste>();
  auto Hledani = std::make_unique<TBludiste>();
  Hodiny::duration Check{};
  Hodiny::duration Cteni{};
  Hodiny::duration Find{};
  Hodiny::duration Nacteni{};
  for (auto _ : State) {
    Hodiny::duration Tento{};
    for (const std::string& Jmeno : S.Jmena) {
      const auto T0 = Hodiny::now();
      const std::string Radek =
          orvela::cli::FormatKontrola(orvela::cli::CheckFile(Jmeno, *Kontrola));
      const auto T1 = Hodiny::now();
      const std::string Bajty = Precti(Jmeno);
      const auto T2 = Hodiny::now();
      orvela::cli::LoadBludiste(Jmeno, *Hledani);
      const auto T3 = Hodiny::now();
      const auto Delka = Hledani->FindCesta().Delka;
      const auto T4 = Hodiny::now();
      benchmark::DoNotOptimize(Radek.size() + Bajty.size() + static_cast<std::size_t>(Delka));
      Tento += T1 - T0;
      Cteni += T2 - T1;
      Find += T4 - T3;
      Nacteni += T3 - T2;
    }
    Check += Tento;
    State.SetIterationTime(std::chrono::duration<double>(Tento).count());
  }
  const double N = static_cast<double>(State.iterations());
  const auto Ms = [N](Hodiny::duration D) {
    return std::chrono::duration<double, std::milli>(D).count() / N;
  };
  State.counters["check_ms"] = Ms(Check);
  State.counters["read_ms"] = Ms(Cteni);
  State.counters["find_ms"] = Ms(Find);
  State.counters["load_ms"] = Ms(Nacteni);
  State.counters["ratio"] = Ms(Check) / (Ms(Cteni) + Ms(Find));
}
BENCHMARK(BM_CheckAgainstReadAndFind)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
