// The fill tool's cost: FillOblast over the whole open 80 x 80 maze, recording the change for
// undo as the tool does (and without it), next to a bare flood fill of the same grid: a plain
// breadth-first search over the cells that neither spares the figures nor records anything
// (target: at most 2 x). Every iteration fills the maze with walls and then frees it again, two
// whole fills. After the runs it prints the ratios.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/Zapisovac.h"
#include "maze/Blud.h"
#include "maze/Upravy.h"
#include "maze/Zmena.h"
#include "tests/support/maze/MazeBuilders.h"

namespace {

using orvela::MaxRozmer;
using orvela::TPoint;

constexpr TPoint Stred{40, 40};

void BM_FillOblast(benchmark::State& State) {
  auto B = orvela::test::OpenMaze();
  const bool SeZmenou = State.range(0) != 0;
  std::size_t Bunek = 0;
  for (auto _ : State) {
    for (const char16_t Hodnota : {u'X', u'.'}) {
      orvela::TZmenaObsahu Zmena;
      const auto Stav = orvela::FillOblast(*B, Stred, Hodnota, SeZmenou ? &Zmena : nullptr);
      benchmark::DoNotOptimize(Stav);
      Bunek = Zmena.Bunky.size();
      benchmark::DoNotOptimize(Bunek);
    }
  }
  if (SeZmenou && Bunek != MaxRozmer * MaxRozmer - 2) {
    State.SkipWithError("the fill did not take the whole maze but the figures");
  }
}

// The bare flood fill: 4-connected, the queue of flat indices on the stack, a cell set as it
// enters the queue.
void HolaVypln(char16_t (&Pole)[MaxRozmer][MaxRozmer], TPoint Start, char16_t Hodnota) {
  const char16_t Znak = Pole[Start.X][Start.Y];
  if (Znak == Hodnota) {
    return;
  }
  std::array<std::int16_t, MaxRozmer * MaxRozmer> Fronta;
  std::size_t Konec = 0;
  const auto Pridej = [&](int x, int y) {
    if (Pole[x][y] == Znak) {
      Pole[x][y] = Hodnota;
      Fronta[Konec++] = static_cast<std::int16_t>(x * MaxRozmer + y);
    }
  };
  Pridej(Start.X, Start.Y);
  for (std::size_t i = 0; i < Konec; ++i) {
    const int x = Fronta[i] / MaxRozmer;
    const int y = Fronta[i] % MaxRozmer;
    if (y > 0) {
      Pridej(x, y - 1);
    }
    if (y + 1 < MaxRozmer) {
      Pridej(x, y + 1);
    }
    if (x > 0) {
      Pridej(x - 1, y);
    }
    if (x + 1 < MaxRozmer) {
      Pridej(x + 1, y);
    }
  }
}

void BM_HolaVypln(benchmark::State& State) {
  auto B = orvela::test::OpenMaze();
  for (auto _ : State) {
    for (const char16_t Hodnota : {u'X', u'.'}) {
      HolaVypln(B->Pole, Stred, Hodnota);
      benchmark::DoNotOptimize(B->Pole[0][0]);
      benchmark::ClobberMemory();
    }
  }
  if (B->Pole[79][79] != u'.') {
    State.SkipWithError("the bare fill did not free the maze again");
  }
}

BENCHMARK(BM_FillOblast)->Arg(1)->Arg(0)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_HolaVypln)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  if (!orvela_bench::ReadArguments(argc, argv)) {
    return 1;
  }
  orvela_bench::TZapisovac Zapisovac;
  orvela_bench::RunBenchmarks(Zapisovac);

  const double Hola = Zapisovac.Cas("BM_HolaVypln/");
  const double SeZmenou = Zapisovac.Cas("BM_FillOblast/1");
  const double BezZmeny = Zapisovac.Cas("BM_FillOblast/0");
  if (Hola > 0) {
    std::printf(
        "\nFillOblast over the whole 80 x 80 maze as a ratio to a bare flood fill (target: at "
        "most 2 x):\n");
    if (SeZmenou > 0) {
      std::printf("  recording the change  %8.0f ns  bare %8.0f ns  (%.2f x)\n", SeZmenou, Hola,
                  SeZmenou / Hola);
    }
    if (BezZmeny > 0) {
      std::printf("  without recording     %8.0f ns  bare %8.0f ns  (%.2f x)\n", BezZmeny, Hola,
                  BezZmeny / Hola);
    }
  }
  return 0;
}
