// All the figures the level's panel shows (MeasurePrehled: the level's figures and the stored
// solution's check) of one content: the full open 80 x 80 maze with 64 scouts of the largest
// common period, 1680, without a way past them (every reachable state searched) and with one,
// each with a stored solution (target: 16 ms), and a typical level, 41 x 41 with 16 scouts and
// its fewest-step way stored (target: 2 ms). After the runs it prints each time against its
// target.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "bench/Zapisovac.h"
#include "maze/Blud.h"
#include "maze/Hlidky.h"
#include "maze/Nebezpeci.h"
#include "maze/PrehledUrovne.h"
#include "maze/Reseni.h"
#include "maze/Uroven.h"
#include "tests/support/maze/MazeBuilders.h"

namespace {

using orvela::TBludiste;
using orvela::TPoint;

// The open 80 x 80 maze with 64 scouts walking straight patrols of 1..8 moves (common period
// 1680). Arg 0: the television's one free neighbour walled but for the 64th scout standing on
// it, so there is no way past them; arg 1: the scouts alone, a way past them exists.
std::unique_ptr<TBludiste> Otevrene(bool Zavrene) {
  auto B = orvela::test::OpenMaze();
  if (Zavrene) {
    B->Pole[79][78] = u'X';
  }
  for (int i = 0; i < orvela::MaxZvedu - 1; ++i) {
    const int L = 1 + i % orvela::MaxTrasa;
    B->AddZved(TPoint{1 + (i % 8) * 10, 1 + (i / 8) * 10}, std::u16string(L, u'>'));
  }
  B->AddZved(Zavrene ? TPoint{78, 79} : TPoint{70, 75}, Zavrene ? u"" : u">>>>>>>>");
  return B;
}

// Arg 2: a typical level, the first 41 x 41 level with 16 scouts that has a way past them.
std::unique_ptr<TBludiste> Uroven(int Ktera) {
  if (Ktera < 2) {
    return Otevrene(Ktera == 0);
  }
  auto B = std::make_unique<TBludiste>();
  orvela::TZadaniUrovne Zadani;
  Zadani.Zvedu = 16;
  Zadani.MinKroku = 1;
  orvela::GenerateUroven(*B, TPoint{41, 41}, 1, Zadani);
  return B;
}

// The stored solution: the fewest-step way where there is one, else 200 moves right.
std::string Reseni(const TBludiste& B) {
  const orvela::TBezpecnaCesta C = B.FindBezpecnaCesta();
  return C.Kroku >= 0 ? orvela::TahyCesty(C) : std::string(200, '>');
}

void BM_PrehledUrovne(benchmark::State& State) {
  const auto B = Uroven(static_cast<int>(State.range(0)));
  const std::optional<std::string> Tahy = Reseni(*B);
  for (auto _ : State) {
    const orvela::TPrehledUrovne P = orvela::MeasurePrehled(*B, Tahy);
    benchmark::DoNotOptimize(P);
  }
  State.SetLabel("period " + std::to_string(orvela::PeriodaHlidek(*B)) + ", " +
                 std::to_string(B->PocetZvedu) + " scouts");
}

BENCHMARK(BM_PrehledUrovne)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  if (!orvela_bench::ReadArguments(argc, argv)) {
    return 1;
  }
  // The three contents are what they are named: no way, a way, a way.
  for (int Ktera = 0; Ktera < 3; ++Ktera) {
    const auto B = Uroven(Ktera);
    if ((B->FindBezpecnaCesta().Kroku < 0) != (Ktera == 0)) {
      std::fprintf(stderr, "content %d: a way past the scouts must exist only from 1 on\n", Ktera);
      return 1;
    }
  }
  orvela_bench::TZapisovac Zapisovac;
  orvela_bench::RunBenchmarks(Zapisovac);

  std::printf("All the level panel's figures of one content:\n");
  const char* const Jmena[3] = {"80 x 80, 64 scouts, no way", "80 x 80, 64 scouts, a way",
                                "41 x 41, 16 scouts (typical)"};
  const double Cile[3] = {16, 16, 2};
  for (int Arg = 0; Arg < 3; ++Arg) {
    const double Cas = Zapisovac.Cas("BM_PrehledUrovne/" + std::to_string(Arg)) / 1e6;
    if (Cas > 0) {
      std::printf("  %-30s %8.3f ms (target: %2.0f ms): %s\n", Jmena[Arg], Cas, Cile[Arg],
                  orvela_bench::Splneno(Cas <= Cile[Arg]));
    }
  }
  return 0;
}
