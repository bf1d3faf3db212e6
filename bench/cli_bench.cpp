// The command-line tool's costs: generating an 80 x 80 maze, and check over 1,000 full 80 x 80
// files with 64 scouts each next to its floor, reading the same files' bytes into memory and
// running FindCesta on each. The comparison run measures all three in the same pass over the
// files and reports check's time as a ratio to the floor (counter "ratio").
//
// Then the real orvela-cli end to end, each run a new process from its start to its exit, its
// processor time (user and system, the loading of its libraries included) read from the
// system when it ends: in turn, run after run, an empty C++ program, check of one file, render
// of the same file and render of it to standard output, which leaves out the writer of files
// (file after file of the 1,000 above, so that no run reads the file of the run before); and
// animate --spread of examples/serpentine.txt with and without --trail. After the runs it
// prints the ratios with their targets.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/Zapisovac.h"
#include "cli/Prikazy.h"
#include "maze/Generator.h"
#include "render/Hledani.h"

extern char** environ;

namespace {

using orvela::TBludiste;
using orvela::TPoint;
using Hodiny = std::chrono::steady_clock;

constexpr int PocetSouboru = 1000;

// 1,000 generated 80 x 80 mazes, each with 64 scouts on free cells and patrols of 8 moves, in
// a temporary folder removed at the end of the program.
class TSoubory {
 public:
  TSoubory() {
    Slozka = std::filesystem::temp_directory_path() /
             ("orvela-cli-bench-" + std::to_string(static_cast<long>(::getpid())));
    std::filesystem::create_directories(Slozka);
    auto B = std::make_unique<TBludiste>();
    for (int i = 0; i < PocetSouboru; ++i) {
      orvela::GenerateBludiste(*B, TPoint{80, 80}, static_cast<std::uint64_t>(i));
      // Rooms along the rows from (2, 2) on, the television's skipped: the writer writes a
      // figure's cell as the figure alone.
      for (int K = 0; B->PocetZvedu < orvela::MaxZvedu; ++K) {
        const TPoint Start{2 + (K % 16) * 4, 2 + (K / 16) * 4};
        if (Start != TPoint{B->TelevizorX, B->TelevizorY}) {
          B->AddZved(Start, u"><><v^v^");
        }
      }
      const std::filesystem::path Jmeno = Slozka / ("maze" + std::to_string(i) + ".txt");
      B->SaveToFile(Jmeno);
      Jmena.push_back(Jmeno.string());
    }
  }
  ~TSoubory() {
    std::error_code Chyba;
    std::filesystem::remove_all(Slozka, Chyba);
  }

  std::filesystem::path Slozka;
  std::vector<std::string> Jmena;
};

const TSoubory& Soubory() {
  static const TSoubory S;
  return S;
}

std::string Precti(const std::string& Jmeno) {
  std::string Obsah;
  std::FILE* F = std::fopen(Jmeno.c_str(), "rb");
  if (F == nullptr) {
    return Obsah;
  }
  char Buffer[16384];
  for (std::size_t N; (N = std::fread(Buffer, 1, sizeof Buffer, F)) > 0;) {
    Obsah.append(Buffer, N);
  }
  std::fclose(F);
  return Obsah;
}

void BM_Generate80x80(benchmark::State& State) {
  auto B = std::make_unique<TBludiste>();
  std::uint64_t Seed = 0;
  for (auto _ : State) {
    orvela::GenerateBludiste(*B, TPoint{80, 80}, Seed++);
    benchmark::DoNotOptimize(B->TelevizorX);
  }
}
BENCHMARK(BM_Generate80x80)->Unit(benchmark::kMicrosecond);

// check's work on every file: the fresh read, the search and the output line.
void BM_CheckFiles(benchmark::State& State) {
  const TSoubory& S = Soubory();
  auto B = std::make_unique<TBludiste>();
  for (auto _ : State) {
    std::size_t Znaku = 0;
    for (const std::string& Jmeno : S.Jmena) {
      Znaku += orvela::cli::FormatKontrola(orvela::cli::CheckFile(Jmeno, *B)).size();
    }
    benchmark::DoNotOptimize(Znaku);
  }
  State.SetItemsProcessed(State.iterations() * PocetSouboru);
}
BENCHMARK(BM_CheckFiles)->Unit(benchmark::kMillisecond);

// The three measured file by file in one pass: check's work, reading the file's bytes, and
// FindCesta on the maze read beforehand (its reading not timed). Reported time: check's.
void BM_CheckAgainstReadAndFind(benchmark::State& State) {
  const TSoubory& S = Soubory();
  auto Kontrola = std::make_unique<TBludiste>();
  auto Hledani = std::make_unique<TBludiste>();
  Hodiny::duration Check{};
  Hodiny::duration Cteni{};
  Hodiny::duration Find{};
  Hodiny::duration Nacteni{};
  for (auto _ : State) {
    Hodiny::duration Tento{};
    for (const std::string& Jmeno : S.Jmena) {
      const auto T0 = Hodiny::now();
      const std::string Radek =
          orvela::cli::FormatKontrola(orvela::cli::CheckFile(Jmeno, *Kontrola));
      const auto T1 = Hodiny::now();
      const std::string Bajty = Precti(Jmeno);
      const auto T2 = Hodiny::now();
      orvela::cli::LoadBludiste(Jmeno, *Hledani);
      const auto T3 = Hodiny::now();
      const auto Delka = Hledani->FindCesta().Delka;
      const auto T4 = Hodiny::now();
      benchmark::DoNotOptimize(Radek.size() + Bajty.size() + static_cast<std::size_t>(Delka));
      Tento += T1 - T0;
      Cteni += T2 - T1;
      Find += T4 - T3;
      Nacteni += T3 - T2;
    }
    Check += Tento;
    State.SetIterationTime(std::chrono::duration<double>(Tento).count());
  }
  const double N = static_cast<double>(State.iterations());
  const auto Ms = [N](Hodiny::duration D) {
    return std::chrono::duration<double, std::milli>(D).count() / N;
  };
  State.counters["check_ms"] = Ms(Check);
  State.counters["read_ms"] = Ms(Cteni);
  State.counters["find_ms"] = Ms(Find);
  State.counters["load_ms"] = Ms(Nacteni);
  State.counters["ratio"] = Ms(Check) / (Ms(Cteni) + Ms(Find));
}
BENCHMARK(BM_CheckAgainstReadAndFind)->UseManualTime()->Unit(benchmark::kMillisecond);

// A program run to its end with its standard streams on /dev/null.
struct TBeh {
  double Procesor = 0;  // seconds of processor time, user and system
  double Hodiny = 0;    // seconds on the clock
  int Kod = -1;         // exit status; -1 when it did not start or end normally
};

TBeh Spust(const std::vector<std::string>& Argumenty) {
  TBeh Beh;
  std::vector<char*> Argv;
  for (const std::string& A : Argumenty) {
    Argv.push_back(const_cast<char*>(A.c_str()));
  }
  Argv.push_back(nullptr);
  posix_spawn_file_actions_t Akce;
  posix_spawn_file_actions_init(&Akce);
  posix_spawn_file_actions_addopen(&Akce, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&Akce, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&Akce, 2, "/dev/null", O_WRONLY, 0);
  const auto T0 = Hodiny::now();
  pid_t Pid = 0;
  const int Chyba = posix_spawn(&Pid, Argv[0], &Akce, nullptr, Argv.data(), environ);
  posix_spawn_file_actions_destroy(&Akce);
  if (Chyba != 0) {
    return Beh;
  }
  int Stav = 0;
  rusage Spotreba{};
  if (::wait4(Pid, &Stav, 0, &Spotreba) != Pid) {
    return Beh;
  }
  Beh.Hodiny = std::chrono::duration<double>(Hodiny::now() - T0).count();
  const auto Sekundy = [](const timeval& T) {
    return static_cast<double>(T.tv_sec) + static_cast<double>(T.tv_usec) * 1e-6;
  };
  Beh.Procesor = Sekundy(Spotreba.ru_utime) + Sekundy(Spotreba.ru_stime);
  Beh.Kod = WIFEXITED(Stav) ? WEXITSTATUS(Stav) : -1;
  return Beh;
}

// Runs the program that Prikaz gives for each iteration (its argument the iteration's number)
// and reports its processor time; the clock's time per run as counter "clock_ms". Stops with an
// error when a run does not end with status 0 or 1.
template <typename F>
void Procesy(benchmark::State& State, F&& Prikaz) {
  double Hodin = 0;
  std::size_t i = 0;
  for (auto _ : State) {
    const TBeh Beh = Spust(Prikaz(i++));
    if (Beh.Kod != 0 && Beh.Kod != 1) {
      State.SkipWithError("the program failed");
      break;
    }
    State.SetIterationTime(Beh.Procesor);
    Hodin += Beh.Hodiny;
  }
  State.counters["clock_ms"] =
      benchmark::Counter(1e3 * Hodin / static_cast<double>(std::max<std::size_t>(i, 1)));
}

// The programs whose runs the ratios compare, one run of each in turn on the same file (the
// empty program on none), so that a change of the machine's load between them falls on all of
// them alike: an empty C++ program, check, render, and render to standard output (/dev/null),
// whose difference to render is the writer of files' part (ReplaceFile: the file and the folder
// synced, the name given).
enum TProgram { Prazdny, Check, Render, NaVystup, Programu };
constexpr const char* JmenaProgramu[Programu] = {"empty_ms", "check_ms", "render_ms", "stdout_ms"};

// Each program's processor times of all its runs over all repetitions, in milliseconds.
std::vector<double>& Casy(TProgram P) {
  static std::vector<double> C[Programu];
  return C[static_cast<int>(P)];
}

double Median(std::vector<double> Hodnoty) {
  if (Hodnoty.empty()) {
    return 0;
  }
  const auto Stred = Hodnoty.begin() + static_cast<std::ptrdiff_t>(Hodnoty.size() / 2);
  std::nth_element(Hodnoty.begin(), Stred, Hodnoty.end());
  return *Stred;
}

// Each iteration one run of every program, file after file (the first iterations of the 1,000
// in each repetition: check and render read the same file, and no run of a program reads the
// file of its run before). Reported time: the four runs' processor time; counters: each
// program's median run in this repetition.
void BM_ToolRuns(benchmark::State& State) {
  const TSoubory& S = Soubory();
  const std::string Obraz = (S.Slozka / "render.png").string();
  std::vector<double> Tyto[Programu];
  std::size_t i = 0;
  for (auto _ : State) {
    const std::string& Soubor = S.Jmena[i++ % S.Jmena.size()];
    const std::vector<std::string> Prikazy[Programu] = {{ORVELA_PRAZDNY},
                                                        {ORVELA_CLI, "check", Soubor},
                                                        {ORVELA_CLI, "render", Soubor, "-o", Obraz},
                                                        {ORVELA_CLI, "render", Soubor, "-o", "-"}};
    double Kolo = 0;
    bool Selhal = false;
    for (int P = 0; P < Programu; ++P) {
      const TBeh Beh = Spust(Prikazy[P]);
      if (Beh.Kod != 0 && Beh.Kod != 1) {
        Selhal = true;
        break;
      }
      Tyto[P].push_back(1e3 * Beh.Procesor);
      Kolo += Beh.Procesor;
    }
    if (Selhal) {
      State.SkipWithError("the program failed");
      break;
    }
    State.SetIterationTime(Kolo);
  }
  for (int P = 0; P < Programu; ++P) {
    const auto Program = static_cast<TProgram>(P);
    State.counters[JmenaProgramu[P]] = Median(Tyto[P]);
    Casy(Program).insert(Casy(Program).end(), Tyto[P].begin(), Tyto[P].end());
  }
}

// The frames animate writes for examples/serpentine.txt --spread: the whole and every step.
int SnimkuHada() {
  auto B = std::make_unique<TBludiste>();
  if (!orvela::cli::LoadBludiste(ORVELA_EXAMPLES "/serpentine.txt", *B).Ok()) {
    return 0;
  }
  bool Nalezeno = false;
  const auto Osa = orvela::NajdiOsu(*B, orvela::THledani::Sireni, &Nalezeno);
  return Osa != nullptr ? Osa->PosledniKrok(*B) + 2 : 0;
}

// Arg 0 without --trail, 1 with it.
void BM_AnimateSpread(benchmark::State& State) {
  const std::string Gif = (Soubory().Slozka / "spread.gif").string();
  const bool Stopa = State.range(0) != 0;
  Procesy(State, [&](std::size_t) {
    std::vector<std::string> A{ORVELA_CLI, "animate", ORVELA_EXAMPLES "/serpentine.txt",
                               "--spread", "-o",      Gif};
    if (Stopa) {
      A.push_back("--trail");
    }
    return A;
  });
  State.SetLabel(std::to_string(SnimkuHada()) + " frames");
}

void Opakovane(benchmark::internal::Benchmark* B) {
  B->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
}

constexpr int KolUTrojice = 200;  // the rounds of BM_ToolRuns a repetition
BENCHMARK(BM_ToolRuns)->Apply(Opakovane)->Iterations(KolUTrojice);
BENCHMARK(BM_AnimateSpread)->Arg(0)->Arg(1)->Apply(Opakovane);

}  // namespace

int main(int argc, char** argv) {
  if (!orvela_bench::ReadArguments(argc, argv)) {
    return 1;
  }
  orvela_bench::TZapisovac Zapisovac;
  orvela_bench::RunBenchmarks(Zapisovac);

  // The processor times of the runs as the benchmarks measured them, in milliseconds: the
  // tool's runs as the median run of each program over all repetitions.
  const auto Ms = [&](const char* Jmeno) { return Zapisovac.Realny(Jmeno) / 1e6; };
  const double Prazdny = Median(Casy(TProgram::Prazdny));
  const double Check = Median(Casy(TProgram::Check));
  const double Render = Median(Casy(TProgram::Render));
  const double NaVystup = Median(Casy(TProgram::NaVystup));
  std::printf(
      "\norvela-cli end to end, processor time of one run from its start to its exit "
      "(the median of %zu runs each):\n",
      Casy(TProgram::Check).size());
  if (Prazdny > 0) {
    std::printf("  an empty C++ program      %7.3f ms\n", Prazdny);
  }
  if (Check > 0 && Prazdny > 0) {
    std::printf("  check of one file         %7.3f ms: %.2f x the empty program, target 2 x %s\n",
                Check, Check / Prazdny, orvela_bench::Splneno(Check <= 2 * Prazdny));
  }
  if (Render > 0 && Check > 0) {
    std::printf("  render of the same file   %7.3f ms: %.2f x check, target 3 x %s\n", Render,
                Render / Check, orvela_bench::Splneno(Render <= 3 * Check));
  }
  if (NaVystup > 0 && Check > 0) {
    std::printf("  the same to standard output %5.3f ms: %.2f x check", NaVystup, NaVystup / Check);
    if (Render > 0) {
      std::printf(" (the writer of files: %.3f ms)", Render - NaVystup);
    }
    std::printf("\n");
  }
  const int Snimku = SnimkuHada();
  const double Bez = Ms("BM_AnimateSpread/0");
  const double Se = Ms("BM_AnimateSpread/1");
  if (Se > 0 && Snimku > 0) {
    std::printf(
        "  animate --spread --trail of serpentine.txt, %d frames: %.3f ms a frame, target 0.5 ms "
        "%s",
        Snimku, Se / Snimku, orvela_bench::Splneno(Se / Snimku <= 0.5));
    if (Bez > 0) {
      std::printf("; %.2f x without --trail (%.3f ms a frame)", Se / Bez, Bez / Snimku);
    }
    std::printf("\n");
  }
  return 0;
}
