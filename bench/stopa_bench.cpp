// The spread's trail as the window draws it: one frame of examples/serpentine.txt's spread with
// "Stopa" through the scene the view draws (render/CasoveOsy.h's DrawScena onto the 820 x 820
// surface), step after step and at the last step, whose trail is the largest; next to the same
// frames without the trail. Then the frames of animate --spread in memory (render/Hledani.h's
// AnimaceOsy: the drawing and the GIF's encoding), with and without the trail. After the runs it
// prints the time of a frame against the 16.7 ms that 60 steps per second leave to each step.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bench/Zapisovac.h"
#include "maze/Blud.h"
#include "platform/graphics/Surface.h"
#include "render/CasoveOsy.h"
#include "render/Hledani.h"
#include "render/Renderer.h"

namespace {

using orvela::TBludiste;

struct THad {
  std::unique_ptr<TBludiste> B = std::make_unique<TBludiste>();
  std::shared_ptr<const orvela::TCasovaOsa> Osa;
  std::int32_t Posledni = -1;
};

const THad& Had() {
  static const THad H = [] {
    THad N;
    N.B->LoadFromFile(ORVELA_EXAMPLES "/serpentine.txt");
    bool Nalezeno = false;
    N.Osa = orvela::NajdiOsu(*N.B, orvela::THledani::Sireni, &Nalezeno);
    N.Posledni = N.Osa != nullptr ? N.Osa->PosledniKrok(*N.B) : -1;
    return N;
  }();
  return H;
}

// Arg 0: step after step, 0 to the last, cycling; arg 1: the last step only. Arg 2 (0, 1):
// without and with the trail.
void BM_FrameOfSpread(benchmark::State& State) {
  const THad& H = Had();
  if (H.Posledni < 0) {
    State.SkipWithError("examples/serpentine.txt has no spread");
    return;
  }
  const orvela::TRenderer Renderer;
  platform::TDirectDrawSurface Surface(orvela::VelikostPlochy, orvela::VelikostPlochy);
  const bool Posledni = State.range(0) != 0;
  const bool Stopa = State.range(1) != 0;
  std::int32_t Krok = Posledni ? H.Posledni : 0;
  for (auto _ : State) {
    orvela::DrawScena(Renderer, Surface, *H.B, H.Osa.get(), Krok, Stopa);
    Surface.Canvas().Release();
    benchmark::DoNotOptimize(Surface.Image().Row(0)[0]);
    benchmark::ClobberMemory();
    if (!Posledni) {
      Krok = Krok == H.Posledni ? 0 : Krok + 1;
    }
  }
  State.SetLabel(std::to_string(H.Posledni + 1) + " steps");
}

// Arg 0 (0, 1): without and with the trail. Reported per frame.
void BM_AnimationOfSpread(benchmark::State& State) {
  const THad& H = Had();
  if (H.Posledni < 0) {
    State.SkipWithError("examples/serpentine.txt has no spread");
    return;
  }
  orvela::TSnimky Snimky;
  Snimky.Stopa = State.range(0) != 0;
  const std::int64_t Snimku = H.Posledni + 2;
  for (auto _ : State) {
    std::string Chyba;
    const std::string Gif = orvela::AnimaceOsy(*H.B, *H.Osa, Snimky, 100, Chyba);
    benchmark::DoNotOptimize(Gif.size());
  }
  State.SetItemsProcessed(State.iterations() * Snimku);
  State.counters["frames"] = static_cast<double>(Snimku);
}

BENCHMARK(BM_FrameOfSpread)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_AnimationOfSpread)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  if (!orvela_bench::ReadArguments(argc, argv)) {
    return 1;
  }
  orvela_bench::TZapisovac Zapisovac;
  orvela_bench::RunBenchmarks(Zapisovac);

  const double Krok = 1e3 / 60;  // ms a step at 60 steps per second
  std::printf(
      "\nThe window's frame of the spread of serpentine.txt with \"Stopa\" (target: at most "
      "%.1f ms, 60 steps per second):\n",
      Krok);
  const char* const Ktere[2] = {"step after step", "the last step"};
  for (int Posledni = 0; Posledni < 2; ++Posledni) {
    const std::string Arg = "/" + std::to_string(Posledni);
    const double Se = Zapisovac.Cas("BM_FrameOfSpread" + Arg + "/1") / 1e6;
    const double Bez = Zapisovac.Cas("BM_FrameOfSpread" + Arg + "/0") / 1e6;
    if (Se > 0) {
      std::printf("  %-16s %.3f ms a frame: %s", Ktere[Posledni], Se,
                  orvela_bench::Splneno(Se <= Krok));
      if (Bez > 0) {
        std::printf(" (%.2f x the frame without the trail, %.3f ms)", Se / Bez, Bez);
      }
      std::printf("\n");
    }
  }
  const double Snimku = Had().Posledni + 2;
  const double Se = Zapisovac.Cas("BM_AnimationOfSpread/1") / 1e6;
  const double Bez = Zapisovac.Cas("BM_AnimationOfSpread/0") / 1e6;
  if (Se > 0 && Snimku > 1) {
    std::printf("The animation of the spread in memory, with the trail: %.3f ms a frame",
                Se / Snimku);
    if (Bez > 0) {
      std::printf(" (%.2f x without it, %.3f ms a frame)", Se / Bez, Bez / Snimku);
    }
    std::printf("\n");
  }
  return 0;
}
