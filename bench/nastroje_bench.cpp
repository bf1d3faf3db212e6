// One preview frame of a rectangle drag (the pointer moved to another cell with "Obdelnik" held:
// the maze redrawn and the rectangle's outline previewed over it) against the window's whole
// redraw, on the fullest maze (80 x 80, 64 scouts) and the offscreen platform; prints the ratio
// preview / redraw at the end.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "render/Renderer.h"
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

class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& Reports) override {
    ConsoleReporter::ReportRuns(Reports);
    for (const Run& R : Reports) {
      if (R.run_type == Run::RT_Iteration || R.aggregate_name == "mean") {
        CpuTimes[R.run_name.function_name] = R.GetAdjustedCPUTime();
      }
    }
  }
  std::map<std::string, double> CpuTimes;
};

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  QApplication Application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  orvela::TF_Main Main;
  FillMaze(*Main.Dokument.Bludiste);
  Main.Dokument.ZacniZnovu();
  Window = &Main;

  TRatioReporter Reporter;
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  benchmark::Shutdown();

  const auto Nahled = Reporter.CpuTimes.find("BM_NahledObdelniku");
  const auto Celek = Reporter.CpuTimes.find("BM_Prekreslit");
  const double Pomer = (Nahled == Reporter.CpuTimes.end() || Celek == Reporter.CpuTimes.end())
                           ? -1.0
                           : Nahled->second / Celek->second;
  std::printf("rectangle preview frame / full redraw: %.2f (at most 1.5)\n", Pomer);
  return 0;
}
