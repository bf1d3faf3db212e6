// The main window's whole redraw of the fullest maze (80 x 80 walls, 64 scouts) against a bare
// fill of the 820 x 820 surface, and one step of a mouse stroke over that maze against the
// redraw, and the view's repaint at 400 % against the fill, on the offscreen platform; prints
// redraw / fill, present / fill and stroke step / redraw at the end.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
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

// The view's whole repaint at 400 %: its 820 x 820 visible part drawn from the zoomed surface
// (scrolled to the middle) into an image, as the screen gets it.
void BM_ZoomPresent(benchmark::State& State) {
  platform::TDXDraw& View = *Window->DXD_Main;
  Window->Prekreslit(false);
  View.SetZoom(400, QPoint(0, 0));
  View.horizontalScrollBar()->setValue(View.horizontalScrollBar()->maximum() / 2);
  View.verticalScrollBar()->setValue(View.verticalScrollBar()->maximum() / 2);
  QImage Screen(View.viewport()->size(), QImage::Format_RGB32);
  for (auto _ : State) {
    View.viewport()->render(&Screen);
    benchmark::DoNotOptimize(Screen.constBits());
  }
  View.SetZoom(100, QPoint(0, 0));
}
BENCHMARK(BM_ZoomPresent)->Unit(benchmark::kMicrosecond);

// The centre of cell (X, Y) in surface pixels.
QPoint StredBunky(int X, int Y) {
  return {orvela::VelikostBunky * X + orvela::VelikostBunky / 2,
          orvela::VelikostBunky * Y + orvela::VelikostBunky / 2};
}

// One move of a "Kreslit volno" stroke with the left button held, each move onto the next wall
// cell of a row far from the scouts and the figures, so every step frees one cell and redraws
// and presents the maze. When the row is used up, the stroke ends and the row is walled again
// outside the timed part, and a new stroke starts at its first cell.
void BM_TahKrok(benchmark::State& State) {
  orvela::TF_Main& Main = *Window;
  orvela::TBludiste& Maze = *Main.Dokument.Bludiste;
  constexpr int Radek = orvela::MaxRozmer / 2;
  const auto Zaplnit = [&] {
    for (int X = 0; X < orvela::MaxRozmer; ++X) {
      Maze.Pole[X][Radek] = u'X';
    }
    Main.Dokument.ZacniZnovu();
  };
  Main.PM_DrawVolno->setChecked(true);
  Main.DXD_MainMouseDown(StredBunky(0, Radek), Qt::LeftButton);
  int X = 1;
  for (auto _ : State) {
    if (X == orvela::MaxRozmer) {
      State.PauseTiming();
      Main.DXD_MainMouseUp(StredBunky(X - 1, Radek), Qt::LeftButton);
      Zaplnit();
      Main.DXD_MainMouseDown(StredBunky(0, Radek), Qt::LeftButton);
      X = 1;
      State.ResumeTiming();
    }
    Main.DXD_MainMouseMove(StredBunky(X, Radek));
    benchmark::DoNotOptimize(Main.DXD_Main->Surface().Image().constBits());
    ++X;
  }
  Main.DXD_MainMouseUp(StredBunky(X - 1, Radek), Qt::LeftButton);
  bool Volno = true;
  for (int I = 0; I < X; ++I) {
    Volno = Volno && Maze.Pole[I][Radek] == u'.';
  }
  Zaplnit();
  Main.PM_DrawZed->setChecked(true);
  if (!Volno) {
    State.SkipWithError("the stroke did not free every cell it crossed");
  }
}
BENCHMARK(BM_TahKrok)->Unit(benchmark::kMicrosecond);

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

  // On a shared machine the processor time is the steadier of the two. A ratio is -1 when one
  // of its benchmarks did not run.
  const auto Ratio = [](const std::map<std::string, double>& Times, const char* Top,
                        const char* Bottom) {
    const auto Upper = Times.find(Top);
    const auto Lower = Times.find(Bottom);
    if (Upper == Times.end() || Lower == Times.end() || Lower->second <= 0) {
      return -1.0;
    }
    return Upper->second / Lower->second;
  };
  if (Ratio(Reporter.RealTimes, "BM_Prekreslit", "BM_Fill") >= 0) {
    std::printf("redraw / fill = %.2f in real time, %.2f in processor time (target <= 5)\n",
                Ratio(Reporter.RealTimes, "BM_Prekreslit", "BM_Fill"),
                Ratio(Reporter.CpuTimes, "BM_Prekreslit", "BM_Fill"));
  }
  if (Ratio(Reporter.RealTimes, "BM_ZoomPresent", "BM_Fill") >= 0) {
    std::printf(
        "present at 400 %% / fill = %.2f in real time, %.2f in processor time (target <= 3)\n",
        Ratio(Reporter.RealTimes, "BM_ZoomPresent", "BM_Fill"),
        Ratio(Reporter.CpuTimes, "BM_ZoomPresent", "BM_Fill"));
  }
  if (Ratio(Reporter.RealTimes, "BM_TahKrok", "BM_Prekreslit") >= 0) {
    std::printf(
        "stroke step / redraw = %.2f in real time, %.2f in processor time (target <= 1.5)\n",
        Ratio(Reporter.RealTimes, "BM_TahKrok", "BM_Prekreslit"),
        Ratio(Reporter.CpuTimes, "BM_TahKrok", "BM_Prekreslit"));
  }
  return 0;
}
