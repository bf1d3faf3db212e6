// The costs of the two analyses: FindPrekazky over the four sets of 1,000 different 80 x 80 mazes
// of bench/Sady.h, cycling, next to FindCesta over the same sets (target: at most 2 x), and
// FindBezpecnaCesta on a full 80 x 80
// maze with 64 scouts whose common period is 1680 and no way to the television, so that every
// reachable state is searched (target: at most 5 ns per state). After the runs it prints the
// ratios and the time per state.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/Sady.h"
#include "bench/Zapisovac.h"
#include "maze/Blud.h"
#include "maze/Hlidky.h"
#include "tests/support/maze/MazeBuilders.h"

namespace {

using orvela::MaxRozmer;
using orvela::TBludiste;
using orvela::TPoint;

// The sets as mazes FindCesta and FindPrekazky are members of.
const std::vector<TBludiste>& Sada(int Druh) {
  static std::vector<TBludiste> Sady[orvela_bench::PocetDruhu];
  std::vector<TBludiste>& S = Sady[Druh];
  if (S.empty()) {
    const auto Data = orvela_bench::SadaBludist(Druh);
    S.resize(Data.size());
    for (std::size_t i = 0; i < Data.size(); ++i) {
      static_cast<orvela::TBludisteData&>(S[i]) = Data[i];
    }
  }
  return S;
}

// The open maze with 63 scouts walking straight patrols of 1..8 moves (periods 2..16, common
// period 1680) and a 64th standing on (78, 79), the one free neighbour of the television at
// (79, 79), whose other neighbour is a wall: the cells join, but she never gets through.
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

// The states (cell, step modulo 1680) she can reach in Hlidane, by a plain search step by step.
long long DosazitelneStavy(const TBludiste& B) {
  constexpr int Perioda = 1680;
  const auto I = [](TPoint P) { return P.X * MaxRozmer + P.Y; };
  std::vector<bool> Videny(static_cast<std::size_t>(Perioda) * MaxRozmer * MaxRozmer, false);
  const auto Stav = [&](int t, int Bunka) {
    return static_cast<std::size_t>(t % Perioda) * MaxRozmer * MaxRozmer +
           static_cast<std::size_t>(Bunka);
  };
  const auto Zvedove = [&](int t) {
    std::vector<TPoint> Kde;
    for (int k = 0; k < B.PocetZvedu; ++k) {
      Kde.push_back(orvela::ZvedNaKroku(B.Zvedove[k], t));
    }
    return Kde;
  };
  std::vector<TPoint> Tady{TPoint{B.OrvelaX, B.OrvelaY}};
  Videny[Stav(0, I(Tady[0]))] = true;
  long long Pocet = 1;
  std::vector<TPoint> Ted = Zvedove(0);
  for (int t = 0; !Tady.empty(); ++t) {
    const std::vector<TPoint> Pak = Zvedove(t + 1);
    std::vector<TPoint> Dalsi;
    for (const TPoint Z : Tady) {
      for (const TPoint N : {TPoint{Z.X, Z.Y - 1}, TPoint{Z.X, Z.Y + 1}, TPoint{Z.X - 1, Z.Y},
                             TPoint{Z.X + 1, Z.Y}, Z}) {
        if (N.X < 0 || N.X >= B.Sirka || N.Y < 0 || N.Y >= B.Vyska || B.Pole[N.X][N.Y] != u'.' ||
            Videny[Stav(t + 1, I(N))]) {
          continue;
        }
        bool Chycena = false;
        for (std::size_t k = 0; k < Pak.size(); ++k) {
          Chycena = Chycena || Pak[k] == N || (!(N == Z) && Ted[k] == N && Pak[k] == Z);
        }
        if (!Chycena) {
          Videny[Stav(t + 1, I(N))] = true;
          ++Pocet;
          Dalsi.push_back(N);
        }
      }
    }
    Tady = std::move(Dalsi);
    Ted = Pak;
  }
  return Pocet;
}

void BM_FindCesta(benchmark::State& State) {
  const int Druh = static_cast<int>(State.range(0));
  const auto& S = Sada(Druh);
  std::size_t i = 0;
  for (auto _ : State) {
    const auto C = S[i].FindCesta();
    benchmark::DoNotOptimize(C);
    i = i + 1 == S.size() ? 0 : i + 1;
  }
  State.SetLabel(orvela_bench::JmenoDruhu(Druh));
}

void BM_FindPrekazky(benchmark::State& State) {
  const int Druh = static_cast<int>(State.range(0));
  const auto& S = Sada(Druh);
  std::size_t i = 0;
  for (auto _ : State) {
    const auto R = S[i].FindPrekazky();
    benchmark::DoNotOptimize(R);
    i = i + 1 == S.size() ? 0 : i + 1;
  }
  State.SetLabel(orvela_bench::JmenoDruhu(Druh));
}

void BM_FindBezpecnaCesta(benchmark::State& State) {
  auto B = Hlidane();
  for (auto _ : State) {
    const auto C = B->FindBezpecnaCesta();
    benchmark::DoNotOptimize(C);
  }
  State.SetLabel("Guarded80x64");
}

BENCHMARK(BM_FindCesta)->DenseRange(0, 3)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FindPrekazky)->DenseRange(0, 3)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FindBezpecnaCesta)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  if (!orvela_bench::ReadArguments(argc, argv)) {
    return 1;
  }
  {
    auto B = Hlidane();
    if (B->FindBezpecnaCesta().Kroku != -1 || B->FindCesta().Delka < 1) {
      std::fprintf(stderr, "Guarded80x64: the television must be joined yet out of reach\n");
      return 1;
    }
  }
  orvela_bench::TZapisovac Zapisovac;
  orvela_bench::RunBenchmarks(Zapisovac);

  std::printf(
      "\nFindPrekazky's CPU time as a ratio to FindCesta's, cycling through 1,000 mazes of each "
      "kind (target: at most 2 x):\n");
  for (int Arg = 0; Arg < orvela_bench::PocetDruhu; ++Arg) {
    const std::string Konec = "/" + std::to_string(Arg);
    const double Cesta = Zapisovac.Cas("BM_FindCesta" + Konec);
    const double Prekazky = Zapisovac.Cas("BM_FindPrekazky" + Konec);
    if (Cesta > 0 && Prekazky > 0) {
      std::printf("  %-14s FindPrekazky %8.0f ns  FindCesta %8.0f ns: %.2f x, %s\n",
                  orvela_bench::JmenoDruhu(Arg), Prekazky, Cesta, Prekazky / Cesta,
                  orvela_bench::Splneno(Prekazky / Cesta <= 2));
    }
  }
  const double Bezpecna = Zapisovac.Cas("BM_FindBezpecnaCesta/");
  if (Bezpecna > 0) {
    const long long Stavu = DosazitelneStavy(*Hlidane());
    std::printf(
        "FindBezpecnaCesta on Guarded80x64 (target: at most 5 ns per state):\n"
        "  %.2f ms for %lld states: %.2f ns per state, %s\n",
        Bezpecna / 1e6, Stavu, Bezpecna / static_cast<double>(Stavu),
        orvela_bench::Splneno(Bezpecna / static_cast<double>(Stavu) <= 5));
  }
  return 0;
}
