// The main window's whole redraw of three 80 x 80 mazes against a bare fill of the 820 x 820
// surface: the fullest (every cell a wall, 64 scouts), whose walls merge into one span a row,
// a generated maze and a checkerboard of walls, the dearest to draw. Then the view's repaint at
// 100 % against the fill, and its zoomed repaint of the full 80 x 80 maze over the view's real
// visible area, at 400 % and at the pitch "Prizpusobit oknu" picks, each against a bare fill of
// that same area; the renderer alone at pitches 7 and 10 against a fill of the maze's drawn area;
// and one step of a mouse stroke over the fullest maze against its redraw, on the offscreen
// platform. Prints each ratio with its target at the end.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <QSize>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "bench/Zapisovac.h"
#include "maze/Generator.h"
#include "render/Renderer.h"
#include "tests/support/OffscreenObrazovka.h"
#include "ui/Main.h"
#include "ui/Pohled.h"

namespace {

orvela::TF_Main* Window = nullptr;
QSize StartupSize;  // the window's size when it opened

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

// Arg 0 the fullest maze, 1 a generated one, 2 a checkerboard of walls (figures in its free
// corners).
const char* const MazeNames[3] = {"Fullest80", "Generated80", "Checkerboard80"};
void SetMaze(orvela::TBludiste& Maze, int Which) {
  if (Which == 0) {
    FillMaze(Maze);
  } else if (Which == 1) {
    orvela::GenerateBludiste(Maze, {orvela::MaxRozmer, orvela::MaxRozmer}, 7);
  } else {
    Maze.NewBludiste({orvela::MaxRozmer, orvela::MaxRozmer});
    for (int X = 0; X < orvela::MaxRozmer; ++X) {
      for (int Y = 0; Y < orvela::MaxRozmer; ++Y) {
        Maze.Pole[X][Y] = (X + Y) % 2 == 0 ? u'.' : u'X';
      }
    }
  }
}

void BM_Prekreslit(benchmark::State& State) {
  const int Which = static_cast<int>(State.range(0));
  SetMaze(*Window->Dokument.Bludiste, Which);
  for (auto _ : State) {
    Window->Prekreslit(false);
    benchmark::DoNotOptimize(Window->DXD_Main->Surface().Image().Data());
  }
  SetMaze(*Window->Dokument.Bludiste, 0);
  Window->Prekreslit(false);
  State.SetLabel(MazeNames[Which]);
}
BENCHMARK(BM_Prekreslit)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_Fill(benchmark::State& State) {
  platform::TDirectDrawSurface& Surface = Window->DXD_Main->Surface();
  for (auto _ : State) {
    Surface.Fill(0xFFFFFF);
    benchmark::DoNotOptimize(Surface.Image().Data());
  }
}
BENCHMARK(BM_Fill)->Unit(benchmark::kMicrosecond);

// The view's whole repaint at 100 %: its visible part painted into the window's backing store,
// as the screen gets it. A repaint that did not go straight into the backing store is an error.
int PresentPixels = 0;
void BM_Present(benchmark::State& State) {
  platform::TDXDraw& View = *Window->DXD_Main;
  Window->Prekreslit(false);
  View.SetZoom(100, QPoint(0, 0));
  const int Predtim = View.DirectPaints();
  std::int64_t Kolikrat = 0;
  for (auto _ : State) {
    View.viewport()->repaint();
    ++Kolikrat;
  }
  if (View.DirectPaints() - Predtim != Kolikrat) {
    State.SkipWithError("a repaint went through a picture of the view's own");
  }
  const QSize Size = View.viewport()->size();
  PresentPixels = Size.width() * Size.height();
  State.SetLabel(std::to_string(Size.width()) + " x " + std::to_string(Size.height()));
}
BENCHMARK(BM_Present)->Unit(benchmark::kMicrosecond);

// The zoom of the zoomed repaints: Arg 0 at 400 % scrolled to the middle, 1 at the level that
// "Prizpusobit oknu" picks for the window on a 1366 x 768 screen (at the start-up size the maze
// fits at 100 %, which is no zoom).
const char* const ZoomNames[2] = {"400%", "fitted"};
void SetZoomOf(int Which) {
  platform::TDXDraw& View = *Window->DXD_Main;
  if (Which == 0) {
    View.SetZoom(400, QPoint(0, 0));
    View.horizontalScrollBar()->setValue(View.horizontalScrollBar()->maximum() / 2);
    View.verticalScrollBar()->setValue(View.verticalScrollBar()->maximum() / 2);
  } else {
    Window->resize(1366, 700);
    QApplication::processEvents();
    Window->Pohled->ZoomFit();
  }
}
// Back to 100 % at the start-up size.
void ResetZoom() {
  Window->resize(StartupSize);
  QApplication::processEvents();
  Window->DXD_Main->SetZoom(100, QPoint(0, 0));
}
std::string ZoomLabel(int Which, QSize Size) {
  return std::string(ZoomNames[Which]) + ", pitch " + std::to_string(Window->DXD_Main->Roztec()) +
         ", " + std::to_string(Size.width()) + " x " + std::to_string(Size.height());
}

// The view's whole repaint of the fullest 80 x 80 maze zoomed: its visible area (the viewport
// less the scroll bars) drawn at the level's pitch into the window's backing store, as the screen
// gets it. The label gives the level, the pitch and the area's size.
std::map<int, int> ZoomPixels;
void BM_ZoomPresent(benchmark::State& State) {
  const int Which = static_cast<int>(State.range(0));
  platform::TDXDraw& View = *Window->DXD_Main;
  Window->Prekreslit(false);
  SetZoomOf(Which);
  const int Predtim = View.DirectPaints();
  std::int64_t Kolikrat = 0;
  for (auto _ : State) {
    View.viewport()->repaint();
    ++Kolikrat;
  }
  if (View.DirectPaints() - Predtim != Kolikrat) {
    State.SkipWithError("a repaint went through a picture of the view's own");
  }
  const QSize Size = View.viewport()->size();
  State.SetLabel(ZoomLabel(Which, Size));
  ResetZoom();
  ZoomPixels[Which] = Size.width() * Size.height();
}
BENCHMARK(BM_ZoomPresent)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// A bare fill of as many pixels as the zoomed repaint draws, at the same level.
void BM_ZoomFill(benchmark::State& State) {
  const int Which = static_cast<int>(State.range(0));
  platform::TDXDraw& View = *Window->DXD_Main;
  SetZoomOf(Which);
  const QSize Size = View.viewport()->size();
  platform::TBitmapa Area(Size.width(), Size.height());
  for (auto _ : State) {
    Area.Fill(0xFFFFFFFFu);
    benchmark::DoNotOptimize(Area.Data());
  }
  State.SetLabel(ZoomLabel(Which, Size));
  ResetZoom();
}
BENCHMARK(BM_ZoomFill)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// The renderer alone: the generated 80 x 80 maze drawn at pitch Arg onto a surface of the maze's
// drawn area at that pitch (pitch x 80 + 1 pixels square), and a bare fill of that surface.
void BM_Renderer(benchmark::State& State) {
  const int Roztec = static_cast<int>(State.range(0));
  orvela::TBludiste Maze;
  SetMaze(Maze, 1);
  orvela::TBludisteData Data;
  Maze.GetData(Data);
  const orvela::TRenderer Renderer(Roztec);
  platform::TDirectDrawSurface Surface(Roztec * orvela::MaxRozmer + 1,
                                       Roztec * orvela::MaxRozmer + 1);
  for (auto _ : State) {
    Renderer.DrawBludiste(Surface, Data);
    Surface.Canvas().Release();
    benchmark::DoNotOptimize(Surface.Image().Data());
  }
  State.SetLabel(std::to_string(Surface.Width()) + " x " + std::to_string(Surface.Height()));
}
BENCHMARK(BM_Renderer)->Arg(7)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_RendererFill(benchmark::State& State) {
  const int Roztec = static_cast<int>(State.range(0));
  platform::TDirectDrawSurface Surface(Roztec * orvela::MaxRozmer + 1,
                                       Roztec * orvela::MaxRozmer + 1);
  for (auto _ : State) {
    Surface.Fill(0xFFFFFF);
    benchmark::DoNotOptimize(Surface.Image().Data());
  }
  State.SetLabel(std::to_string(Surface.Width()) + " x " + std::to_string(Surface.Height()));
}
BENCHMARK(BM_RendererFill)->Arg(7)->Arg(10)->Unit(benchmark::kMicrosecond);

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
    benchmark::DoNotOptimize(Main.DXD_Main->Surface().Image().Data());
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

}  // namespace

int main(int argc, char** argv) {
  // A screen larger than the window, which opens at its start-up size on it.
  const QTemporaryDir Slozka;
  orvela::test::UseOffscreenScreen(Slozka.path(), "1920x1200");
  QApplication Application(argc, argv);
  if (!orvela_bench::ReadArguments(argc, argv)) {
    return 1;
  }

  // Shown, so that the view has the size it has on the screen: at start-up its visible part is
  // the whole 820 x 820 surface.
  orvela::TF_Main Main;
  Main.show();
  QApplication::processEvents();
  FillMaze(*Main.Dokument.Bludiste);
  Window = &Main;
  StartupSize = Main.size();

  orvela_bench::TZapisovac Zapisovac;
  orvela_bench::RunBenchmarks(Zapisovac);

  // On a shared machine the processor time is the steadier of the two. A ratio is -1 when one
  // of its benchmarks did not run. Names as the reporter keeps them: "BM_X/1", "BM_Fill/".
  const auto Ratio = [](const auto& Time, const std::string& Top, const std::string& Bottom) {
    const double Upper = Time(Top);
    const double Lower = Time(Bottom);
    return Upper <= 0 || Lower <= 0 ? -1.0 : Upper / Lower;
  };
  const auto Cpu = [&](const std::string& Jmeno) { return Zapisovac.Cas(Jmeno); };
  const auto Realny = [&](const std::string& Jmeno) { return Zapisovac.Realny(Jmeno); };
  // Each target printed with the measured processor-time ratio and whether it is met; a ratio
  // without a target (0) is printed alone.
  const auto Line = [&](const std::string& What, const std::string& Top, const std::string& Bottom,
                        double Target, double Scale) {
    const double Real = Ratio(Realny, Top, Bottom);
    const double Procesor = Ratio(Cpu, Top, Bottom);
    if (Real < 0 || Procesor < 0) {
      return;
    }
    if (Target <= 0) {
      std::printf("%-40s %5.2f (real time %5.2f)\n", What.c_str(), Procesor * Scale, Real * Scale);
      return;
    }
    std::printf("%-40s %5.2f (real time %5.2f), target <= %.1f: %s\n", What.c_str(),
                Procesor * Scale, Real * Scale, Target,
                orvela_bench::Splneno(Procesor * Scale <= Target));
  };
  std::printf("\nAs a ratio to a bare fill of the 820 x 820 surface, in processor time:\n");
  for (int Which = 0; Which < 3; ++Which) {
    Line(std::string("redraw ") + MazeNames[Which] + " / fill",
         "BM_Prekreslit/" + std::to_string(Which), "BM_Fill/", 3, 1);
  }
  const double Surface = double{orvela::VelikostPlochy} * orvela::VelikostPlochy;
  if (PresentPixels > 0) {
    Line("present at 100 % / fill", "BM_Present/", "BM_Fill/", 1.5, 1);
    Line("present at 100 % / fill of as many pixels", "BM_Present/", "BM_Fill/", 1.5,
         Surface / PresentPixels);
  }
  std::printf("As a ratio to a bare fill of the same area (the visible area, the drawn area):\n");
  for (const auto& Run : ZoomPixels) {
    const int Which = Run.first;
    const std::string Arg = "/" + std::to_string(Which);
    Line(std::string("zoomed present ") + ZoomNames[Which] + " / fill", "BM_ZoomPresent" + Arg,
         "BM_ZoomFill" + Arg, 3, 1);
  }
  for (const int Roztec : {7, 10}) {
    const std::string Arg = "/" + std::to_string(Roztec);
    Line("renderer Generated80 at pitch " + std::to_string(Roztec) + " / fill", "BM_Renderer" + Arg,
         "BM_RendererFill" + Arg, 0, 1);
  }
  Line("stroke step / redraw Fullest80", "BM_TahKrok/", "BM_Prekreslit/0", 1.5, 1);
  return 0;
}
