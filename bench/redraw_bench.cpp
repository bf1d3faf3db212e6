// The main window's whole redraw of the fullest maze (80 x 80 walls, 64 scouts) against a bare
// fill of the 820 x 820 surface, on the offscreen platform; prints redraw / fill at the end.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "ui/Main.h"

namespace {

orvela::TF_Main* Window = nullptr;

void FillMaze(orvela::TBludiste& Maze) {
  Maze.NewBludiste({orvela::MaxRozmer, orvela::MaxRozmer});
  for (auto& Column : Maze.Pole) {
    for (char16_t& Cell : Column) {
      Cell = u'X';
    }
  }
  for (int S = 0; S < orvela::MaxZvedu; ++S) {
    Maze.AddZved({S % orvela::MaxRozmer, S / 8}, u">>v<^^vv");
  }
}

void BM_Prekreslit(benchmark::State& State) {
  for (auto _ : State) {
    Window->Prekreslit(false);
    benchmark::DoNotOptimize(Window->DXD_Main->Surface().Image().constBits());
  }
}
BENCHMARK(BM_Prekreslit)->Unit(benchmark::kMicrosecond);

void BM_Fill(benchmark::State& State) {
  platform::TDirectDrawSurface& Surface = Window->DXD_Main->Surface();
  for (auto _ : State) {
    Surface.Fill(0xFFFFFF);
    benchmark::DoNotOptimize(Surface.Image().constBits());
  }
}
BENCHMARK(BM_Fill)->Unit(benchmark::kMicrosecond);

// Keeps the time per iteration of each benchmark while the console shows the usual table.
class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& Reports) override {
    ConsoleReporter::ReportRuns(Reports);
    for (const Run& R : Reports) {
      // With repetitions the mean stands for the benchmark.
      if (R.run_type == Run::RT_Iteration || R.aggregate_name == "mean") {
        RealTimes[R.run_name.function_name] = R.GetAdjustedRealTime();
        CpuTimes[R.run_name.function_name] = R.GetAdjustedCPUTime();
      }
    }
  }
  std::map<std::string, double> RealTimes;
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
  Window = &Main;

  TRatioReporter Reporter;
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  benchmark::Shutdown();

  // On a shared machine the processor time is the steadier of the two.
  const auto Ratio = [](const std::map<std::string, double>& Times) {
    const auto Redraw = Times.find("BM_Prekreslit");
    const auto Fill = Times.find("BM_Fill");
    if (Redraw == Times.end() || Fill == Times.end() || Fill->second <= 0) {
      return -1.0;
    }
    return Redraw->second / Fill->second;
  };
  if (Ratio(Reporter.RealTimes) >= 0) {
    std::printf("redraw / fill = %.2f in real time, %.2f in processor time (target <= 4)\n",
                Ratio(Reporter.RealTimes), Ratio(Reporter.CpuTimes));
  }
  return 0;
}
