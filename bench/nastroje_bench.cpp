// One preview frame of a rectangle drag (the pointer moved to another cell with "Obdelnik" held:
// the maze redrawn and the rectangle's outline previewed over it) against the window's whole
// redraw, on the fullest maze (80 x 80, 64 scouts) and the offscreen platform; prints the ratio
// preview / redraw at the end.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "bench/Zapisovac.h"
#include "render/Renderer.h"
#include "tests/support/OffscreenObrazovka.h"
#include "ui/Main.h"

namespace {

orvela::TF_Main* Window = nullptr;

void FillMaze(orvela::TBludiste& Maze) {
  Maze.NewBludiste({orvela::MaxRozmer, orvela::MaxRozmer});
  for (int X = 0; X < orvela::MaxRozmer; ++X) {
    for (int Y = 0; Y < orvela::MaxRozmer; ++Y) {
      Maze.Pole[X][Y] = (X + Y) % 3 == 0 ? u'X' : u'.';
    }
  }
  Maze.Pole[0][0] = u'.';
  Maze.Pole[orvela::MaxRozmer - 1][orvela::MaxRozmer - 1] = u'.';
  for (int S = 0; S < orvela::MaxZvedu; ++S) {
    const int X = 2 + 2 * (S % 32);
    const int Y = 70 + 4 * (S / 32);
    Maze.Pole[X][Y] = u'.';
    Maze.AddZved({X, Y}, u"");
  }
}

QPoint StredBunky(int X, int Y) {
  return {orvela::VelikostBunky * X + orvela::VelikostBunky / 2,
          orvela::VelikostBunky * Y + orvela::VelikostBunky / 2};
}

void BM_Prekreslit(benchmark::State& State) {
  for (auto _ : State) {
    Window->Prekreslit(false);
    benchmark::DoNotOptimize(Window->DXD_Main->Surface().Image().Data());
  }
}
BENCHMARK(BM_Prekreslit)->Unit(benchmark::kMicrosecond);

// The pointer moves between two far corners with the button held: every move is one frame.
void BM_NahledObdelniku(benchmark::State& State) {
  orvela::TF_Main& Main = *Window;
  Main.PM_DrawObdelnik->setChecked(true);
  Main.DXD_MainMouseDown(StredBunky(1, 1), Qt::LeftButton);
  bool Daleko = false;
  for (auto _ : State) {
    Daleko = !Daleko;
    Main.DXD_MainMouseMove(Daleko ? StredBunky(78, 60) : StredBunky(60, 78));
    benchmark::DoNotOptimize(Main.DXD_Main->Surface().Image().Data());
  }
  Main.Nastroje->Cancel();
  Main.PM_DrawZed->setChecked(true);
  if (Main.Dokument.Kroky.count() != 0) {
    State.SkipWithError("the preview changed the maze");
  }
}
BENCHMARK(BM_NahledObdelniku)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform, with settings of the run's own rather than the user's.
  const QTemporaryDir Slozka;
  orvela::test::UseOffscreenScreen(Slozka.path(), "1920x1200");
  QApplication Application(argc, argv);
  if (!orvela_bench::ReadArguments(argc, argv)) {
    return 1;
  }
  orvela::TF_Main Main;
  FillMaze(*Main.Dokument.Bludiste);
  Main.Dokument.ZacniZnovu();
  Window = &Main;

  orvela_bench::TZapisovac Zapisovac;
  orvela_bench::RunBenchmarks(Zapisovac);

  const double Nahled = Zapisovac.Cas("BM_NahledObdelniku/");
  const double Celek = Zapisovac.Cas("BM_Prekreslit/");
  const double Pomer = Nahled <= 0 || Celek <= 0 ? -1.0 : Nahled / Celek;
  std::printf("rectangle preview frame / full redraw: %.2f (at most 1.5)\n", Pomer);
  return 0;
}
