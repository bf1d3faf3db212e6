// The level designer's costs: drawing and measuring level candidates as "orvela-cli level 41 41
// --scouts 16" does on one thread (target: at least 2,000 candidates per second), the way past
// the scouts from a
// state next to the search from the start on the same maze (target: at most 1.2 x), and the
// danger counts of a full 80 x 80 maze with 64 scouts (target: under 1 ms). After the runs it
// prints the rate, the ratios and the times.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/Zapisovac.h"
#include "maze/BezpecnaCesta.h"
#include "maze/Blud.h"
#include "maze/Nebezpeci.h"
#include "maze/Uroven.h"
#include "tests/support/maze/MazeBuilders.h"

namespace {

using orvela::TBludiste;
using orvela::TPoint;

// Candidates of a level whose targets no candidate meets, so that every one is drawn and
// measured: a 41 x 41 maze, 16 scouts, their way past the scouts and the shortest path.
void BM_LevelCandidates(benchmark::State& State) {
  auto B = std::make_unique<TBludiste>();
  orvela::TZadaniUrovne Zadani;
  Zadani.Zvedu = 16;
  Zadani.MinZdrzeni = 1 << 30;
  Zadani.Pokusu = 50;
  std::uint64_t Seed = 1;
  for (auto _ : State) {
    const orvela::TUroven U = orvela::GenerateUroven(*B, TPoint{41, 41}, Seed, Zadani);
    benchmark::DoNotOptimize(U);
    Seed += static_cast<std::uint64_t>(Zadani.Pokusu);
  }
  State.SetItemsProcessed(State.iterations() * Zadani.Pokusu);
}

// The open 80 x 80 maze with 63 scouts walking straight patrols of 1..8 moves (common period
// 1680) and a 64th on the television's one free neighbour: no way, every reachable state
// searched. From her cell at step 0 (FindBezpecnaCesta), and the same search from a state: her
// cell at step 1680, a whole common period later, through FindBezpecnaCestaOd.
std::unique_ptr<TBludiste> Hlidane() {
  auto B = orvela::test::OpenMaze();
  B->Pole[79][78] = u'X';
  for (int i = 0; i < orvela::MaxZvedu - 1; ++i) {
    const int L = 1 + i % orvela::MaxTrasa;
    B->AddZved(TPoint{1 + (i % 8) * 10, 1 + (i / 8) * 10}, std::u16string(L, u'>'));
  }
  B->AddZved(TPoint{78, 79}, u"");
  return B;
}

// Arg 0: the guarded maze above; arg 1: the first 80 x 80 level with 64 scouts that has a way
// past them.
std::unique_ptr<TBludiste> Bludiste(int Ktere) {
  if (Ktere == 0) {
    return Hlidane();
  }
  auto B = std::make_unique<TBludiste>();
  orvela::TZadaniUrovne Zadani;
  Zadani.Zvedu = orvela::MaxZvedu;
  orvela::GenerateUroven(*B, TPoint{80, 80}, 1, Zadani);
  return B;
}

void BM_FromStart(benchmark::State& State) {
  auto B = Bludiste(static_cast<int>(State.range(0)));
  for (auto _ : State) {
    const auto C = B->FindBezpecnaCesta();
    benchmark::DoNotOptimize(C);
  }
}

void BM_FromState(benchmark::State& State) {
  auto B = Bludiste(static_cast<int>(State.range(0)));
  // A whole number of common periods later: the same states in the same order.
  const std::int64_t Krok = 1680;
  for (auto _ : State) {
    const auto C = orvela::FindBezpecnaCestaOd(*B, TPoint{B->OrvelaX, B->OrvelaY}, Krok);
    benchmark::DoNotOptimize(C);
  }
}

// Arg 0: 64 scouts of 8 moves (each of the largest own period, 16); arg 1: 64 scouts of 8, 7, 5
// and 3 moves in turn, whose common period is the largest, 1680.
std::unique_ptr<TBludiste> Nebezpecne(int Ktere) {
  auto B = orvela::test::OpenMaze();
  const int Delky[4] = {8, 7, 5, 3};
  for (int i = 0; i < orvela::MaxZvedu; ++i) {
    const int L = Ktere == 0 ? 8 : Delky[i % 4];
    B->AddZved(TPoint{(i % 8) * 10, (i / 8) * 10}, std::u16string(L, i % 2 == 0 ? u'>' : u'v'));
  }
  return B;
}

void BM_CountNebezpeci(benchmark::State& State) {
  auto B = Nebezpecne(static_cast<int>(State.range(0)));
  for (auto _ : State) {
    const auto N = orvela::CountNebezpeci(*B);
    benchmark::DoNotOptimize(N);
  }
  State.SetLabel("period " + std::to_string(orvela::PeriodaHlidek(*B)));
}

BENCHMARK(BM_LevelCandidates)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FromStart)->Arg(0)->Arg(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FromState)->Arg(0)->Arg(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CountNebezpeci)->Arg(0)->Arg(1)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  if (!orvela_bench::ReadArguments(argc, argv)) {
    return 1;
  }
  for (int Ktere = 0; Ktere < 2; ++Ktere) {
    auto B = Bludiste(Ktere);
    const auto A = B->FindBezpecnaCesta();
    const auto C = orvela::FindBezpecnaCestaOd(*B, TPoint{B->OrvelaX, B->OrvelaY}, 1680);
    if (A.Kroku != C.Kroku || (Ktere == 0) != (A.Kroku < 0)) {
      std::fprintf(stderr, "maze %d: the two searches must agree (%d, %d)\n", Ktere, A.Kroku,
                   C.Kroku);
      return 1;
    }
  }
  orvela_bench::TZapisovac Zapisovac;
  orvela_bench::RunBenchmarks(Zapisovac);

  const double Kolo = Zapisovac.Cas("BM_LevelCandidates/");
  if (Kolo > 0) {
    const double ZaSekundu = 50 / (Kolo / 1e9);
    std::printf(
        "\nlevel 41 41 --scouts 16 on one thread (target: at least 2000 candidates per second):\n"
        "  %.0f candidates per second (%.3f ms each): %s\n",
        ZaSekundu, Kolo / 50 / 1e6, orvela_bench::Splneno(ZaSekundu >= 2000));
  }
  std::printf(
      "The search from a state as a ratio to the search from the start (target: at most "
      "1.2 x):\n");
  const char* const Jmena[2] = {"Guarded80x64 (no way)", "Level80x80"};
  for (int Arg = 0; Arg < 2; ++Arg) {
    const std::string Konec = "/" + std::to_string(Arg);
    const double Start = Zapisovac.Cas("BM_FromStart" + Konec);
    const double Stav = Zapisovac.Cas("BM_FromState" + Konec);
    if (Start > 0 && Stav > 0) {
      std::printf("  %-22s from a state %9.0f ns  from the start %9.0f ns  (%.2f x)\n", Jmena[Arg],
                  Stav, Start, Stav / Start);
    }
  }
  std::printf("Danger counts of 80 x 80 with 64 scouts (target: under 1 ms):\n");
  for (int Arg = 0; Arg < 2; ++Arg) {
    const double Cas = Zapisovac.Cas("BM_CountNebezpeci/" + std::to_string(Arg));
    if (Cas > 0) {
      std::printf("  period %4d: %.3f ms\n", orvela::PeriodaHlidek(*Nebezpecne(Arg)), Cas / 1e6);
    }
  }
  return 0;
}
